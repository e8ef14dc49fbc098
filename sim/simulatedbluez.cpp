// Stand-in BlueZ of the simulated board: owns "org.bluez" on the board's
// private bus and offers what the program uses of it: the object manager at
// "/", the adapter "/org/bluez/hci0" with its GATT and advertising managers
// (which record registrations and read the exported tree and advertisement
// back), and "org.bluez.Device1" objects for simulated phones. Its own
// control interface "org.quorvel.SimulatedBluez1" at "/org/quorvel/SimulatedBluez"
// lets a test or a user connect a phone, subscribe to the transmit
// characteristic, write to the receive characteristic and read the
// notifications back. It ends when the bus goes away.
//
//   quorvel-sim-bluez --address BUS-ADDRESS --root BOARD-ROOT [--daemon-pid PID]
//   quorvel-sim-bluez --root BOARD-ROOT --with-bus
//
// Started by the program with the bus daemon's PID, it stops that daemon too
// when the program goes away (even killed), so that neither outlives the
// simulated board. Started by hand without it (BlueZ started again), it ends
// with the bus only. With --with-bus it is the board's own start of both, as
// the unit's system has them before the program runs (the launcher starts it
// once for the board): it starts the bus daemon on the board's socket
// ("<root>/sim/dbus/system_bus_socket"), owns "org.bluez" on it, and ends with
// whatever started it, taking the daemon along.

#include <QCoreApplication>
#include <QDBusAbstractAdaptor>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QFile>
#include <QMap>
#include <QStringList>
#include <QTimer>

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <cstdio>
#include <csignal>
#include <sys/prctl.h>
#include <sys/types.h>
#include <unistd.h>

using SimVariantMapMap = QMap<QString, QVariantMap>;
using SimManagedObjects = QMap<QDBusObjectPath, SimVariantMapMap>;
Q_DECLARE_METATYPE(SimVariantMapMap)
Q_DECLARE_METATYPE(SimManagedObjects)

namespace {
const QString kAdapterPath = QStringLiteral("/org/bluez/hci0");
const QString kDeviceInterface = QStringLiteral("org.bluez.Device1");
const QString kCharacteristicInterface = QStringLiteral("org.bluez.GattCharacteristic1");
const QString kPropertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
constexpr int kBusCheckMs = 500;
constexpr int kBusStartMs = 5000;
constexpr int kBusLookMs = 20;

// The board's bus daemon, ended by the kernel when this tool ends however it
// ends, so that no daemon holds a socket of a board that is gone.
class SimBusDaemon : public QProcess
{
protected:
    void setupChildProcess() override { ::prctl(PR_SET_PDEATHSIG, SIGTERM); }
};

// The daemon's configuration: a bus of the board's own on its socket, open
// to every user of the board.
QByteArray simBusConfiguration(const QString& socketPath)
{
    return QByteArray("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                      " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                      "<busconfig>\n  <type>custom</type>\n  <listen>unix:path=")
        + socketPath.toUtf8()
        + QByteArray("</listen>\n  <auth>EXTERNAL</auth>\n  <policy context=\"default\">\n"
                     "    <allow user=\"*\"/>\n    <allow own=\"*\"/>\n"
                     "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
                     "    <allow receive_sender=\"*\"/>\n  </policy>\n</busconfig>\n");
}

// Starts the daemon on "<root>/sim/dbus/system_bus_socket" and waits for its
// socket; the bus's address, empty (said on standard error) when it failed.
QString startBoardBus(SimBusDaemon* daemon, const QString& root)
{
    const QString directory = root + QStringLiteral("/sim/dbus");
    const QString socket = directory + QStringLiteral("/system_bus_socket");
    const QString config = directory + QStringLiteral("/bus.conf");
    QFile file(config);
    if (!QDir().mkpath(directory) || !file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(simBusConfiguration(socket)) < 0 || !file.flush()) {
        std::fprintf(stderr, "quorvel-sim-bluez: cannot write %s\n", qPrintable(config));
        return QString();
    }
    file.close();
    QFile::remove(socket);
    // Its notes (a file limit it may not raise, and the like) are not the
    // board's output; a daemon that fails says so by not making its socket.
    daemon->setStandardOutputFile(QProcess::nullDevice());
    daemon->setStandardErrorFile(QProcess::nullDevice());
    daemon->start(QStringLiteral("dbus-daemon"), {QStringLiteral("--config-file=") + config,
                                                   QStringLiteral("--nofork"), QStringLiteral("--nopidfile")});
    QElapsedTimer clock;
    clock.start();
    while (!QFile::exists(socket) && clock.elapsed() < kBusStartMs && daemon->state() != QProcess::NotRunning)
        QThread::msleep(kBusLookMs);
    if (!QFile::exists(socket)) {
        std::fprintf(stderr, "quorvel-sim-bluez: the bus daemon did not start: %s\n",
                     qPrintable(daemon->errorString()));
        return QString();
    }
    return QStringLiteral("unix:path=") + socket;
}
} // namespace

class SimDevice : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.bluez.Device1")
    Q_PROPERTY(QString Address READ address)
    Q_PROPERTY(QString Name READ name)
    Q_PROPERTY(bool Paired READ paired)
    Q_PROPERTY(bool Connected READ connected)
public:
    SimDevice(const QString& address, const QString& name, QObject* parent)
        : QObject(parent), m_address(address), m_name(name) {}
    QString address() const { return m_address; }
    QString name() const { return m_name; }
    bool paired() const { return true; }
    bool connected() const { return m_connected; }
    void setConnected(bool connected) { m_connected = connected; }
    QString path() const { return kAdapterPath + QStringLiteral("/dev_") + QString(m_address).replace(QLatin1Char(':'), QLatin1Char('_')); }
    QVariantMap properties() const
    {
        return {{QStringLiteral("Address"), m_address}, {QStringLiteral("Name"), m_name},
                {QStringLiteral("Paired"), true}, {QStringLiteral("Connected"), m_connected}};
    }

private:
    QString m_address;
    QString m_name;
    bool m_connected = true;
};

// Everything the stand-in knows, and its control interface.
class SimBluez : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.quorvel.SimulatedBluez1")
public:
    SimBluez(const QDBusConnection& bus, const QString& root)
        : m_bus(bus), m_root(root) {}

    QString event(const QString& text)
    {
        const QString line = text + QStringLiteral(" powered=") + (powered() ? QLatin1Char('1') : QLatin1Char('0'));
        m_events << line;
        return line;
    }

    bool powered() const
    {
        QFile file(m_root + QStringLiteral("/sim/bluetooth/power"));
        return file.open(QIODevice::ReadOnly) && file.readAll().trimmed() == "1";
    }

    SimManagedObjects managedObjects() const
    {
        SimManagedObjects objects;
        objects.insert(QDBusObjectPath(kAdapterPath),
                       {{QStringLiteral("org.bluez.Adapter1"), {{QStringLiteral("Powered"), powered()}}},
                        {QStringLiteral("org.bluez.GattManager1"), {}},
                        {QStringLiteral("org.bluez.LEAdvertisingManager1"), {}}});
        for (const SimDevice* device : m_devices)
            objects.insert(QDBusObjectPath(device->path()), {{kDeviceInterface, device->properties()}});
        return objects;
    }

    // ---- GATT and advertising managers ----
    void registerApplication(const QString& sender, const QDBusObjectPath& path)
    {
        event(QStringLiteral("RegisterApplication ") + path.path());
        m_appOwner = sender;
        m_appPath = path.path();
        m_appObjects.clear();
        QDBusMessage call = QDBusMessage::createMethodCall(sender, path.path(),
            QStringLiteral("org.freedesktop.DBus.ObjectManager"), QStringLiteral("GetManagedObjects"));
        auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
            QDBusPendingReply<SimManagedObjects> reply = *w;
            if (reply.isValid())
                m_appObjects = reply.value();
            else
                event(QStringLiteral("GetManagedObjects failed ") + reply.error().message());
            w->deleteLater();
        });
        m_bus.connect(sender, QString(), kPropertiesInterface, QStringLiteral("PropertiesChanged"), this,
                      SLOT(onPropertiesChanged(QDBusMessage)));
    }

    void unregisterApplication(const QDBusObjectPath& path)
    {
        event(QStringLiteral("UnregisterApplication ") + path.path());
        if (path.path() == m_appPath) {
            m_bus.disconnect(m_appOwner, QString(), kPropertiesInterface, QStringLiteral("PropertiesChanged"), this,
                             SLOT(onPropertiesChanged(QDBusMessage)));
            m_appPath.clear();
            m_appOwner.clear();
            m_appObjects.clear();
        }
    }

    void registerAdvertisement(const QString& sender, const QDBusObjectPath& path)
    {
        event(QStringLiteral("RegisterAdvertisement ") + path.path());
        m_advertisementPath = path.path();
        QDBusMessage call = QDBusMessage::createMethodCall(sender, path.path(), kPropertiesInterface,
                                                           QStringLiteral("GetAll"));
        call << QStringLiteral("org.bluez.LEAdvertisement1");
        auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
            QDBusPendingReply<QVariantMap> reply = *w;
            m_advertisement = reply.isValid() ? reply.value() : QVariantMap();
            w->deleteLater();
        });
    }

    void unregisterAdvertisement(const QDBusObjectPath& path)
    {
        event(QStringLiteral("UnregisterAdvertisement ") + path.path());
        if (path.path() == m_advertisementPath) {
            m_advertisementPath.clear();
            m_advertisement.clear();
        }
    }

signals:
    void InterfacesAdded(const QDBusObjectPath& path, const SimVariantMapMap& interfaces);

public slots:
    // ---- control interface ----
    QDBusObjectPath ConnectPhone(const QString& address, const QString& name)
    {
        SimDevice* device = findDevice(address);
        if (!device) {
            device = new SimDevice(address, name, this);
            m_devices << device;
            m_bus.registerObject(device->path(), device, QDBusConnection::ExportAllProperties);
        }
        device->setConnected(true);
        event(QStringLiteral("ConnectPhone ") + address);
        emit InterfacesAdded(QDBusObjectPath(device->path()), {{kDeviceInterface, device->properties()}});
        return QDBusObjectPath(device->path());
    }

    void DisconnectPhone(const QString& address)
    {
        if (SimDevice* device = findDevice(address))
            device->setConnected(false);
        event(QStringLiteral("DisconnectPhone ") + address);
    }

    void Subscribe(const QString& address) { callCharacteristic(address, QStringLiteral("StartNotify"), QByteArray(), true); }
    void Unsubscribe(const QString& address) { callCharacteristic(address, QStringLiteral("StopNotify"), QByteArray(), true); }
    void Write(const QString& address, const QByteArray& value) { callCharacteristic(address, QStringLiteral("WriteValue"), value, false); }
    // The phone reads the transmit characteristic's value, as BlueZ asks for it.
    QByteArray Read(const QString& address)
    {
        callCharacteristic(address, QStringLiteral("ReadValue"), QByteArray(), true);
        return QByteArray();
    }

    QList<QByteArray> Notifications()
    {
        const QList<QByteArray> values = m_notifications;
        m_notifications.clear();
        return values;
    }
    QStringList Events() const { return m_events; }
    QString RegisteredApplication() const { return m_appPath; }
    QString RegisteredAdvertisement() const { return m_advertisementPath; }
    QVariantMap Advertisement() const { return m_advertisement; }
    SimManagedObjects ApplicationObjects() const { return m_appObjects; }

private slots:
    void onPropertiesChanged(const QDBusMessage& message)
    {
        const QList<QVariant> arguments = message.arguments();
        if (arguments.size() < 2 || arguments.at(0).toString() != kCharacteristicInterface)
            return;
        const QVariantMap changed = qdbus_cast<QVariantMap>(arguments.at(1));
        if (changed.contains(QStringLiteral("Value")))
            m_notifications << changed.value(QStringLiteral("Value")).toByteArray();
    }

private:
    SimDevice* findDevice(const QString& address) const
    {
        for (SimDevice* device : m_devices) {
            if (device->address().compare(address, Qt::CaseInsensitive) == 0)
                return device;
        }
        return nullptr;
    }

    // The registered characteristic that carries the flag (a notifying or a
    // writable one).
    QString characteristicWithFlag(const QString& flag) const
    {
        for (auto it = m_appObjects.cbegin(); it != m_appObjects.cend(); ++it) {
            const QVariantMap properties = it.value().value(kCharacteristicInterface);
            for (const QString& f : properties.value(QStringLiteral("Flags")).toStringList()) {
                if (f.endsWith(flag))
                    return it.key().path();
            }
        }
        return QString();
    }

    void callCharacteristic(const QString& address, const QString& method, const QByteArray& value, bool notify)
    {
        SimDevice* device = findDevice(address);
        const QString path = characteristicWithFlag(notify ? QStringLiteral("notify") : QStringLiteral("write"));
        if (!device || path.isEmpty() || m_appOwner.isEmpty()) {
            sendErrorReply(QDBusError::InvalidArgs, QStringLiteral("no such phone or no registered application"));
            return;
        }
        QDBusMessage call = QDBusMessage::createMethodCall(m_appOwner, path, kCharacteristicInterface, method);
        // BlueZ passes its options with every read and write.
        const QVariantMap options{{QStringLiteral("device"), QVariant::fromValue(QDBusObjectPath(device->path()))}};
        if (method == QLatin1String("WriteValue"))
            call << value << options;
        else if (method == QLatin1String("ReadValue")) {
            QVariantMap readOptions = options;
            readOptions.insert(QStringLiteral("offset"), QVariant::fromValue(quint16(0)));
            call << readOptions;
        }
        setDelayedReply(true);
        const QDBusMessage request = message();
        auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, request](QDBusPendingCallWatcher* w) {
            const QDBusMessage reply = w->reply();
            m_bus.send(reply.type() == QDBusMessage::ErrorMessage
                           ? request.createErrorReply(reply.errorName(), reply.errorMessage())
                           : request.createReply(reply.arguments()));
            w->deleteLater();
        });
    }

    QDBusConnection m_bus;
    QString m_root;
    QList<SimDevice*> m_devices;
    QStringList m_events;
    QString m_appOwner;
    QString m_appPath;
    SimManagedObjects m_appObjects;
    QString m_advertisementPath;
    QVariantMap m_advertisement;
    QList<QByteArray> m_notifications;
};

class SimObjectManager : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.DBus.ObjectManager")
public:
    explicit SimObjectManager(SimBluez* bluez) : m_bluez(bluez)
    {
        connect(bluez, &SimBluez::InterfacesAdded, this, &SimObjectManager::InterfacesAdded);
    }
public slots:
    SimManagedObjects GetManagedObjects() { return m_bluez->managedObjects(); }
signals:
    void InterfacesAdded(const QDBusObjectPath& path, const SimVariantMapMap& interfaces);
private:
    SimBluez* m_bluez;
};

// QtDBus gives a call's context to the adaptor's parent: the adapter.
class SimAdapter : public QObject, public QDBusContext
{
    Q_OBJECT
public:
    explicit SimAdapter(SimBluez* bluez) : m_bluez(bluez) {}
    SimBluez* bluez() const { return m_bluez; }
private:
    SimBluez* m_bluez;
};

class SimGattManagerAdaptor : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.bluez.GattManager1")
public:
    explicit SimGattManagerAdaptor(SimAdapter* adapter) : QDBusAbstractAdaptor(adapter), m_adapter(adapter) {}
public slots:
    void RegisterApplication(const QDBusObjectPath& path, const QVariantMap&) { m_adapter->bluez()->registerApplication(m_adapter->message().service(), path); }
    void UnregisterApplication(const QDBusObjectPath& path) { m_adapter->bluez()->unregisterApplication(path); }
private:
    SimAdapter* m_adapter;
};

class SimAdvertisingManagerAdaptor : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.bluez.LEAdvertisingManager1")
public:
    explicit SimAdvertisingManagerAdaptor(SimAdapter* adapter) : QDBusAbstractAdaptor(adapter), m_adapter(adapter) {}
public slots:
    void RegisterAdvertisement(const QDBusObjectPath& path, const QVariantMap&) { m_adapter->bluez()->registerAdvertisement(m_adapter->message().service(), path); }
    void UnregisterAdvertisement(const QDBusObjectPath& path) { m_adapter->bluez()->unregisterAdvertisement(path); }
private:
    SimAdapter* m_adapter;
};

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QString address;
    QString root;
    qint64 daemonPid = 0;
    const pid_t starter = ::getppid();
    const QStringList arguments = app.arguments();
    SimBusDaemon boardBus;
    if (arguments.contains(QStringLiteral("--with-bus"))) {
        const int at = arguments.indexOf(QStringLiteral("--root"));
        root = at >= 0 && at + 1 < arguments.size() ? arguments.at(at + 1) : QString();
        address = root.isEmpty() ? QString() : startBoardBus(&boardBus, root);
        if (address.isEmpty())
            return 1;
        daemonPid = boardBus.processId();
    }
    for (int i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments.at(i) == QLatin1String("--address"))
            address = arguments.at(i + 1);
        else if (arguments.at(i) == QLatin1String("--root"))
            root = arguments.at(i + 1);
        else if (arguments.at(i) == QLatin1String("--daemon-pid"))
            daemonPid = arguments.at(i + 1).toLongLong();
    }
    qDBusRegisterMetaType<SimVariantMapMap>();
    qDBusRegisterMetaType<SimManagedObjects>();
    qDBusRegisterMetaType<QList<QByteArray>>();
    QDBusConnection bus = QDBusConnection::connectToBus(address, QStringLiteral("sim-bluez"));
    if (!bus.isConnected()) {
        std::fprintf(stderr, "quorvel-sim-bluez: no bus at %s\n", qPrintable(address));
        return 1;
    }
    SimBluez bluez(bus, root);
    SimObjectManager objectManager(&bluez);
    SimAdapter adapter(&bluez);
    new SimGattManagerAdaptor(&adapter);
    new SimAdvertisingManagerAdaptor(&adapter);
    const bool registered = bus.registerObject(QStringLiteral("/"), &objectManager,
                                               QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals)
        && bus.registerObject(kAdapterPath, &adapter, QDBusConnection::ExportAdaptors)
        && bus.registerObject(QStringLiteral("/org/quorvel/SimulatedBluez"), &bluez, QDBusConnection::ExportAllSlots);
    if (!registered || !bus.registerService(QStringLiteral("org.bluez"))) {
        std::fprintf(stderr, "quorvel-sim-bluez: cannot own org.bluez\n");
        return 1;
    }
    // Ends with the bus, or with the program that started it (then taking the
    // bus daemon with it).
    QTimer alive;
    QObject::connect(&alive, &QTimer::timeout, &app, [&bus, &app, starter, daemonPid]() {
        if (daemonPid > 0 && ::getppid() != starter) {
            ::kill(static_cast<pid_t>(daemonPid), SIGTERM);
            app.quit();
        } else if (!bus.isConnected()) {
            app.quit();
        }
    });
    alive.start(kBusCheckMs);
    return app.exec();
}

#include "simulatedbluez.moc"
