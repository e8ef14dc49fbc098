#include "drafting/historicalliveweightmodel.h"

#include "database/weighttablemodel.h"

HistoricalLiveWeightModel::HistoricalLiveWeightModel(WeightTableModel* weightTable)
    : m_weightTable(weightTable)
{
}

QString HistoricalLiveWeightModel::weight()
{
    return m_weightTable ? m_weightTable->getWeightData(m_weightId, WeightTableModel::kWeightColumnName).toString()
                         : QString();
}

double HistoricalLiveWeightModel::weightAsDouble() const
{
    return m_weightTable ? m_weightTable->getWeightData(m_weightId, WeightTableModel::kWeightColumnName).toDouble()
                         : 0.0;
}

bool HistoricalLiveWeightModel::isValidWeight()
{
    return m_weightTable && !m_weightTable->getWeightData(m_weightId, WeightTableModel::kWeightColumnName).isNull();
}
