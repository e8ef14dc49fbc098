/*
 * Keeps the group count as the text last received and turns it into a number only when groupCount
 * is called. Text arrives through two slots, one for a single edited column and one for a whole
 * map of features, and both announce it with groupCountChanged. setValue leaves the count alone,
 * so callers cannot change it that way.
 */
#include "mvp/features/groupweighingmodel.h"

#include "database/weighttablemodel.h"
#include "field/ifieldmanager.h"
#include "fieldlayout/fieldlayoutsetupmodel.h"
#include "fieldlayout/fieldlist.h"
#include "fieldlayout/layoutfield.h"
#include "logging/debuglogger.h"
#include "startup/quorvelapp.h"
#include "statemachine/isessionstatemachine.h"

GroupWeighingModel* GroupWeighingModel::m_instance = nullptr;

GroupWeighingModel* GroupWeighingModel::instance(QObject* parent)
{
    if (!m_instance)
        m_instance = new GroupWeighingModel(parent);
    return m_instance;
}

GroupWeighingModel::GroupWeighingModel(QObject* parent)
    : AbstractFeature(parent)
{
    QLOG(Log::Debug | Log::Data) << "GroupWeighingModel::GroupWeighingModel";
}

GroupWeighingModel::~GroupWeighingModel()
{
    if (m_instance == this)
        m_instance = nullptr;
}

QString GroupWeighingModel::getFeatureName() const
{
    return WeightTableModel::kGroupCountColumnName;
}

void GroupWeighingModel::setValue(const QString&)
{
    QLOG(Log::Debug | Log::Data) << "GroupWeighingModel::setValue - doing nothing";
}

bool GroupWeighingModel::isEnabled()
{
    // Without an application or its layouts there is no form to consult, so the field counts as
    // hidden.
    if (!Singleton<QuorvelApp>::exists())
        return false;
    IFieldLayoutSetupModel* layouts = Singleton<QuorvelApp>::instance().fieldManager()->layouts();
    if (!layouts)
        return false;
    FieldList form = layouts->fieldLayout(FieldLayoutSetupModel::kDataEntryFormFieldLayout, -1);
    const QSharedPointer<LayoutField> entry = form.field(WeightTableModel::kGroupCountColumnName, false);
    return entry && entry->visible();
}

bool GroupWeighingModel::isGroupCountEntered() const
{
    SM::ISessionStateMachine* machine = SM::ISessionStateMachine::instance();
    // The machine is tested for null first, so without one no count is reported as entered.
    return machine && machine->isGroupCountEntered() && isValueValid();
}

int GroupWeighingModel::groupCount() const
{
    bool ok = false;
    const int count = m_value.toInt(&ok);
    // Text beyond the int range fails to convert and gives 1, just as "", "0" or "-3" do, while
    // "12" gives 12. The result is therefore never below 1 and can be used as a divisor.
    return ok && count > 1 ? count : 1;
}

void GroupWeighingModel::eh_DataEntry(QString column, QString value)
{
    // The comparison is on text, so "5" after "05" still counts as a change.
    if (!WeightTableModel::isGroupCountField(column) || value == m_value)
        return;
    m_value = value;
    QLOG(Log::Debug | Log::Data) << "GroupWeighingModel::eh_DataEntry:" << column << value;
    emit groupCountChanged();
}

void GroupWeighingModel::eh_featuresUpdated(AVMap features)
{
    // The keys are tested one by one because isGroupCountField decides what matches; the first
    // match ends the search.
    for (auto it = features.cbegin(); it != features.cend(); ++it) {
        if (!WeightTableModel::isGroupCountField(it.key()))
            continue;
        const QString value = it.value().toString();
        if (value != m_value)
            m_value = value;
        QLOG(Log::Debug | Log::Data) << "GroupWeighingModel::eh_featuresUpdated:" << it.key() << m_value;
        // Unlike in eh_DataEntry, the signal goes out even when the text is the same.
        emit groupCountChanged();
        return;
    }
}
