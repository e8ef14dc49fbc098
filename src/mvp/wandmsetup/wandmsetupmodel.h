#pragma once

#include "misc/weightunits.h"
#include "platform/eeprom.h"

#include <QObject>
#include <QString>

class FavouriteContainer;
class QDomDocument;

// The weights-and-measures (trade use) setup: the trade mode, power-up zero,
// the zero-track step limit, high-resolution mode and the two inspection
// counters, kept in the board EEPROM record at 0xC00 (written at every
// change) and handed on to the weighing facade. Answers whether trade mode is
// in force, closes the warning dialog that precedes a protected change and
// reports the engine's trade zeroing warnings. One instance per process.
class WandMSetupModel : public QObject
{
    Q_OBJECT
public:
    enum WeightsAndMeasuresMode : qint32 {
        WandMModeOff = 0,
        WandMModeOIMLIII = 3,
    };
    Q_ENUM(WeightsAndMeasuresMode)

    enum ZeroTrackStepLimit : qint32 {
        ZeroTrackOff = 0,
        ZeroTrackOn = 1,
    };
    Q_ENUM(ZeroTrackStepLimit)

    // The highest mode the engine knows; 3 and 4 are its OIML modes.
    static constexpr int kLastEngineMode = 4;

    // Makes the one model; asserts that there is none yet.
    static WandMSetupModel* Initialise(QObject* parent);
    // The one model; null before Initialise and after it is destroyed.
    static WandMSetupModel* instance() { return m_instance; }

    ~WandMSetupModel() override;

    // Whether trade mode is offered in the language of the default locale:
    // Spanish and Portuguese always, English when the general setup allows
    // it, any other language never.
    static bool isWandMFeatureValid();
    // A trade mode is set (whatever the language: the protection follows the
    // stored mode, so a change of language cannot lift it).
    bool isWeightsAndMeasuresOn() const { return m_mode != WandMModeOff; }
    // Protected as a trade scale (WANDM_TradeProtected()): a trade mode is in
    // force, or the record is damaged and the mode unknown. The screens'
    // trade limits follow this, not the mode alone.
    static bool isTradeProtected();
    // A trade mode is set and that counter was not raised during this run.
    // The stored record was damaged at start and no setting of the mode has
    // written it since: whether a trade mode was set is unknown, so the unit
    // is protected as in one, and a change on the settings page is counted.
    bool isRecordDamaged() const { return m_recordDamaged; }
    bool isConfigurationCounterActive() const
    {
        return (isWeightsAndMeasuresOn() || m_recordDamaged) && !m_configurationCounted;
    }
    bool isCalibrationCounterActive() const
    {
        return (isWeightsAndMeasuresOn() || m_recordDamaged) && !m_calibrationCounted;
    }

    WeightsAndMeasuresMode mode() const { return m_mode; }
    // -1 while the EEPROM record holds no valid count.
    qint32 calibrationCounter() const { return m_calibrationCounter; }
    qint32 configurationCounter() const { return m_configurationCounter; }
    bool powerUpZero() const { return m_powerUpZero; }
    ZeroTrackStepLimit zeroTrack() const { return m_zeroTrack; }
    bool highResolutionMode() const { return m_highResolutionMode; }

    // Each writes the record first; a failed write changes and emits nothing.
    // Setting the mode also writes a damaged record anew, even with the mode
    // it holds. Setting a trade mode on a unit without one (or with a damaged
    // record) raises the configuration counter in the same write.
    void setWAndMMode(WeightsAndMeasuresMode mode);
    void setZeroTrack(ZeroTrackStepLimit limit);
    void setPowerUpZero(bool on);
    void setHighResolutionMode(bool on);
    // At most once per run; false when not raised (already counted, or the
    // record could not be written). The cause is the record's audit.
    bool incrementConfigurationCounter(Eeprom::WandMCause cause = Eeprom::WandMCause::CountedDialog);
    bool incrementCalibrationCounter(Eeprom::WandMCause cause = Eeprom::WandMCause::CountedDialog);
    // Writes the six values to the EEPROM record; false (logged) on failure.
    bool saveAllData();

    // Whether a metrological value may change now: always while the unit is
    // not protected as a trade scale (WANDM_TradeProtected()); otherwise only
    // once the counter of that kind was raised in this run, which the
    // screens do through the warning dialog before such a change. Each
    // setter of such a value asks (the units, resolution, load-bar type,
    // zeroing, multiple span calibration, preset tare and reverse weighing of
    // the weighing setup; capacity and resolution of the span calibration;
    // the cell rows' calibration and the zero it takes), so that a document,
    // the wizard, a web property or a later caller meets the same rule. A
    // refusal is logged with the setter's name.
    enum class Counter { Configuration, Calibration };
    static bool allowsMetrologicalChange(const char* setter, Counter counter);
    // The weight units as allowsMetrologicalChange() has it, and a trade
    // unit weighs in kilograms only, whatever opens a way to pounds.
    static bool allowsWeightUnits(const char* setter, units::weight::WeightUnits units);

    // The metrological elements of a settings document (the weighing setup's,
    // the regional weight units, the cell calibration) as one digest.
    static QString metrologicalSettingsDigest(const QDomDocument& document);
    // While the unit is protected as a trade scale: logs the digest of the
    // current settings document on the board (at each save of it, and when
    // a trade mode is set), the audit from which an inspector tells whether
    // its metrological elements changed without a count ("WandMSetupModel -
    // trade unit's metrological settings <when>: <digest>").
    static void auditSettings(const char* when);

    // Whether a settings document loaded now leaves the unit's metrological
    // settings (calibration, multiple span calibration, resolution, load-bar
    // type, units, preset tare, zeroing, reverse weighing) as they are: while
    // the unit is protected as a trade scale, for every document but its own
    // current settings. Those change only on the screens, through the
    // counted warning.
    static bool keepsMetrologicalSettings(const FavouriteContainer* container);

    // A factory reset removes the settings document, and with it the cell
    // calibration a trade unit weighs by: refused (logged, and said in an
    // error pop-up) while the unit is protected as a trade scale.
    static bool refusesFactoryReset();
    static QString factoryResetRefusedText();
    // Demonstration mode replaces the unit's records with example weighings
    // its cell never made: refused (logged) on a trade unit.
    static bool refusesDemoMode();
    static QString demoModeRefusedText();
    // The first-time setup (its country sets the units and formats) opens
    // again only on a unit not set up or not protected as a trade scale:
    // refused (logged) otherwise.
    static bool refusesFirstTimeSetupAgain();
    static QString firstTimeSetupRefusedText();

    static QString warningMessageEnumToString(int code);
    // What the screens say of a damaged record.
    static QString damagedRecordText();
    // Shows that text in an error pop-up while the record is damaged (the
    // first screen calls it once it is up), and the text below when the
    // engine already found the trade rules not in force.
    void reportDamagedRecord() const;
    // A trade mode is set on a cell row that is not span-calibrated: said
    // once per run, in an error pop-up, as soon as a screen is up.
    static QString tradeRulesNotInForceText();
    void reportTradeRulesNotInForce() const;

signals:
    void modeChanged(quint8 mode);
    void powerUpZeroChanged(bool on);
    void zeroTrackChanged(quint8 limit);
    void highResolutionModeChanged(bool on);
    void configurationCounterChanged(qint32 count);
    void calibrationCounterChanged(qint32 count);
    void dialogFeedback(bool accepted);
    // The EEPROM record could not be written (an error pop-up says so): the
    // change was not applied.
    void recordWriteFailed();

public slots:
    void eh_dialogFeedbackAccept();
    void eh_dialogFeedbackReject();
    void eh_warningMessage(int code);

private:
    explicit WandMSetupModel(QObject* parent);
    void readRecord();
    // Whether the unit has run before (a settings document it wrote itself).
    static bool unitWasSetUp();
    // True (logged with the caller's name) while the unit is protected as a
    // trade scale.
    static bool refusedAsTradeScale(const char* caller);
    bool write(qint32 mode, qint32 calibrationCounter, qint32 configurationCounter, bool powerUpZero,
               qint32 zeroTrack, bool highResolutionMode, Eeprom::WandMCause cause = Eeprom::WandMCause::Setting);
    bool increment(qint32* counter, bool* counted, const char* what, Eeprom::WandMCause cause);

    WeightsAndMeasuresMode m_mode = WandMModeOff;
    qint32 m_calibrationCounter = -1;
    qint32 m_configurationCounter = -1;
    bool m_powerUpZero = true;
    ZeroTrackStepLimit m_zeroTrack = ZeroTrackOn;
    bool m_highResolutionMode = false;
    bool m_configurationCounted = false;
    bool m_calibrationCounted = false;
    bool m_recordDamaged = false;
    mutable bool m_tradeRulesReported = false;

    static WandMSetupModel* m_instance;
};
