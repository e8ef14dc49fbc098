/*
 * Keeps the unit's weights-and-measures state, mirrors it in an EEPROM record and decides which
 * changes a unit protected as a trade scale still accepts. Construction reads the record and tells
 * a blank chip from a lost or damaged record. Later changes write the complete record first and
 * touch the members and send signals only if that succeeds. Accepting the warning dialog raises a
 * counter and sets its counted flag, which the static permission checks then look for. The
 * remaining functions log fingerprints of the settings, refuse resets and show warnings.
 */
#include "mvp/wandmsetup/wandmsetupmodel.h"

#include "contextaction/contextactionutils.h"
#include "hardware/am335x_mac_id.h"
#include "logging/debuglogger.h"
#include "misc/boundedxml.h"
#include "mvp/generalsetup/generalsetupmodel.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "mvp/spancal/spancalmodel.h"
#include "mvp/wandmsetup/wandmcalibrationwarning.h"
#include "mvp/weighingsetup/weighingsetupmodel.h"
#include "namingservice/inamingservice.h"
#include "platform/eeprom.h"
#include "settings/favouritecontainer.h"
#include "startup/quorvelapp.h"
#include "weighscale/weighscalefacade.h"
#include "weighscale/weighscaleprivate/wsp_stubs.h"
#include "windowwidgets/errorpopup.h"
#include "windowwidgets/infopopup.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDomDocument>
#include <QFile>
#include <QXmlStreamReader>
#include <QTimer>
#include <QLocale>

// Set by Initialise and cleared by the destructor. The static checks can run while it is null and
// have to allow for that.
WandMSetupModel* WandMSetupModel::m_instance = nullptr;

namespace {

// The settings document's header lies within its first few dozen tokens.
constexpr int kSetUpHeaderTokens = 200;

// A zeroing warning stays this long unless a key closes it first.
constexpr int kWarningPopupCloseMs = 3000;

// Positions within the EEPROM record. The array built in write() follows the same order, so the
// two must be changed together.
enum WandMRecordValue : int {
    kWandMRecordMode = 0,
    kWandMRecordCalibrationCount = 1,
    kWandMRecordConfigurationCount = 2,
    kWandMRecordPowerUpZero = 3,
    kWandMRecordZeroTrack = 4,
    kWandMRecordHighResolution = 5,
};

} // namespace

namespace WandMCalibrationWarning {
namespace {
// One mark for the whole program: marking twice before an answer still counts as one.
bool s_marked = false;
} // namespace

void markNextAnswer()
{
    s_marked = true;
}

bool takeMark()
{
    const bool marked = s_marked;
    s_marked = false;
    return marked;
}
} // namespace WandMCalibrationWarning

WandMSetupModel* WandMSetupModel::Initialise(QObject* parent)
{
    // One model at a time: a second may be made only after the first has been destroyed, which
    // resets the pointer.
    QV_ASSERT(WandMSetupModel::m_instance == NULL);
    m_instance = new WandMSetupModel(parent);
    return m_instance;
}

bool WandMSetupModel::isWandMFeatureValid()
{
    // The language is that of the application's default locale. English additionally needs the
    // general setup's switch, and counts as not offered while the application object does not
    // exist.
    switch (QLocale().language()) {
    case QLocale::Spanish:
    case QLocale::Portuguese:
        return true;
    case QLocale::English:
        return Singleton<QuorvelApp>::exists()
            && Singleton<QuorvelApp>::instance().generalSetupModel()->wandMEnableOnEnglish();
    default:
        return false;
    }
}

WandMSetupModel::WandMSetupModel(QObject* parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("WandMSetupModel"));
    if (INamingService::isActive())
        INamingService::instance()->bind(this, QStringLiteral("WandMSetupModel"));
    // Reading comes before the seal check is installed, so the record that a blank chip receives
    // in here is written without that check.
    readRecord();
    // From now on the EEPROM's metrological records are sealed whenever the
    // unit is protected as a trade scale.
    Eeprom::setSealCheck([] { return WeighScalePortPrivate::WANDM_TradeProtected(); });
}

WandMSetupModel::~WandMSetupModel()
{
    // Only the model that is registered as the instance takes the pointer and the seal check away
    // with it.
    if (m_instance == this) {
        m_instance = nullptr;
        Eeprom::setSealCheck(nullptr);
    }
    if (INamingService::isActive())
        INamingService::instance()->unbind(this);
}

// There are three outcomes: a missing record on a unit with its own settings document is marked as
// damaged and not written; a missing record on any other unit is created; a record that is present
// is read value by value, and what cannot be used marks it as damaged.
void WandMSetupModel::readRecord()
{
    const Eeprom::WandMRecord record = Eeprom().readWandMRecord();
    // The start of the record's audit in the debug log (each write adds its
    // line, see Eeprom::writeData).
    QLOG(Log::System | Log::Scale).noquote() << QStringLiteral("WandMSetupModel::readRecord - weights-and-measures "
                                                               "record read: %1")
                                                    .arg(Eeprom::wandMAuditText(record));
    if (!record.present && unitWasSetUp()) {
        // An erased or lost record on a unit that has run before (it keeps a
        // settings document from then) is no new chip: whether it was a
        // trade scale, and its counts, are unknown.
        m_recordDamaged = true;
        QLOG(Log::Critical | Log::Scale) << "WandMSetupModel::readRecord - no weights-and-measures record on a unit"
                                         << "that has been set up: treated as damaged";
        return;
    }
    if (!record.present) {
        // A blank chip: the record starts with both counters at 0.
        m_calibrationCounter = 0;
        m_configurationCounter = 0;
        if (!saveAllData())
            QLOG(Log::Error | Log::Scale) << "WandMSetupModel::readRecord - new record not written";
        return;
    }
    // A record can be complete and still be damaged: a readable mode outside 0 to kLastEngineMode
    // is not taken over, and the mode keeps its initial value.
    bool damaged = !record.complete();
    const int mode = record.values[kWandMRecordMode];
    if (record.valid[kWandMRecordMode] && mode >= 0 && mode <= kLastEngineMode)
        m_mode = static_cast<WeightsAndMeasuresMode>(mode);
    else
        damaged = true;
    // Each value depends on its own valid flag. If the calibration count reads 12 and the
    // configuration count is unreadable, the model holds 12 and -1.
    if (record.valid[kWandMRecordCalibrationCount])
        m_calibrationCounter = record.values[kWandMRecordCalibrationCount];
    if (record.valid[kWandMRecordConfigurationCount])
        m_configurationCounter = record.values[kWandMRecordConfigurationCount];
    if (record.valid[kWandMRecordPowerUpZero])
        m_powerUpZero = record.values[kWandMRecordPowerUpZero] != 0;
    if (record.valid[kWandMRecordZeroTrack])
        m_zeroTrack = record.values[kWandMRecordZeroTrack] != 0 ? ZeroTrackOn : ZeroTrackOff;
    if (record.valid[kWandMRecordHighResolution])
        m_highResolutionMode = record.values[kWandMRecordHighResolution] != 0;
    // The counters are the inspector's evidence: a damaged record is never
    // replaced by a fresh one; what can be read is kept and the rest stays
    // unknown (-1) until written again. Until the mode is set again the
    // unit cannot know whether it is a trade scale, and is protected as one.
    m_recordDamaged = damaged;
    if (damaged)
        QLOG(Log::Critical | Log::Scale) << "WandMSetupModel::readRecord - damaged weights-and-measures record; mode"
                                         << m_mode << "calibrations" << m_calibrationCounter << "configurations"
                                         << m_configurationCounter;
}

bool WandMSetupModel::unitWasSetUp()
{
    // The first start writes the settings document (from the defaults when
    // there is none) after this record: a unit that holds a document it
    // wrote itself (its own MAC address in the header) has had its record
    // written. A document put there from elsewhere proves nothing, and a
    // factory reset removes the document, not the record. Only the header is
    // read, and a document type declaration ends the look.
    QFile file(QuorvelApp::kCurrentSettingsFile);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // An element with the MAC address counts only inside the header, and an empty address of the
    // unit itself matches nothing. Without that test, an unreadable address and an empty element
    // would pass as equal.
    const QString mac = AM335X_MAC_ID::readMac();
    QXmlStreamReader reader(&file);
    bool inHeader = false;
    // The limit on tokens keeps a long or foreign document from being read to its end; running
    // into it gives the same answer as finding no address.
    for (int tokens = 0; tokens < kSetUpHeaderTokens && !reader.atEnd(); ++tokens) {
        switch (reader.readNext()) {
        case QXmlStreamReader::DTD:
        case QXmlStreamReader::Invalid:
            return false;
        case QXmlStreamReader::StartElement:
            if (reader.name() == FavouriteContainer::kHeader)
                inHeader = true;
            else if (inHeader && reader.name() == FavouriteContainer::kMACAddress)
                return !mac.isEmpty() && reader.readElementText().trimmed() == mac;
            break;
        case QXmlStreamReader::EndElement:
            // The header has closed without an address, so nothing further on can prove the
            // document's origin.
            if (reader.name() == FavouriteContainer::kHeader)
                return false;
            break;
        default:
            break;
        }
    }
    return false;
}

// The way by which this model changes its EEPROM record. Callers pass the values as they are to
// become and update their members only after true is returned, so after a failure the model still
// holds the old state. The failure is logged, shown and signalled here, and callers need only
// return.
bool WandMSetupModel::write(qint32 mode, qint32 calibrationCounter, qint32 configurationCounter, bool powerUpZero,
                            qint32 zeroTrack, bool highResolutionMode, Eeprom::WandMCause cause)
{
    // The order is that of WandMRecordValue. Mode 1 with 4 calibrations, 7 configurations,
    // power-up zero on, zero tracking off and high resolution off becomes 1, 4, 7, 1, 0, 0.
    const int values[Eeprom::kWandMValues] = {mode,           calibrationCounter, configurationCounter,
                                              powerUpZero ? 1 : 0, zeroTrack,    highResolutionMode ? 1 : 0};
    if (Eeprom().saveWandMSettings(values, cause))
        return true;
    QLOG(Log::Error | Log::Scale) << "WandMSetupModel - weights-and-measures record not written; change not applied";
    ErrorPopup::showIfPossible(QCoreApplication::translate(
        "Settings_WeightsAndMeasures", "The Weights and Measures settings could not be saved.", "Error message"));
    emit recordWriteFailed();
    return false;
}

// Writes the members as they stand, without counting anything.
bool WandMSetupModel::saveAllData()
{
    return write(m_mode, m_calibrationCounter, m_configurationCounter, m_powerUpZero, m_zeroTrack,
                 m_highResolutionMode);
}

// Works out the new mode, count and power-up zero together and writes them in one go. From Off
// with 3 configurations, setting a trade mode writes a count of 4 and power-up zero on. Going back
// to Off leaves the count at 4 and power-up zero on.
void WandMSetupModel::setWAndMMode(WeightsAndMeasuresMode mode)
{
    // With a damaged record, even the mode already held is written, since this is what ends the
    // damaged state.
    if (mode == m_mode && !m_recordDamaged)
        return;
    // An enumeration variable can hold a number without an enumerator, so the range is checked
    // before it reaches the record.
    if (int(mode) < 0 || int(mode) > kLastEngineMode) {
        QLOG(Log::Error | Log::Scale) << "WandMSetupModel::setWAndMMode - unknown mode refused:" << int(mode);
        return;
    }
    // A trade mode always zeroes at power-up.
    const bool powerUpZero = m_powerUpZero || mode != WandMModeOff;
    // Coming into a trade mode is always counted, in the same write (the
    // EEPROM takes it no other way), whatever was counted in this run: a
    // unit switched off and on again must not read as never switched off.
    const bool entering = mode != WandMModeOff && (m_mode == WandMModeOff || m_recordDamaged);
    // An unknown count of -1 is kept rather than raised to 0, which would pass for a real count.
    // The mode is then still entered, but no counter signal follows.
    const qint32 configurations
        = entering && m_configurationCounter >= 0 ? m_configurationCounter + 1 : m_configurationCounter;
    if (!write(mode, m_calibrationCounter, configurations, powerUpZero, m_zeroTrack, m_highResolutionMode,
               entering ? Eeprom::WandMCause::TradeModeSet : Eeprom::WandMCause::Setting))
        return;
    // The count is the sealing's own: a change made after it is counted
    // through the warning as on any trade unit.
    const bool counted = configurations != m_configurationCounter;
    m_configurationCounter = configurations;
    if (m_recordDamaged)
        QLOG(Log::System | Log::Scale) << "WandMSetupModel::setWAndMMode - damaged record written anew, mode"
                                       << int(mode);
    m_recordDamaged = false;
    const bool changed = mode != m_mode;
    m_mode = mode;
    // Power-up zero can only go from off to on in this function, hence the fixed true in the
    // signal.
    if (powerUpZero != m_powerUpZero) {
        m_powerUpZero = powerUpZero;
        emit powerUpZeroChanged(true);
    }
    if (changed)
        emit modeChanged(quint8(mode));
    if (counted) {
        QLOG(Log::System | Log::Scale) << "WandMSetupModel - configuration counter now" << m_configurationCounter
                                       << "(trade mode set)";
        emit configurationCounterChanged(m_configurationCounter);
    }
    // Entering also covers a damaged record set again to the mode it already showed, so the
    // settings are logged then too, although modeChanged is not sent.
    if (entering)
        auditSettings("as the trade mode is set");
}

void WandMSetupModel::setZeroTrack(ZeroTrackStepLimit limit)
{
    if (limit == m_zeroTrack)
        return;
    if (!write(m_mode, m_calibrationCounter, m_configurationCounter, m_powerUpZero, limit, m_highResolutionMode))
        return;
    // The member is set before the weighing setup is told. Should that lead back here with the
    // same limit, the comparison at the top ends the round without a second write.
    m_zeroTrack = limit;
    emit zeroTrackChanged(quint8(limit));
    if (Singleton<QuorvelApp>::exists()) {
        // The weighing setup has its own enumeration: any limit other than off becomes tracking on
        // net.
        Singleton<QuorvelApp>::instance().weighingSetupModel()->setAutoZeroTrack(
            limit != ZeroTrackOff ? WeighingSetupModel::AUTO_ZERO_TRACK_ON_NET : WeighingSetupModel::AUTO_ZERO_TRACK_OFF);
    }
}

// An unchanged value costs no EEPROM write. Listeners hear of a new one only once it has been
// stored.
void WandMSetupModel::setPowerUpZero(bool on)
{
    if (on == m_powerUpZero)
        return;
    if (!write(m_mode, m_calibrationCounter, m_configurationCounter, on, m_zeroTrack, m_highResolutionMode))
        return;
    m_powerUpZero = on;
    emit powerUpZeroChanged(on);
}

void WandMSetupModel::setHighResolutionMode(bool on)
{
    if (on == m_highResolutionMode)
        return;
    if (!write(m_mode, m_calibrationCounter, m_configurationCounter, m_powerUpZero, m_zeroTrack, on))
        return;
    m_highResolutionMode = on;
    emit highResolutionModeChanged(on);
}

// Raises one counter, at most once as long as its counted flag stays set. False can mean either
// that it was already counted or that the write failed, so a caller that needs to know the
// difference must look at the flag first.
bool WandMSetupModel::increment(qint32* counter, bool* counted, const char* what, Eeprom::WandMCause cause)
{
    if (*counted)
        return false;
    // A count the record lost stays unknown rather than restarting at 0.
    const qint32 next = *counter < 0 ? *counter : *counter + 1;
    // The counter is recognised by its address, so the pointer must lead to one of the two
    // members. With 4 calibrations and 7 configurations, raising the configurations writes 4 and
    // 8. A count of -1 is written back as -1, yet the change is then marked as counted.
    const qint32 calibrations = counter == &m_calibrationCounter ? next : m_calibrationCounter;
    const qint32 configurations = counter == &m_configurationCounter ? next : m_configurationCounter;
    if (!write(m_mode, calibrations, configurations, m_powerUpZero, m_zeroTrack, m_highResolutionMode, cause)) {
        QLOG(Log::Error | Log::Scale) << "WandMSetupModel::increment - " << what << "counter not raised";
        return false;
    }
    *counter = next;
    *counted = true;
    QLOG(Log::System | Log::Scale) << "WandMSetupModel -" << what << "counter now" << next;
    return true;
}

// The signal is sent only if this call raised the counter, not for a repeat.
bool WandMSetupModel::incrementConfigurationCounter(Eeprom::WandMCause cause)
{
    if (!increment(&m_configurationCounter, &m_configurationCounted, "configuration", cause))
        return false;
    emit configurationCounterChanged(m_configurationCounter);
    return true;
}

bool WandMSetupModel::incrementCalibrationCounter(Eeprom::WandMCause cause)
{
    if (!increment(&m_calibrationCounter, &m_calibrationCounted, "calibration", cause))
        return false;
    emit calibrationCounterChanged(m_calibrationCounter);
    return true;
}

void WandMSetupModel::eh_dialogFeedbackAccept()
{
    // The warning was shown for a calibration from the span calibration
    // screen (whose model then knows it is open) or a page that marked it,
    // or else for a configuration.
    const SpanCalModel* spanCal = SpanCalModel::instance();
    // The mark is taken first and held in a variable, so this answer uses it up whichever counter
    // is chosen and it cannot affect the next warning.
    const bool marked = WandMCalibrationWarning::takeMark();
    const bool calibration
        = marked || (spanCal && spanCal->isSpanCalActive() && !spanCal->isWaMConfigurationCounter());
    // If this kind of change has been counted before, the answer is passed on as accepted without
    // another write. This test is needed because the increment functions also return false for a
    // repeat.
    bool& counted = calibration ? m_calibrationCounted : m_configurationCounted;
    if (!counted) {
        const bool raised = calibration ? incrementCalibrationCounter() : incrementConfigurationCounter();
        if (!raised) {
            // An uncounted protected change would defeat the counter.
            emit dialogFeedback(false);
            return;
        }
    }
    emit dialogFeedback(true);
}

// A refused warning has to use up the mark too; if it were left, a later configuration warning
// would be counted as a calibration.
void WandMSetupModel::eh_dialogFeedbackReject()
{
    WandMCalibrationWarning::takeMark();
    emit dialogFeedback(false);
}

bool WandMSetupModel::isTradeProtected()
{
    // The answer comes from the scale engine's side and not from m_mode, so it can be given
    // without a model.
    return WeighScalePortPrivate::WANDM_TradeProtected();
}

// On a protected unit a change passes only after its own kind has been counted. An accepted
// configuration warning opens configuration changes but leaves calibration changes refused until a
// calibration has been counted.
bool WandMSetupModel::allowsMetrologicalChange(const char* setter, Counter counter)
{
    if (!WeighScalePortPrivate::WANDM_TradeProtected())
        return true;
    const WandMSetupModel* model = m_instance;
    // Without a model nothing can have been counted, so a protected unit refuses.
    if (model && (counter == Counter::Calibration ? model->m_calibrationCounted : model->m_configurationCounted))
        return true;
    QLOG(Log::System | Log::Scale) << setter << "- refused: the unit is protected as a trade scale and the change"
                                   << "was not counted through the warning dialog";
    return false;
}

bool WandMSetupModel::allowsWeightUnits(const char* setter, units::weight::WeightUnits units)
{
    // Other units are refused on a protected unit even after the warning was accepted. Kilograms
    // go on to the ordinary check, so returning to them still needs a counted configuration
    // change.
    if (units != units::weight::Kilograms && WeighScalePortPrivate::WANDM_TradeProtected()) {
        QLOG(Log::System | Log::Scale) << setter << "- refused: a unit protected as a trade scale weighs in"
                                       << "kilograms only";
        return false;
    }
    return allowsMetrologicalChange(setter, Counter::Configuration);
}

// Reduces the settings that affect weighing to one short fingerprint, so that two log entries can
// be compared without listing the values. It gathers lines of the form section/name=value from the
// weighing setup, the weight units and the calibration.
QString WandMSetupModel::metrologicalSettingsDigest(const QDomDocument& document)
{
    const QDomElement settings = document.documentElement().firstChildElement(FavouriteContainer::kSettings);
    QStringList lines;
    const QDomElement weighing = settings.firstChildElement(WeighingSetupModel::kRootNode);
    for (QDomElement child = weighing.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        // Elements that are not metrological are left out, so changing them does not alter the
        // fingerprint.
        if (WeighingSetupModel::isMetrologicalElement(child.tagName()))
            lines << WeighingSetupModel::kRootNode + QLatin1Char('/') + child.tagName() + QLatin1Char('=')
                         + child.text().trimmed();
    }
    const QDomElement units = settings.firstChildElement(RegionalSettingsModel::kRootNode)
                                  .firstChildElement(QStringLiteral("WeightUnits"));
    // This line is present even if the document names no units; the value after the equals sign is
    // then empty.
    lines << RegionalSettingsModel::kRootNode + QStringLiteral("/WeightUnits=") + units.text().trimmed();
    const QMap<QString, QString> calibration
        = WeighScaleFacade::calibrationValues(settings.firstChildElement(WeighScaleFacade::kRootNode));
    for (auto it = calibration.cbegin(); it != calibration.cend(); ++it)
        lines << WeighScaleFacade::kRootNode + QLatin1Char('/') + it.key() + QLatin1Char('=') + it.value();
    // Sorting makes the result independent of the order of the elements, so a document that was
    // merely rearranged gives the same fingerprint.
    lines.sort();
    return QString::fromLatin1(
        QCryptographicHash::hash(lines.join(QLatin1Char('\n')).toUtf8(), QCryptographicHash::Sha1).toHex());
}

// Logs the fingerprint of the settings file as stored, not of the values in memory, so a change
// that has not been saved does not show. On an unprotected unit nothing is logged.
void WandMSetupModel::auditSettings(const char* when)
{
    if (!WeighScalePortPrivate::WANDM_TradeProtected())
        return;
    QFile file(QuorvelApp::kCurrentSettingsFile);
    QDomDocument document;
    // The file is parsed only if it could be opened. Either failure is logged as unreadable, so
    // the entry is not missing from the log.
    const bool read = file.open(QIODevice::ReadOnly)
                      && BoundedXml::parse(file.readAll(), &document, "WandMSetupModel::auditSettings", Log::Scale);
    QLOG(Log::System | Log::Scale).noquote()
        << QStringLiteral("WandMSetupModel - trade unit's metrological settings %1: %2")
               .arg(QLatin1String(when), read ? metrologicalSettingsDigest(document) : QStringLiteral("unreadable"));
}

// True means that the unit's metrological settings are to stay as they are. A null container is
// treated like a document from elsewhere: it gets no exemption on a protected unit.
bool WandMSetupModel::keepsMetrologicalSettings(const FavouriteContainer* container)
{
    if (container && container->isUnitsOwnDocument())
        return false;
    return WeighScalePortPrivate::WANDM_TradeProtected();
}

// The shared test behind the refusals below. True means refused, and the caller's name goes into
// the log to show which request it was.
bool WandMSetupModel::refusedAsTradeScale(const char* caller)
{
    if (!WeighScalePortPrivate::WANDM_TradeProtected())
        return false;
    QLOG(Log::System | Log::Scale) << caller << "- refused: the unit is protected as a trade scale";
    return true;
}

// Unlike the two refusals further down, this one also shows its message itself. The popup waits
// for the next round of the event loop, while the answer is returned at once.
bool WandMSetupModel::refusesFactoryReset()
{
    if (!refusedAsTradeScale("WandMSetupModel::refusesFactoryReset"))
        return false;
    // After the reset's screen has gone, which would take it along.
    QTimer::singleShot(0, QCoreApplication::instance(),
                       [] { ErrorPopup::showIfPossible(factoryResetRefusedText()); });
    return true;
}

QString WandMSetupModel::factoryResetRefusedText()
{
    return QCoreApplication::translate(
        "Settings_WeightsAndMeasures",
        "Factory defaults cannot be restored while a Weights and Measures mode is set: the calibration stays.",
        "Error message");
}

// Only answers and logs; the text for the user comes from demoModeRefusedText.
bool WandMSetupModel::refusesDemoMode()
{
    return refusedAsTradeScale("WandMSetupModel::refusesDemoMode");
}

QString WandMSetupModel::demoModeRefusedText()
{
    return QCoreApplication::translate(
        "Settings_WeightsAndMeasures",
        "Demonstration mode cannot be entered while a Weights and Measures mode is set: the records stay.",
        "Error message");
}

// Shows nothing either; firstTimeSetupRefusedText holds the message for it.
bool WandMSetupModel::refusesFirstTimeSetupAgain()
{
    return refusedAsTradeScale("WandMSetupModel::refusesFirstTimeSetupAgain");
}

QString WandMSetupModel::firstTimeSetupRefusedText()
{
    return QCoreApplication::translate(
        "Settings_WeightsAndMeasures",
        "The first-time setup cannot be opened again while a Weights and Measures mode is set.", "Error message");
}

QString WandMSetupModel::warningMessageEnumToString(int code)
{
    switch (code) {
    case 0:
        return QString(QLatin1String(""));
    case 1:
        return QCoreApplication::translate("Settings_WeightsAndMeasures", "Load is outside the power up zero limit.",
                                           "Warning Message");
    case 2:
        return QCoreApplication::translate("Settings_WeightsAndMeasures", "Load too large to zero.", "Warning Message");
    case 3:
        return QCoreApplication::translate("Settings_WeightsAndMeasures", "Cannot zero beyond 2% zero limit.",
                                           "Warning Message");
    case WeighScaleFacade::kTradeRulesNotInForceWarning:
        return tradeRulesNotInForceText();
    // An unknown code gives a null text, which eh_warningMessage takes as nothing to show.
    default:
        return QString();
    }
}

QString WandMSetupModel::damagedRecordText()
{
    return QCoreApplication::translate(
        "Settings_WeightsAndMeasures",
        "The Weights and Measures record is damaged: the trade mode is unknown until it is set again.",
        "Error message");
}

QString WandMSetupModel::tradeRulesNotInForceText()
{
    return QCoreApplication::translate(
        "Settings_WeightsAndMeasures",
        "Trade rules are not in force: the load cell is not span-calibrated. Calibrate it before trade use.",
        "Error message");
}

void WandMSetupModel::reportTradeRulesNotInForce() const
{
    // The message is shown once. Without a main window the function returns before the flag is
    // set, so an early warning is not lost: reportDamagedRecord asks again once a screen is up.
    if (m_tradeRulesReported || !contextActionMainWindow())
        return;
    m_tradeRulesReported = true;
    QLOG(Log::Error | Log::Scale) << "WandMSetupModel::reportTradeRulesNotInForce - shown:"
                                  << tradeRulesNotInForceText();
    ErrorPopup::showIfPossible(tradeRulesNotInForceText());
}

void WandMSetupModel::reportDamagedRecord() const
{
    // The first screen is up: what the engine found before it is said now.
    const bool rulesOff = Singleton<QuorvelApp>::exists()
                          && Singleton<QuorvelApp>::instance().weighScaleFacade()->tradeRulesNotInForce();
    // The two reports are independent of each other, so both can appear; the one about trade rules
    // comes first and keeps to its own limit of one showing.
    if (rulesOff)
        reportTradeRulesNotInForce();
    if (!m_recordDamaged)
        return;
    QLOG(Log::Error | Log::Scale) << "WandMSetupModel::reportDamagedRecord - shown:" << damagedRecordText();
    ErrorPopup::showIfPossible(damagedRecordText());
}

void WandMSetupModel::eh_warningMessage(int code)
{
    // This code leaves before the timed popup, because its message has its own error popup and is
    // shown only once, whereas the other warnings may appear each time they arrive.
    if (code == WeighScaleFacade::kTradeRulesNotInForceWarning) {
        reportTradeRulesNotInForce();
        return;
    }
    const QString text = warningMessageEnumToString(code);
    if (text.isEmpty())
        return;
    QLOG(Log::Warning | Log::Scale) << "WandMSetupModel::eh_warningMessage -" << text;
    // The warning has been logged by now, so it leaves a trace even when there is no main window
    // for a popup.
    if (!contextActionMainWindow())
        return;
    auto* popup = new InfoPopup(text, kWarningPopupCloseMs, true);
    popup->setIcon(QIcon(QStringLiteral(":/images/yellow_alert_icon_48x48px.png")));
}
