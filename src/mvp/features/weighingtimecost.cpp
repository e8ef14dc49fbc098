/*
 * Keeps the last weighing time as text in milliseconds, and supplies two lookups for features
 * whose column is found by its label: one gives the column name, the other tells whether the
 * layout shows it. A new time enters through weighingTimeDone, which checks it, stores it through
 * setValue and then emits valueChanged.
 */
#include "mvp/features/weighingtimecost.h"

#include "database/weighttablemodel.h"
#include "field/field.h"
#include "field/ifieldmanager.h"
#include "fieldlayout/ifieldlayoutsetupmodel.h"
#include "fieldlayout/layoutfield.h"
#include "logging/debuglogger.h"
#include "startup/quorvelapp.h"

#include <QCoreApplication>
#include <QDebug>

WeighingTimeCost* WeighingTimeCost::m_instance = nullptr;

QString featureWeightTableColumnOf(const QString& label, const QString& fallback)
{
    if (!Singleton<QuorvelApp>::exists())
        return fallback;
    const FieldPtr field = Singleton<QuorvelApp>::instance().fieldManager()->getFieldByLabel(label);
    // The null test must come first, as the others dereference the field. A label counts only when
    // its field has a known type, a category and a place in the weight table; otherwise the caller
    // gets its fallback name.
    if (!field || field->type() == FieldType::Unknown || field->category() == -1
        || field->location() != FieldLocation::WeightTable)
        return fallback;
    return field->name();
}

bool featureLayoutEntryVisible(const QString& name)
{
    if (!Singleton<QuorvelApp>::exists())
        return false;
    const QSharedPointer<LayoutField> entry
        = Singleton<QuorvelApp>::instance().fieldManager()->layouts()->findLayoutField(name, QString());
    return entry && entry->visible();
}

WeighingTimeCost* WeighingTimeCost::instance(QObject* parent)
{
    if (!m_instance)
        m_instance = new WeighingTimeCost(parent);
    return m_instance;
}

WeighingTimeCost::WeighingTimeCost(QObject* parent)
    : AbstractFeature(parent)
{
}

WeighingTimeCost::~WeighingTimeCost()
{
    if (m_instance == this)
        m_instance = nullptr;
}

QString WeighingTimeCost::getFeatureName() const
{
    return featureWeightTableColumnOf(WeightTableModel::kWeighingTimeLabelName,
                                      QStringLiteral("_NO_WEIGHINGTIME_FIELD_"));
}

void WeighingTimeCost::setValue(const QString& value)
{
    qDebug() << "WeighingTimeCost::setValue: " << value;
    // No signal is emitted here; weighingTimeDone sends it after this call.
    m_value = value;
}

QString WeighingTimeCost::getUnits() const
{
    return QCoreApplication::translate("Common", "ms");
}

bool WeighingTimeCost::isEnabled()
{
    return featureLayoutEntryVisible(getFeatureName());
}

void WeighingTimeCost::weighingTimeDone(QString milliseconds)
{
    bool ok = false;
    // A failed conversion also returns 0, so "0", "" and "12.5" all become kInvalidValue, while
    // "250" is kept as it came.
    if (milliseconds.toULongLong(&ok, 10) == 0 || !ok)
        milliseconds = kInvalidValue;
    // Comparing after the replacement means that a run of unusable times is announced at most
    // once.
    if (milliseconds == m_value)
        return;
    setValue(milliseconds);
    emit valueChanged();
    QLOG(Log::Debug | Log::Scale) << "WeighingTimeCost: " << milliseconds << " ms";
}
