#pragma once

#include "contextaction/abstractcontextaction.h"

class IBluetoothManager;

// The commands of one Bluetooth device's menu on the Bluetooth settings.
// Each decides once, when it is made, whether it applies to the device; one
// that does not has no action object and is left out of the menu.

// "Connect" for an in-range device while at most one device is connected,
// "Disconnect" for a connected one; never for a phone on Bluetooth Low Energy.
class BluetoothConnectContextAction : public AbstractContextAction
{
    Q_OBJECT

public:
    BluetoothConnectContextAction(IBluetoothManager* manager, const QString& address);

    ActionObject* actionImpl() const override { return m_action; }

private slots:
    void eh_connectActionTriggered();
    void eh_disconnectActionTriggered();

private:
    IBluetoothManager* m_manager;
    QString m_address;
    ActionObject* m_action = nullptr;
};

// "Forget": unpairs a paired device that is neither connected nor on the
// auto-connect list.
class BluetoothUnPairDeviceContextAction : public AbstractContextAction
{
    Q_OBJECT

public:
    BluetoothUnPairDeviceContextAction(IBluetoothManager* manager, const QString& address);

    ActionObject* actionImpl() const override { return m_action; }

private slots:
    void eh_actionTriggered();

private:
    IBluetoothManager* m_manager;
    QString m_address;
    ActionObject* m_action = nullptr;
};

// "Forget device": takes a device that is not connected off the auto-connect
// list.
class BluetoothDisableAutoConnectContextAction : public AbstractContextAction
{
    Q_OBJECT

public:
    BluetoothDisableAutoConnectContextAction(IBluetoothManager* manager, const QString& address);

    ActionObject* actionImpl() const override { return m_action; }

private slots:
    void eh_disableAutoConnectActionTriggered();

private:
    IBluetoothManager* m_manager;
    QString m_address;
    ActionObject* m_action = nullptr;
};

// "Configuration...": the device's I/O setup, kept under its label.
class BluetoothConfigurationContextAction : public AbstractContextAction
{
    Q_OBJECT

public:
    explicit BluetoothConfigurationContextAction(const QString& label);

    ActionObject* actionImpl() const override { return m_action; }

private slots:
    void eh_actionTriggered();

private:
    QString m_label;
    ActionObject* m_action;
};

// "Diagnostics...": the device's record and live link text.
class BluetoothDiagnosticContextAction : public AbstractContextAction
{
    Q_OBJECT

public:
    explicit BluetoothDiagnosticContextAction(const QString& address);

    ActionObject* actionImpl() const override { return m_action; }

private slots:
    void eh_actionTriggered();

private:
    QString m_address;
    ActionObject* m_action;
};
