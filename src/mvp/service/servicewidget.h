/*
 * Declares a page with two sides: the window shows it and gives it focus as a BasePage, while
 * readings reach it through IServiceView as finished text. The text setters take strings, so a
 * caller formats a number before handing it over, whereas the two switches pass as bools and can
 * be read back the same way. Inside the class a row is addressed by the Row enum, from outside by
 * its caption.
 */
#pragma once

#include "mvp/service/iserviceview.h"
#include "windowwidgets/basepage.h"

class CustomCheckBox;
class QFormLayout;
class QLabel;
class ServicePresenter;

// The service menu's status page: battery, charger, temperatures, backlight,
// ADC and database readings, each "---" until its device reports, and the
// multiple span calibration and security feature switches, stored at once.
class ServiceWidget : public BasePage, public IServiceView
{
    Q_OBJECT

public:
    explicit ServiceWidget(QWidget* parent);

    PageType pageType() const override { return ServicePage; }
    void setChildWidgetFocus() override;
    bool processUpDownArrowKeyForScrolling(bool up) override;
    QList<QSharedPointer<AbstractContextAction>> actionList() const override;
    // The list is empty on purpose of the interface: this page names no widget whose state is to
    // be saved with it.
    QList<QWidget*> findAllObjectsToSave() const override { return {}; }

    void setVoltage(const QString& text) override;
    void setMainBoardTemperature(const QString& text) override;
    void setTemperatureNtc(const QString& text) override;
    void setStateOfChangeTemperature(const QString& text) override;
    void setKeyboardTemperature(const QString& text) override;
    void setCurrent(const QString& text) override;
    void setChargingStatus(const QString& text) override;
    void setExternalPower(const QString& text) override;
    void setPercentage(const QString& text) override;
    void setBacklightFrequency(const QString& text) override;
    void setADCNoise(const QString& text) override;
    void setADCRaw(const QString& text) override;
    void setDbSize(const QString& text) override;
    void setMultipleSpanCal(bool on) override;
    bool getMultipleSpanCal() const override;
    void setSecurityFeatureEnabled(bool on) override;
    bool getSecurityFeatureEnabled() const override;

    // The captions top to bottom, and the value shown beside one (a null
    // string for no such row).
    QStringList captions() const;
    // Use isNull() to tell a missing row from a row with an empty value, since isEmpty() is true
    // for both.
    QString valueFor(const QString& caption) const;
    CustomCheckBox* multipleSpanCalBox() const { return m_multiSpan; }
    CustomCheckBox* securityFeatureBox() const { return m_security; }
    ServicePresenter* presenter() const { return m_presenter; }

private slots:
    void eh_multiSpanCalChanged(int state);
    void eh_securityFeatureChanged(int state);

private:
    // The values count up from 0, so RowCount, kept last, equals the number of rows: DbSizeRow is
    // 12 and RowCount is 13. A new row goes in before RowCount.
    enum Row {
        ChargeRow,
        VoltageRow,
        CurrentRow,
        SocTemperatureRow,
        ChargerTemperatureRow,
        MainBoardTemperatureRow,
        KeyboardTemperatureRow,
        ChargingStatusRow,
        ExternalPowerRow,
        BacklightRow,
        AdcNoiseRow,
        RawAdcRow,
        DbSizeRow,
        RowCount
    };

    void setRow(Row row, const QString& text);

    QList<QPair<QLabel*, QLabel*>> m_rows;
    // These pointers are null until the constructor's body or a later call fills them, and the
    // accessors above hand them out as they are.
    CustomCheckBox* m_multiSpan = nullptr;
    CustomCheckBox* m_security = nullptr;
    ServicePresenter* m_presenter = nullptr;
};
