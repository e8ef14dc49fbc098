/*
 * Answers the weight getters from one kept value, which setWeightId() must fill first; until then
 * the text is empty and the number is 0.
 */
#include "drafting/historicalliveweightmodel.h"

#include "database/weighttablemodel.h"

HistoricalLiveWeightModel::HistoricalLiveWeightModel(WeightTableModel* weightTable)
    : m_weightTable(weightTable)
{
}

void HistoricalLiveWeightModel::setWeightId(qint64 weightId)
{
    m_weightId = weightId;
    // Without a table the value turns null, which drops the previous record's weight.
    m_weight = m_weightTable ? m_weightTable->getWeightData(m_weightId, WeightTableModel::kWeightColumnName)
                             : QVariant();
}

QString HistoricalLiveWeightModel::weight()
{
    return m_weight.toString();
}

double HistoricalLiveWeightModel::weightAsDouble() const
{
    return m_weight.toDouble();
}

bool HistoricalLiveWeightModel::isValidWeight()
{
    return !m_weight.isNull();
}
