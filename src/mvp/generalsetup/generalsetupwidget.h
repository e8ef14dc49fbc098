#pragma once

#include "mvp/generalsetup/igeneralsetupview.h"
#include "windowwidgets/basepage.h"

class AmPmSelector;
class CustomCheckBox;
class CustomComboBox;
class CustomDateEdit;
class CustomTimeEdit;
class GeneralSetupPresenter;
class QLabel;

// The unit's date and time, date format, clock format, language, country
// and weight units, and its backlight, sound and automatic power-off. Every
// change applies at once; a language change restarts the program.
class GeneralSetupWidget : public BasePage, public IGeneralSetupView
{
    Q_OBJECT

public:
    // The shown date and time follow the clock at this period.
    static constexpr int kRefreshPeriodMs = 60000;

    explicit GeneralSetupWidget(QWidget* parent);
    ~GeneralSetupWidget() override;

    PageType pageType() const override { return GeneralSetupPage; }
    void setChildWidgetFocus() override;
    QList<QWidget*> findAllObjectsToSave() const override { return {}; }

    void setLanguage(const QString& current, QList<QString> codes) override;
    void setCountryCode(const QString& code) override;
    QString countryCode() override;
    void setDateFormat(const QString& current, QList<QString> formats) override;
    void setTime24(bool time24) override;
    void setUnits(bool metric) override;
    void setDate(QDate date) override;
    void setTime(QTime time) override;
    IGeneralSetupModel::BackLight getBackLight() const override;
    void setBackLight(IGeneralSetupModel::BackLight mode) override;
    IGeneralSetupModel::BackLightTimeout getBackLightTimeout() const override;
    void setBackLightTimeout(IGeneralSetupModel::BackLightTimeout timeout) override;
    void setBacklightTimeoutSettingVisible(bool visible) override;
    IGeneralSetupModel::Sound getSound() const override;
    void setSound(IGeneralSetupModel::Sound level) override;
    bool getAutoPowerOff() const override;
    void setAutoPowerOff(bool on) override;

protected:
    void timerEvent(QTimerEvent* event) override;

private slots:
    void eh_languageChanged(int index);
    void eh_countryCodeChanged(int index);
    void eh_timeChanged(QTime time);
    void eh_time24Changed(int state);
    void eh_dateFormatChanged();
    void eh_unitsMetricChanged();
    void eh_unitsLbsChanged();
    void eh_dateChanged(QDate date);
    void eh_backLightChanged(int index);
    void eh_backLightTimeoutChanged(int index);
    void eh_soundChanged(int index);
    void eh_autoPowerOffChanged(int state);

private:
    QWidget* _createRegionalPanel();
    QWidget* _createGeneralPanel();

    GeneralSetupPresenter* m_presenter = nullptr;
    QWidget* m_focusWidget = nullptr;
    CustomComboBox* m_language = nullptr;
    CustomComboBox* m_country = nullptr;
    CustomCheckBox* m_time24 = nullptr;
    CustomComboBox* m_dateFormat = nullptr;
    CustomCheckBox* m_metric = nullptr;
    CustomCheckBox* m_imperial = nullptr;
    CustomDateEdit* m_date = nullptr;
    CustomTimeEdit* m_time = nullptr;
    AmPmSelector* m_ampm = nullptr;
    int m_timerId = -1;
    CustomComboBox* m_backLight = nullptr;
    QLabel* m_backLightTimeoutLabel = nullptr;
    CustomComboBox* m_backLightTimeout = nullptr;
    CustomComboBox* m_sound = nullptr;
    CustomCheckBox* m_autoPowerOff = nullptr;
};
