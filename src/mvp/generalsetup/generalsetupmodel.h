#pragma once

#include "mvp/generalsetup/igeneralsetupmodel.h"
#include "settings/extendedattributes.h"
#include "settings/favouriteclient.h"

#include <QObject>
#include <QString>

// The general settings, kept in the settings element "GeneralSettings". A
// change of the active USB mode switches the USB device gadgets (found in the
// naming service; without them nothing changes); other changes are announced
// by signals for the screens and the board drivers.
class GeneralSetupModel : public QObject, public FavouriteClient, public IGeneralSetupModel
{
    Q_OBJECT
    Q_PROPERTY(QString usb_mode READ usbModeAsString WRITE setUSBModeFromString)
    Q_PROPERTY(QString backLight READ backLightAsString WRITE setBackLightFromString)
    Q_PROPERTY(bool engineeringMode READ isEngineeringMode WRITE setEngineeringMode)
    Q_PROPERTY(bool wandm_On_English READ wandMEnableOnEnglish WRITE setWandMEnableOnEnglish)
    Q_PROPERTY(int animalSummaryChartRange READ animalSummaryChartRange WRITE setAnimalSummaryChartRange)
    Q_PROPERTY(bool finishedFirstTimeSetupWizard READ isFinishedFirstTimeSetupWizard WRITE
                   setFinishedFirstTimeSetupWizard)

public:
    static inline const QString kRootNode = QStringLiteral("GeneralSettings");
    // The names the USB gadgets register under.
    static inline const QString kMassStorageGadgetName = QStringLiteral("MassStorageGadget");
    static inline const QString kEthernetGadgetName = QStringLiteral("EthernetGadget");
    static inline const QString kSerialGadgetName = QStringLiteral("SerialGadget");

    // The parent is not used: the model lives until the process ends.
    explicit GeneralSetupModel(QObject* parent);

    QString rootNode() const override { return kRootNode; }
    bool load(FavouriteContainer* container, QDomNode node, bool isFavourite) override;
    bool save(QDomNode parent, QDomDocument document, bool isFavourite) override;

    BackLight backLight() const override { return m_backLight.value(); }
    BackLightTimeout backLightTimeout() const override { return m_backLightTimeout.value(); }
    bool autoPowerOff() const override { return m_autoPowerOff.value(); }
    Sound sound() const override { return m_sound.value(); }
    bool isEngineeringMode() const override { return m_engineeringMode.value(); }
    USBMode usbMode() const override { return m_usbMode.value(); }
    USBMode customUsbMode() const override { return m_customUsbMode.value(); }
    bool wandMEnableOnEnglish() const override { return m_wandMEnableOnEnglish.value(); }
    int animalSummaryChartRange() const override { return m_animalSummaryChartRange.value(); }
    bool isFinishedFirstTimeSetupWizard() const override { return m_finishedFirstTimeSetupWizard.value(); }
    ApplicationMode applicationMode() const override { return m_applicationMode.value(); }

    void setAutoPowerOff(bool on) override;
    void setBackLightTimeout(BackLightTimeout timeout) override;
    void setBackLight(BackLight mode) override;
    void setSound(Sound level) override;
    void setEngineeringMode(bool on) override;
    void setUSBMode(USBMode mode) override;
    void setUSBMode(USBMode mode, ActiveObject* massStorage, ActiveObject* ethernet, ActiveObject* serial) override;
    void setCustomUSBMode(USBMode mode) override;
    void setWandMEnableOnEnglish(bool on) override;
    void setAnimalSummaryChartRange(int months) override;
    void setFinishedFirstTimeSetupWizard(bool done) override;
    void setApplicationMode(ApplicationMode mode) override;
    bool isUserFacingUsbMode(USBMode mode) override;

    // Property words: "USB_MassStorage", "USB_Ethernet", "USB_Serial" for the
    // active mode; "BACK_LIGHT_OFF", "BACK_LIGHT_ON", "BACK_LIGHT_AUTO".
    // Unknown words are ignored.
    QString usbModeAsString() const;
    void setUSBModeFromString(const QString& word);
    QString backLightAsString() const;
    void setBackLightFromString(const QString& word);

    // The words of the settings document; a value outside its enumeration
    // gives an empty text. Reading compares exactly and leaves the value
    // alone when the word is unknown.
    static QString toString(Sound value);
    static QString toString(USBMode value);
    static QString toString(BackLight value);
    static QString toString(BackLightTimeout value);
    static QString toString(ApplicationMode value);
    static bool fromString(QString text, Sound& value);
    static bool fromString(QString text, USBMode& value);
    static bool fromString(QString text, BackLight& value);
    static bool fromString(QString text, BackLightTimeout& value);
    static bool fromString(QString text, ApplicationMode& value);
    // "Jan" to "Dec" translated for 1 to 12, otherwise empty.
    static QString shortFormMonthName(int month);

public slots:
    // A PC unplugged from the running gadget: back to the user's custom mode.
    void eh_usbMassStorageConnectStatusChanged(bool connected);

signals:
    void backLightChanged();
    void backLightTimeoutChanged(int minutes);
    void backLightChangedForHardware(bool on);
    void autoPowerOffChanged();
    void soundChanged();
    void engineeringModeChanged(bool on);
    void usbModeChanged();
    void animalSummaryChartRangeChanged(int months);
    void finishedFirstTimeSetupWizardChanged(bool done);

private:
    ExtendedAttributes<BackLight> m_backLight {BACK_LIGHT_AUTO};
    ExtendedAttributes<BackLightTimeout> m_backLightTimeout {BACK_LIGHT_TIMEOUT_3_MIN};
    ExtendedAttributes<bool> m_autoPowerOff {true};
    ExtendedAttributes<Sound> m_sound {SOUND_HIGH};
    ExtendedAttributes<bool> m_engineeringMode {false};
    ExtendedAttributes<USBMode> m_usbMode {USB_Ethernet};
    ExtendedAttributes<USBMode> m_customUsbMode {USB_Ethernet};
    ExtendedAttributes<bool> m_wandMEnableOnEnglish {false};
    ExtendedAttributes<int> m_animalSummaryChartRange {12};
    ExtendedAttributes<bool> m_finishedFirstTimeSetupWizard {false};
    ExtendedAttributes<ApplicationMode> m_applicationMode {APPLICATION_LIVESTOCK};
};
