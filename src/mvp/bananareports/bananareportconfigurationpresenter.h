#pragma once

#include <QObject>
#include <QString>

class ICurrentSettings;
class IBananaReportConfigurationView;
class IFeaturesModel;
class IFieldAttributeTable;
class IFieldManager;
class ISessionStatisticsSettingsModel;

// Fills the banana report configuration page from the report settings and
// writes every choice back at once: the grouping and data fields, the three
// additional fields of the ribbon and lots reports, and the cause of the
// rejection report. The current settings file is saved after each change
// and the soft keys are rebuilt, so a report's key follows its settings.
class BananaReportConfigurationPresenter : public QObject
{
    Q_OBJECT

public:
    // Nothing is owned; the attribute table and features model are kept for
    // the page's collaborators and not used here.
    BananaReportConfigurationPresenter(IBananaReportConfigurationView* view, IFieldManager* fields,
                                       IFieldAttributeTable* attributes, IFeaturesModel* features,
                                       ISessionStatisticsSettingsModel* settings, ICurrentSettings* currentSettings,
                                       QObject* parent = nullptr);

    void initialiseView();
    void updateSoftkeys();

public slots:
    void eh_ribbonReport_ribbonChanged(const QString& name);
    void eh_ribbonReport_workersChanged(const QString& name);
    void eh_ribbonReport_caliberChanged(const QString& name);
    void eh_ribbonReport_lengthChanged(const QString& name);
    void eh_rejectionReport_causeChanged(const QString& name);
    void eh_lotsReport_lotChanged(const QString& name);
    void eh_lotsReport_workersChanged(const QString& name);
    void eh_lotsReport_caliberChanged(const QString& name);
    void eh_lotsReport_lengthChanged(const QString& name);

private:
    // False (and logged) when the settings may not be changed by this user.
    bool mayWrite(const char* method) const;
    void ribbonAdditionalChanged();
    void lotsAdditionalChanged();
    void saveAndUpdateSoftkeys();

    IBananaReportConfigurationView* m_view;
    IFieldManager* m_fields;
    IFieldAttributeTable* m_attributes;
    IFeaturesModel* m_features;
    ISessionStatisticsSettingsModel* m_settings;
    ICurrentSettings* m_currentSettings;
};
