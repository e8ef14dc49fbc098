/*
 * Holds one text handed in through setValue and passes it on through valueChanged. The column it
 * belongs to is looked up by label on each call of getFeatureName, and isEnabled asks the layout
 * about that same name.
 */
#include "mvp/features/multiplevuda4outputs.h"

#include "database/weighttablemodel.h"
#include "mvp/features/weighingtimecost.h"

#include "logging/debuglogger.h"

MultipleVuda4Outputs* MultipleVuda4Outputs::m_instance = nullptr;

MultipleVuda4Outputs* MultipleVuda4Outputs::instance(QObject* parent)
{
    if (!m_instance)
        m_instance = new MultipleVuda4Outputs(parent);
    return m_instance;
}

MultipleVuda4Outputs::MultipleVuda4Outputs(QObject* parent)
    : AbstractFeature(parent)
{
}

MultipleVuda4Outputs::~MultipleVuda4Outputs()
{
    if (m_instance == this)
        m_instance = nullptr;
}

QString MultipleVuda4Outputs::getFeatureName() const
{
    return featureWeightTableColumnOf(WeightTableModel::kMultipleVuda4OutputsLabelName, k_NoMultipleVuda4Outputs);
}

void MultipleVuda4Outputs::setValue(const QString& value)
{
    // A repeated text stops here, so it causes neither a log line nor a signal.
    if (value == m_value)
        return;
    // Through the logger, which drops it unless DEBUG is on: the damping
    // publishes a new text with most weights.
    QLOG(Log::Debug | Log::Scale) << "MultipleVuda4Outputs::setValue: " << value;
    // Stored before the signal, so a slot that calls getValue sees the new text.
    m_value = value;
    emit valueChanged();
}

bool MultipleVuda4Outputs::isEnabled()
{
    return featureLayoutEntryVisible(getFeatureName());
}
