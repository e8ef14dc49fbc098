#include "hardware/hidinput.h"

#include "hardware/barcodekeymap.h"
#include "logging/debuglogger.h"
#include "namingservice/inamingservice.h"
#include "platform/boardpaths.h"
#include "platform/inputdevicename.h"

#include <QFile>
#include <QSocketNotifier>
#include <QTimerEvent>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/input.h>
#include <unistd.h>

namespace {
// Event types and codes that carry no key of their own.
constexpr quint16 kHidEventSync = 0;
constexpr quint16 kHidEventMisc = 4;
constexpr quint16 kHidMiscRaw = 3;
constexpr quint16 kHidMiscScan = 4;
} // namespace

const QString HidInput::kHidDeviceFileNameOnAM335x = QStringLiteral("/dev/input/event1");

HidInput::HidInput(QObject* parent)
    : ActiveObject(parent)
{
    INamingService::instance()->bind(this, QStringLiteral("HidInput"));
}

HidInput::~HidInput()
{
    if (m_timerId != 0)
        killTimer(m_timerId);
    closeDevice();
    INamingService::instance()->unbind(this);
}

void HidInput::start()
{
    if (m_timerId != 0)
        return;
    m_timerId = startTimer(kPollPeriodMs);
}

void HidInput::stop()
{
    if (m_timerId != 0)
        killTimer(m_timerId);
    m_timerId = 0;
}

void HidInput::closeDevice()
{
    if (m_readWatcher) {
        disconnect(m_readWatcher, &QSocketNotifier::activated, this, &HidInput::eh_readKeycode);
        m_readWatcher->setEnabled(false);
        delete m_readWatcher;
        m_readWatcher = nullptr;
    }
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

void HidInput::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_timerId)
        return;
    const QString path = BoardPaths::path(kHidDeviceFileNameOnAM335x);
    if (!QFile::exists(path)) {
        closeDevice();
        setDeviceName(QString());
        return;
    }
    if (m_fd >= 0)
        return;
    m_fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    // A failed open is tried again on the next tick.
    if (m_fd < 0)
        return;
    m_readWatcher = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
    connect(m_readWatcher, &QSocketNotifier::activated, this, &HidInput::eh_readKeycode);
    QString name;
    if (InputDeviceName::query(m_fd, &name))
        setDeviceName(name);
}

void HidInput::eh_readKeycode()
{
    if (m_fd < 0) {
        QLOG(Log::System | Log::Hw) << "HidInput::timerEvent(): m_fd=" << m_fd << "retry";
        return;
    }
    // The records of the machine this runs on: 16 bytes on the unit. A read
    // takes whole records only, so that none is split between two reads.
    constexpr ssize_t kRecordBytes = sizeof(input_event);
    char buffer[kReadChunkBytes];
    const ssize_t got = ::read(m_fd, buffer, size_t(kReadChunkBytes / kRecordBytes * kRecordBytes));
    if (got == 0) {
        // The line has no writer left (a pipe on the simulated board; an
        // event device never ends): stop being woken until the next tick
        // opens it again or finds it gone.
        closeDevice();
        return;
    }
    if (got < kRecordBytes)
        return;
    for (ssize_t offset = 0; offset + kRecordBytes <= got; offset += kRecordBytes) {
        input_event record;
        std::memcpy(&record, buffer + offset, sizeof record);
        if (record.type == kHidEventSync || record.value == 0)
            continue;
        if (record.type == kHidEventMisc && (record.code == kHidMiscRaw || record.code == kHidMiscScan))
            continue;
        processReceivedKeyPress(BarcodeKeyMap::getKeyMapEntryForBarCode(record.code));
    }
}

void HidInput::processReceivedKeyPress(const KeyPadMapEntry& entry)
{
    if (entry.m_unicode == KeyPadMapEntry::kNoCharacter)
        return;
    const QByteArray bytes = QString(QChar(entry.m_unicode)).toLocal8Bit();
    emit rawDataRx(bytes, m_deviceName);
    emit readyForward(bytes);
}

void HidInput::eh_simulateUSBReceived(const QString& text)
{
    emit readyForward(text.toLocal8Bit());
}

void HidInput::setDeviceName(const QString& name)
{
    if (name == m_deviceName)
        return;
    m_deviceName = name;
    QLOG(Log::System | Log::Hw) << QStringLiteral("HidInput::setDeviceName(): Input device name: %1").arg(name);
    emit deviceNameChanged(name);
}
