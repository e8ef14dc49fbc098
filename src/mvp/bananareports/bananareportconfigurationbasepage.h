#pragma once

#include "mvp/bananareports/ibananareportconfigurationview.h"
#include "windowwidgets/basepage.h"

class BananaReportConfigurationPresenter;
class CustomComboBox;
class ICurrentSettings;
class IFeaturesModel;
class IFieldAttributeTable;
class IFieldManager;
class ISessionStatisticsSettingsModel;
class QComboBox;

// The two free functions of the configuration page.
namespace bananareportconfigurationbasepageimpl {
// The empty entry (no field), then one entry per field: its long label, with
// its column name as data.
void setupComboBox(QComboBox* box, const QList<QSharedPointer<Field>>& fields);
// Makes current the entry whose data is the name (case-sensitive); none:
// nothing changes.
void setComboBoxCurrentItem(QComboBox* box, const QString& name);
} // namespace bananareportconfigurationbasepageimpl

// Which user-defined field plays which part in the three banana reports:
// one frame per report with its field choices. Every choice is written at
// once; a user whose role may not configure the reports sees the choices
// but cannot change them.
class BananaReportConfigurationBasePage : public BasePage, public IBananaReportConfigurationView
{
    Q_OBJECT

public:
    BananaReportConfigurationBasePage(IFieldManager* fields, IFieldAttributeTable* attributes, IFeaturesModel* features,
                                      ISessionStatisticsSettingsModel* settings, ICurrentSettings* currentSettings,
                                      QWidget* parent);
    ~BananaReportConfigurationBasePage() override;

    PageType pageType() const override { return BananaReportConfigurationPage; }
    void setChildWidgetFocus() override;
    QList<QWidget*> findAllObjectsToSave() const override;

    QString ribbonReport_ribbonField() const override;
    QString ribbonReport_workersField() const override;
    QString ribbonReport_caliberField() const override;
    QString ribbonReport_lengthField() const override;
    QString rejectionsReport_causeField() const override;
    QString lotsReport_lotsField() const override;
    QString lotsReport_workersField() const override;
    QString lotsReport_caliberField() const override;
    QString lotsReport_lengthField() const override;

    void ribbonReport_setRibbonField(const QString& name) override;
    void ribbonReport_setWorkersField(const QString& name) override;
    void ribbonReport_setCaliberField(const QString& name) override;
    void ribbonReport_setLengthField(const QString& name) override;
    void rejectionsReport_setCauseField(const QString& name) override;
    void lotsReport_setLotsField(const QString& name) override;
    void lotsReport_setWorkersField(const QString& name) override;
    void lotsReport_setCaliberField(const QString& name) override;
    void lotsReport_setLengthField(const QString& name) override;

    void ribbonReport_setRibbonAvailableFields(QList<QSharedPointer<Field>> fields) override;
    void ribbonReport_setWorkersAvailableFields(QList<QSharedPointer<Field>> fields) override;
    void ribbonReport_setCaliberAvailableFields(QList<QSharedPointer<Field>> fields) override;
    void ribbonReport_setLengthAvailableFields(QList<QSharedPointer<Field>> fields) override;
    void rejectionsReport_setCauseAvailableFields(QList<QSharedPointer<Field>> fields) override;
    void lotsReport_setLotsAvailableFields(QList<QSharedPointer<Field>> fields) override;
    void lotsReport_setWorkersAvailableFields(QList<QSharedPointer<Field>> fields) override;
    void lotsReport_setCaliberAvailableFields(QList<QSharedPointer<Field>> fields) override;
    void lotsReport_setLengthAvailableFields(QList<QSharedPointer<Field>> fields) override;

    // The nine choices in page order: ribbon, workers, caliber, length,
    // cause, lots, workers, caliber, length.
    QList<CustomComboBox*> comboBoxes() const;

protected slots:
    void eh_ribbonReport_ribbonFieldChanged(int index);
    void eh_ribbonReport_workersFieldChanged(int index);
    void eh_ribbonReport_caliberFieldChanged(int index);
    void eh_ribbonReport_lengthFieldChanged(int index);
    void eh_rejectionsReport_causeFieldChanged(int index);
    void eh_lotsReport_lotsFieldChanged(int index);
    void eh_lotsReport_workersFieldChanged(int index);
    void eh_lotsReport_caliberFieldChanged(int index);
    void eh_lotsReport_lengthFieldChanged(int index);

private:
    CustomComboBox* m_ribbonReport_ribbon = nullptr;
    CustomComboBox* m_ribbonReport_workers = nullptr;
    CustomComboBox* m_ribbonReport_caliber = nullptr;
    CustomComboBox* m_ribbonReport_length = nullptr;
    CustomComboBox* m_rejectionsReport_cause = nullptr;
    CustomComboBox* m_lotsReport_lots = nullptr;
    CustomComboBox* m_lotsReport_workers = nullptr;
    CustomComboBox* m_lotsReport_caliber = nullptr;
    CustomComboBox* m_lotsReport_length = nullptr;
    BananaReportConfigurationPresenter* m_presenter = nullptr;
};
