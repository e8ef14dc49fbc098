#pragma once

#include "layoutstrategy/abstractlayoutstrategy.h"

class ISessionStatisticsSettingsModel;

// The banana ribbon report.
class BananaRibbonReportLayoutStrategy : public AbstractLayoutStrategy
{
    Q_OBJECT

public:
    BananaRibbonReportLayoutStrategy(IMainLayoutWindow* window, QObject* parent, ISessionStatisticsSettingsModel* settings);

    void runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous) override;
    AbstractLayoutStrategy* cloneStrategy() override;

private:
    ISessionStatisticsSettingsModel* m_settings;
};
