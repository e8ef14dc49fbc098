#pragma once

#include "platform/ieeprom.h"

#include <QByteArray>
#include <QList>
#include <QReadWriteLock>
#include <QString>
#include <QStringList>

// Reads the text records of the board EEPROM (I2C bus 0, address 0x50, seen
// as a sysfs file; on the simulated board a file under the board root). A
// record is read up to its first 0x00 or 0xFF byte. Carries no state of its
// own: the security record's cache and the device lock are process-wide.
class Eeprom : public IEEPROM
{
public:
    static constexpr int kBus = 0;
    static constexpr int kAddress = 0x50;
    static constexpr int kModelOffset = 0x400;
    static constexpr int kModelReadLength = 100;
    static constexpr int kFactoryCalibrationOffset = 0x800;
    static constexpr int kWandMOffset = 0xC00;
    static constexpr int kWandMValues = 6;
    static constexpr int kBatteryOffset = 0x1000;
    static constexpr int kUploadersOffset = 0x7400;
    static constexpr int kSecurityOffset = 0x7800;
    static constexpr int kSerialTerminalOffset = 0x7C00;
    // The room of each record, terminator included: a longer write is refused
    // rather than run into the next record.
    static constexpr int kRecordLength = 1024;
    // The device holds at least this many bytes (the last record is at 0x7C00).
    static constexpr int kDeviceSize = 0x8000;

    static inline const QString kModelLabel = QStringLiteral("model=");
    static inline const QString kZeromVpVLabel = QStringLiteral("zero=");
    static inline const QString kTwoVpVLabel = QStringLiteral("span=");
    static inline const QString kDelimiter = QStringLiteral("\n");
    // The weights-and-measures record's lines, in order.
    static inline const QStringList kWandMLabels = {QStringLiteral("m_mode="),      QStringLiteral("CalibCount="),
                                                    QStringLiteral("ConfigCount="), QStringLiteral("PowerupZero="),
                                                    QStringLiteral("ZeroTrack="),   QStringLiteral("HiResolMode=")};
    static inline const QString k_WandM_Mode = QStringLiteral("m_mode=");
    static inline const QString k_WandM_CalibrationCount = QStringLiteral("CalibCount=");
    static inline const QString k_WandM_ConfigurationCount = QStringLiteral("ConfigCount=");
    static inline const QString k_WandM_PowerupZero = QStringLiteral("PowerupZero=");
    static inline const QString k_WandM_ZeroTrackStepLimit = QStringLiteral("ZeroTrack=");
    static inline const QString k_WandM_HighResolutionMode = QStringLiteral("HiResolMode=");
    static inline const QString kSecurityLabel = QStringLiteral("security=");
    static inline const QString kUploadersLabel = QStringLiteral("uploaders=");
    static inline const QString kTermLabel = QStringLiteral("term=");
    static inline const QString k_Battery_Model = QStringLiteral("battery_model=");
    static inline const QString k_Battery_Capacity_mAH = QStringLiteral("capacity_mAH=");

    // Reads the security record into the process-wide cache.
    Eeprom();

    // The model text after "model=", trimmed. A record without the label is
    // logged and returned as it is (empty when erased; the open error's text
    // when the device cannot be opened).
    QString readModel() override;
    // Writes "model=<model>" (trimmed, Latin-1) and its terminator.
    void writeModel(const QString& model) override;
    // The factory calibration record: the counts at 0 mV/V, then the counts of
    // 2 mV/V above them. A line that does not parse is logged and left out, so
    // the list holds both values only when both are valid.
    QList<int> readFactoryCalibration() override;
    // Writes "zero=<zero>\nspan=<span>\n" and its terminator; false when the
    // device cannot be written (logged).
    bool saveFactoryCalibration(quint32 zero, quint32 span) override;
    // The weights-and-measures record, value by value: present is false when
    // the record holds no text at all (a blank chip); valid[i] tells whether
    // line i carried its label and an integer (each invalid one is logged).
    struct WandMRecord {
        bool present = false;
        int values[kWandMValues] = {};
        bool valid[kWandMValues] = {};
        bool complete() const;
        // A trade mode (1 to 4) is set.
        bool tradeMode() const;
    };
    WandMRecord readWandMRecord();
    // The record's text (up to its terminator) read value by value; invalid
    // values are logged when log is set.
    static WandMRecord parseWandMRecord(const QByteArray& text, bool log);
    // Why a write that turns the record `before` into `after` is refused,
    // empty when it is not. The counters are the trade inspector's evidence,
    // in every mode: a count the record holds is never lowered nor lost, and
    // a trade mode is set only with the configuration counter raised in the
    // same write (a record that holds no count yet, a blank chip's, a
    // damaged one's or one whose count was lost (-1), has none to compare).
    static QString wandMWriteRefusal(const WandMRecord& before, const WandMRecord& after);
    // The mode and the counters as the debug log's audit of the record
    // shows them ("mode=3 CalibCount=4 ConfigCount=7", "?" for a value that
    // is not valid, "blank" for no record).
    static QString wandMAuditText(const WandMRecord& record);
    // Why the record is written, as every write of it is logged ("Eeprom::
    // writeData - weights-and-measures record written ... cause: <cause>").
    enum class WandMCause { Setting, CountedDialog, TradeModeSet, SerialCalibration, RawBytes };
    static QString wandMCauseText(WandMCause cause);
    // The six values (mode, calibration count, configuration count, power-up
    // zero 0/1, zero track, high resolution 0/1), or an empty list when the
    // record has fewer than six lines or any value is missing or invalid.
    QList<int> readWandMSettings() override;
    // Writes the record's six lines and its terminator; false when the device
    // cannot be written or the write is refused (logged).
    bool saveWandMSettings(int mode, int calibrationCount, int configurationCount, bool powerUpZero, int zeroTrack,
                           bool highResolutionMode) override;
    bool saveWandMSettings(const int (&values)[kWandMValues], WandMCause cause);
    // True exactly when the value after "term=" (or the whole text, without
    // the label) is the number 1.
    bool readSerialTerminalEnabled() override;
    bool setSerialTerminalEnabled(bool on) override;
    // From the cache; false unless the record holds exactly two flags.
    bool securityFeatureEnabled() const override;
    bool securityEnabled() const override;
    // Each rewrites its own flag and keeps the other; a record that does not
    // hold two flags gets "0" for the other one. The cache takes the new text
    // even when the write fails.
    void setSecurityFeatureEnabled(bool on) override;
    void setSecurityEnabled(bool on) override;
    QFlags<IEEPROM::Uploader> uploadedsEnabled() const override;
    void setUploadersEnabled(QFlags<IEEPROM::Uploader> flags) override;
    // The battery record: the type name (empty when absent) and the capacity
    // in mAh (0 when absent or invalid).
    QString getBatteryType();
    int getCapacityMAh();
    void setBatterySettings(const QString& type, int capacityMAh);

    // Up to length bytes at offset, cut before the first 0x00 or 0xFF; the
    // error text when the device cannot be opened or the offset lies outside it.
    QByteArray readData(int bus, int address, int offset, int length) const;
    // Writes data at offset, followed by a 0x00 byte when terminate is set;
    // false (logged) when the device cannot be opened, the bytes are more than
    // a record's room or reach past the device, or not all of them were
    // written, while the unit is sealed for trade use when they reach into
    // the factory calibration or the weights-and-measures record, and in
    // every mode when they would turn the weights-and-measures record into
    // one that wandMWriteRefusal() refuses.
    bool writeData(int bus, int address, int offset, const QByteArray& data, bool terminate) const;
    // Whether the unit is sealed for trade use; installed by the
    // weights-and-measures setup while it exists (none: not sealed). While it
    // answers true the two metrological records are written only by their own
    // writers (saveFactoryCalibration, saveWandMSettings), whose callers pass
    // through the counted warning; every other write meets the refusal here.
    using SealCheck = bool (*)();
    static void setSealCheck(SealCheck check);
    // Whether bytes at offset of that chip reach into the factory calibration
    // or the weights-and-measures record of the board EEPROM.
    static bool reachesMetrologicalRecord(int bus, int address, int offset, int length);
    // The device file of a chip, resolved against the board root.
    static QString buildFileName(int bus, int address);

private:
    // Every write ends here; one that reaches the weights-and-measures
    // record is judged against the record as it stands, and logged.
    bool writeBytes(int bus, int address, int offset, const QByteArray& data, bool terminate,
                    WandMCause cause = WandMCause::RawBytes) const;

    static QByteArray m_securityBlock;
    static SealCheck s_sealCheck;
    static QReadWriteLock m_eepromLock;
};
