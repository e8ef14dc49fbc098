#include "startup/initialise.h"

#include "timeprofiler/timeprofiler.h"

#include "abstractfeature/abstractfeaturemapper.h"
#include "abstractfeature/fieldvaluemodel.h"
#include "database/animaltablemodel.h"
#include "database/database.h"
#include "database/documentwritemark.h"
#include "database/databasetableeventpublisher.h"
#include "database/ifieldattributetable.h"
#include "database/sqlitehandle.h"
#include "database/sessiontablemodel.h"
#include "database/storagespace.h"
#include "abstractsessionstatmodel/abstractsessionstatmodellocator.h"
#include "database/weighttablemodel.h"
#include "database/weightrecordinghistorymodel.h"
#include "drugs/drugattributetablemodel.h"
#include "drugs/treatmenttablemodel.h"
#include "drugs/treatmentmanager.h"
#include "drugs/withholdingperiodmodel.h"
#include "features/animalagemodel.h"
#include "features/carcassweightmodel.h"
#include "features/gainfeatures.h"
#include "features/predictionfeatures.h"
#include "features/sessiongainsworkout.h"
#include "features/targetweightfeatures.h"
#include "features/weightgainmodel.h"
#include "fieldsetup/fieldsettingsmodel.h"
#include "field/fieldmanager.h"
#include "field/historicfeaturemodel.h"
#include "field/historicfield.h"
#include "field/ifieldmanager.h"
#include "fieldlayout/fieldlayoutsetupmodel.h"
#include "fieldlayout/fieldlayouttable.h"
#include "fieldlayout/fieldlist.h"
#include "fieldlayout/layoutfield.h"
#include "hardware/activeobject.h"
#include "hardware/battery.h"
#include "hardware/batterymonitor.h"
#include "hardware/beep.h"
#include "hardware/displaybacklight.h"
#include "hardware/ethernetgadget.h"
#include "hardware/hidinput.h"
#include "hardware/keypad.h"
#include "hardware/lightsensor.h"
#include "hardware/massstoragegadget.h"
#include "hardware/serialgadget.h"
#include "hardware/stableled.h"
#include "hardware/temperaturesensor.h"
#include "hardware/usbgadgetstatusmonitor.h"
#include "hardware/usbhostportmanager.h"
#include "hardware/thermistor.h"
#include "hardware/volumecontroller.h"
#include "layoutstrategy/savetousbstickscreenlayoutstrategy.h"
#include "layoutstrategy/weighingscreenlayoutstrategy.h"
#include "logging/debuglogger.h"
#include "misc/cast.h"
#include "misc/firstscreenhold.h"
#include "mvp/currentsession/currentsessionmodel.h"
#include "mvp/session/session.h"
#include "mvp/liveweight/liveweightfilter.h"
#include "mvp/liveweight/liveweightmodel.h"
#include "mementos/basepagemementocaretaker.h"
#include "mvp/loadcellsetup/loadcellsetupmodel.h"
#include "mvp/logging/loggingmodel.h"
#include "mvp/spancal/spancalmodel.h"
#include "mvp/terminal/terminalmodel.h"
#include "mvp/wandmsetup/wandmsetupmodel.h"
#include "drafting/autodrafting.h"
#include "drafting/draftingmodel.h"
#include "mvp/draftingsetup/draftingsetupmodel.h"
#include "mvp/features/daysonforagemodel.h"
#include "mvp/features/groupweighingmodel.h"
#include "mvp/generalsetup/generalsetupmodel.h"
#include "mvp/recordingsetup/recordingsetupmodel.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "mvp/features/multiplevuda4outputs.h"
#include "mvp/features/weighingtimecost.h"
#include "mvp/weighingsetup/vuda4weighingsetupmodel.h"
#include "mvp/weighingsetup/weighingsetupmodel.h"
#include "namingservice/inamingservice.h"
#include "platform/bluetoothtools.h"
#include "hardware/blemanager.h"
#include "hardware/bluetoothmanager.h"
#include "hardware/iwifimanager.h"
#include "platform/serialdevicefiles.h"
#include "powermanagement/powersavings.h"
#include "startup/quorvelapp.h"
#include "security/isecuritymanager.h"
#include "security/roletablemodel.h"
#include "security/usertablemodel.h"
#include "serialport/electronicidportmodel.h"
#include "serialport/serialportmanager.h"
#include "settings/factorysettings.h"
#include "statefulscp/statefulscphandler.h"
#include "statemachine/isessionstatemachine.h"
#include "statemachine/mainstate.h"
#include "statemachine/sessionstatemachine.h"
#include "statemachine/statemachinesignaller.h"
#include "style/fontwarmup.h"
#include "style/fontfactory.h"
#include "style/kvsplashscreen.h"
#include "style/styleattributelibrary.h"
#include "weighingscreen/recordkeywarmup.h"
#include "weighingscreen/recordannunciatormodel.h"
#include "weighscale/weighscalefacade.h"
#include "weighingscreen/dataentrypresenterfacade.h"
#include "weighingscreen/weighingscreenwiring.h"
#include "weighingscreen/weightnotrecordedwarning.h"
#include "webapi/adswebserver.h"
#include "windowwidgets/infopopup.h"
#include "windowwidgets/mainwindow.h"

#include <QCoreApplication>
#include <QIcon>
#include <QPointer>
#include <QSqlDatabase>
#include <QTimer>

#include <memory>

QList<ActiveObject*> Initialise::m_activeObjects;

namespace {

using SM::StateMachineSignaller;

// A start-up connection that fails, or an object missing at the step that
// needs it, is a programming error.
void initialiseCheck(const QMetaObject::Connection& connection)
{
    const bool ok = bool(connection);
    QV_ASSERT(ok);
}

// Phase 4: every calculated feature, made and registered in this order, each
// connected at once to what it follows. The order of registration is the
// order in which their values are looked up; the order of the connections is
// the order in which a shared signal reaches them.
void initialiseCalculatedFeatures(QObject* parent, AbstractFeatureMapper* mapper)
{
    QuorvelApp& app = Singleton<QuorvelApp>::instance();
    FieldSettingsModel* fieldSettings = app.fieldSettingsModel();
    WeighScaleFacade* facade = app.weighScaleFacade();
    LiveWeightModel* liveWeight = LiveWeightModel::_instance;
    DatabaseTableEventPublisher* animalRows = Database::m_instance->m_animalTablePublisher;
    QV_ASSERT(liveWeight && animalRows);

    CarcassWeightModel* carcass = CarcassWeightModel::instance(parent);
    mapper->registerAbstractFeature(carcass);
    initialiseCheck(QObject::connect(fieldSettings, &IFieldSettingsModel::carcassWeightPercentChanged, carcass,
                                     &CarcassWeightModel::eh_carcassWeightPercentageChanged));
    initialiseCheck(QObject::connect(liveWeight, &LiveWeightModel::stableChanged, carcass,
                                     &CarcassWeightModel::eh_calculateCarcassWeight));
    initialiseCheck(QObject::connect(facade, &WeighScaleFacade::loadcellConnectedStatusChanged, carcass,
                                     &CarcassWeightModel::eh_loadbarConnectStatusChanged));

    // The three target weight features recalculate on the breed settings, the
    // live weight and an edit of the open animal's row.
    for (TargetFeature* target : std::initializer_list<TargetFeature*> {
             TargetWeightFeature::instance(parent), TargetWeightDifferenceFeature::instance(parent),
             TargetWeightPercentageFeature::instance(parent)}) {
        mapper->registerAbstractFeature(target);
        initialiseCheck(QObject::connect(fieldSettings, &IFieldSettingsModel::targetWeightBreedWeightsChanged, target,
                                         &TargetFeature::eh_recalculate));
        initialiseCheck(QObject::connect(fieldSettings, &IFieldSettingsModel::targetWeightPercentagesChanged, target,
                                         &TargetFeature::eh_recalculate));
        initialiseCheck(
            QObject::connect(liveWeight, &LiveWeightModel::stableChanged, target, &TargetFeature::eh_recalculate));
        initialiseCheck(
            QObject::connect(liveWeight, &LiveWeightModel::weightChanged, target, &TargetFeature::eh_recalculate));
        initialiseCheck(QObject::connect(animalRows, &DatabaseTableEventPublisher::rowUpdated, target,
                                         &TargetFeature::eh_animalRecordUpdated));
    }

    WeightGainModel* gains = WeightGainModel::instance(parent);
    mapper->registerAbstractFeature(gains);
    DailyGainModel* daily = DailyGainModel::instance(parent);
    mapper->registerAbstractFeature(daily);
    initialiseCheck(QObject::connect(gains, &WeightGainModel::recentDailyWeightGainChanged, daily,
                                     &DailyGainModel::eh_recentDailyGainChanged));
    OverallGainModel* overall = OverallGainModel::instance(parent);
    mapper->registerAbstractFeature(overall);
    initialiseCheck(QObject::connect(gains, &WeightGainModel::overallWeightGainChanged, overall,
                                     &OverallGainModel::eh_overallGainChanged));
    OverallDailyGainModel* overallDaily = OverallDailyGainModel::instance(parent);
    mapper->registerAbstractFeature(overallDaily);
    initialiseCheck(QObject::connect(gains, &WeightGainModel::overallDailyWeightGainChanged, overallDaily,
                                     &OverallDailyGainModel::eh_overallDailyGainChanged));
    mapper->registerAbstractFeature(WeighingTimeCost::instance(parent));
    mapper->registerAbstractFeature(MultipleVuda4Outputs::instance(parent));
    // The gains follow the session and the live weight.
    initialiseCheck(QObject::connect(CurrentSessionModel::_instance, &CurrentSessionModel::currentSessionIdChanged,
                                     gains, &WeightGainModel::eh_currentSessionIdChanged));
    initialiseCheck(QObject::connect(liveWeight, &LiveWeightModel::stableChanged, gains,
                                     &WeightGainModel::eh_weightStableChanged));
    initialiseCheck(
        QObject::connect(liveWeight, &LiveWeightModel::weightChanged, gains, &WeightGainModel::eh_weightChanged));

    // The drafting model recomputes when the weight settles or moves and
    // when the drafting setup changes.
    DraftingModel* drafting = DraftingModel::instance(parent);
    mapper->registerAbstractFeature(drafting);
    initialiseCheck(QObject::connect(liveWeight, &LiveWeightModel::stableChanged, drafting,
                                     &DraftingModel::eh_weightStableChanged));
    initialiseCheck(
        QObject::connect(liveWeight, &LiveWeightModel::weightChanged, drafting, &DraftingModel::eh_weightChanged));
    initialiseCheck(QObject::connect(app.draftingSetupModel(), &DraftingSetupModel::draftingCriteriaChanged, drafting,
                                     &DraftingModel::eh_draftingCriteriaChanged));

    GainDays* gainDays = GainDays::instance(parent);
    mapper->registerAbstractFeature(gainDays);
    initialiseCheck(
        QObject::connect(gains, &WeightGainModel::weightGainDaysChanged, gainDays, &GainDays::eh_weightGainDaysChanged));

    // A group's average follows the group count.
    GroupWeighingModel* group = GroupWeighingModel::instance(parent);
    mapper->registerAbstractFeature(group);
    initialiseCheck(QObject::connect(group, &GroupWeighingModel::groupCountChanged, liveWeight,
                                     &LiveWeightModel::eh_groupCountChanged));

    PrevWeightModel* previous = PrevWeightModel::instance(parent);
    mapper->registerAbstractFeature(previous);
    initialiseCheck(QObject::connect(gains, &WeightGainModel::previousWeightChanged, previous,
                                     &PrevWeightModel::eh_PrevWeightChanged));
    PrevWeightGainModel* previousGain = PrevWeightGainModel::instance(parent);
    mapper->registerAbstractFeature(previousGain);
    initialiseCheck(QObject::connect(gains, &WeightGainModel::previousWeightGainChanged, previousGain,
                                     &PrevWeightGainModel::eh_PrevWeightGainChanged));
    PrevDailyWeightGainModel* previousDaily = PrevDailyWeightGainModel::instance(parent);
    mapper->registerAbstractFeature(previousDaily);
    initialiseCheck(QObject::connect(gains, &WeightGainModel::previousDailyWeightGainChanged, previousDaily,
                                     &PrevDailyWeightGainModel::eh_PrevDailyWeightGainChanged));
    TotalDaysModel* totalDays = TotalDaysModel::instance(parent);
    mapper->registerAbstractFeature(totalDays);
    initialiseCheck(
        QObject::connect(gains, &WeightGainModel::totalDaysChanged, totalDays, &TotalDaysModel::eh_totalDaysChanged));

    // The predictions from the settled weight and the overall daily gain.
    for (PredictionFeature* prediction : std::initializer_list<PredictionFeature*> {
             DaysToTargetWeightModel::instance(parent), WeightOnDateModel::instance(parent)}) {
        mapper->registerAbstractFeature(prediction);
        initialiseCheck(QObject::connect(liveWeight, &LiveWeightModel::stableChanged, prediction,
                                         &PredictionFeature::eh_weightChanged));
        initialiseCheck(QObject::connect(gains, &WeightGainModel::overallDailyWeightGainChanged, prediction,
                                         &PredictionFeature::eh_overallDailyWeightGainChanged));
    }
}

// Phase 4: the engine's cell and damping reports to the weighing setup.
void initialiseConnectCellReports(QuorvelApp& app)
{
    WeighScaleFacade* facade = app.weighScaleFacade();
    WeighingSetupModel* setup = app.weighingSetupModel();
    initialiseCheck(QObject::connect(facade, &WeighScaleFacade::loadcellResolutionChanged, setup,
                                     &WeighingSetupModel::eh_loadcellResolutionChanged));
    initialiseCheck(QObject::connect(facade, &WeighScaleFacade::connectedCellCodeChanged, setup,
                                     &WeighingSetupModel::eh_connectedCellCodeChanged));
    initialiseCheck(QObject::connect(facade, &WeighScaleFacade::dampingSetupChanged, setup,
                                     &WeighingSetupModel::eh_dampingSetupChanged));
}

// Phase 5: the state machine opens, fills and ends each animal's records for
// the calculated features, in the order in which they must hear of it.
void initialiseConnectFeaturesToStateMachine(QObject* parent, StateMachineSignaller* signaller)
{
    DraftingModel* drafting = DraftingModel::instance();
    initialiseCheck(QObject::connect(signaller, &StateMachineSignaller::animalRecordOpened, drafting,
                                     &DraftingModel::eh_animalRecordOpened));
    initialiseCheck(
        QObject::connect(signaller, &StateMachineSignaller::endOfAnimal, drafting, &DraftingModel::eh_endOfAnimal));
    initialiseCheck(QObject::connect(signaller, &StateMachineSignaller::unknownAnimal, drafting,
                                     &DraftingModel::eh_unknownAnimal));
    initialiseCheck(QObject::connect(signaller, &StateMachineSignaller::weightRecordOpened, drafting,
                                     &DraftingModel::eh_weightRecordOpened));
    initialiseCheck(QObject::connect(signaller, &StateMachineSignaller::dataEnteredForAnimalTable, drafting,
                                     &DraftingModel::eh_dataEnteredForAnimalTable));
    initialiseCheck(QObject::connect(signaller, &StateMachineSignaller::dataEnteredForWeightTable, drafting,
                                     &DraftingModel::eh_dataEnteredForWeightTable));
    initialiseCheck(QObject::connect(signaller, &StateMachineSignaller::noIDTimerStarted, drafting,
                                     &DraftingModel::eh_noIDTimerStarted));

    CarcassWeightModel* carcass = CarcassWeightModel::instance();
    initialiseCheck(QObject::connect(signaller, &StateMachineSignaller::animalRecordOpened, carcass,
                                     &CarcassWeightModel::eh_animalRecordOpened));
    initialiseCheck(QObject::connect(signaller, &StateMachineSignaller::unknownAnimal, carcass,
                                     &CarcassWeightModel::eh_unknownAnimal));

    WeightGainModel* gains = WeightGainModel::instance();
    initialiseCheck(
        QObject::connect(signaller, &StateMachineSignaller::animalRecordOpened, gains, &WeightGainModel::eh_animalID));
    initialiseCheck(
        QObject::connect(signaller, &StateMachineSignaller::endOfAnimal, gains, &WeightGainModel::eh_endOfAnimal));

    for (TargetFeature* target : std::initializer_list<TargetFeature*> {TargetWeightFeature::instance(),
                                                                         TargetWeightDifferenceFeature::instance(),
                                                                         TargetWeightPercentageFeature::instance()}) {
        initialiseCheck(QObject::connect(signaller, &StateMachineSignaller::animalRecordOpened, target,
                                         &TargetFeature::eh_animalRecordOpened));
        initialiseCheck(QObject::connect(signaller, &StateMachineSignaller::endOfAnimal, target, &TargetFeature::reset));
        initialiseCheck(
            QObject::connect(signaller, &StateMachineSignaller::unknownAnimal, target, &TargetFeature::reset));
    }

    AnimalAgeModel* age = AnimalAgeModel::instance();
    initialiseCheck(QObject::connect(signaller, &StateMachineSignaller::animalRecordOpened, age,
                                     &AnimalAgeModel::eh_animalRecordOpened));
    initialiseCheck(QObject::connect(signaller, &StateMachineSignaller::dataEnteredForAnimalTable, age,
                                     &AnimalAgeModel::eh_animalRecordUpdated));
    initialiseCheck(QObject::connect(signaller, &StateMachineSignaller::endOfAnimal, age, &AnimalAgeModel::reset));
    initialiseCheck(QObject::connect(signaller, &StateMachineSignaller::unknownAnimal, age, &AnimalAgeModel::reset));

    DaysOnForageModel* daysOnForage = DaysOnForageModel::instance();
    initialiseCheck(QObject::connect(signaller, &StateMachineSignaller::animalRecordOpened, daysOnForage,
                                     &DaysOnForageModel::eh_animalRecordOpened));
    initialiseCheck(QObject::connect(signaller, &StateMachineSignaller::dataEnteredForAnimalTable, daysOnForage,
                                     &DaysOnForageModel::eh_animalRecordUpdated));
    initialiseCheck(
        QObject::connect(signaller, &StateMachineSignaller::endOfAnimal, daysOnForage, &DaysOnForageModel::reset));
    initialiseCheck(
        QObject::connect(signaller, &StateMachineSignaller::unknownAnimal, daysOnForage, &DaysOnForageModel::reset));

    // The withholding-period warning follows the animal whose record the
    // machine opens and ends.
    if (!WithHoldingPeriodModel::m_instance)
        WithHoldingPeriodModel::m_instance = new WithHoldingPeriodModel(parent);
    initialiseCheck(QObject::connect(signaller, &StateMachineSignaller::animalRecordOpened,
                                     WithHoldingPeriodModel::m_instance, &WithHoldingPeriodModel::eh_animalRecordOpened));
    initialiseCheck(QObject::connect(signaller, &StateMachineSignaller::endOfAnimal, WithHoldingPeriodModel::m_instance,
                                     &WithHoldingPeriodModel::eh_endOfAnimal));
}

// Phase 5: the record annunciator follows the recording status, the current
// session keeps the weighing resolution, and recorded weights go out on the
// serial ports.
void initialiseConnectRecording(QuorvelApp& app, StateMachineSignaller* signaller)
{
    RecordAnnunciatorModel* annunciator = RecordAnnunciatorModel::instance();
    initialiseCheck(QObject::connect(signaller, &StateMachineSignaller::weightRecordingStatus, annunciator,
                                     &RecordAnnunciatorModel::eh_weightRecordingStatusChangedFromStateMachine));
    initialiseCheck(QObject::connect(signaller, &StateMachineSignaller::overwrittenRecord, annunciator,
                                     &RecordAnnunciatorModel::eh_overwrittenRecord));
    initialiseCheck(
        QObject::connect(signaller, &StateMachineSignaller::endOfAnimal, annunciator, &RecordAnnunciatorModel::eh_EOA));
    initialiseCheck(QObject::connect(app.weighingSetupModel(), &WeighingSetupModel::resolutionChanged,
                                     CurrentSessionModel::_instance, &CurrentSessionModel::eh_sessionResolutionChanged));
    initialiseCheck(QObject::connect(signaller, &StateMachineSignaller::sessionResolutionRequestToUpdate,
                                     CurrentSessionModel::_instance, &CurrentSessionModel::eh_sessionResolutionChanged));
    SerialPortManager* ports = app.serialPortManager();
    initialiseCheck(QObject::connect(signaller, &StateMachineSignaller::printAnimalLabel, ports,
                                     &SerialPortManager::eh_printAnimalLabel));
    initialiseCheck(
        QObject::connect(signaller, &StateMachineSignaller::weightRecorded, ports, &SerialPortManager::eh_weightRecorded));
}

// Phase 5: the weighing, Vuda4, recording and trade-mode setups drive the
// engine through the facade; the engine's movement, near-zero and load-bar
// reports go to the live weight and the weighing setup. Made before the
// settings document is restored, so that restoring it reaches the engine.
void initialiseConnectWeighingSetup(QuorvelApp& app)
{
    using F = WeighScaleFacade;
    using W = WeighingSetupModel;
    WeighScaleFacade* facade = app.weighScaleFacade();
    WeighingSetupModel* setup = app.weighingSetupModel();
    initialiseCheck(QObject::connect(setup, &W::autoZeroTrackUpdated, facade, &F::eh_autoZeroTrackUpdatedFromQuorvel));
    initialiseCheck(QObject::connect(setup, &W::powerUpZeroUpdated, facade, &F::eh_powerUpZeroUpdatedFromQuorvel));
    initialiseCheck(QObject::connect(setup, &W::resolutionUpdated, facade, &F::eh_resolutionUpdatedFromQuorvel));
    initialiseCheck(QObject::connect(setup, &W::dampSystemUpdated, facade, &F::eh_dampSystemUpdatedFromQuorvel));
    initialiseCheck(QObject::connect(setup, &W::weighTimeUpdated, facade, &F::eh_weighTimeUpdatedFromQuorvel));
    initialiseCheck(QObject::connect(setup, &W::toleranceUpdated, facade, &F::eh_toleranceUpdatedFromQuorvel));
    initialiseCheck(QObject::connect(setup, &W::loadBarTypeUpdated, facade, &F::eh_loadBarTypeChangedFromQuorvel));
    initialiseCheck(
        QObject::connect(setup, &W::reverseWeighingUpdated, facade, &F::eh_reverseWeighingChangedFromQuorvel));
    initialiseCheck(QObject::connect(setup, &W::setTareUpdated, facade, &F::eh_setTareChangedFromQuorvel));

    // Every Vuda4 parameter, by set index, to the engine's parameter sets.
    using V = Vuda4WeighingSetupModel;
    Vuda4WeighingSetupModel* vuda4 = app.vuda4WeighingSetupModel();
    initialiseCheck(QObject::connect(vuda4, &V::cutoffWaveLengthUpdated, facade,
                                     &F::eh_cutoffWaveLengthUpdatedByIndexFromQuorvel));
    initialiseCheck(
        QObject::connect(vuda4, &V::uncertFactorUpdated, facade, &F::eh_uncertaintyFactorUpdatedByIndexFromQuorvel));
    initialiseCheck(QObject::connect(vuda4, &V::directlyMeasuredUncertLengthUpdated, facade,
                                     &F::eh_directlyMeasuredUncertaintyLengthUpdatedByIndexFromQuorvel));
    initialiseCheck(QObject::connect(vuda4, &V::directlyMeasuredUncertFactorUpdated, facade,
                                     &F::eh_directlyMeasuredUncertaintyFactorUpdatedByIndexFromQuorvel));
    initialiseCheck(QObject::connect(vuda4, &V::maxSkippedPeakCounterUpdated, facade,
                                     &F::eh_maxSkippedPeakCounterUpdatedByIndexFromQuorvel));
    initialiseCheck(
        QObject::connect(vuda4, &V::halfWaveFactorUpdated, facade, &F::eh_halfWaveFactorUpdatedByIndexFromQuorvel));
    initialiseCheck(QObject::connect(vuda4, &V::peakSkipThresholdUpdated, facade,
                                     &F::eh_peakSkipThresholdUpdatedByIndexFromQuorvel));
    initialiseCheck(
        QObject::connect(vuda4, &V::isSlidingFilterUpdated, facade, &F::eh_isSlidingFilterUpdatedByIndexFromQuorvel));
    initialiseCheck(QObject::connect(vuda4, &V::slidingWindowLengthUpdated, facade,
                                     &F::eh_slidingWindowLengthUpdatedByIndexFromQuorvel));
    initialiseCheck(
        QObject::connect(vuda4, &V::prefilterBetaUpdated, facade, &F::eh_prefilterBetaUpdatedByIndexFromQuorvel));
    initialiseCheck(
        QObject::connect(vuda4, &V::prefilterLengthUpdated, facade, &F::eh_prefilterLengthUpdatedByIndexFromQuorvel));
    initialiseCheck(QObject::connect(vuda4, &V::gapSizeMultiplierUpdated, facade,
                                     &F::eh_gapSizeMultiplierUpdatedByIndexFromQuorvel));
    initialiseCheck(QObject::connect(vuda4, &V::moveStartTimeBackwardsFlagUpdated, facade,
                                     &F::eh_moveStartTimeBackwardsFlagUpdatedByIndexFromQuorvel));

    LiveWeightModel* liveWeight = LiveWeightModel::_instance;
    initialiseCheck(
        QObject::connect(facade, &F::animalMovementDetected, liveWeight, &LiveWeightModel::eh_animalMovementDetected));
    initialiseCheck(
        QObject::connect(facade, &F::liveWeightWentToNearZero, liveWeight, &LiveWeightModel::eh_returnToNearZero));
    initialiseCheck(QObject::connect(facade, &F::loadcellConnectedStatusChanged, liveWeight,
                                     &LiveWeightModel::eh_loadbarConnectStatusChanged));
    initialiseCheck(
        QObject::connect(facade, &F::loadBarTypeSetupShowOrHideChanged, setup, &W::eh_loadBarTypeSetupShowHideChanged));
    initialiseCheck(
        QObject::connect(facade, &F::loadcellConnectedStatusChanged, setup, &W::eh_loadbarConnectStatusChanged));
    initialiseCheck(QObject::connect(app.recordingSetupModel(), &RecordingSetupModel::weightRecordingTypeUpdated,
                                     facade, &F::eh_weightRecordingTypeUpdated));

    WandMSetupModel* wandm = WandMSetupModel::instance();
    initialiseCheck(
        QObject::connect(wandm, &WandMSetupModel::modeChanged, facade, &F::eh_weightsAndMeasuresModeUpdatedFromQuorvel));
    initialiseCheck(QObject::connect(wandm, &WandMSetupModel::powerUpZeroChanged, facade,
                                     &F::eh_weightsAndMeasuresPowerUpZeroUpdatedFromQuorvel));
    initialiseCheck(QObject::connect(wandm, &WandMSetupModel::zeroTrackChanged, facade,
                                     &F::eh_weightsAndMeasuresZeroTrackUpdatedFromQuorvel));
    initialiseCheck(QObject::connect(wandm, &WandMSetupModel::highResolutionModeChanged, facade,
                                     &F::eh_weightsAndMeasuresHiResolutionModeUpdatedFromQuorvel));
    initialiseCheck(
        QObject::connect(facade, &F::weightsAndMeasuresWarningOccured, wandm, &WandMSetupModel::eh_warningMessage));
}

// Phase 5: the data-entry forms' facade with the state machine, the
// treatments, the sessions, the ADC log and the group weighing.
void initialiseConnectDataEntry(QuorvelApp& app, StateMachineSignaller* signaller, DataEntryPresenterFacade* forms)
{
    using Facade = DataEntryPresenterFacade;
    initialiseCheck(QObject::connect(signaller, &StateMachineSignaller::featuresUpdated, forms,
                                     &Facade::eh_featuresUpdated));
    initialiseCheck(QObject::connect(signaller, &StateMachineSignaller::preEOADueToIDEntryStarted, forms,
                                     &Facade::preEOADueToIDEntryStarted));
    initialiseCheck(QObject::connect(signaller, &StateMachineSignaller::animalIDStateChanged, forms,
                                     &Facade::animalIDStateChanged));
    initialiseCheck(QObject::connect(signaller, &StateMachineSignaller::endOfAnimal, forms, &Facade::endOfAnimal));
    initialiseCheck(QObject::connect(signaller, &StateMachineSignaller::clearForm, forms, &Facade::clearForm));
    initialiseCheck(QObject::connect(signaller, &StateMachineSignaller::reassignDamConfirmation, forms,
                                     &Facade::reassignDamConfirmationReceived));
    initialiseCheck(QObject::connect(forms, &Facade::zero, signaller, &StateMachineSignaller::eh_ZERO));
    initialiseCheck(
        QObject::connect(forms, &Facade::userEditStarted, signaller, &StateMachineSignaller::eh_IDEntryStarted));
    initialiseCheck(QObject::connect(forms, &Facade::userData, signaller, &StateMachineSignaller::eh_DataEntry));

    // Treatments: the state machine keeps the doses the manager computes from
    // the settled weight, so that they are saved with the weight record; the
    // end of the animal ends its pending treatments and overridden doses.
    TreatmentManager* treatments = app.treatmentManager();
    initialiseCheck(QObject::connect(treatments, &TreatmentManager::featuresUpdated, signaller,
                                     &StateMachineSignaller::eh_treatmentDosageUpdated));
    initialiseCheck(
        QObject::connect(treatments, &TreatmentManager::featuresUpdated, forms, &Facade::eh_featuresUpdated));
    initialiseCheck(QObject::connect(LiveWeightModel::_instance, &LiveWeightModel::stableChanged, treatments,
                                     &TreatmentManager::eh_calculateDosage));
    initialiseCheck(QObject::connect(treatments, &TreatmentManager::featureAvailabilityChanged, forms,
                                     &Facade::eh_featureAvailabilityChanged));
    initialiseCheck(QObject::connect(forms, &Facade::userData, treatments, &TreatmentManager::eh_dataEntry));
    initialiseCheck(QObject::connect(signaller, &StateMachineSignaller::endOfAnimal, treatments, &TreatmentManager::eh_EOA));

    initialiseCheck(QObject::connect(Database::m_instance->m_sessionTablePublisher,
                                     &DatabaseTableEventPublisher::rowUpdated, forms, &Facade::sessionRowUpdated));
    CurrentSessionModel* session = CurrentSessionModel::_instance;
    initialiseCheck(QObject::connect(session, &CurrentSessionModel::currentSessionIdChanged, forms,
                                     &Facade::currentSessionIdChanged));
    initialiseCheck(QObject::connect(session, &CurrentSessionModel::currentSessionIdChanged, signaller,
                                     &StateMachineSignaller::eh_sessionIdChanged));
    initialiseCheck(QObject::connect(session, &CurrentSessionModel::currentSessionIdChanged, signaller,
                                     &StateMachineSignaller::eh_systemSettingChanged));

    // IDs typed into the forms go into the ADC log; a played-back VID reaches
    // the state machine as if typed.
    LoggingModel* logging = LoggingModel::instance();
    initialiseCheck(QObject::connect(forms, &Facade::userData, logging, &LoggingModel::eh_IdReceived));
    initialiseCheck(QObject::connect(logging, &LoggingModel::unlogVid, signaller, &StateMachineSignaller::eh_DataEntry));
    initialiseCheck(QObject::connect(logging, &LoggingModel::unlogVidEntryStarted, signaller,
                                     &StateMachineSignaller::eh_IDEntryStarted));
    // A second time on purpose: the state machine counts on two events for
    // each start of an edit.
    initialiseCheck(
        QObject::connect(forms, &Facade::userEditStarted, signaller, &StateMachineSignaller::eh_IDEntryStarted));

    initialiseCheck(QObject::connect(forms, &Facade::RR, signaller, &StateMachineSignaller::eh_RR));
    initialiseCheck(QObject::connect(forms, &Facade::RH, signaller, &StateMachineSignaller::eh_RH));
    initialiseCheck(QObject::connect(forms, &Facade::RD, signaller, &StateMachineSignaller::eh_RD));
    initialiseCheck(QObject::connect(forms, &Facade::RIO, signaller, &StateMachineSignaller::eh_RIO));
    initialiseCheck(QObject::connect(forms, &Facade::RIOx, signaller, &StateMachineSignaller::eh_RIOx));
    initialiseCheck(QObject::connect(forms, &Facade::disconnectLoadbar, app.weighScaleFacade(),
                                     &WeighScaleFacade::eh_disconnectLoadbar));
    initialiseCheck(QObject::connect(signaller, &StateMachineSignaller::featuresUpdated, GroupWeighingModel::instance(),
                                     &GroupWeighingModel::eh_featuresUpdated));
    initialiseCheck(
        QObject::connect(forms, &Facade::userData, GroupWeighingModel::instance(), &GroupWeighingModel::eh_DataEntry));
}

// Phase 5: the automatic drafter's requests to the state machine and its
// answers back; the end of the no-ID wait for the drafting; the near-zero
// stability of the weighing facade.
void initialiseConnectAutoDrafting(QuorvelApp& app, StateMachineSignaller* signaller)
{
    AutoDrafting* drafter = AutoDrafting::m_instance;
    initialiseCheck(QObject::connect(drafter, &AutoDrafting::scpRR, signaller, &StateMachineSignaller::eh_RR));
    initialiseCheck(QObject::connect(drafter, &AutoDrafting::scpRH, signaller, &StateMachineSignaller::eh_RH));
    initialiseCheck(QObject::connect(drafter, &AutoDrafting::scpRH1, signaller, &StateMachineSignaller::eh_RH1));
    initialiseCheck(QObject::connect(drafter, &AutoDrafting::scpRD, signaller, &StateMachineSignaller::eh_RD));
    initialiseCheck(QObject::connect(drafter, &AutoDrafting::scpRI, signaller, &StateMachineSignaller::eh_RIO));
    initialiseCheck(QObject::connect(drafter, &AutoDrafting::scpRI0x, signaller, &StateMachineSignaller::eh_RIOx));
    initialiseCheck(QObject::connect(drafter, &AutoDrafting::draftingSetupCommandReceived, signaller,
                                     &StateMachineSignaller::eh_draftingSetupCommandReceived));
    initialiseCheck(
        QObject::connect(signaller, &StateMachineSignaller::noID, DraftingModel::instance(), &DraftingModel::eh_noID));
    initialiseCheck(QObject::connect(signaller, &StateMachineSignaller::RHResponse, drafter,
                                     &AutoDrafting::eh_RHscpResponseAvailable));
    initialiseCheck(QObject::connect(signaller, &StateMachineSignaller::RDResponse, drafter,
                                     &AutoDrafting::eh_RDscpResponseAvailable));
    initialiseCheck(QObject::connect(signaller, &StateMachineSignaller::RIOResponse, drafter,
                                     &AutoDrafting::eh_RIscpResponseAvaiable));
    initialiseCheck(QObject::connect(app.weighScaleFacade(), &WeighScaleFacade::nearZeroStableChanged, signaller,
                                     &StateMachineSignaller::eh_nearZeroStableChanged));
}

// Phase 5: the span calibration with the facade; the weighing setup tells
// it when the calibrated cell no longer offers the chosen resolution.
void initialiseConnectSpanCalibration(WeighScaleFacade* facade, WeighingSetupModel* setup, SpanCalModel* spanCal)
{
    initialiseCheck(QObject::connect(setup, &WeighingSetupModel::resolutionNoLongerOffered, spanCal,
                                     &SpanCalModel::eh_resolutionNoLongerOffered));
    initialiseCheck(QObject::connect(spanCal, &SpanCalModel::spanCalCapacityCountsChangedFromUI, facade,
                                     &WeighScaleFacade::eh_spanCalCapacityChanged));
    initialiseCheck(QObject::connect(spanCal, &SpanCalModel::spanCalResolutionChangedFromUI, facade,
                                     &WeighScaleFacade::eh_spanCalResolutionChanged));
    initialiseCheck(QObject::connect(spanCal, &SpanCalModel::spanCalTestWeightCountsChangedFromUI, facade,
                                     &WeighScaleFacade::eh_spanCalTestWeightChanged));
    initialiseCheck(QObject::connect(spanCal, &SpanCalModel::spanCalLiveTestWeightChangedFromUI, facade,
                                     &WeighScaleFacade::eh_spanCalLiveTestWeight));
    initialiseCheck(QObject::connect(spanCal, &SpanCalModel::spanCalScreenActiveStatusChangedFromUI, facade,
                                     &WeighScaleFacade::eh_spanCalScreenAtive));
    initialiseCheck(QObject::connect(facade, &WeighScaleFacade::spanCalSettingsChanged, spanCal,
                                     &SpanCalModel::eh_spanCalSettingsChangedFromWeighScale));
    initialiseCheck(QObject::connect(facade, &WeighScaleFacade::loadcellMeasurementChanged, spanCal,
                                     &SpanCalModel::eh_loadcellMeasurementChanged));
    initialiseCheck(QObject::connect(facade, &WeighScaleFacade::spanCalMessageCodeChanged, spanCal,
                                     &SpanCalModel::eh_messageChanged));
}

// Phase 5: the load-cell setup with the facade and the live weight.
void initialiseConnectLoadCellSetup(WeighScaleFacade* facade, LoadCellSetupModel* loadCell)
{
    initialiseCheck(QObject::connect(loadCell, &LoadCellSetupModel::loadCellSetupScreenActiveStatusChangedFromUI,
                                     facade, &WeighScaleFacade::eh_spanCalScreenAtive));
    initialiseCheck(QObject::connect(loadCell, &LoadCellSetupModel::platformAllowanceChangeFromUI, facade,
                                     &WeighScaleFacade::eh_loadCellPlatformAllowanceChanged));
    initialiseCheck(QObject::connect(loadCell, &LoadCellSetupModel::sensitivityChangedFromUI, facade,
                                     &WeighScaleFacade::eh_sensitivityChanged));
    initialiseCheck(QObject::connect(loadCell, &LoadCellSetupModel::autoResolutionChangedFromUI, facade,
                                     &WeighScaleFacade::eh_autoResolutionChanged));
    initialiseCheck(QObject::connect(loadCell, &LoadCellSetupModel::fineModeValidChangedFromUI, facade,
                                     &WeighScaleFacade::eh_fineModeValidChanged));
    initialiseCheck(QObject::connect(facade, &WeighScaleFacade::loadcellDataChanged, loadCell,
                                     &LoadCellSetupModel::eh_loadcellDataChanged));
    initialiseCheck(QObject::connect(LiveWeightModel::_instance, &LiveWeightModel::weightChanged, loadCell,
                                     &LoadCellSetupModel::eh_weightChanged));
    initialiseCheck(QObject::connect(facade, &WeighScaleFacade::liveWeightMessageChanged, loadCell,
                                     &LoadCellSetupModel::eh_liveWeightMessageChanged));
}

// Phase 6: the serial gadget hands the USB serial port to the port manager;
// the link monitor's raw state goes to the Ethernet and serial gadgets; each
// gadget's link state to the general setup, whose back-light time-out the
// power savings follow (before the settings document is restored, so that the
// restored time-out applies).
void initialiseConnectUsbGadgets(QuorvelApp& app, UsbGadgetStatusMonitor* monitor, MassStorageGadget* massStorage,
                                 EthernetGadget* ethernet, SerialGadget* serial)
{
    SerialPortManager* ports = app.serialPortManager();
    GeneralSetupModel* setup = app.generalSetupModel();
    initialiseCheck(QObject::connect(serial, &SerialGadget::disconnectACMPort, ports,
                                     &SerialPortManager::eh_disconnectACMPort));
    initialiseCheck(
        QObject::connect(serial, &SerialGadget::connectACMPort, ports, &SerialPortManager::eh_connectACMPort));
    initialiseCheck(QObject::connect(monitor, &UsbGadgetStatusMonitor::connectionStatusChanged, ethernet,
                                     &EthernetGadget::eh_rawConnectionStatusChanged));
    initialiseCheck(QObject::connect(monitor, &UsbGadgetStatusMonitor::connectionStatusChanged, serial,
                                     &SerialGadget::eh_rawConnectionStatusChanged));
    initialiseCheck(QObject::connect(massStorage, &MassStorageGadget::connectionStatusChanged, setup,
                                     &GeneralSetupModel::eh_usbMassStorageConnectStatusChanged));
    initialiseCheck(QObject::connect(ethernet, &EthernetGadget::connectionStatusChanged, setup,
                                     &GeneralSetupModel::eh_usbMassStorageConnectStatusChanged));
    initialiseCheck(QObject::connect(serial, &SerialGadget::connectionStatusChanged, setup,
                                     &GeneralSetupModel::eh_usbMassStorageConnectStatusChanged));
    initialiseCheck(QObject::connect(setup, &GeneralSetupModel::backLightTimeoutChanged, app.powerSavings(),
                                     &PowerSavings::eh_backLightTimeoutChanged));
}

// The stored weighing settings go to the engine once more, with the facade's
// and the setup's signals blocked.
void initialisePushWeighingSettings(QuorvelApp& app)
{
    WeighScaleFacade* facade = app.weighScaleFacade();
    WeighingSetupModel* setup = app.weighingSetupModel();
    const bool facadeBlocked = facade->blockSignals(true);
    const bool setupBlocked = setup->blockSignals(true);
    const WeighingSetupModel::DampSystem system = setup->dampSystem();
    if (system != WeighingSetupModel::VUDA4_CATTLE && system != WeighingSetupModel::VUDA4_SHEEP)
        facade->eh_dampSystemUpdatedFromQuorvel(quint8(system));
    if (setup->isAllowModifyWeighingTimeSetting())
        facade->eh_weighTimeUpdatedFromQuorvel(quint8(setup->weighTime() + 1));
    facade->eh_toleranceUpdatedFromQuorvel(quint8(setup->tolerance()));
    facade->eh_resolutionUpdatedFromQuorvel(int(setup->resolution()));
    facade->eh_autoZeroTrackUpdatedFromQuorvel(int(setup->autoZeroTrack()));
    facade->eh_powerUpZeroUpdatedFromQuorvel(setup->powerUpZero() ? 1 : 0);
    facade->eh_weightUnitsUpdatedFromQuorvel(int(setup->weightUnits()));
    facade->eh_loadBarTypeChangedFromQuorvel(quint8(setup->loadBarType()));
    facade->eh_reverseWeighingChangedFromQuorvel(setup->reverseWeighing());
    Vuda4WeighingSetupModel* vuda4 = app.vuda4WeighingSetupModel();
    vuda4->setVuda4Index(0);
    facade->eh_cutoffWaveLengthUpdatedFromQuorvel(vuda4->cutoffWaveLength());
    facade->eh_uncertaintyFactorUpdatedFromQuorvel(vuda4->uncertFactor());
    const WandMSetupModel* wandm = WandMSetupModel::instance();
    facade->eh_weightsAndMeasuresModeUpdatedFromQuorvel(quint8(wandm->mode()));
    if (wandm->mode() != WandMSetupModel::WandMModeOff)
        facade->eh_weightsAndMeasuresPowerUpZeroUpdatedFromQuorvel(wandm->powerUpZero());
    facade->eh_setTareChangedFromQuorvel(setup->setTare());
    facade->eh_weightsAndMeasuresZeroTrackUpdatedFromQuorvel(quint8(wandm->zeroTrack()));
    facade->eh_weightsAndMeasuresHiResolutionModeUpdatedFromQuorvel(wandm->highResolutionMode());
    facade->blockSignals(facadeBlocked);
    setup->blockSignals(setupBlocked);
}

// Phase 8: the power savings blank, dim and wake the backlight and pause the
// light sensor and the USB watchers; weighing activity restarts their
// time-outs.
void initialisePowerSavings(QuorvelApp& app, StateMachineSignaller* signaller, LightSensor* lightSensor,
                            MassStorageGadget* massStorage, UsbHostPortManager* stickWatcher)
{
    PowerSavings* powerSavings = app.powerSavings();
    DisplayBackLight* backLight = DisplayBackLight::m_instance;
    initialiseCheck(
        QObject::connect(powerSavings, &PowerSavings::screenblank, backLight, &DisplayBackLight::eh_forceBackLightOff));
    initialiseCheck(QObject::connect(powerSavings, &PowerSavings::screensave, lightSensor, &LightSensor::stop));
    initialiseCheck(QObject::connect(powerSavings, &PowerSavings::screensave, massStorage, &MassStorageGadget::pause));
    initialiseCheck(QObject::connect(powerSavings, &PowerSavings::screensave, stickWatcher, &UsbHostPortManager::pause));
    initialiseCheck(
        QObject::connect(powerSavings, &PowerSavings::dimBacklight, backLight, &DisplayBackLight::eh_forceBackLightOff));
    initialiseCheck(QObject::connect(powerSavings, &PowerSavings::awake, backLight, &DisplayBackLight::eh_forceBackLightOn));
    initialiseCheck(QObject::connect(powerSavings, &PowerSavings::awake, lightSensor, &LightSensor::start));
    initialiseCheck(QObject::connect(powerSavings, &PowerSavings::awake, massStorage, &MassStorageGadget::resume));
    initialiseCheck(QObject::connect(powerSavings, &PowerSavings::awake, stickWatcher, &UsbHostPortManager::resume));
    initialiseCheck(QObject::connect(app.generalSetupModel(), &GeneralSetupModel::autoPowerOffChanged, powerSavings,
                                     &PowerSavings::reconfigure));
    initialiseCheck(
        QObject::connect(signaller, &StateMachineSignaller::endOfAnimal, powerSavings, &PowerSavings::eh_resetTimeout));
    initialiseCheck(QObject::connect(signaller, &StateMachineSignaller::animalIDStateChanged, powerSavings,
                                     &PowerSavings::eh_resetTimeout));
    initialiseCheck(QObject::connect(signaller, &StateMachineSignaller::weightRecordOpened, powerSavings,
                                     &PowerSavings::eh_resetTimeout));
    initialiseCheck(
        QObject::connect(signaller, &StateMachineSignaller::weightRecorded, powerSavings, &PowerSavings::eh_resetTimeout));
    initialiseCheck(QObject::connect(LiveWeightModel::_instance, &LiveWeightModel::weightChanged, powerSavings,
                                     &PowerSavings::eh_resetTimeout));
    initialiseCheck(QObject::connect(massStorage, &MassStorageGadget::connectionStatusChanged, signaller,
                                     &StateMachineSignaller::eh_systemSettingChanged));
}

// Phase 8: the deletions that make the serial data-transfer commands start
// again from a clean state.
void initialiseConnectStatefulScpResetter(StatefulSCPResetter* resetter)
{
    Database* database = Database::m_instance;
    IFieldAttributeTable* fieldAttributes = Singleton<QuorvelApp>::instance().fieldAttributeTable();
    QV_ASSERT(database && fieldAttributes);
    for (DatabaseTableEventPublisher* publisher :
         {database->m_sessionTablePublisher, database->m_animalTablePublisher, fieldAttributes->publisher(),
          database->m_fieldLayoutTablePublisher, database->m_treatmentTablePublisher,
          database->m_drugAttributeTablePublisher}) {
        QV_ASSERT(publisher);
        initialiseCheck(QObject::connect(publisher, &DatabaseTableEventPublisher::rowDeleted, resetter,
                                         &StatefulSCPResetter::eh_resetStatefulSCPHandler));
    }
}

// Which start-up phase runs, for Initialise::currentPhase().
QString s_currentPhase;

// Times each start-up phase with the program's time profiler and logs it
// (the start-up benchmark reads these lines); a phase ends where the next
// begins, or at end(). A start-up that stops early logs the phases it ran.
class StartupPhases
{
public:
    ~StartupPhases() { end(); }
    void begin(const QString& name)
    {
        end();
        m_name = name;
        s_currentPhase = name;
        TimeProfiler::getProfiler(kStartupPhaseKey + name)->startTiming();
    }
    void end()
    {
        if (m_name.isEmpty())
            return;
        TimeProfiler* profiler = TimeProfiler::getProfiler(kStartupPhaseKey + m_name);
        const int before = profiler->culm();
        profiler->finishTiming();
        QLOG(Log::System | Log::Sys).noquote() << QStringLiteral("Initialise::everything - start-up phase \"%1\" took %2 ms")
                                                      .arg(m_name)
                                                      .arg(profiler->culm() - before);
        m_name.clear();
        s_currentPhase.clear();
    }

private:
    const QString kStartupPhaseKey = QStringLiteral("Startup phase ");
    QString m_name;
};

} // namespace

bool Initialise::everything(QObject* parent, bool favouriteUpdate)
{
    StartupPhases phases;
    // The phases, in this order:
    //   1. application object, key pad, style, database
    //   2. board devices and radios
    //   3. session, logging, terminal, table models, live weight
    //   4. calculated features
    //   5. session state machine and its listeners
    //   6. weighing engine, USB device gadgets, settings, history, translations
    //   7. splash screen and the database's start-up repair, whose refusal
    //      returns false
    //   8. after a successful repair (web API server unless favouriteUpdate)
    // Where several objects follow one signal, the order of the connections
    // below is the order in which they hear of it. From the moment the serial
    // ports are open, the event loop turns between two steps
    // (letEventLoopTurn), so that commands that arrive during start-up are
    // answered.
    QuorvelApp* app = nullptr;

    phases.begin(QStringLiteral("1 application object, key pad, style, database"));
    // The radios' board scripts made ready here start once the first screen
    // is shown (afterFirstScreen): nothing before it needs them, and on the
    // unit's one core they would take the processor from start-up.
    FirstScreenHold::hold();
    Singleton<QuorvelApp>::construct(parent);
    app = &Singleton<QuorvelApp>::instance();

    // The key pad, started at once so that keys work while the rest is
    // built; it is started again with the other active objects.
    KeyPad* keyPad = new KeyPad(parent);
    addActiveObject(keyPad);
    keyPad->start();

    // The fonts, then the sizes and colours, of the fitted panel, before any
    // widget exists.
    FontFactory::Initialise(parent);
    StyleAttributeLibrary::Initialise(parent);
    // The owner of the live session statistics, before the database whose
    // record events its models follow.
    Singleton<AbstractSessionStatModelLocator>::construct(parent);

    // The factory settings documents delivered with the program are put where
    // the factory settings look for them, before anything loads one.
    if (!factorysettings::installFactoryFiles())
        QLOG(Log::Error | Log::Favs) << "Initialise::everything - factory settings files not all installed";

    // The database object; installing or upgrading the schema comes before
    // anything else reads the file. The fields the upgrades created get their
    // factory settings after the start-up repair. A file without a usable
    // schema stops start-up here (Database::startupFailure says why).
    bool databaseUsable = false;
    const QStringList createdFields = Database::Initialise(parent, &databaseUsable);
    if (!databaseUsable)
        return false;

    // The keyboard-type USB reader, before the serial port manager that
    // adopts it as one more input port.
    addActiveObject(new HidInput(parent));
    ElectronicIDPortModel::Initialise(parent);
    // The per-session record layouts are rebuilt from the fields.
    Database::setDefaultToAnyEmptySessionShowHideSetting();
    loadStyleSheetAndFonts();

    phases.begin(QStringLiteral("2 board devices and radios"));
    // The battery's fuel gauge, then its charger, whose external power counts
    // as activity for the power savings.
    addActiveObject(new BatteryMonitor(parent));
    auto* battery = new Battery(parent);
    initialiseCheck(
        QObject::connect(battery, &Battery::externalPowerChanged, app->powerSavings(), &PowerSavings::eh_resetTimeout));
    addActiveObject(battery);

    // The stable-weight lamp, the beeper (a child of the key pad, whose
    // buzzer it plays), the backlight and the buzzer's volume; then the light
    // sensor, whose smoothed light the backlight follows, and the temperature
    // sensor.
    StableLed::Initialise(parent);
    Beep::Initialise(keyPad);
    DisplayBackLight::Initialise(parent);
    VolumeController::Initialise(parent);
    auto* lightSensor = new LightSensor(parent);
    addActiveObject(lightSensor);
    initialiseCheck(QObject::connect(lightSensor, &LightSensor::lightLevelChanged, DisplayBackLight::m_instance,
                                     &DisplayBackLight::eh_lightLevelChanged));
    addActiveObject(new TemperatureSensor(parent));
    // The charger's current guard follows the board's thermistor; the battery
    // log shows the backlight and the light the sensor measured.
    Battery::setBoardTemperatureSource(&Thermistor::internalTemperature);
    BatteryMonitor::setLogSources([] { return DisplayBackLight::m_instance->getActualBackLightLevel(); },
                                  [lightSensor] { return double(lightSensor->rawLux()); });

    // The Wi-Fi manager runs the board's Wi-Fi script once (when the first
    // screen is shown) and stays off until a screen asks for a mode.
    app->wifiManager();
    // The weights-and-measures setup from its EEPROM record, before any
    // serial port opens: a unit sealed for trade refuses the service and
    // calibration commands from the first frame it reads, long before the
    // engine takes the stored mode.
    WandMSetupModel::Initialise(parent);
    // The serial device files and the Bluetooth serial side (bridged lines
    // and stand-in tools on the simulated board) exist before any port opens
    // them; the simulated board's bus daemon and BlueZ, which the unit's
    // system runs before the program, start once home is shown. The port
    // manager makes the wired and Bluetooth ports with their scanner chains;
    // its Bluetooth ports join the active objects. The USB serial gadget port
    // opens when the gadget reports a PC.
    SerialDeviceFiles::prepare(parent);
    BluetoothTools::prepare(parent);
    app->serialPortManager();
    letEventLoopTurn();
    // The Bluetooth manager starts the board's Bluetooth script when the
    // first screen is shown; Wi-Fi going off gives it back its remembered
    // state. The BLE peripheral follows its status from here until exit.
    initialiseCheck(QObject::connect(app->wifiManager(), &IWiFiManager::wifiTurnedOff, app->bluetoothManager(),
                                     &BluetoothManager::eh_wifiTurnedOff));
    app->bleManager();
    letEventLoopTurn();

    phases.begin(QStringLiteral("3 session, logging, terminal, table models, live weight"));
    // The one store of page mementos.
    auto* caretaker = new BasePageMementoCaretaker(parent);

    // The current session, which the field layouts follow; the field manager
    // (with the field catalogue), then the drug catalogue over its per-drug
    // fields.
    CurrentSessionModel::Initialise(parent);
    app->fieldManager();
    app->drugManager();

    // The ADC log, in the weighing engine's sample path from here on; it
    // writes the IDs that arrive while it logs.
    LoggingModel::Initialise(parent);
    initialiseCheck(QObject::connect(ElectronicIDPortModel::instance(), &ElectronicIDPortModel::eidReceived,
                                     LoggingModel::instance(), &LoggingModel::eh_EidReceived));

    // The serial terminal records every port's traffic from here on, whether
    // or not its page is shown.
    new TerminalModel(parent);
    if (auto* terminal = asserting_cast<TerminalModel*>(INamingService::instance()->resolve(QStringLiteral("TerminalModel")))) {
        SerialPortManager* ports = app->serialPortManager();
        initialiseCheck(
            QObject::connect(ports, &SerialPortManager::rawDataRx, terminal, &TerminalModel::eh_SerialPortRxString));
        initialiseCheck(
            QObject::connect(ports, &SerialPortManager::rawDataTx, terminal, &TerminalModel::eh_SerialPortTxString));
    }

    // Record tables: roles and users first, then animals, sessions, weight
    // records and the drug catalogue. The capacity limits come from the
    // capability model; the weight table stamps new records with the
    // security manager's current user.
    RoleTableModel::Initialise(parent, app->fieldManager(), Database::m_instance->m_roleTablePublisher);
    UserTableModel::Initialise(parent, app->fieldManager(), Database::m_instance->m_userTablePublisher);
    AnimalTableModel::Initialise(parent, app->fieldManager(), app->fieldAttributeTable(),
                                 Database::m_instance->m_animalTablePublisher, app->featureModel());
    SessionTableModel::Initialise(app->fieldManager(), app->featureModel(), parent);
    WeightTableModel::Initialise(parent, app->fieldManager(), app->fieldAttributeTable(),
                                 Database::m_instance->m_weightTablePublisher, app->securityManager(),
                                 app->featureModel());
    Singleton<DrugAttributeTableModel>::construct(parent);
    Singleton<TreatmentTableModel>::construct(parent);
    // A log-off forgets what the user left on the screens. The security
    // manager reads the users, so it is asked for only once their table
    // model exists.
    initialiseCheck(QObject::connect(app->securityManager(), &ISecurityManager::loggedOff, caretaker,
                                     &BasePageMementoCaretaker::clearAllMementoes));
    letEventLoopTurn();

    // The live weight model, then the filter that connects itself between the
    // weighing facade and the model.
    LiveWeightModel::Initialise(parent);
    new LiveWeightFilter(parent, app->weighScaleFacade(), LiveWeightModel::_instance);

    // The weight units: the weighing setup's for the live weight and the
    // engine, the regional settings' for the weighing setup.
    initialiseCheck(QObject::connect(app->weighingSetupModel(), &WeighingSetupModel::weightUnitsUpdated,
                                     LiveWeightModel::_instance, &LiveWeightModel::eh_liveWeightUnitsChanged));
    initialiseCheck(QObject::connect(app->weighingSetupModel(), &WeighingSetupModel::weightUnitsUpdated,
                                     app->weighScaleFacade(), &WeighScaleFacade::eh_weightUnitsUpdatedFromQuorvel));
    initialiseCheck(QObject::connect(app->regionalSettingsModel(), &RegionalSettingsModel::weightUnitsUpdated,
                                     app->weighingSetupModel(), &WeighingSetupModel::eh_liveWeightUnitsChanged));

    // The automatic drafter's serial commands join the one command table, so
    // every port carries them; the general setup's backlight mode drives the
    // backlight.
    AutoDrafting::Initialise(parent);
    initialiseCheck(QObject::connect(app->generalSetupModel(), &GeneralSetupModel::backLightChangedForHardware,
                                     DisplayBackLight::m_instance, &DisplayBackLight::eh_backLightModeChanged));
    letEventLoopTurn();

    phases.begin(QStringLiteral("4 calculated features"));
    // The mapper exists before any feature registers with it.
    AbstractFeatureMapper* mapper = AbstractFeatureMapper::instance(parent);
    initialiseCalculatedFeatures(parent, mapper);
    initialiseConnectCellReports(*app);
    mapper->registerAbstractFeature(AnimalAgeModel::instance(parent));
    mapper->registerAbstractFeature(DaysOnForageModel::instance(parent));
    // A feature bound to the field of a label (the weighing time, the
    // damping outputs) follows that field as it is made, changed or dropped.
    initialiseCheck(QObject::connect(app->_fieldManager(false), &FieldManager::fieldsChanged, mapper,
                                     &AbstractFeatureMapper::eh_fieldsChanged));
    // The drafting model recomputes when any calculated feature gets a new
    // value (it ignores its own). Not checked: a feature without the signal
    // simply does not count.
    {
        const QMap<QString, AbstractFeature*> features = mapper->features();
        DraftingModel* drafting = DraftingModel::instance();
        for (AbstractFeature* feature : features)
            QObject::connect(feature, &AbstractFeature::valueChanged, drafting,
                             &DraftingModel::eh_abstractFeatureValueChanged);
    }
    letEventLoopTurn();

    phases.begin(QStringLiteral("5 session state machine"));
    // The session state machine and its signaller; the main window's start()
    // runs the main chart.
    SM::SessionStateMachine::setChartBuilder([](QStateMachine* stateMachine) -> QState* {
        return new SM::MainState(stateMachine);
    });
    SM::ISessionStateMachine::Initialise(parent);
    auto* machine
        = asserting_cast<SM::ISessionStateMachine*>(INamingService::instance()->resolve(SM::ISessionStateMachine::Name()));
    QV_ASSERT(machine);
    StateMachineSignaller* signaller = machine->getSignaller();
    QV_ASSERT(signaller);

    // One feature per historic field with a base field, in the order of the
    // field list: it follows the animal the machine opens and ends.
    const QList<FieldPtr> fields = app->fieldManager()->getFields();
    for (const FieldPtr& field : fields) {
        const auto* historic = dynamic_cast<const HistoricField*>(field.data());
        if (!historic || !historic->baseField())
            continue;
        HistoricFeatureModel* feature = HistoricFeatureModel::createInstance(field, parent);
        mapper->registerAbstractFeature(feature);
        initialiseCheck(QObject::connect(signaller, &StateMachineSignaller::animalRecordOpened, feature,
                                         &HistoricFeatureModel::eh_animalRecordOpened));
        initialiseCheck(QObject::connect(signaller, &StateMachineSignaller::endOfAnimal, feature,
                                         &HistoricFeatureModel::eh_endOfAnimal));
        QObject::connect(feature, &AbstractFeature::valueChanged, DraftingModel::instance(),
                         &DraftingModel::eh_abstractFeatureValueChanged);
    }
    initialiseConnectFeaturesToStateMachine(parent, signaller);

    // The current value of any column for the drafting rules, the live
    // weight's from the live weight model; the record annunciator beeps for
    // each recording.
    FieldValueModel::Initialise(parent, LiveWeightModel::_instance);
    RecordAnnunciatorModel::Initialise(parent);
    initialiseConnectRecording(*app, signaller);
    // A weight the store refused is told as such, with the reason, which
    // names a full NAND, until the next weight is recorded; the NAND's room
    // is watched from here on.
    StorageSpace::Initialise(parent);
    auto* notRecorded = new WeightNotRecordedWarning(parent);
    initialiseCheck(QObject::connect(signaller, &StateMachineSignaller::weightNotRecorded, notRecorded,
                                     &WeightNotRecordedWarning::eh_weightNotRecorded));
    initialiseCheck(QObject::connect(signaller, &StateMachineSignaller::weightRecorded, notRecorded,
                                     &WeightNotRecordedWarning::eh_weightRecorded));
    initialiseConnectWeighingSetup(*app);
    letEventLoopTurn();

    // The data-entry forms' facade, before the main window, with the weighing
    // screen's answers to the state machine's questions.
    WeighingScreenWiring::initialise(parent);
    auto* forms = asserting_cast<DataEntryPresenterFacade*>(
        INamingService::instance()->resolve(DataEntryPresenterFacade::Name()));
    QV_ASSERT(forms);
    initialiseConnectDataEntry(*app, signaller, forms);
    initialiseConnectAutoDrafting(*app, signaller);

    // The two calibration models (no parent: they live until exit) with the
    // facade, then the values scanned from serial readers to the machine.
    initialiseConnectSpanCalibration(app->weighScaleFacade(), app->weighingSetupModel(), SpanCalModel::Initialise());
    initialiseConnectLoadCellSetup(app->weighScaleFacade(), LoadCellSetupModel::Initialise());
    initialiseCheck(QObject::connect(app->serialPortManager(), &SerialPortManager::dataScanned, signaller,
                                     &StateMachineSignaller::eh_ScannedDataEntry));
    letEventLoopTurn();

    phases.begin(QStringLiteral("6 weighing engine, USB gadgets, settings, history, translations"));
    // The weighing engine is initialised (and its ADC reader thread started)
    // before the settings document is restored, so that the stored weighing
    // settings reach an engine that exists.
    WeighScaleFacade* weighScaleFacade = app->weighScaleFacade();
    weighScaleFacade->initWeighScaleEngine();
    letEventLoopTurn();

    // The USB link monitor and gadgets, before the settings document whose
    // USB mode chooses the gadget that runs.
    auto* usbMonitor = new UsbGadgetStatusMonitor(parent);
    auto* massStorage = new MassStorageGadget(parent);
    auto* ethernet = new EthernetGadget(parent);
    auto* serialGadget = new SerialGadget(parent);
    addActiveObject(usbMonitor);
    addActiveObject(massStorage);
    addActiveObject(ethernet);
    addActiveObject(serialGadget);
    initialiseConnectUsbGadgets(*app, usbMonitor, massStorage, ethernet, serialGadget);

    // The clients take their stored settings; a missing or unreadable
    // document is replaced by one written from what the clients now hold.
    if (!app->restoreCurrentSettings()) {
        QLOG(Log::System | Log::Favs) << "Factory defaults failed to load settings_current.kvfav file";
        if (app->saveCurrentSettings())
            QLOG(Log::System | Log::Favs) << "Factory defaults saved to new settings_current.kvfav file";
    }
    letEventLoopTurn();

    // The shared weight-recording history follows the current session. Its
    // first read of the session's records holds the loop for long on a full
    // session and nothing shown before home needs it: it waits until the
    // first screen is shown (afterFirstScreen), unless a view copies the
    // history or the session changes before then.
    WeightRecordingHistoryModel::Initialise(app->fieldManager(), app->regionalSettingsModel(), app->securityManager(),
                                            WeightRecordingHistoryModel::FirstRead::Later);
    initialiseCheck(QObject::connect(CurrentSessionModel::_instance, &CurrentSessionModel::currentSessionIdChanged,
                                     WeightRecordingHistoryModel::m_instance.data(),
                                     &WeightRecordingHistoryModel::eh_currentSessionIdChanged));
    letEventLoopTurn();

    // The translation of the restored language, before the first translated
    // text is shown.
    installLanguageTranslations();
    letEventLoopTurn();

    phases.begin(QStringLiteral("7 splash screen and start-up repair"));
    // The start-up repair, its progress on the splash screen. The splash
    // screen has no parent and stays until the main window covers it.
    {
        auto* splash = new kvSplashScreen();
        splash->setVisible(true);
        QLOG(Log::System | Log::Sys) << "Initialise::everything - first window shown (splash screen)";
        letEventLoopTurn();
        if (!Database::cleanDirtySessions(splash))
            return false;
    }

    phases.begin(QStringLiteral("8 after the repair"));
    // The data fields that the schema upgrades added get their factory
    // definitions.
    if (!createdFields.isEmpty()) {
        factorysettings::applyFactoryDataFieldSettingsWithSpecifiedFields(createdFields);
        app->saveCurrentSettings();
        letEventLoopTurn();
    }

    // The engine clock runs once the settings are in place.
    weighScaleFacade->startWeighScaleEngine();

    // Fields flagged as new join the record layouts, hidden.
    checkXMLForExternallyCreatedFields(app->fieldManager()->layouts());

    // The current session's stored drafting copy follows the live drafting
    // setup, starting with the restored one.
    if (CurrentSessionModel::_instance->currentSessionId() != -1)
        Session::newCurrent(CurrentSessionModel::_instance->currentSessionId(), parent);

    // Each session keeps the weight unit it was weighed in: a session that
    // names none reads as weighed in the restored unit, is given it when the
    // unit changes, and the change ends the current session's recording in
    // the old unit, with a message.
    initialiseCheck(QObject::connect(app->regionalSettingsModel(), &RegionalSettingsModel::weightUnitsUpdated,
                                     CurrentSessionModel::_instance, &CurrentSessionModel::eh_weightUnitsChanged));
    // Both stay until acknowledged: the user must know where records go.
    const auto unitsPopup = [](const QString& text, bool done) {
        if (!INamingService::isActive() || !INamingService::instance()->resolve(QStringLiteral("MainWindow")))
            return;
        auto* popup = new InfoPopup(text, 0, true);
        popup->setIcon(QIcon(done ? QStringLiteral(":/images/tick_icon_33x33px.png")
                                  : QStringLiteral(":/images/yellow_alert_icon_48x48px.png")));
    };
    initialiseCheck(QObject::connect(CurrentSessionModel::_instance, &CurrentSessionModel::sessionEndedByWeightUnits,
                                     parent, [unitsPopup](const QString& text, qint64 newSessionId) {
                                         unitsPopup(text, newSessionId != -1);
                                     }));
    initialiseCheck(QObject::connect(CurrentSessionModel::_instance, &CurrentSessionModel::weightUnitsNotChanged, parent,
                                     [unitsPopup](const QString& text) { unitsPopup(text, false); }));
    CurrentSessionModel::_instance->eh_weightUnitsChanged();

    // A document written in slices when the power went is told once, when
    // the window shows: the client learns what is stored when it sends it
    // again.
    const QStringList cut = DocumentWriteMark::reportCutWrites();
    if (!cut.isEmpty())
        QTimer::singleShot(0, parent, [cut] {
            if (INamingService::isActive() && INamingService::instance()->resolve(QStringLiteral("MainWindow")))
                new InfoPopup(QCoreApplication::translate("WeighScreen",
                                                          "A document being written over the web API was cut by "
                                                          "a power loss: %1",
                                                          "Popup")
                                  .arg(cut.join(QStringLiteral("; "))),
                              0, true);
        });

    // The weighing settings are pushed to the running engine once more; the
    // backlight takes the restored backlight mode.
    initialisePushWeighingSettings(*app);
    DisplayBackLight::m_instance->eh_backLightModeChanged();
    letEventLoopTurn();

    // The memory-stick watcher (not an active object); a stick plugged in
    // opens the save-to-USB screen.
    auto* stickWatcher = new UsbHostPortManager(parent);
    stickWatcher->setSaveScreenOpener([] {
        auto* window = qobject_cast<MainWindow*>(INamingService::instance()->resolve(QStringLiteral("MainWindow")));
        if (window)
            window->pushNewLayoutStrategy(new SaveToUsbStickScreenLayoutStrategy(window, nullptr));
    });

    // The web API server, except when the program only refreshes the
    // favourites; a port that cannot be had leaves the program running
    // without it.
    if (!favouriteUpdate)
        new ADSWebServer(parent);

    initialisePowerSavings(*app, signaller, lightSensor, massStorage, stickWatcher);
    initialiseConnectStatefulScpResetter(new StatefulSCPResetter(parent));
    app->powerSavings()->reconfigure();

    phases.end();
    return true;
}

void Initialise::releaseEverything(QObject* parent)
{
    FirstScreenHold::drop();
    WeightRecordingHistoryModel::m_instance.reset();
    delete parent;
    delete WeightTableModel::_instance;
    delete SessionTableModel::_instance;
    delete UserTableModel::_instance;
    delete RoleTableModel::_instance;
}

void Initialise::afterFirstScreen(QObject* parent)
{
    BluetoothTools::startServices();
    // One piece at a time, its processes below the program's priority: the
    // serial ports, the keypad and the weighing engine keep their turns.
    FirstScreenHold::releaseInTurns();
    // A damaged weights-and-measures record is said on the first screen.
    if (const WandMSetupModel* wandm = WandMSetupModel::instance())
        wandm->reportDamagedRecord();
    // The weighing screen's fonts, a turn each, before the checks below.
    FontWarmUp::start(parent);
    // A turn of its own, after what is already waiting (keys, serial
    // commands).
    QTimer::singleShot(0, parent, [] {
        if (!FirstScreenHold::exiting())
            WeightRecordingHistoryModel::readCurrentSession();
    });
    // The gains of sessions whose start changed shortly before a power cut
    // or the exit, left marked, are worked out on in slices.
    SessionGainsWorkOut::resume();
    // Logged once the held work and the checks below have all ended (the
    // start-up and idle benchmarks measure from it). Last, the weighing
    // screen's pages are built ahead, a page a turn, with the fields' widths
    // measured: the first visit after a start then only places them, as
    // later visits do, instead of building them all in the key's turn; then
    // the record key's first-time work (RecordKeyWarmUp).
    const QPointer<QObject> context(parent);
    const auto partsLeft = std::make_shared<int>(2);
    const auto partEnded = [partsLeft, context] {
        if (--*partsLeft != 0 || !context)
            return;
        WeighingScreenLayoutStrategy::buildPagesAheadInSlices(context, [context] {
            // And what the first record would do once.
            if (context)
                RecordKeyWarmUp::start(context, [] {
                    QLOG(Log::System | Log::Sys)
                        << "Initialise::afterFirstScreen - the work after the first screen has ended";
                });
        });
    };
    FirstScreenHold::whenReleased(parent, partEnded);
    const auto measureWidths = [context, partEnded] {
        if (!context)
            return;
        FieldLayoutTable::measureLaterWidthsInSlices(context);
        if (!FieldLayoutTable::widthsDeferred()) {
            partEnded();
            return;
        }
        FieldLayoutTable::measureDeferredWidths(context, FieldLayoutTable::kDefaultSliceValues, [partEnded] {
            QLOG(Log::System | Log::Sys) << "Initialise::afterFirstScreen - the fields' widest values are measured";
            partEnded();
        });
    };
    if (!Database::textDateCheckDeferred()) {
        measureWidths();
        return;
    }
    Database::checkDeferredTextDates(parent, [measureWidths] {
        QLOG(Log::System | Log::Sys) << "Initialise::afterFirstScreen - the records' dates are checked";
        measureWidths();
    });
}

void Initialise::checkXMLForExternallyCreatedFields(IFieldLayoutSetupModel* layoutSetupModel)
{
    QV_ASSERT(layoutSetupModel);
    IFieldAttributeTable* fat = Singleton<QuorvelApp>::instance().fieldAttributeTable();
    const QStringList fields = fat->getAllNewFields();
    if (fields.isEmpty())
        return;
    _processNewlyCreatedFields(layoutSetupModel, fields);
    Singleton<QuorvelApp>::instance().saveCurrentSettings();
    fat->clearAllIsNewFieldFlags();
}

void Initialise::_processNewlyCreatedFields(IFieldLayoutSetupModel* layoutSetupModel, const QStringList& fields)
{
    for (const QString& key : {FieldLayoutSetupModel::kAllAnimalHistory, FieldLayoutSetupModel::kAllSessionsList,
                               FieldLayoutSetupModel::kAnimalHistory})
        layoutSetupModel->clearFieldLayout(key);

    QuorvelApp& app = Singleton<QuorvelApp>::instance();
    IFieldAttributeTable* fat = app.fieldAttributeTable();
    IFieldManager* fieldManager = app.fieldManager();
    FieldList form = layoutSetupModel->fieldLayout(FieldLayoutSetupModel::kDataEntryFormFieldLayout, -1);
    FieldList table = layoutSetupModel->fieldLayout(FieldLayoutSetupModel::kDataTableFieldLayout, -1);

    // Wherever a new field stood before, it ends up once, hidden, after every
    // field that was there, in the order of the list.
    const auto removeNamed = [](FieldList& list, const QString& name) {
        for (int i = list.size() - 1; i >= 0; --i) {
            const FieldPtr field = list.at(i)->field();
            if ((field ? field->name() : list.at(i)->name()) == name)
                list.removeAt(i);
        }
    };
    for (const QString& name : fields) {
        removeNamed(form, name);
        removeNamed(table, name);
    }
    for (const QString& name : fields) {
        form.append(QSharedPointer<LayoutField>::create(name, false, fat, fieldManager));
        table.append(QSharedPointer<LayoutField>::create(name, false, fat, fieldManager));
    }
    layoutSetupModel->setFieldLayout(FieldLayoutSetupModel::kDataEntryFormFieldLayout, form, -1);
    layoutSetupModel->setFieldLayout(FieldLayoutSetupModel::kDataTableFieldLayout, table, -1);
}

QString Initialise::currentPhase()
{
    return s_currentPhase;
}

bool Initialise::letEventLoopTurn()
{
    // What the loop runs would join the open transaction and share its
    // rollback: start-up goes on without answering.
    if (SqliteHandle::isInTransaction(QSqlDatabase::database())) {
        QLOG(Log::Warning | Log::Sys) << "Initialise::letEventLoopTurn - a transaction is open, events wait";
        return false;
    }
    QCoreApplication::processEvents();
    return true;
}

void Initialise::addActiveObject(ActiveObject* object)
{
    m_activeObjects.append(object);
}

void Initialise::startActiveObjects()
{
    const QList<ActiveObject*> objects = m_activeObjects;
    QStringList names;
    for (const ActiveObject* object : objects)
        names.append(QString::fromLatin1(object->metaObject()->className()));
    QLOG(Log::System | Log::Sys).noquote()
        << QStringLiteral("Initialise::startActiveObjects - starting %1").arg(names.join(QStringLiteral(", ")));
    for (ActiveObject* object : objects) {
        if (object->startsAfterFirstScreen())
            FirstScreenHold::whenShown(object, [object] { object->start(); });
        else
            object->start();
    }
}
