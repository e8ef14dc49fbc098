#pragma once

#include "layoutstrategy/abstractlayoutstrategy.h"

class ISessionStatisticsSettingsModel;

// The banana lots report.
class BananaLotsReportLayoutStrategy : public AbstractLayoutStrategy
{
    Q_OBJECT

public:
    BananaLotsReportLayoutStrategy(IMainLayoutWindow* window, QObject* parent, ISessionStatisticsSettingsModel* settings);

    void runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous) override;
    AbstractLayoutStrategy* cloneStrategy() override;

private:
    ISessionStatisticsSettingsModel* m_settings;
};
