#pragma once

#include "windowwidgets/basepage.h"

class CustomCheckBox;
class CustomComboBox;
class IFeaturesModel;
class QLabel;

// The service menu's device-level switches: serial console, EID routing,
// USB mode and status, the cloud uploaders, the main battery type and the
// UHF tag reader. Each change is stored at once where its setting lives;
// the page keeps nothing, so every visit shows the stored values.
class AdvancedSetupWidget : public BasePage
{
    Q_OBJECT

public:
    AdvancedSetupWidget(IFeaturesModel* features, QWidget* parent);

    PageType pageType() const override { return AdvancedSetupPage; }
    void setChildWidgetFocus() override;
    QList<QWidget*> findAllObjectsToSave() const override { return {}; }

    CustomCheckBox* serialConsoleBox() const { return m_serialConsole; }
    CustomCheckBox* autoRoutingBox() const { return m_autoRouting; }
    CustomComboBox* usbModeSelector() const { return m_usbMode; }
    QLabel* usbStatusLabel() const { return m_usbStatus; }
    CustomCheckBox* farloUploaderBox() const { return m_farlo; }
    CustomCheckBox* licUploaderBox() const { return m_lic; }
    CustomCheckBox* customUploaderBox() const { return m_custom; }
    CustomComboBox* batteryTypeSelector() const { return m_batteryType; }
    CustomCheckBox* tslUhfBox() const { return m_tslUhf; }

signals:
    void batteryTypeChanged();

private slots:
    void eh_terminalModeToggled();
    void eh_disableAutoRoutingToggled();
    void eh_usbModeChangedFromView();
    void eh_usbModeChangedFromModel();
    void eh_connectionStatusChanged();
    void eh_farLoUploaderToggled();
    void eh_licUploaderToggled();
    void eh_customUploaderToggled();
    void eh_batteryModelChangedFromView();
    void eh_TslUhfToggled();

private:
    static QString _getUsbConnectionStatus();
    static void toggleUploader(int flag);

    IFeaturesModel* m_features;
    CustomCheckBox* m_serialConsole = nullptr;
    CustomCheckBox* m_autoRouting = nullptr;
    CustomComboBox* m_usbMode = nullptr;
    QLabel* m_usbStatus = nullptr;
    CustomCheckBox* m_farlo = nullptr;
    CustomCheckBox* m_lic = nullptr;
    CustomCheckBox* m_custom = nullptr;
    CustomComboBox* m_batteryType = nullptr;
    CustomCheckBox* m_tslUhf = nullptr;
};
