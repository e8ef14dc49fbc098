#pragma once

#include <QMetaType>

class ActiveObject;

// The unit's general settings: back-light, power-off, sound, USB device mode,
// the first-time wizard flag and the application mode (livestock or bananas).
class IGeneralSetupModel
{
public:
    enum BackLight {
        BACK_LIGHT_OFF = 0,
        BACK_LIGHT_ON = 1,
        BACK_LIGHT_AUTO = 2,
    };

    enum BackLightTimeout {
        BACK_LIGHT_TIMEOUT_OFF = 0,
        BACK_LIGHT_TIMEOUT_3_MIN = 1,
        BACK_LIGHT_TIMEOUT_5_MIN = 2,
        BACK_LIGHT_TIMEOUT_10_MIN = 3,
        BACK_LIGHT_TIMEOUT_30_MIN = 4,
    };

    enum Sound {
        SOUND_OFF = 0,
        SOUND_LOW = 1,
        SOUND_MID = 2,
        SOUND_HIGH = 3,
    };

    enum USBMode {
        USB_MassStorage = 0,
        USB_Ethernet = 1,
        USB_Serial = 2,
    };

    enum ApplicationMode {
        APPLICATION_LIVESTOCK = 0,
        APPLICATION_BANANAS = 1,
    };

    // Not a setting: the battery packs the battery monitor knows.
    enum BatteryModel {
        BATTERY_BP100 = 0,
        BATTERY_BP135 = 1,
    };

    virtual ~IGeneralSetupModel() = default;

    virtual BackLight backLight() const = 0;
    virtual BackLightTimeout backLightTimeout() const = 0;
    virtual bool autoPowerOff() const = 0;
    virtual Sound sound() const = 0;
    virtual bool isEngineeringMode() const = 0;
    // The gadget that runs now.
    virtual USBMode usbMode() const = 0;
    // The mode the user chose, to which the active mode returns.
    virtual USBMode customUsbMode() const = 0;
    virtual bool wandMEnableOnEnglish() const = 0;
    // Months shown by the animal summary's weight chart.
    virtual int animalSummaryChartRange() const = 0;
    virtual bool isFinishedFirstTimeSetupWizard() const = 0;
    virtual ApplicationMode applicationMode() const = 0;

    virtual void setAutoPowerOff(bool on) = 0;
    virtual void setBackLight(BackLight mode) = 0;
    virtual void setBackLightTimeout(BackLightTimeout timeout) = 0;
    virtual void setSound(Sound level) = 0;
    virtual void setEngineeringMode(bool on) = 0;
    // A temporary switch of the active mode; the custom mode stays.
    virtual void setUSBMode(USBMode mode) = 0;
    virtual void setUSBMode(USBMode mode, ActiveObject* massStorage, ActiveObject* ethernet,
                            ActiveObject* serial) = 0;
    // The user's choice: the custom mode, which the active mode follows.
    virtual void setCustomUSBMode(USBMode mode) = 0;
    virtual void setWandMEnableOnEnglish(bool on) = 0;
    virtual void setAnimalSummaryChartRange(int months) = 0;
    virtual void setFinishedFirstTimeSetupWizard(bool done) = 0;
    virtual void setApplicationMode(ApplicationMode mode) = 0;
    // Ethernet and serial; mass storage is offered only while it is active.
    virtual bool isUserFacingUsbMode(USBMode mode) = 0;
};

Q_DECLARE_METATYPE(IGeneralSetupModel::BackLight)
Q_DECLARE_METATYPE(IGeneralSetupModel::BackLightTimeout)
Q_DECLARE_METATYPE(IGeneralSetupModel::Sound)
Q_DECLARE_METATYPE(IGeneralSetupModel::USBMode)
Q_DECLARE_METATYPE(IGeneralSetupModel::ApplicationMode)
