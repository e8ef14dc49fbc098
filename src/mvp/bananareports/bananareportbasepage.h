#pragma once

#include "windowwidgets/basepage.h"

#include <QModelIndex>

class CustomSelectableHeaderView;
class IFeaturesModel;
class IFieldAttributeTable;
class IFieldManager;
class ISessionStatisticsSettingsModel;
class SessionSelectorWidget;
class SessionStatisticTableView;
class SessionStatisticsModel;

// One banana report of one session: the session chosen at the top, below
// it the grouped statistics that the report's settings describe. The
// ribbon and lots reports show per group the count, the average, minimum
// and maximum weight and the averages of their three further fields; the
// rejection report splits the bunches into processed and rejected ones and
// counts the rejected ones per cause.
class BananaReportBasePage : public BasePage
{
    Q_OBJECT

public:
    // report: the page data, "RibbonReport", "RejectionReport" or "LotsReport".
    BananaReportBasePage(IFieldManager* fields, IFieldAttributeTable* attributes, IFeaturesModel* features,
                         ISessionStatisticsSettingsModel* settings, const QVariant& report, QWidget* parent);

    PageType pageType() const override { return BananaReportPage; }
    QList<QWidget*> findAllObjectsToSave() const override;

    QString reportName() const { return m_report; }
    SessionStatisticsModel* model() const { return m_model; }
    SessionStatisticTableView* table() const { return m_table; }
    SessionSelectorWidget* sessionSelector() const { return m_sessionSelector; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void eh_sessionSelectionChanged();
    void eh_resizeColumns();
    void eh_currentChanged(const QModelIndex& current, const QModelIndex& previous);
    void eh_columnSelected(int column);

private:
    void initialiseView();
    void hideColumns();
    void walkUpFrom(const QModelIndex& index);

    QString m_report;
    SessionStatisticsModel* m_model = nullptr;
    SessionStatisticTableView* m_table = nullptr;
    CustomSelectableHeaderView* m_header = nullptr;
    QWidget* m_heading = nullptr;
    SessionSelectorWidget* m_sessionSelector = nullptr;
    IFieldManager* m_fields;
    IFieldAttributeTable* m_attributes;
    IFeaturesModel* m_features;
    ISessionStatisticsSettingsModel* m_settings;
};
