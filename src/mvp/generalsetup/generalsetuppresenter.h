#pragma once

#include "misc/weightunits.h"

#include <QDate>
#include <QObject>
#include <QTime>

class IGeneralSetupView;
class RegionalSettingsModel;

// Moves values between the general setup page and the general and regional
// settings models; date and time edits go to the system and hardware
// clocks. Leaving the page saves the settings.
class GeneralSetupPresenter : public QObject
{
    Q_OBJECT

public:
    GeneralSetupPresenter(IGeneralSetupView* view, QObject* parent);
    ~GeneralSetupPresenter() override;

    void initialiseView();
    void updateLanguage(const QString& code);
    void updateTime24(bool time24);
    void updateUnits(bool metric);
    void updateDateFormat(const QString& format);
    void updateSystemDate(const QDate& date);
    void updateSystemTime(const QTime& time);
    void countryCodeChangedFromView();
    void backLightChangedFromView();
    void backLightTimeoutChangedFromView();
    void soundChangedFromView();
    void autoPowerOffChangedFromView();
    void _setBacklightTimeoutVisibility();

private slots:
    void eh_backLightChangedFromModel();
    void eh_autoPowerOffChangedFromModel();

private:
    // The unit change was refused: the view shows the unit kept and the
    // user is told why ("Weight units not changed: ...").
    void refuseUnits(units::weight::WeightUnits kept, const QString& reason);

    RegionalSettingsModel* m_regional = nullptr;
    IGeneralSetupView* m_view;
};
