#include "customwidgets/abstractcomboboxheadingfinder.h"

#include "field/field.h"
#include "field/ifieldmanager.h"
#include "mvp/draftingsetupwizard/advanceddraftingsetuptablemodel.h"
#include "startup/quorvelapp.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QVariant>

AbstractComboBoxHeadingFinder::AbstractComboBoxHeadingFinder(QObject* parent)
    : QObject(parent)
{
}

LabelledComboBoxHeadingFinder::LabelledComboBoxHeadingFinder(QObject* label, QObject* parent)
    : AbstractComboBoxHeadingFinder(parent)
    , m_labels({label})
{
}

LabelledComboBoxHeadingFinder::LabelledComboBoxHeadingFinder(const QList<QObject*>& labels, QObject* parent)
    : AbstractComboBoxHeadingFinder(parent)
    , m_labels(labels)
{
}

QString LabelledComboBoxHeadingFinder::headingNameStr() const
{
    QString heading;
    for (QObject* label : m_labels) {
        if (!label)
            continue;
        const QString text = label->property("text").toString();
        if (text.isEmpty())
            continue;
        heading = heading.isEmpty() ? text : heading + QStringLiteral(" %1").arg(text);
    }
    return heading;
}

ListOfValuesTableViewComboBoxHeadingFinder::ListOfValuesTableViewComboBoxHeadingFinder(const QAbstractItemModel* model,
                                                                                       int column, QObject* parent)
    : AbstractComboBoxHeadingFinder(parent)
    , m_model(model)
    , m_column(column)
{
}

QString ListOfValuesTableViewComboBoxHeadingFinder::headingNameStr() const
{
    if (!m_model)
        return QString();
    return m_model->headerData(m_column, Qt::Horizontal, Qt::DisplayRole).toString();
}

AdvancedDraftingSetupTableComboBoxHeadingFinder::AdvancedDraftingSetupTableComboBoxHeadingFinder(
    const AdvancedDraftingSetupTableModel* model, int row, int column, QObject* parent)
    : AbstractComboBoxHeadingFinder(parent)
    , m_model(model)
    , m_row(row)
    , m_column(column)
{
}

QString AdvancedDraftingSetupTableComboBoxHeadingFinder::headingNameStr() const
{
    if (!m_model)
        return QString();
    if (m_model->isArrowOrPenColumn(m_column))
        return QCoreApplication::translate("Settings_Drafting", "Draft", "Unsure where this is displayed");
    if (AdvancedDraftingSetupTableModel::isCriteriaNameRow(m_row))
        return QCoreApplication::translate("Settings_Drafting", "Criteria", "Unsure where this is displayed");
    if (AdvancedDraftingSetupTableModel::isNumericOperatorRow(m_row))
        return QCoreApplication::translate("Settings_Drafting", "Operation", "Unsure where this is displayed");
    const QString name = m_model->criteriaName(m_column);
    if (name.isEmpty() || !Singleton<QuorvelApp>::exists())
        return QString();
    IFieldManager* fields = Singleton<QuorvelApp>::instance().fieldManager();
    const FieldPtr field = fields ? fields->getField(name, true) : FieldPtr();
    return field ? field->longLabel() : QString();
}
