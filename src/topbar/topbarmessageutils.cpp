/*
 * Words the recorded-weight confirmation of the top bar. createRecordedMsg() walks the names from
 * buildPriorityIDFieldList(), which narrows the record's columns through findIDFields(), and uses
 * the first one the record holds a value for. Without a field manager there are no labels, and the
 * plain text is used.
 */
#include "topbar/topbarmessageutils.h"

#include "database/animaltablemodel.h"
#include "field/field.h"
#include "field/ifieldmanager.h"
#include "fieldlayout/fieldlayoutsetupmodel.h"
#include "fieldlayout/fieldlist.h"
#include "startup/quorvelapp.h"
#include "weighingscreen/recordannunciatormodel.h"

#include <QCoreApplication>

namespace {
IFieldManager* topBarMessageFieldManager()
{
    return Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().fieldManager() : nullptr;
}
} // namespace

QList<QString> findIDFields(const QList<QString>& names)
{
    QList<QString> ids;
    IFieldManager* fields = topBarMessageFieldManager();
    if (!fields)
        return ids;
    for (const QString& name : names) {
        const FieldPtr field = fields->getField(name, true);
        if (field && field->isIDType())
            ids.append(name);
    }
    return ids;
}

// A name is taken once, at its first place. With ID columns A, B and C in the record and a form
// showing B, X and A, the result is B, A, C and then the visual and electronic IDs. Those two are
// added even if the record lacks them, so the caller must check for a value.
QList<QString> buildPriorityIDFieldList(const AVMap& data)
{
    const QList<QString> ids = findIDFields(data.keys());
    QList<QString> result;
    IFieldManager* fields = topBarMessageFieldManager();
    if (fields && fields->layouts()) {
        const FieldList layout
            = fields->layouts()->fieldLayout(FieldLayoutSetupModel::kDataEntryFormFieldLayout, -1).onlyVisible();
        for (const QSharedPointer<LayoutField>& entry : layout) {
            if (entry && ids.contains(entry->name()) && !result.contains(entry->name()))
                result.append(entry->name());
        }
    }
    for (const QString& name : ids) {
        if (!result.contains(name))
            result.append(name);
    }
    for (const QString& name : {AnimalTableModel::kVIDColumnName, AnimalTableModel::kEIDColumnName}) {
        if (!result.contains(name))
            result.append(name);
    }
    return result;
}

QString createRecordedMsg(const AVMap& data)
{
    const bool overwritten = RecordAnnunciatorModel::instance() && RecordAnnunciatorModel::instance()->isOverwritten();
    QString label;
    QString value;
    if (!data.isEmpty()) {
        for (const QString& name : buildPriorityIDFieldList(data)) {
            const QVariant held = data.value(name);
            if (!data.contains(name) || held.isNull())
                continue;
            IFieldManager* fields = topBarMessageFieldManager();
            const FieldPtr field = fields ? fields->getField(name, true) : FieldPtr();
            label = field ? field->longLabel() : QString();
            value = held.toString();
            break;
        }
    }
    // Also reached when an ID has a value but its field or label is missing: the search ends at
    // the first value and tries no later name.
    if (label.isEmpty())
        return QCoreApplication::translate("WeighScreen", "Weight recorded", "Message bar");
    const QString pattern = overwritten
        ? QCoreApplication::translate("WeighScreen", "Weight updated for %1=\"%2\"", "Message bar")
        : QCoreApplication::translate("WeighScreen", "Weight recorded for %1=\"%2\"", "Message bar");
    // Both texts go in with one call; with two chained calls a "%2" inside the label would be
    // filled as well.
    return pattern.arg(label, value);
}
