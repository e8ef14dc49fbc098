/*
 * Carries the user's choices on the Bluetooth page to the manager and the manager's state back to
 * the view. The manager's signals report status changes and scans, while two timers poll for what
 * is not signalled here: device status and the seconds left for auto-connect. The constructor only
 * makes the connections and starts the timers, so initialiseView() has to follow to give the view
 * its model and first state. The manager and the view are used but not deleted here, and both are
 * checked for null before use.
 */
#include "mvp/bluetoothsetting/bluetoothsettingpresenter.h"

#include "contextaction/contextactionutils.h"
#include "hardware/ibluetoothmanager.h"
#include "layoutstrategy/softkeysets.h"
#include "logging/debuglogger.h"
#include "mvp/bluetoothsetting/ibluetoothsettingview.h"
#include "startup/quorvelapp.h"
#include "windowwidgets/mainwindow.h"

BluetoothSettingPresenter::BluetoothSettingPresenter(IBluetoothSettingView* view, IBluetoothManager* manager,
                                                     QObject* parent)
    : QObject(parent)
    , m_manager(manager)
    , m_view(view)
    , m_model(manager)
{
    QV_ASSERT(m_manager && "m_manager");
    if (m_manager) {
        connect(m_manager, &IBluetoothManager::statusChanged, this,
                &BluetoothSettingPresenter::eh_managerStatusChanged);
        connect(m_manager, &IBluetoothManager::scanInitiated, this, &BluetoothSettingPresenter::eh_scanningStarted);
        connect(m_manager, &IBluetoothManager::scanFinished, this, &BluetoothSettingPresenter::eh_scanningFinished);
    }
    // Both timers run for the presenter's whole life, even without a manager; their slots then
    // have nothing to ask.
    connect(&m_statusTimer, &QTimer::timeout, this, &BluetoothSettingPresenter::eh_updateStatus);
    connect(&m_countdownTimer, &QTimer::timeout, this, &BluetoothSettingPresenter::eh_updateAutoConnectStatus);
    m_statusTimer.start(kStatusRefreshMs);
    m_countdownTimer.start(kCountdownRefreshMs);
}

BluetoothSettingPresenter::~BluetoothSettingPresenter()
{
    // The page is being taken down around us: the end of the scan must not
    // reach its half-destroyed widgets.
    if (m_manager) {
        // The null signal and slot act as wildcards, so this one call drops all the connections
        // made from the manager in the constructor.
        disconnect(m_manager, nullptr, this, nullptr);
        m_manager->abortScan();
    }
}

void BluetoothSettingPresenter::initialiseView(bool startScan)
{
    if (!m_manager || !m_view)
        return;
    m_view->setBluetoothDevicesModel(&m_model);
    m_view->setBluetoothSettingEnabled(m_manager->bluetoothEnabled());
    // The scan signals were connected in the constructor, so a scan begun here can already reach
    // the view, which has its model by now.
    if (startScan && m_manager->bluetoothEnabled())
        m_manager->initiateScan();
    // Refines the state set above: a status of BT_ON or BT_OFF decides, and with another status
    // the value from bluetoothEnabled() stays.
    eh_managerStatusChanged();
    // Shown at once, otherwise the countdown would stay blank or stale until the first timer tick
    // after half a second.
    m_view->setAutoConnectSecondsLeft(m_manager->secondsLeftForAutoconnect());
}

void BluetoothSettingPresenter::enableBluetooth(bool on)
{
    if (!m_manager)
        return;
    // The user's own choice is also the state that the end of Wi-Fi use and
    // the end of the program bring back.
    m_manager->setBluetoothEnabledByUser(on);
    // Saving comes after the manager has been given the choice, and the soft keys come later
    // still, because they are built from the manager's bluetoothEnabled().
    if (Singleton<QuorvelApp>::exists())
        Singleton<QuorvelApp>::instance().saveCurrentSettings();
    if (on)
        m_manager->initiateScan();
    else
        m_manager->abortScan();
    _updatedSoftKeyContextAction();
    if (m_view)
        m_view->setBluetoothSettingEnabled(on);
}

void BluetoothSettingPresenter::restartAutoConnect()
{
    if (m_manager)
        m_manager->restartAutoConnect();
}

void BluetoothSettingPresenter::eh_managerStatusChanged()
{
    if (!m_manager || !m_view)
        return;
    // Statuses other than on and off leave the page as it is, so it does not flip during a state
    // in between.
    const IBluetoothManager::Status status = m_manager->currentStatus();
    if (status == IBluetoothManager::BT_ON)
        m_view->setBluetoothSettingEnabled(true);
    else if (status == IBluetoothManager::BT_OFF)
        m_view->setBluetoothSettingEnabled(false);
}

void BluetoothSettingPresenter::eh_updateStatus()
{
    QLOG(Log::Debug | Log::Bt) << "BluetoothSettingPresenter::eh_updateStatus - Updating status";
    if (m_manager)
        m_manager->updateDeviceStatus();
}

void BluetoothSettingPresenter::eh_updateAutoConnectStatus()
{
    if (m_manager && m_view)
        m_view->setAutoConnectSecondsLeft(m_manager->secondsLeftForAutoconnect());
}

void BluetoothSettingPresenter::eh_scanningStarted()
{
    if (m_view)
        m_view->scanStarted();
}

void BluetoothSettingPresenter::eh_scanningFinished()
{
    if (m_view)
        m_view->scanFinished();
}

void BluetoothSettingPresenter::_updatedSoftKeyContextAction()
{
    MainWindow* window = contextActionMainWindow();
    QV_ASSERT(window && "MainWindow");
    if (!window || !m_manager)
        return;
    window->setSoftKeyActions(connectionSetupSoftkeys(0, featuresModelForKeys(), m_manager->bluetoothEnabled(), false),
                              true);
}
