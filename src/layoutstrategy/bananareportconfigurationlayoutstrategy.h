#pragma once

#include "layoutstrategy/abstractlayoutstrategy.h"

class ISessionStatisticsSettingsModel;

// The banana report configuration.
class BananaReportConfigurationLayoutStrategy : public AbstractLayoutStrategy
{
    Q_OBJECT

public:
    BananaReportConfigurationLayoutStrategy(IMainLayoutWindow* window, QObject* parent, ISessionStatisticsSettingsModel* settings);

    void runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous) override;
    AbstractLayoutStrategy* cloneStrategy() override;

private:
    ISessionStatisticsSettingsModel* m_settings;
};
