#pragma once

#include "mvp/generalsetup/igeneralsetupmodel.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QTime>

// What the general setup presenter needs of the general setup page.
class IGeneralSetupView
{
public:
    virtual ~IGeneralSetupView() = default;

    virtual void setLanguage(const QString& current, QList<QString> codes) = 0;
    virtual void setCountryCode(const QString& code) = 0;
    virtual QString countryCode() = 0;
    virtual void setDateFormat(const QString& current, QList<QString> formats) = 0;
    virtual void setTime24(bool time24) = 0;
    // True for metric.
    virtual void setUnits(bool metric) = 0;
    virtual void setDate(QDate date) = 0;
    virtual void setTime(QTime time) = 0;
    virtual IGeneralSetupModel::BackLight getBackLight() const = 0;
    virtual void setBackLight(IGeneralSetupModel::BackLight mode) = 0;
    virtual IGeneralSetupModel::BackLightTimeout getBackLightTimeout() const = 0;
    virtual void setBackLightTimeout(IGeneralSetupModel::BackLightTimeout timeout) = 0;
    virtual void setBacklightTimeoutSettingVisible(bool visible) = 0;
    virtual IGeneralSetupModel::Sound getSound() const = 0;
    virtual void setSound(IGeneralSetupModel::Sound level) = 0;
    virtual bool getAutoPowerOff() const = 0;
    virtual void setAutoPowerOff(bool on) = 0;
};
