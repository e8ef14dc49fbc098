#pragma once

#include "mvp/featuresetup/ipredictionfieldsetupview.h"
#include "windowwidgets/basepage.h"

#include <QVariant>

class CustomDateEdit;
class CustomLineEdit;
class IRegionalSettingsModel;
class PredictionFieldSetupPresenter;

// The prediction setup page: the target weight of the days-to-target feature
// or the target date of the weight-on-date feature, after the field being
// set up; stored as soon as an edit ends.
class PredictionFieldSetupWidget : public BasePage, public IPredictionFieldSetupView
{
    Q_OBJECT

public:
    PredictionFieldSetupWidget(const QVariant& fieldName, IRegionalSettingsModel* regional, QWidget* parent);

    PageType pageType() const override { return PredictionFieldSetupPage; }
    void setChildWidgetFocus() override;

    int getTargetWeight() override;
    void setTargetWeight(int weight) override;
    QDate getTargetDate() override;
    void setTargetDate(const QDate& date) override;

    CustomLineEdit* weightEditor() const { return m_weight; }
    CustomDateEdit* dateEditor() const { return m_date; }

public slots:
    void eh_targetWeightChanged();
    void eh_targetDateChanged();

private:
    QString m_fieldName;
    CustomLineEdit* m_weight = nullptr;
    CustomDateEdit* m_date = nullptr;
    PredictionFieldSetupPresenter* m_presenter = nullptr;
    IRegionalSettingsModel* m_regional;
};
