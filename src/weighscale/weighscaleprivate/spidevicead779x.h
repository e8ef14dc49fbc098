#pragma once

#include "weighscale/weighscaleprivate/adcsamplequeue.h"

#include <QString>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

class ISpiDevice;

namespace WeighScalePortPrivate {

// The weighing engine's one worker thread: opens the SPI load-cell converter,
// identifies it, polls it for finished conversions, scales each into an
// unsigned count and queues it for the GUI thread's engine tick.
class SpiDeviceAd779x : public QThread
{
public:
    static constexpr const char* kDevicePath = "/dev/spidev0.0";
    static constexpr int kChipId16Bit = 0x5A;
    static constexpr int kChipId24Bit = 0x5B;

    // Time between two polls of an identified converter.
    static constexpr int kPollMilliSeconds = 20;

    // Uses the board's SPI device; starts the thread.
    explicit SpiDeviceAd779x(QObject* parent);
    // pollMs: the time between two polls of an identified converter.
    SpiDeviceAd779x(std::unique_ptr<ISpiDevice> device, QObject* parent, int pollMs = kPollMilliSeconds);
    // Wakes the thread from its wait between polls and joins it.
    ~SpiDeviceAd779x() override;

    // The single reader; null when none exists.
    static SpiDeviceAd779x* instance;

    // GUI thread, never waits: queued samples (0 while the reader holds the
    // lock); 1 while the virtual load cell is attached.
    int count();
    // GUI thread: the oldest sample, or the virtual load cell's next value.
    int dequeue();

    int chipId() const { return m_chipId.load(); }
    int numberOfOverRuns() const { return m_numberOfOverRuns.load(); }
    AdcSampleQueue& samples() { return m_samples; }

    static int chipIdFromRegister(int idRegister);
    static unsigned char _readRegisterAddress(int reg);
    static QString policyToString(int policy);
    // A conversion scaled to the queued count of the converter type.
    static int scaleReading(int chipId, quint32 raw);

protected:
    void run() override;

private:
    void logScheduling();
    void openspi();
    bool openFailed(const char* what);
    int do_msg(int length, unsigned char command);
    int identifyChipID();
    // Reads every conversion the converter has ready.
    void _readData();
    // Reads one conversion; false when none was ready or it was not read.
    bool readConversion();
    bool isKnownChip() const;
    // Reader thread: waits out the time between two polls, or less when
    // the thread is to stop; false when it is.
    bool waitBeforeNextPoll();

    std::unique_ptr<ISpiDevice> m_device;
    std::atomic<int> m_chipId{-1};
    AdcSampleQueue m_samples;
    std::atomic<int> m_numberOfOverRuns{0};
    std::atomic<bool> m_abort{false};
    const int m_pollMs;
    // Ends the wait between two polls at once when the thread is to stop.
    std::mutex m_wakeMutex;
    std::condition_variable m_wake;
    bool m_prevGotReading = false; // reader thread only
    bool m_transferFailing = false; // reader thread only
};

// Firmware-style entry points of the engine's reading intake (GUI thread).
bool AD771X_ReadingReady();
quint16 AD771X_Reading();
// The virtual load cell's pacing: one sample per 20 ms of monotonic time.
bool AD771X_VirtualCellReadingReady(qint64 nowMilliSeconds);
// The converter is never reconfigured in this program.
void AD771X_Initialize();
void AD771X_SelfCalibrateAtLowGain(unsigned char channel);
void AD771X_SelfCalibrateOff(unsigned char channel);

struct ADC_READING {
    // The last sample taken from the queue, before the 24-bit division.
    static int Last_ADC_read;
};

} // namespace WeighScalePortPrivate
