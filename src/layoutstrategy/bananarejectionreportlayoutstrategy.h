#pragma once

#include "layoutstrategy/abstractlayoutstrategy.h"

class ISessionStatisticsSettingsModel;

// The banana rejection report.
class BananaRejectionReportLayoutStrategy : public AbstractLayoutStrategy
{
    Q_OBJECT

public:
    BananaRejectionReportLayoutStrategy(IMainLayoutWindow* window, QObject* parent, ISessionStatisticsSettingsModel* settings);

    void runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous) override;
    AbstractLayoutStrategy* cloneStrategy() override;

private:
    ISessionStatisticsSettingsModel* m_settings;
};
