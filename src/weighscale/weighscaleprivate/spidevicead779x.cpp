/*
 * Runs a worker thread that takes conversions from an SPI converter, and offers the engine plain
 * functions to fetch them. The constructor starts run(), which opens the device, identifies the
 * chip and then alternates _readData() with waitBeforeNextPoll() until the abort flag is set, the
 * chip is not a known one or the device is no longer open. Scaled samples cross between the
 * threads through m_samples, and AD771X_ReadingReady() and AD771X_Reading() pick them up on the
 * other side. While the virtual load cell is attached, those two take its values instead, paced by
 * two file-level times.
 */
#include "weighscale/weighscaleprivate/spidevicead779x.h"

#include "logging/debuglogger.h"
#include "misc/monotonictime.h"
#include "mvp/logging/loggingmodel.h"
#include "platform/ispidevice.h"
#include "weighscale/weighscaleprivate/wsp_adcsimulator.h"
#include "weighscale/weighscaleprivate/wsp_stubs.h"

#include <QDebug>

#include <pthread.h>
#include <sched.h>

#include <cerrno>
#include <chrono>
#include <cstring>

namespace WeighScalePortPrivate {

SpiDeviceAd779x* SpiDeviceAd779x::instance = nullptr;
int ADC_READING::Last_ADC_read = 0;

namespace {

constexpr unsigned char kStatusRegister = 0;
constexpr unsigned char kDataRegister = 3;
constexpr unsigned char kIdRegister = 4;
constexpr unsigned char kReadCommand = 0x40;
constexpr int kStatusNotReady = 0x80;
constexpr quint8 kSpiMode3 = 3;
constexpr quint32 kMaxSpeedHz = 50000;
constexpr int kResetBytes = 4;
constexpr int kRealTimePriority = 10;
constexpr int kFastPollMilliSeconds = 5;
// A converter still ready after a read gives a conversion a late poll
// missed; a poll takes at most this many, so a device that always says ready
// cannot hold the thread.
constexpr int kMaxReadsPerPoll = 64;
constexpr unsigned long kAbortWaitMilliSeconds = 1000;
constexpr qint64 kOffset24Bit = 0x1E29000;
constexpr qint64 kMax24Bit = 0xFFFFFF;
constexpr qint64 kOffset16Bit = 29000;
constexpr qint64 kMax16Bit = 0xFFFF;
constexpr int k24BitToReading = 256;
constexpr qint64 kVirtualSampleMilliSeconds = 20;
constexpr qint64 kVirtualCatchUpMilliSeconds = 40;

// Pacing state of the virtual cell, in milliseconds. It has no lock, so
// AD771X_VirtualCellReadingReady() has to stay on one thread.
qint64 lastReadingReadyTime = 0;
qint64 offsetTime = kVirtualSampleMilliSeconds;

qint64 clampTo(qint64 value, qint64 max)
{
    return value < 0 ? 0 : (value > max ? max : value);
}

// Id 0 is handled as the 24-bit type here, accepted by isKnownChip() and read as three bytes in
// readConversion(); these places have to change together.
bool is24Bit(int chipId)
{
    return chipId == SpiDeviceAd779x::kChipId24Bit || chipId == 0;
}

} // namespace

SpiDeviceAd779x::SpiDeviceAd779x(QObject* parent)
    : SpiDeviceAd779x(createSpiDevice(), parent)
{
}

SpiDeviceAd779x::SpiDeviceAd779x(std::unique_ptr<ISpiDevice> device, QObject* parent, int pollMs)
    : QThread(parent)
    , m_device(std::move(device))
    , m_pollMs(pollMs)
{
    qDebug() << "Creating SpiDeviceAd779x";
    QV_ASSERT(instance == 0);
    // Set before start(), so that the instance is there by the time the thread runs. The members
    // are initialised by then too, as run() uses them at once.
    instance = this;
    start(QThread::InheritPriority);
}

SpiDeviceAd779x::~SpiDeviceAd779x()
{
    qDebug() << "Destroying SpiDeviceAd779x, numberOfOverRuns=" << m_numberOfOverRuns.load();
    if (!isRunning()) {
        qDebug() << "SpiDeviceAd779x not running.";
    } else if (m_abort.load()) {
        qDebug() << "SpiDeviceAd779x alreading aborted/aborting";
    } else {
        qDebug() << "SpiDeviceAd779x aborting...";
        {
            // Under the lock: the thread either sees the flag before it
            // waits or is waiting when woken.
            const std::lock_guard<std::mutex> lock(m_wakeMutex);
            m_abort = true;
        }
        m_wake.notify_all();
        // The wake-up ends only the wait between polls. An SPI transfer in progress has to return
        // first, so the join can take longer than the notification suggests.
        if (wait(kAbortWaitMilliSeconds)) {
            qDebug() << "SpiDeviceAd779x finised waiting succeeded.";
        } else {
            qDebug() << "SpiDeviceAd779x timed out.";
            // The thread still uses this object: it must end before it is freed.
            wait();
        }
    }
    if (instance == this)
        instance = nullptr;
}

int SpiDeviceAd779x::count()
{
    const int queued = m_samples.tryCount();
    if (queued < 0)
        return 0;
    return VCELL_Attached ? 1 : queued;
}

int SpiDeviceAd779x::dequeue()
{
    // The virtual cell goes first: samples the thread has already queued are left in the queue by
    // this call while the cell is attached.
    if (VCELL_Attached)
        return VCELL_GetNextAdcValue();
    return m_samples.dequeue();
}

// Keeps the whole byte for the two known ids and the low four bits of anything else. A register
// value of 0x40 gives 0, which isKnownChip() accepts; 0x4B gives 11, which it rejects. The -1 of a
// failed transfer becomes 15 and is rejected too, which ends run().
int SpiDeviceAd779x::chipIdFromRegister(int idRegister)
{
    if (idRegister == kChipId16Bit || idRegister == kChipId24Bit)
        return idRegister;
    return idRegister & 0x0F;
}

// Puts the register number into bits 3 to 5 beside the read bit: register 3 gives 0x18 | 0x40 =
// 0x58, register 4 gives 0x60.
unsigned char SpiDeviceAd779x::_readRegisterAddress(int reg)
{
    return static_cast<unsigned char>(kReadCommand | ((reg * 8) & 0x38));
}

QString SpiDeviceAd779x::policyToString(int policy)
{
    switch (policy) {
    case SCHED_OTHER:
        return QStringLiteral("SCHED_OTHER");
    case SCHED_FIFO:
        return QStringLiteral("SCHED_FIFO");
    case SCHED_RR:
        return QStringLiteral("SCHED_RR");
    default:
        return QStringLiteral("???");
    }
}

// For the 24-bit type, raw 8388608 gives 33554432 - 31625216 = 1929216; raw values up to 7906304
// give 0, and from 12100608 the result stays at 16777215. For the 16-bit type, raw 30000 gives
// (30000 - 29000) * 2 = 2000. The signed 64-bit arithmetic lets a small raw value go negative and
// be clamped to 0, where quint32 would wrap to a huge count. Any other id gives 0.
int SpiDeviceAd779x::scaleReading(int chipId, quint32 raw)
{
    if (is24Bit(chipId))
        return int(clampTo(qint64(raw) * 4 - kOffset24Bit, kMax24Bit));
    if (chipId == kChipId16Bit)
        return int(clampTo((qint64(raw) - kOffset16Bit) * 2, kMax16Bit));
    return 0;
}

// The id starts at -1, so this is also false when openspi() gave up before identifying the chip.
// run() then leaves on its first pass, before it calls isOpen() on a device that may be null.
bool SpiDeviceAd779x::isKnownChip() const
{
    const int chip = m_chipId.load();
    return chip == 0 || chip == kChipId16Bit || chip == kChipId24Bit;
}

void SpiDeviceAd779x::logScheduling()
{
    int policy = 0;
    sched_param param{};
    if (pthread_getschedparam(pthread_self(), &policy, &param) != 0) {
        qDebug() << "SpiDeviceAd779x::run() pthread_getschedparam() failed.";
        return;
    }
    qDebug() << "Policy=" << policyToString(policy);
    qDebug() << "Priority=" << param.sched_priority;

    // Real-time round robin where the process is permitted it; otherwise the
    // thread runs on with its inherited policy.
    errno = 0;
    param.sched_priority = kRealTimePriority;
    int result = pthread_setschedparam(pthread_self(), SCHED_RR, &param);
    if (result != 0) {
        qDebug() << "SpiDeviceAd779x::run() pthread_setschedparam() failed " << result << " errno= " << errno
                 << strerror(errno);
    } else {
        qDebug() << "SpiDeviceAd779x::run() pthread_setschedparam() returned ok.";
    }
    result = pthread_getschedparam(pthread_self(), &policy, &param);
    if (result != 0) {
        qDebug() << "SpiDeviceAd779x::run() pthread_getschedparam() failed " << result << " errno= " << errno
                 << strerror(errno);
        return;
    }
    qDebug() << "SpiDeviceAd779x::run() pthread_getschedparam() returned ok.";
    qDebug() << "Policy=" << policyToString(policy);
    qDebug() << "Priority=" << param.sched_priority;
}

bool SpiDeviceAd779x::openFailed(const char* what)
{
    qWarning() << "SpiDeviceAd779x::openspi -" << what << "failed; no readings from the load-cell converter";
    m_device->close();
    return false;
}

// The reset has to come before the id is read: a converter left in the middle of a transfer would
// take the next command byte for data. Each early return leaves m_chipId at -1.
void SpiDeviceAd779x::openspi()
{
    if (!m_device || !m_device->open(QString::fromLatin1(kDevicePath))) {
        qDebug() << "openspi" << "SpiDeviceAd779x ID is " << m_chipId.load() << "No SPI found ";
        return;
    }
    qDebug() << "SpiDeviceAd779x fd ok";
    if (!m_device->setMode(kSpiMode3)) {
        openFailed("SPI_IOC_WR_MODE");
        return;
    }
    if (!m_device->setMaxSpeedHz(kMaxSpeedHz)) {
        openFailed("SPI_IOC_WR_MAX_SPEED_HZ");
        return;
    }
    // 32 one bits reset the converter's serial interface.
    const quint8 reset[kResetBytes] = {0xFF, 0xFF, 0xFF, 0xFF};
    if (m_device->write(reset, kResetBytes) != kResetBytes) {
        openFailed("serial interface reset");
        return;
    }
    m_chipId = identifyChipID();
    qDebug() << "openspi" << "SpiDeviceAd779x ID is " << m_chipId.load();
}

// Joins the received bytes high byte first: 0x12, 0x34, 0x56 give 0x123456. With three bytes at
// most the result is never negative, so -1 can stand for failure.
int SpiDeviceAd779x::do_msg(int length, unsigned char command)
{
    if (length < 1 || length > 3)
        return -1;
    quint8 rx[3] = {};
    if (!m_device->transfer(command, rx, length)) {
        // Only the first failure of a run is logged; a successful transfer arms the warning again.
        // Otherwise a dead bus would write a line at each poll.
        if (!m_transferFailing)
            qWarning() << "SpiDeviceAd779x::do_msg - SPI transfer failed:" << strerror(errno);
        m_transferFailing = true;
        return -1;
    }
    m_transferFailing = false;
    int value = 0;
    for (int i = 0; i < length; ++i)
        value = (value << 8) | rx[i];
    return value;
}

int SpiDeviceAd779x::identifyChipID()
{
    return chipIdFromRegister(do_msg(1, _readRegisterAddress(kIdRegister)));
}

void SpiDeviceAd779x::_readData()
{
    for (int read = 0; read < kMaxReadsPerPoll && readConversion(); ++read) {
    }
}

bool SpiDeviceAd779x::readConversion()
{
    const int status = do_msg(1, _readRegisterAddress(kStatusRegister));
    if (status < 0)
        return false;
    if (status & kStatusNotReady) {
        m_prevGotReading = false;
        return false;
    }
    const int chip = m_chipId.load();
    const int raw = do_msg(chip == kChipId16Bit ? 2 : 3, _readRegisterAddress(kDataRegister));
    if (raw < 0)
        return false;
    // A sample the queue does not take ends this poll and leaves the overrun state as it was.
    if (!m_samples.append(scaleReading(chip, quint32(raw))))
        return false;
    // Two samples with no not-ready status between them mean that a conversion had been waiting.
    // Ready, ready, not ready within one poll counts one overrun; the not-ready status clears the
    // flag, so the first sample of the next poll counts none.
    if (m_prevGotReading)
        ++m_numberOfOverRuns;
    m_prevGotReading = true;
    return true;
}

void SpiDeviceAd779x::run()
{
    qDebug() << "SpiDeviceAd779x::run() thread started";
    logScheduling();
    openspi();
    for (;;) {
        if (m_abort.load() || !isKnownChip()) {
            qDebug() << "SpiDeviceAd779x closing fd";
            if (m_device)
                m_device->close();
            break;
        }
        if (!m_device->isOpen())
            break;
        _readData();
        // The result can be ignored because the top of the loop tests the abort flag again.
        waitBeforeNextPoll();
    }
    qDebug() << "SpiDeviceAd779x::run() thread finished";
}

// An id of 0 is polled at least every 5 ms, the others at m_pollMs. The predicate covers spurious
// wake-ups and a flag set before the wait began, whose notification would otherwise be missed.
bool SpiDeviceAd779x::waitBeforeNextPoll()
{
    const int ms = m_chipId.load() == 0 ? qMin(kFastPollMilliSeconds, m_pollMs) : m_pollMs;
    std::unique_lock<std::mutex> lock(m_wakeMutex);
    return !m_wake.wait_for(lock, std::chrono::milliseconds(ms), [this] { return m_abort.load(); });
}

bool AD771X_VirtualCellReadingReady(qint64 now)
{
    // A sample taken 27 ms after the last one makes the next due after 40 - 27 = 13 ms, so the two
    // together take 40 ms. After 55 ms the offset is -15 and the very next call succeeds; if that
    // comes within 20 ms, the offset returns to 20. A long gap is therefore made up by one early
    // sample, not by a burst.
    const qint64 elapsed = now - lastReadingReadyTime;
    if (elapsed < offsetTime)
        return false;
    // After a gap the next sample is due at once, so the pace catches up.
    offsetTime = elapsed <= kVirtualSampleMilliSeconds ? kVirtualSampleMilliSeconds : kVirtualCatchUpMilliSeconds - elapsed;
    lastReadingReadyTime = now;
    return true;
}

bool AD771X_ReadingReady()
{
    if (VCELL_Attached)
        return AD771X_VirtualCellReadingReady(MonotonicTime::getMicroSecondsSinceEpoch() / 1000);
    return SpiDeviceAd779x::instance && SpiDeviceAd779x::instance->count() > 0;
}

quint16 AD771X_Reading()
{
    SpiDeviceAd779x* reader = SpiDeviceAd779x::instance;
    int value = reader ? reader->dequeue() : VCELL_GetNextAdcValue();
    ADC_READING::Last_ADC_read = value;
    // Brings a 24-bit count into the 16 bits returned: 1929216 / 256 = 7536, and the largest
    // count, 16777215, gives 65535. Values of the virtual cell are not divided.
    if (reader && is24Bit(reader->chipId()) && !VCELL_Attached)
        value /= k24BitToReading;
    // The service ADC log records the sample, or its playback replaces it.
    if (LoggingModel* log = LoggingModel::instance())
        value = log->output(value);
    return quint16(value);
}

void AD771X_Initialize() {}
void AD771X_SelfCalibrateAtLowGain(unsigned char) {}
void AD771X_SelfCalibrateOff(unsigned char) {}

} // namespace WeighScalePortPrivate
