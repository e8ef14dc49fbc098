/*
 * Separates the service status presenter from the widget that shows it. The presenter pushes
 * finished texts through the setters, unit and rounding included, so an implementation only has to
 * display them. The two switches also have getters, because their new state is read back from the
 * view when one changes.
 */
#pragma once

class QString;

// The service status page as its presenter sees it: one text per reading and
// the two switches.
class IServiceView
{
public:
    IServiceView() = default;
    virtual ~IServiceView() = default;
    IServiceView(const IServiceView&) = delete;
    IServiceView& operator=(const IServiceView&) = delete;

    virtual void setVoltage(const QString& text) = 0;
    virtual void setMainBoardTemperature(const QString& text) = 0;
    virtual void setTemperatureNtc(const QString& text) = 0;
    virtual void setStateOfChangeTemperature(const QString& text) = 0;
    virtual void setKeyboardTemperature(const QString& text) = 0;
    virtual void setCurrent(const QString& text) = 0;
    virtual void setChargingStatus(const QString& text) = 0;
    virtual void setExternalPower(const QString& text) = 0;
    virtual void setPercentage(const QString& text) = 0;
    virtual void setBacklightFrequency(const QString& text) = 0;
    virtual void setADCNoise(const QString& text) = 0;
    virtual void setADCRaw(const QString& text) = 0;
    virtual void setDbSize(const QString& text) = 0;
    // The getter must already return the new state when a change handler runs, since the presenter
    // reads it there.
    virtual void setMultipleSpanCal(bool on) = 0;
    virtual bool getMultipleSpanCal() const = 0;
    virtual void setSecurityFeatureEnabled(bool on) = 0;
    virtual bool getSecurityFeatureEnabled() const = 0;
};
