/*
 * Declares the settings page that shows Bluetooth state for its presenter and turns user input
 * into presenter calls. The view methods are the presenter's way in and the private slots are the
 * user's way out, and the accessors hand out the page's own widgets, which stay owned by it.
 */
#pragma once

#include "mvp/bluetoothsetting/bluetoothdevicestabledelegate.h"
#include "mvp/bluetoothsetting/ibluetoothsettingview.h"
#include "windowwidgets/basepage.h"

#include <QPointer>

class BluetoothDevicesTableView;
class BluetoothSettingPresenter;
class CustomCheckBox;
class CustomComboBox;
class IBluetoothManager;
class QLabel;
class QProgressIndicator;
class QStackedWidget;

// The Bluetooth settings: on or off, the auto-connect countdown (or its
// restart box), the devices table with each device's menu on Enter, and a
// troubleshooting hint with the pairing PIN.
class BluetoothSettingWidget : public BasePage, public IBluetoothSettingView
{
    Q_OBJECT

public:
    BluetoothSettingWidget(IBluetoothManager* manager, bool startScan, QWidget* parent);

    void setBluetoothSettingEnabled(bool on) override;
    bool isBluetoothSettingEnabled() const override;
    void scanStarted() override;
    void scanFinished() override;
    // May be called again with another model; each call also replaces the table's delegate.
    void setBluetoothDevicesModel(QAbstractTableModel* model) override;
    void setAutoConnectSecondsLeft(int seconds) override;

    PageType pageType() const override { return BluetoothSettingPage; }
    void setChildWidgetFocus() override;
    // Empty because the on/off choice is saved by the presenter as soon as it is made.
    QList<QWidget*> findAllObjectsToSave() const override { return {}; }

    CustomComboBox* onOffComboBox() const { return m_bluetoothOnOffComboBox; }
    BluetoothDevicesTableView* tableView() const { return m_tableView; }
    // Null until setBluetoothDevicesModel() has been called, so without a manager it stays null.
    BluetoothDevicesTableDelegate* tableDelegate() const { return m_delegate; }
    CustomCheckBox* autoConnectCheckBox() const { return m_autoConnectCheckBox; }
    QLabel* autoConnectLabel() const { return m_autoConnectLabel; }
    QProgressIndicator* scanIndicator() const { return m_scanIndicator; }
    QStackedWidget* pages() const { return m_pages; }
    QWidget* onPage() const { return m_onPage; }
    BluetoothSettingPresenter* presenter() const { return m_presenter; }

    QLabel* troubleTip() const { return m_troubleTip; }

private slots:
    void eh_bluetoothOnOffComboBoxIndexChanged();
    void eh_bluetoothAutoConnectChanged();

private:
    // Passed in and not deleted here; it may be null, and the page then stays on its off page.
    IBluetoothManager* m_bluetoothManager;
    CustomComboBox* m_bluetoothOnOffComboBox = nullptr;
    QStackedWidget* m_pages = nullptr;
    QWidget* m_onPage = nullptr;
    QWidget* m_offPage = nullptr;
    QProgressIndicator* m_scanIndicator = nullptr;
    BluetoothDevicesTableView* m_tableView = nullptr;
    // A QPointer turns null by itself when the delegate is deleted, for instance together with the
    // table, so no dangling pointer is left to delete again.
    QPointer<BluetoothDevicesTableDelegate> m_delegate;
    CustomCheckBox* m_autoConnectCheckBox = nullptr;
    QLabel* m_autoConnectLabel = nullptr;
    QLabel* m_troubleTip = nullptr;
    // The widget that takes the focus when the page gets it; the constructor points it at the
    // on/off combo box.
    QWidget* m_focusWidget = nullptr;
    BluetoothSettingPresenter* m_presenter = nullptr;
};
