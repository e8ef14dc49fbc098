#pragma once

// A private simulated board for the USB tests: the board root with its USB
// stand-ins, the naming service, a general setup with the first-time wizard
// done, test security and a power savings double; the three gadgets and the
// link monitor on request.

#include "database/databaselending.h"
#include "hardware/ethernetgadget.h"
#include "hardware/massstoragegadget.h"
#include "hardware/serialgadget.h"
#include "hardware/usbcontext.h"
#include "hardware/usbgadgetstatusmonitor.h"
#include "mvp/generalsetup/generalsetupmodel.h"
#include "namingservice/inamingservice.h"
#include "platform/boardpaths.h"
#include "platform/simulatedboard.h"
#include "platform/simulatedusb.h"
#include "powermanagement/ipowersavings.h"
#include "testboard.h"
#include "testsecuritymanager.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include <memory>

class UsbTestPowerSavings : public IPowerSavings
{
public:
    virtual ~UsbTestPowerSavings() = default;
    bool isScreenBlank() override { return false; }
    void reconfigure() override {}
    void eh_resetTimeout() override { ++resets; }
    void forceIdle() override {}
    void forceScreenSave() override {}
    void forceScreenBlank() override {}
    void forceAwake() override {}
    void inhibitPowerSavings() override {}
    void suspend() override {}
    void reboot() override {}
    void restart() override { ++restarts; }
    void factory_reset() override {}
    int screenOffMilliseconds() const override { return 0; }
    int screenBlankMilliseconds() const override { return 0; }

    int resets = 0;
    int restarts = 0;
};

class UsbTestBoard
{
public:
    // On a board of its own, or on the one the test made already (a board
    // that holds a database, say); board() is only for the former.
    explicit UsbTestBoard(bool onCurrentBoard = false)
    {
        if (!INamingService::isActive())
            createT<INamingService>(QCoreApplication::instance());
        if (!onCurrentBoard)
            m_board = std::make_unique<TestBoard>();
        m_ready = (!m_board || m_board->isValid()) && SimulatedBoard::prepare();
        setup = std::make_unique<GeneralSetupModel>(nullptr);
        setup->setFinishedFirstTimeSetupWizard(true);
    }

    ~UsbTestBoard()
    {
        // A return left for the launcher keeps the database lent until the
        // program restarts, which a test's gadget never does.
        DatabaseLending::end();
        serial.reset();
        ethernet.reset();
        massStorage.reset();
        monitor.reset();
        setup.reset();
        m_board.reset();
    }

    bool isReady() const { return m_ready; }
    TestBoard& board() { return *m_board; }
    UsbContext context() { return UsbContext{setup.get(), &power, &security}; }

    // The link monitor and the three gadgets, as start-up makes them.
    void makeGadgets()
    {
        monitor = std::make_unique<UsbGadgetStatusMonitor>(nullptr);
        massStorage = std::make_unique<MassStorageGadget>(nullptr);
        ethernet = std::make_unique<EthernetGadget>(nullptr);
        serial = std::make_unique<SerialGadget>(nullptr);
        massStorage->setContext(context());
        ethernet->setContext(context());
        serial->setContext(context());
        QObject::connect(monitor.get(), &UsbGadgetStatusMonitor::connectionStatusChanged, ethernet.get(),
                         &EthernetGadget::eh_rawConnectionStatusChanged);
        QObject::connect(monitor.get(), &UsbGadgetStatusMonitor::connectionStatusChanged, serial.get(),
                         &SerialGadget::eh_rawConnectionStatusChanged);
    }

    // Switches the active USB mode as the general setup does (the gadgets
    // of the other modes stop, the chosen one starts).
    void setUsbMode(IGeneralSetupModel::USBMode mode)
    {
        setup->setUSBMode(mode, massStorage.get(), ethernet.get(), serial.get());
    }

    static bool usbsim(const QStringList& arguments) { return SimulatedUsb::control(arguments); }
    static QString state(const QString& name) { return SimulatedUsb::stateDirectory() + QLatin1Char('/') + name; }
    static QByteArray contents(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QStringList loadedModules() const
    {
        return QString::fromLatin1(contents(BoardPaths::path(QStringLiteral("/sim/modules"))))
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    std::unique_ptr<GeneralSetupModel> setup;
    TestSecurityManager security;
    UsbTestPowerSavings power;
    std::unique_ptr<UsbGadgetStatusMonitor> monitor;
    std::unique_ptr<MassStorageGadget> massStorage;
    std::unique_ptr<EthernetGadget> ethernet;
    std::unique_ptr<SerialGadget> serial;

private:
    std::unique_ptr<TestBoard> m_board;
    bool m_ready = false;
};
