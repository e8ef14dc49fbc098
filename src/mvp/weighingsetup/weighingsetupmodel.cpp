/*
 * Holds the scale's weighing settings and keeps the screen, the weighing engine and the settings
 * document in step. A setter checks range and, for metrological values, permission; it then stores
 * the value, emits a Changed signal if it differs and an Updated signal carrying the number in any
 * accepted case. Reports from the load cell enter through the eh_ handlers, which adopt values by
 * the same setters or, for resolution, by a path that asks no permission. Loading and saving
 * translate values through word tables indexed by enumeration value. The resolution is held as a
 * step above a start code that the cell supplies.
 */
#include "mvp/weighingsetup/weighingsetupmodel.h"

#include "logging/debuglogger.h"
#include "mvp/wandmsetup/wandmsetupmodel.h"
#include "mvp/weighingsetup/vuda4weighingsetupmodel.h"
#include "settings/favouritecontainer.h"
#include "startup/quorvelapp.h"
#include "settings/icurrentsettings.h"
#include "weighscale/resolution.h"
#include "weighscale/weighscalefacade.h"

#include <cmath>

namespace {

// Stored words, by enumeration value.
const char* const kWeighingDampSystemWords[] = {nullptr,       "damp3_cattle", "damp3_sheep",  "fixed_weighing_time",
                                                nullptr,       "averaging",    "in_motion",    "vuda4_cattle",
                                                "vuda4_sheep"};
// Position is the value: 0 stands for "0.1s" and 11 for "10s". These words are written to and
// matched against settings documents, so rewording an entry makes documents that hold the old word
// unreadable for it, and reordering changes the meaning of the numbers sent out.
const char* const kWeighingWeighTimeWords[] = {"0.1s", "0.3s", "0.5s", "1s", "1.5s", "2s",
                                               "2.5s", "3s",   "4s",   "5s", "7s",   "10s"};
const char* const kWeighingToleranceWords[] = {"0.1d", "0.25d", "0.5d", "1d", "2d", "5d", "10d"};
const char* const kWeighingAutoZeroTrackWords[] = {"off", "net", "gross"};
const char* const kWeighingResolutionWords[] = {"0", "1", "2", "3", "4", "5"};
const char* const kWeighingLoadBarTypeWords[] = {"korvath",
                                                 "gallagher std 2000 kg",
                                                 "gallagher hd 3500 kg",
                                                 "iconix std 2000 kg",
                                                 "iconix hd 3000 kg",
                                                 "digistar std 3300 lb",
                                                 "digistar hd 6600 lb",
                                                 "te pari dr3 drafter 1000 kg",
                                                 "te pari hd bars/cells 4000 kg",
                                                 "te pari cattle drafter 2000 kg",
                                                 "te pari 600mm 2000 kg",
                                                 "te pari overhead cells 6800 kg"};
const char* const kWeighingUnitWords[] = {"kg", "lb"};
// Written by toString when a tolerance has no word of its own.
const char* const kWeighingDefaultToleranceWord = "0.5d";
// A preset tare beyond this (display units) is no tare a scale can hold.
constexpr float kWeighingMaxSetTare = 100000.0f;
// From this resolution upward adjustVuda4Configs picks the coarser of the two default sets for the
// animal type.
constexpr double kWeighingVuda4ResolutionStep = 0.5;

template <size_t N>
QString weighingWordOf(const char* const (&words)[N], int value)
{
    // A null entry counts as unknown, so damping value 4 gives a null string just as -1 or 9 does.
    if (value < 0 || value >= int(N) || !words[value])
        return QString();
    return QString::fromLatin1(words[value]);
}

// Exact, case-sensitive match of a stored word.
template <size_t N, typename T>
bool weighingValueOf(const char* const (&words)[N], const QString& text, T& value)
{
    for (int i = 0; i < int(N); ++i) {
        // Null places are skipped before the comparison, because a damping value without a word
        // must not be reachable from a document. On failure the caller's value is left untouched.
        if (words[i] && text == QLatin1String(words[i])) {
            value = static_cast<T>(i);
            return true;
        }
    }
    return false;
}


// A change of a metrological value of the setup, as the trade protection
// allows it.
bool weighingMetrologicalChange(const char* setter)
{
    // The text made for qPrintable lives until the end of this full expression, so the pointer
    // stays valid throughout the call. Keeping it in a variable beyond the statement would leave
    // it dangling.
    return WandMSetupModel::allowsMetrologicalChange(
        qPrintable(QStringLiteral("WeighingSetupModel::%1").arg(QLatin1String(setter))),
        WandMSetupModel::Counter::Configuration);
}

bool weighingSetTareIsValid(float value)
{
    // The limit is inclusive and holds in both directions: -100000 and 100000 pass, 100001 does
    // not. NaN and infinities are refused as well.
    return std::isfinite(value) && std::fabs(value) <= kWeighingMaxSetTare;
}

} // namespace

WeighingSetupModel::WeighingSetupModel(QObject* parent)
    : WeighingSetupModel(parent, nullptr)
{
}

// With null settings, which the other constructor passes, saveCurrentSettings falls back to the
// application object.
WeighingSetupModel::WeighingSetupModel(QObject* parent, ICurrentSettings* currentSettings)
    : QObject(parent)
    , m_currentSettings(currentSettings)
{
}

double WeighingSetupModel::currentResolution() const
{
    // The step counts from the cell's first offered code: start 7 and step 2 give code 9. Until a
    // cell has reported its list the start is 0.
    const int code = m_startResolutionCode + int(m_resolution.value());
    return Resolution::resolutionEnumToNumber(static_cast<Resolution::ResolutionCode>(code));
}

bool WeighingSetupModel::isAllowModifyWeighingTimeSetting() const
{
    // In the other damping systems setWeighTime ignores its call, and eh_dampingSetupChanged does
    // not adopt the reported filter length.
    return m_dampSystem.value() == FIXED_WEIGHING_TIME || m_dampSystem.value() == AVERAGING;
}

// Returns true when the value must be dropped, so callers read as "if refused, return". Both ends
// of the range are allowed. Taking plain ints lets the different enumerations, and raw numbers
// from reports, share one check before any cast.
bool WeighingSetupModel::refuse(const char* method, int value, int first, int last) const
{
    if (value >= first && value <= last)
        return false;
    QLOG(Log::Error | Log::Scale) << QStringLiteral("WeighingSetupModel::%1 - value out of range, refused:")
                                         .arg(QLatin1String(method))
                                  << value;
    return true;
}

void WeighingSetupModel::setDampSystem(DampSystem value)
{
    if (refuse("setDampSystem", value, DAMP3_CATTLE, VUDA4_SHEEP))
        return;
    if (value != m_dampSystem.value()) {
        // Stored before the signal and before adjustVuda4Configs, since both listeners and that
        // method read the new system from the member.
        m_dampSystem.setValue(value);
        emit dampSystemChanged();
        adjustVuda4Configs();
    }
    // Sent even when the value is the one already held. Loading depends on this: it stores the
    // value first and then calls the setter to announce it. The other setters follow the same
    // pattern.
    emit dampSystemUpdated(quint8(value));
}

void WeighingSetupModel::setWeighTime(WeighTime value)
{
    // Comes before the range check, so a call in another damping system is dropped silently,
    // without an error in the log.
    if (!isAllowModifyWeighingTimeSetting())
        return;
    if (refuse("setWeighTime", value, WEIGH_TIME_0p1_S, WEIGH_TIME_10_S))
        return;
    if (value != m_weighTime.value()) {
        m_weighTime.setValue(value);
        emit weighTimeChanged();
    }
    // The number sent out counts from 1: "0.1s" is held as 0 and goes out as 1, "10s" is held as
    // 11 and goes out as 12.
    emit weighTimeUpdated(quint8(value + 1));
}

void WeighingSetupModel::setTolerance(Tolerance value)
{
    if (refuse("setTolerance", value, TOLERANCE_P1D, TOLERANCE_10D))
        return;
    if (value != m_tolerance.value()) {
        m_tolerance.setValue(value);
        emit toleranceChanged();
    }
    emit toleranceUpdated(quint8(value));
}

void WeighingSetupModel::setAutoZeroTrack(AutoZeroTrack value)
{
    if (refuse("setAutoZeroTrack", value, AUTO_ZERO_TRACK_OFF, AUTO_ZERO_TRACK_ON_GROSS))
        return;
    // Permission is asked only for a real change, so announcing the held value again is not
    // stopped by trade protection. A refused change emits nothing, neither Changed nor Updated.
    // The other metrological setters use the same order.
    if (value != m_autoZeroTrack.value() && !weighingMetrologicalChange("setAutoZeroTrack"))
        return;
    if (value != m_autoZeroTrack.value()) {
        m_autoZeroTrack.setValue(value);
        emit autoZeroTrackChanged();
    }
    emit autoZeroTrackUpdated(int(value));
}

void WeighingSetupModel::setPowerUpZero(bool value)
{
    if (value != m_powerUpZero.value() && !weighingMetrologicalChange("setPowerUpZero"))
        return;
    if (value != m_powerUpZero.value()) {
        m_powerUpZero.setValue(value);
        emit powerUpZeroChanged();
    }
    emit powerUpZeroUpdated(value ? 1 : 0);
}

void WeighingSetupModel::setReverseWeighing(bool value)
{
    if (value != m_reverseWeighing.value() && !weighingMetrologicalChange("setReverseWeighing"))
        return;
    if (value != m_reverseWeighing.value()) {
        m_reverseWeighing.setValue(value);
        emit reverseWeighingChanged();
    }
    emit reverseWeighingUpdated(value);
}

void WeighingSetupModel::setResolution(ResolutionFineMode value)
{
    // This is the path for a chosen resolution, which needs permission; followCellResolution takes
    // the cell's own decision without asking. Both end in applyResolution.
    if (value != m_resolution.value() && !weighingMetrologicalChange("setResolution"))
        return;
    applyResolution(value);
}

void WeighingSetupModel::followCellResolution(ResolutionFineMode value)
{
    // The engine's cell record decides: followed, not a change of the setup,
    // and said so in the trade audit (WandMSetupModel::auditSettings).
    if (value != m_resolution.value() && WandMSetupModel::isTradeProtected())
        QLOG(Log::System | Log::Scale) << "WandMSetupModel - trade unit's metrological settings follow the load"
                                       << "cell's record: resolution step" << int(value);
    applyResolution(value);
}

void WeighingSetupModel::applyResolution(ResolutionFineMode value)
{
    if (refuse("setResolution", value, RESOLUTION_FINE_STEPS_0, RESOLUTION_FINE_STEPS_5))
        return;
    // A start code of 0 means that no cell list has arrived yet, so there is no resolution to name
    // and the step alone is logged.
    if (m_startResolutionCode == 0) {
        QLOG(Log::Debug | Log::Scale) << "WeighingSetupModel::setResolution step:" << int(value);
    } else {
        QLOG(Log::Debug | Log::Scale)
            << "WeighingSetupModel::setResolution"
            << Resolution::resolutionEnumToStr(static_cast<Resolution::ResolutionCode>(m_startResolutionCode + value))
            << "start:"
            << Resolution::resolutionEnumToStr(static_cast<Resolution::ResolutionCode>(m_startResolutionCode))
            << "step:" << int(value);
    }
    if (value != m_resolution.value()) {
        m_resolution.setValue(value);
        emit resolutionChanged();
        // The resolution feeds the choice of the default Vuda4 set, so the set is chosen again
        // after the new step is stored.
        adjustVuda4Configs();
    }
    // Emitted for an unchanged step too, because the list behind it may just have been rebuilt:
    // step 1 on a list with a new start is a different resolution.
    emit resolutionItemsChanged();
    emit resolutionUpdated(int(value));
}

void WeighingSetupModel::setWeightUnits(units::weight::WeightUnits value)
{
    if (refuse("setWeightUnits", value, units::weight::Kilograms, units::weight::Pounds))
        return;
    // Units have a permission check of their own, which is given the requested unit and not just
    // the name of the setter.
    if (value != m_weightUnits.value()
        && !WandMSetupModel::allowsWeightUnits("WeighingSetupModel::setWeightUnits", value))
        return;
    if (value != m_weightUnits.value()) {
        m_weightUnits.setValue(value);
        emit weightUnitsChanged();
    }
    emit weightUnitsUpdated(int(value));
}

void WeighingSetupModel::setLoadBarType(LoadBarType value)
{
    if (refuse("setLoadBarType", value, LOAD_BAR_TYPE_KORVATH, LOAD_BAR_TYPE_TE_PARI_T6000))
        return;
    if (value != m_loadBarType.value() && !weighingMetrologicalChange("setLoadBarType"))
        return;
    if (value != m_loadBarType.value()) {
        m_loadBarType.setValue(value);
        emit loadBarTypeChanged();
    }
    emit loadBarTypeUpdated(quint8(value));
}

void WeighingSetupModel::setMultiSpanCal(bool value)
{
    if (value != m_multiSpanCal.value() && !weighingMetrologicalChange("setMultiSpanCal"))
        return;
    if (value != m_multiSpanCal.value()) {
        m_multiSpanCal.setValue(value);
        emit multiSpanCalChanged();
    }
    emit multiSpanCalUpdated(value);
}

void WeighingSetupModel::setSetTare(float value)
{
    // Checked before any comparison, because NaN is unequal to everything, itself included, and
    // would otherwise count as a change on each call.
    if (!weighingSetTareIsValid(value)) {
        QLOG(Log::Error | Log::Scale) << "WeighingSetupModel::setSetTare - value out of range, refused:" << value;
        return;
    }
    if (value != m_setTare.value() && !weighingMetrologicalChange("setSetTare"))
        return;
    if (value != m_setTare.value()) {
        m_setTare.setValue(value);
        emit setTareChanged();
    }
    emit setTareUpdated(value);
}

void WeighingSetupModel::adjustVuda4Configs()
{
    const DampSystem system = m_dampSystem.value();
    // The remaining damping systems do not use a Vuda4 set, so the engine's choice is left alone.
    if (system != VUDA4_CATTLE && system != VUDA4_SHEEP)
        return;
    // The index combines two choices: the resolution adds 1 from 0.5 upward, and cattle adds 2.
    // Sheep at 0.2 gives 0, sheep at 0.5 gives 1, cattle at 0.2 gives 2 and cattle at 1.0 gives 3.
    const int index = (currentResolution() >= kWeighingVuda4ResolutionStep ? 1 : 0) + (system == VUDA4_CATTLE ? 2 : 0);
    QLOG(Log::Debug | Log::Scale) << "WeighingSetupModel::adjustVuda4Configs - default Vuda4 set" << index;
    if (WeighScaleFacade* facade = WeighScaleFacade::instance())
        facade->useDefaultVuda4Confg(static_cast<WeighScaleFacade::Vuda4ConfigIndex>(index));
}

void WeighingSetupModel::createFineModeResolutionStrings()
{
    m_resolutionList.clear();
    // The cap is written back to m_steps, not just applied to the loop, so that
    // eh_loadcellResolutionChanged limits its step to the list that really exists.
    if (m_steps > kMaxResolutionSteps)
        m_steps = kCappedResolutionSteps;
    // Start 10 with 3 steps lists the codes 10, 11 and 12. A count of zero or less leaves the list
    // empty.
    for (int i = 0; i < m_steps; ++i)
        m_resolutionList << Resolution::resolutionEnumToStr(
            static_cast<Resolution::ResolutionCode>(m_startResolutionCode + i));
    QLOG(Log::Debug | Log::Scale) << "Resolution available():" << m_resolutionList;
}

void WeighingSetupModel::saveCurrentSettings()
{
    // Settings passed to the constructor take precedence over the application's. With neither
    // present nothing is saved.
    if (m_currentSettings)
        m_currentSettings->saveCurrentSettings();
    else if (Singleton<QuorvelApp>::exists())
        Singleton<QuorvelApp>::instance().saveCurrentSettings();
}

void WeighingSetupModel::eh_loadcellResolutionChanged(int startResolutionCode, int steps, int FineModeValid,
                                                      int fineSteps)
{
    QLOG(Log::Debug | Log::Scale) << "WeighingSetupModel::eh_loadcellResolutionChanged"
                                  << Resolution::resolutionEnumToStr(
                                         static_cast<Resolution::ResolutionCode>(startResolutionCode))
                                  << startResolutionCode << steps << FineModeValid << fineSteps;
    // The resolution the user chose on the list in force, when the new list
    // is one of the same cell in the same units (a calibration or a change
    // of the cell's setup moved its start): that resolution is kept. The
    // first list, a cell of another type and a change of units keep the step.
    const bool sameCell = m_startResolutionCode != 0 && m_steps > 0 && !m_stepForNewCell
                          && m_listUnits == m_weightUnits.value();
    // Computed from the old start and step, so it has to come before the members below are
    // overwritten. Start 5 with step 2 gives code 7.
    const int chosenCode = m_startResolutionCode + int(m_resolution.value());
    m_startResolutionCode = startResolutionCode;
    m_steps = steps;
    // Remembered with the list, so that the next report can tell whether the units have changed
    // since it was built.
    m_listUnits = m_weightUnits.value();
    // The mark set by eh_connectedCellCodeChanged holds for one report; later reports of the same
    // cell keep the chosen resolution again.
    m_stepForNewCell = false;
    // Must run before the step is limited below, because it may lower m_steps.
    createFineModeResolutionStrings();
    ResolutionFineMode step = m_resolution.value();
    if (sameCell && m_steps > 0) {
        const int wanted = chosenCode - m_startResolutionCode;
        // With chosen code 7 and a new start of 6, the wanted step is 1 and the resolution stays
        // the same. With a new start of 9 the wanted step is -2, so step 0, code 9, is the nearest
        // on offer. The upper end works alike: wanted step 4 on a list of 3 becomes step 2.
        step = static_cast<ResolutionFineMode>(qBound(0, wanted, m_steps - 1));
        if (int(step) != wanted) {
            const QString chosen = Resolution::resolutionEnumToStr(static_cast<Resolution::ResolutionCode>(chosenCode));
            const QString taken = m_resolutionList.value(int(step));
            QLOG(Log::Info | Log::Scale) << "WeighingSetupModel::eh_loadcellResolutionChanged - resolution" << chosen
                                         << "no longer offered; the nearest," << taken << ", takes its place";
            // Goes out before the new step is stored, so a directly connected slot should use the
            // two texts it is given: the model still holds the old step beside the new list.
            emit resolutionNoLongerOffered(chosen, taken);
        }
    } else if (m_steps > 0 && int(step) >= m_steps) {
        // A held step beyond the offered list would show a resolution the
        // cell does not have: the last offered step takes its place.
        step = static_cast<ResolutionFineMode>(m_steps - 1);
    }
    // Called even if the step stays the same, since applyResolution is what announces the rebuilt
    // list.
    followCellResolution(step);
    saveCurrentSettings();
}

void WeighingSetupModel::eh_dampingSetupChanged(quint8 dampSystem3, quint8 filterLength, quint8 tolerance,
                                                quint8 latching, quint8 uncertaintyTime, ushort cutoffWaveLength,
                                                float uncertFactor)
{
    Q_UNUSED(dampSystem3)
    Q_UNUSED(latching)
    Q_UNUSED(uncertaintyTime)
    const DampSystem system = m_dampSystem.value();
    bool save = false;
    // Entered only if the weigh time may be set and the reported one differs. A report repeating
    // the held time goes to the other branch, where a changed tolerance is still adopted.
    if (isAllowModifyWeighingTimeSetting() && filterLength != quint8(m_weighTime.value())) {
        // An out-of-range filter length drops the whole report, its tolerance included, before
        // anything is stored.
        if (refuse("eh_dampingSetupChanged", filterLength, WEIGH_TIME_0p1_S, WEIGH_TIME_10_S))
            return;
        // Stored directly, since the range and the damping system are already checked; the two
        // signals that setWeighTime would send follow by hand, with the outgoing number again
        // counted from 1.
        m_weighTime.setValue(static_cast<WeighTime>(filterLength));
        emit weighTimeChanged();
        emit weighTimeUpdated(quint8(filterLength + 1));
        if (tolerance != quint8(m_tolerance.value()))
            setTolerance(static_cast<Tolerance>(tolerance));
        // Set here but acted on at the end, so one report causes at most one save from this
        // method.
        save = true;
    } else {
        // With a Vuda4 system the engine's base values go into the Vuda4
        // setup; the tolerance is adopted here for every system.
        if ((system == VUDA4_CATTLE || system == VUDA4_SHEEP) && Singleton<QuorvelApp>::exists()) {
            Vuda4WeighingSetupModel* vuda4 = Singleton<QuorvelApp>::instance().vuda4WeighingSetupModel();
            // Compared first, so a report that matches the Vuda4 setup does not write to it.
            if (cutoffWaveLength != vuda4->cutoffWaveLength())
                vuda4->setBaseCutoffWaveLength(cutoffWaveLength);
            if (uncertFactor != vuda4->uncertFactor())
                vuda4->setBaseUncertFactor(uncertFactor);
        }
        // A report repeating the held tolerance sends no signal and causes no save.
        if (tolerance != quint8(m_tolerance.value())) {
            setTolerance(static_cast<Tolerance>(tolerance));
            save = true;
        }
    }
    // A report that arrives while the settings document is being read is
    // answered by the document's own values; saving now would write a
    // document whose later clients are not read yet.
    if (save && !m_loading)
        saveCurrentSettings();
}

void WeighingSetupModel::eh_loadBarTypeSetupShowHideChanged(bool isShow)
{
    QLOG(Log::Debug | Log::Scale) << "eh_loadBarTypeSetupShowHideChanged(): todo:" << (isShow ? "true" : "false");
    m_loadBarTypeSetupShown = isShow;
}

void WeighingSetupModel::eh_liveWeightUnitsChanged(int index)
{
    // The number is checked while still an int, before the cast. The setter then applies its own
    // permission check, so units reported from outside are subject to trade protection as well.
    if (refuse("eh_liveWeightUnitsChanged", index, units::weight::Kilograms, units::weight::Pounds))
        return;
    setWeightUnits(static_cast<units::weight::WeightUnits>(index));
}

void WeighingSetupModel::eh_loadbarConnectStatusChanged(bool loadbarConnected)
{
    // A disconnect changes nothing here: the step and the list stay as they were for the next
    // connection.
    if (!loadbarConnected)
        return;
    // The held step is announced again although it has not changed, so that listeners receive it
    // after a connection is made.
    emit resolutionUpdated(int(m_resolution.value()));
    emit resolutionChanged();
}

void WeighingSetupModel::eh_connectedCellCodeChanged(bool fineModeValid)
{
    // Tells the next eh_loadcellResolutionChanged that the list belongs to another cell. Without
    // it that handler would try to carry the old cell's resolution over and undo the step chosen
    // below.
    m_stepForNewCell = true;
    // Step 2 is the start for a cell with a valid fine mode, step 0 for one without. If the list
    // that follows is shorter, the step is lowered to its last entry.
    followCellResolution(fineModeValid ? RESOLUTION_FINE_STEPS_2 : RESOLUTION_FINE_STEPS_0);
}

// ---- stored words ----

QString WeighingSetupModel::toString(DampSystem value)
{
    return weighingWordOf(kWeighingDampSystemWords, value);
}

QString WeighingSetupModel::toString(WeighTime value)
{
    return weighingWordOf(kWeighingWeighTimeWords, value);
}

QString WeighingSetupModel::toString(Tolerance value)
{
    const QString word = weighingWordOf(kWeighingToleranceWords, value);
    // Unlike the other overloads, this one does not give an empty word: an unknown tolerance is
    // written as the default. Reading has no such fallback, and an unknown word makes fromString
    // return false.
    return word.isEmpty() ? QString::fromLatin1(kWeighingDefaultToleranceWord) : word;
}

QString WeighingSetupModel::toString(AutoZeroTrack value)
{
    return weighingWordOf(kWeighingAutoZeroTrackWords, value);
}

QString WeighingSetupModel::toString(ResolutionFineMode value)
{
    return weighingWordOf(kWeighingResolutionWords, value);
}

QString WeighingSetupModel::toString(LoadBarType value)
{
    return weighingWordOf(kWeighingLoadBarTypeWords, value);
}

QString WeighingSetupModel::toString(units::weight::WeightUnits value)
{
    return weighingWordOf(kWeighingUnitWords, value);
}

bool WeighingSetupModel::fromString(QString text, DampSystem& value)
{
    // A false return leaves value as the caller passed it. The match is exact, so "Vuda4_cattle"
    // is not accepted for "vuda4_cattle".
    return weighingValueOf(kWeighingDampSystemWords, text, value);
}

bool WeighingSetupModel::fromString(QString text, WeighTime& value)
{
    return weighingValueOf(kWeighingWeighTimeWords, text, value);
}

bool WeighingSetupModel::fromString(QString text, Tolerance& value)
{
    return weighingValueOf(kWeighingToleranceWords, text, value);
}

bool WeighingSetupModel::fromString(QString text, AutoZeroTrack& value)
{
    return weighingValueOf(kWeighingAutoZeroTrackWords, text, value);
}

bool WeighingSetupModel::fromString(QString text, ResolutionFineMode& value)
{
    return weighingValueOf(kWeighingResolutionWords, text, value);
}

bool WeighingSetupModel::fromString(QString text, LoadBarType& value)
{
    return weighingValueOf(kWeighingLoadBarTypeWords, text, value);
}

bool WeighingSetupModel::fromString(QString text, units::weight::WeightUnits& value)
{
    return weighingValueOf(kWeighingUnitWords, text, value);
}

// ---- settings document ----

bool WeighingSetupModel::save(QDomNode parent, QDomDocument document, bool isFavourite)
{
    // A favourite gets the same full set of elements as the ordinary settings.
    Q_UNUSED(isFavourite)
    QDomElement root = document.createElement(kRootNode);
    parent.appendChild(root);
    // Creates an element and attaches it at once. QDomElement is a handle to a shared node, so
    // what is written through the returned copy lands in the document.
    const auto child = [&](const QString& name) {
        QDomElement element = document.createElement(name);
        root.appendChild(element);
        return element;
    };
    // The damping system is written before the weigh time, and load applies elements in document
    // order, where the weigh time is announced only if the system already allows it. The casts
    // pick one overload of toString for each type.
    m_dampSystem.save(child(kDampSystem), document, static_cast<QString (*)(DampSystem)>(&toString));
    m_weighTime.save(child(kWeighTime), document, static_cast<QString (*)(WeighTime)>(&toString));
    m_tolerance.save(child(kTolerance), document, static_cast<QString (*)(Tolerance)>(&toString));
    m_autoZeroTrack.save(child(kAutoZeroTrack), document, static_cast<QString (*)(AutoZeroTrack)>(&toString));
    m_powerUpZero.save(child(kPowerUpZero), document, false);
    m_reverseWeighing.save(child(kReverseWeighing), document, false);
    m_resolution.save(child(kResolution), document, static_cast<QString (*)(ResolutionFineMode)>(&toString));
    m_loadBarType.save(child(kLoadBarType), document, static_cast<QString (*)(LoadBarType)>(&toString));
    m_weightUnits.save(child(kWeighUnits), document,
                       static_cast<QString (*)(units::weight::WeightUnits)>(&toString));
    m_multiSpanCal.save(child(kMultipleSpanCal), document, false);
    m_setTare.save(child(kSetTare), document, false);
    return true;
}

bool WeighingSetupModel::isMetrologicalElement(const QString& name)
{
    // These are the settings whose setters ask for permission. A new setter of that kind needs its
    // element here too, or loading a document would change the value on a unit that keeps its
    // metrology. Damping system, weigh time and tolerance are left out, so they are loaded even
    // there.
    static const QStringList kNames = {WeighingSetupModel::kResolution,      WeighingSetupModel::kLoadBarType,
                                       WeighingSetupModel::kWeighUnits,      WeighingSetupModel::kMultipleSpanCal,
                                       WeighingSetupModel::kSetTare,         WeighingSetupModel::kPowerUpZero,
                                       WeighingSetupModel::kAutoZeroTrack,   WeighingSetupModel::kReverseWeighing};
    return kNames.contains(name);
}

bool WeighingSetupModel::load(FavouriteContainer* container, QDomNode node, bool isFavourite)
{
    // The setters below emit signals, and a damping report arriving in answer must not save a
    // half-read document; eh_dampingSetupChanged looks at this flag.
    m_loading = true;
    // What the unit holds now, as its own document would say it.
    QDomElement own;
    const bool keepMetrology = WandMSetupModel::keepsMetrologicalSettings(container);
    if (keepMetrology) {
        QDomDocument scratch;
        QDomElement holder = scratch.createElement(QStringLiteral("Settings"));
        scratch.appendChild(holder);
        // Saving the held values through the normal path gives them the same spelling as a stored
        // document, so they can be compared as text below.
        save(holder, scratch, isFavourite);
        own = holder.firstChildElement(kRootNode);
    }
    // Elements missing from the document leave their settings as they are, and unknown names are
    // passed over.
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (!child.isElement())
            continue;
        const QString name = child.nodeName();
        if (keepMetrology && isMetrologicalElement(name)) {
            const QString theirs = child.toElement().text().trimmed();
            const QString mine = own.firstChildElement(name).text().trimmed();
            // The tare is also compared as a number, since "12.5" and "12.50" are the same tare
            // but different texts and should not be reported as a difference.
            const bool sameTare = name == kSetTare && theirs.toFloat() == mine.toFloat();
            if (theirs != mine && !sameTare) {
                QLOG(Log::Warning | Log::Scale) << "WeighingSetupModel::load - trade unit keeps" << name << mine
                                                << "over" << theirs;
                if (container)
                    container->noteTradeElementKept(kRootNode + QLatin1Char('/') + name);
            }
            // Skipped whether or not the values differ, so the held setting is neither stored
            // again nor announced.
            continue;
        }
        if (name == kDampSystem) {
            m_dampSystem.load(container, child, static_cast<bool (*)(QString, DampSystem&)>(&fromString), isFavourite);
            // The value is already held when the setter gets it, so the setter sees no change: it
            // sends the Updated signal but not dampSystemChanged, and chooses no default Vuda4
            // set. The other elements work the same way, which also means that no permission is
            // asked here.
            setDampSystem(m_dampSystem.value());
        } else if (name == kWeighTime) {
            // Stored under any damping system but announced only where the weigh time may be set,
            // so the document's time is kept for a later change of system.
            m_weighTime.load(container, child, static_cast<bool (*)(QString, WeighTime&)>(&fromString), isFavourite);
            if (isAllowModifyWeighingTimeSetting())
                setWeighTime(m_weighTime.value());
        } else if (name == kTolerance) {
            m_tolerance.load(container, child, static_cast<bool (*)(QString, Tolerance&)>(&fromString), isFavourite);
            setTolerance(m_tolerance.value());
        } else if (name == kAutoZeroTrack) {
            m_autoZeroTrack.load(container, child, static_cast<bool (*)(QString, AutoZeroTrack&)>(&fromString),
                                 isFavourite);
            setAutoZeroTrack(m_autoZeroTrack.value());
        } else if (name == kPowerUpZero) {
            m_powerUpZero.load(container, child, isFavourite);
            setPowerUpZero(m_powerUpZero.value());
        } else if (name == kReverseWeighing) {
            m_reverseWeighing.load(container, child, isFavourite);
            setReverseWeighing(m_reverseWeighing.value());
        } else if (name == kResolution) {
            m_resolution.load(container, child, static_cast<bool (*)(QString, ResolutionFineMode&)>(&fromString),
                              isFavourite);
            setResolution(m_resolution.value());
        } else if (name == kLoadBarType) {
            m_loadBarType.load(container, child, static_cast<bool (*)(QString, LoadBarType&)>(&fromString),
                               isFavourite);
            setLoadBarType(m_loadBarType.value());
        } else if (name == kWeighUnits) {
            m_weightUnits.load(container, child,
                               static_cast<bool (*)(QString, units::weight::WeightUnits&)>(&fromString), isFavourite);
            setWeightUnits(m_weightUnits.value());
        } else if (name == kMultipleSpanCal) {
            m_multiSpanCal.load(container, child, isFavourite);
            setMultiSpanCal(m_multiSpanCal.value());
        } else if (name == kSetTare) {
            // Read into a temporary, because loading straight into the member would replace the
            // held tare before its range could be checked.
            ExtendedAttributes<float> read(m_setTare.value());
            read.load(container, child, isFavourite);
            if (weighingSetTareIsValid(read.value()))
                m_setTare.setValue(read.value());
            else
                QLOG(Log::Error | Log::Scale) << "WeighingSetupModel::load - set tare out of range, refused:"
                                              << read.value();
            // Announces the tare now held, which is the document's if it was accepted and the
            // earlier one if it was refused.
            setSetTare(m_setTare.value());
        }
    }
    // Cleared after the last element, so that damping reports from here on may save again.
    m_loading = false;
    return true;
}
