#include "misc/initialise.h"

#include "timeprofiler/timeprofiler.h"

#include "abstractfeature/abstractfeaturemapper.h"
#include "abstractfeature/fieldvaluemodel.h"
#include "database/animaltablemodel.h"
#include "database/database.h"
#include "database/databasetableeventpublisher.h"
#include "database/ifieldattributetable.h"
#include "database/sqlitehandle.h"
#include "database/sessiontablemodel.h"
#include "abstractsessionstatmodel/abstractsessionstatmodellocator.h"
#include "database/weighttablemodel.h"
#include "database/weightrecordinghistorymodel.h"
#include "drugs/drugattributetablemodel.h"
#include "drugs/treatmenttablemodel.h"
#include "drugs/treatmentmanager.h"
#include "drugs/withholdingperiodmodel.h"
#include "features/weightfeatures.h"
#include "field/historicfeaturemodel.h"
#include "field/historicfield.h"
#include "field/ifieldmanager.h"
#include "fieldlayout/fieldlayoutsetupmodel.h"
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
#include "logging/debuglogger.h"
#include "misc/cast.h"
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
#include "namingsevice/inamingservice.h"
#include "platform/bluetoothtools.h"
#include "hardware/blemanager.h"
#include "hardware/bluetoothmanager.h"
#include "hardware/iwifimanager.h"
#include "platform/serialdevicefiles.h"
#include "powermanagement/powersavings.h"
#include "quorvelapp.h"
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
#include "style/fontfactory.h"
#include "style/kvsplashscreen.h"
#include "style/styleattributelibrary.h"
#include "weighingscreen/recordannunciatormodel.h"
#include "weighscale/weighscalefacade.h"
#include "weighingscreen/dataentrypresenterfacade.h"
#include "weighingscreen/weighingscreenwiring.h"
#include "webapi/adswebserver.h"
#include "windowwidgets/mainwindow.h"

#include <QCoreApplication>
#include <QSqlDatabase>

QList<ActiveObject*> Initialise::m_activeObjects;

namespace {

// A start-up connection that fails is a programming error.
void initialiseCheck(const QMetaObject::Connection& connection)
{
    const bool ok = bool(connection);
    QV_ASSERT(ok);
}

// The deletions that make the serial data-transfer commands start again.
void initialiseConnectStatefulScpResetter(StatefulSCPResetter* resetter)
{
    Database* database = Database::m_instance;
    QV_ASSERT(database);
    IFieldAttributeTable* fieldAttributes = Singleton<QuorvelApp>::instance().fieldAttributeTable();
    for (DatabaseTableEventPublisher* publisher :
         {database->m_sessionTablePublisher, database->m_animalTablePublisher,
          fieldAttributes ? fieldAttributes->publisher() : nullptr, database->m_fieldLayoutTablePublisher,
          database->m_treatmentTablePublisher, database->m_drugAttributeTablePublisher}) {
        if (!publisher) {
            QLOG(Log::Error | Log::Scp) << "Initialise::initialise - a table publisher is missing";
            continue;
        }
        initialiseCheck(QObject::connect(publisher, &DatabaseTableEventPublisher::rowDeleted, resetter,
                                         &StatefulSCPResetter::eh_resetStatefulSCPHandler));
    }
}

// Every Vuda4 parameter, by set index, to the engine's parameter sets.
void initialiseConnectVuda4(Vuda4WeighingSetupModel* vuda4, WeighScaleFacade* facade)
{
    using V = Vuda4WeighingSetupModel;
    using F = WeighScaleFacade;
    initialiseCheck(QObject::connect(vuda4, &V::cutoffWaveLengthUpdated, facade,
                                     &F::eh_cutoffWaveLengthUpdatedByIndexFromQuorvel));
    initialiseCheck(QObject::connect(vuda4, &V::uncertFactorUpdated, facade,
                                     &F::eh_uncertaintyFactorUpdatedByIndexFromQuorvel));
    initialiseCheck(QObject::connect(vuda4, &V::directlyMeasuredUncertLengthUpdated, facade,
                                     &F::eh_directlyMeasuredUncertaintyLengthUpdatedByIndexFromQuorvel));
    initialiseCheck(QObject::connect(vuda4, &V::directlyMeasuredUncertFactorUpdated, facade,
                                     &F::eh_directlyMeasuredUncertaintyFactorUpdatedByIndexFromQuorvel));
    initialiseCheck(QObject::connect(vuda4, &V::maxSkippedPeakCounterUpdated, facade,
                                     &F::eh_maxSkippedPeakCounterUpdatedByIndexFromQuorvel));
    initialiseCheck(QObject::connect(vuda4, &V::halfWaveFactorUpdated, facade,
                                     &F::eh_halfWaveFactorUpdatedByIndexFromQuorvel));
    initialiseCheck(QObject::connect(vuda4, &V::peakSkipThresholdUpdated, facade,
                                     &F::eh_peakSkipThresholdUpdatedByIndexFromQuorvel));
    initialiseCheck(QObject::connect(vuda4, &V::isSlidingFilterUpdated, facade,
                                     &F::eh_isSlidingFilterUpdatedByIndexFromQuorvel));
    initialiseCheck(QObject::connect(vuda4, &V::slidingWindowLengthUpdated, facade,
                                     &F::eh_slidingWindowLengthUpdatedByIndexFromQuorvel));
    initialiseCheck(QObject::connect(vuda4, &V::prefilterBetaUpdated, facade,
                                     &F::eh_prefilterBetaUpdatedByIndexFromQuorvel));
    initialiseCheck(QObject::connect(vuda4, &V::prefilterLengthUpdated, facade,
                                     &F::eh_prefilterLengthUpdatedByIndexFromQuorvel));
    initialiseCheck(QObject::connect(vuda4, &V::gapSizeMultiplierUpdated, facade,
                                     &F::eh_gapSizeMultiplierUpdatedByIndexFromQuorvel));
    initialiseCheck(QObject::connect(vuda4, &V::moveStartTimeBackwardsFlagUpdated, facade,
                                     &F::eh_moveStartTimeBackwardsFlagUpdatedByIndexFromQuorvel));
}

// The weighing setup and the recording setup drive the engine through the
// facade; the engine's cell and damping reports come back to the setup.
void initialiseConnectWeighing(QuorvelApp& app)
{
    WeighScaleFacade* facade = app.weighScaleFacade();
    WeighingSetupModel* setup = app.weighingSetupModel();
    // Weight units.
    initialiseCheck(QObject::connect(setup, &WeighingSetupModel::weightUnitsUpdated, facade,
                                     &WeighScaleFacade::eh_weightUnitsUpdatedFromQuorvel));
    // Load-cell and damping reports to the weighing setup.
    initialiseCheck(QObject::connect(facade, &WeighScaleFacade::loadcellResolutionChanged, setup,
                                     &WeighingSetupModel::eh_loadcellResolutionChanged));
    initialiseCheck(QObject::connect(facade, &WeighScaleFacade::connectedCellCodeChanged, setup,
                                     &WeighingSetupModel::eh_connectedCellCodeChanged));
    initialiseCheck(QObject::connect(facade, &WeighScaleFacade::dampingSetupChanged, setup,
                                     &WeighingSetupModel::eh_dampingSetupChanged));
    // The weighing setup's settings to the engine.
    initialiseCheck(QObject::connect(setup, &WeighingSetupModel::autoZeroTrackUpdated, facade,
                                     &WeighScaleFacade::eh_autoZeroTrackUpdatedFromQuorvel));
    initialiseCheck(QObject::connect(setup, &WeighingSetupModel::powerUpZeroUpdated, facade,
                                     &WeighScaleFacade::eh_powerUpZeroUpdatedFromQuorvel));
    initialiseCheck(QObject::connect(setup, &WeighingSetupModel::resolutionUpdated, facade,
                                     &WeighScaleFacade::eh_resolutionUpdatedFromQuorvel));
    initialiseCheck(QObject::connect(setup, &WeighingSetupModel::dampSystemUpdated, facade,
                                     &WeighScaleFacade::eh_dampSystemUpdatedFromQuorvel));
    initialiseCheck(QObject::connect(setup, &WeighingSetupModel::weighTimeUpdated, facade,
                                     &WeighScaleFacade::eh_weighTimeUpdatedFromQuorvel));
    initialiseCheck(QObject::connect(setup, &WeighingSetupModel::toleranceUpdated, facade,
                                     &WeighScaleFacade::eh_toleranceUpdatedFromQuorvel));
    initialiseCheck(QObject::connect(setup, &WeighingSetupModel::loadBarTypeUpdated, facade,
                                     &WeighScaleFacade::eh_loadBarTypeChangedFromQuorvel));
    initialiseCheck(QObject::connect(setup, &WeighingSetupModel::reverseWeighingUpdated, facade,
                                     &WeighScaleFacade::eh_reverseWeighingChangedFromQuorvel));
    initialiseCheck(QObject::connect(setup, &WeighingSetupModel::setTareUpdated, facade,
                                     &WeighScaleFacade::eh_setTareChangedFromQuorvel));
    initialiseCheck(QObject::connect(facade, &WeighScaleFacade::loadBarTypeSetupShowOrHideChanged, setup,
                                     &WeighingSetupModel::eh_loadBarTypeSetupShowHideChanged));
    initialiseCheck(QObject::connect(facade, &WeighScaleFacade::loadcellConnectedStatusChanged, setup,
                                     &WeighingSetupModel::eh_loadbarConnectStatusChanged));
    initialiseCheck(QObject::connect(app.recordingSetupModel(), &RecordingSetupModel::weightRecordingTypeUpdated,
                                     facade, &WeighScaleFacade::eh_weightRecordingTypeUpdated));
    // The engine's movement, near-zero and load-bar reports to the live weight.
    LiveWeightModel* liveWeight = LiveWeightModel::_instance;
    initialiseCheck(QObject::connect(facade, &WeighScaleFacade::animalMovementDetected, liveWeight,
                                     &LiveWeightModel::eh_animalMovementDetected));
    initialiseCheck(QObject::connect(facade, &WeighScaleFacade::liveWeightWentToNearZero, liveWeight,
                                     &LiveWeightModel::eh_returnToNearZero));
    initialiseCheck(QObject::connect(facade, &WeighScaleFacade::loadcellConnectedStatusChanged, liveWeight,
                                     &LiveWeightModel::eh_loadbarConnectStatusChanged));
    initialiseConnectVuda4(app.vuda4WeighingSetupModel(), facade);
}

// Trade mode, the span calibration and the load-cell setup with the facade;
// the two calibration models are made here, before the engine.
void initialiseConnectCalibration(QuorvelApp& app)
{
    WeighScaleFacade* facade = app.weighScaleFacade();
    WandMSetupModel* wandm = WandMSetupModel::instance();
    initialiseCheck(QObject::connect(wandm, &WandMSetupModel::modeChanged, facade,
                                     &WeighScaleFacade::eh_weightsAndMeasuresModeUpdatedFromQuorvel));
    initialiseCheck(QObject::connect(wandm, &WandMSetupModel::powerUpZeroChanged, facade,
                                     &WeighScaleFacade::eh_weightsAndMeasuresPowerUpZeroUpdatedFromQuorvel));
    initialiseCheck(QObject::connect(wandm, &WandMSetupModel::zeroTrackChanged, facade,
                                     &WeighScaleFacade::eh_weightsAndMeasuresZeroTrackUpdatedFromQuorvel));
    initialiseCheck(QObject::connect(wandm, &WandMSetupModel::highResolutionModeChanged, facade,
                                     &WeighScaleFacade::eh_weightsAndMeasuresHiResolutionModeUpdatedFromQuorvel));
    initialiseCheck(QObject::connect(facade, &WeighScaleFacade::weightsAndMeasuresWarningOccured, wandm,
                                     &WandMSetupModel::eh_warningMessage));

    SpanCalModel* spanCal = SpanCalModel::Initialise();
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

    LoadCellSetupModel* loadCell = LoadCellSetupModel::Initialise();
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

// The state machine's connections with the objects that exist so far: its
// records to the serial outputs, the group count to the group weighing
// feature, the current session, the near-zero stability of the weighing
// facade and the values scanned from serial readers.
void initialiseConnectRecordAnnunciator(SM::StateMachineSignaller* signaller)
{
    RecordAnnunciatorModel* annunciator = RecordAnnunciatorModel::instance();
    initialiseCheck(QObject::connect(signaller, &SM::StateMachineSignaller::weightRecordingStatus, annunciator,
                                     &RecordAnnunciatorModel::eh_weightRecordingStatusChangedFromStateMachine));
    initialiseCheck(QObject::connect(signaller, &SM::StateMachineSignaller::overwrittenRecord, annunciator,
                                     &RecordAnnunciatorModel::eh_overwrittenRecord));
    initialiseCheck(QObject::connect(signaller, &SM::StateMachineSignaller::endOfAnimal, annunciator,
                                     &RecordAnnunciatorModel::eh_EOA));
}

void initialiseConnectStateMachineOutputs(QuorvelApp& app, SM::StateMachineSignaller* signaller)
{
    SerialPortManager* ports = app.serialPortManager();
    initialiseCheck(QObject::connect(signaller, &SM::StateMachineSignaller::printAnimalLabel, ports,
                                     &SerialPortManager::eh_printAnimalLabel));
    initialiseCheck(QObject::connect(signaller, &SM::StateMachineSignaller::weightRecorded, ports,
                                     &SerialPortManager::eh_weightRecorded));
    initialiseCheck(QObject::connect(CurrentSessionModel::_instance, &CurrentSessionModel::currentSessionIdChanged,
                                     signaller, &SM::StateMachineSignaller::eh_sessionIdChanged));
    initialiseCheck(QObject::connect(CurrentSessionModel::_instance, &CurrentSessionModel::currentSessionIdChanged,
                                     signaller, &SM::StateMachineSignaller::eh_systemSettingChanged));
    initialiseCheck(QObject::connect(signaller, &SM::StateMachineSignaller::featuresUpdated,
                                     GroupWeighingModel::instance(), &GroupWeighingModel::eh_featuresUpdated));
    initialiseCheck(QObject::connect(app.weighScaleFacade(), &WeighScaleFacade::nearZeroStableChanged, signaller,
                                     &SM::StateMachineSignaller::eh_nearZeroStableChanged));
    initialiseCheck(QObject::connect(ports, &SerialPortManager::dataScanned, signaller,
                                     &SM::StateMachineSignaller::eh_ScannedDataEntry));
}

// The power savings blank, dim and wake the backlight and pause the light
// sensor; weighing activity restarts their time-outs. The USB watchers join
// once they exist.
void initialiseConnectDrafting(QuorvelApp& app, AbstractFeatureMapper* mapper, SM::StateMachineSignaller* signaller)
{
    DraftingModel* drafting = DraftingModel::instance();
    initialiseCheck(QObject::connect(LiveWeightModel::_instance, &LiveWeightModel::stableChanged, drafting,
                                     &DraftingModel::eh_weightStableChanged));
    initialiseCheck(QObject::connect(LiveWeightModel::_instance, &LiveWeightModel::weightChanged, drafting,
                                     &DraftingModel::eh_weightChanged));
    initialiseCheck(QObject::connect(app.draftingSetupModel(), &DraftingSetupModel::draftingCriteriaChanged, drafting,
                                     &DraftingModel::eh_draftingCriteriaChanged));
    const QMap<QString, AbstractFeature*> features = mapper->features();
    for (AbstractFeature* feature : features) {
        if (feature != drafting)
            QObject::connect(feature, &AbstractFeature::valueChanged, drafting,
                             &DraftingModel::eh_abstractFeatureValueChanged);
    }
    if (!signaller)
        return;
    initialiseCheck(QObject::connect(signaller, &SM::StateMachineSignaller::animalRecordOpened, drafting,
                                     &DraftingModel::eh_animalRecordOpened));
    initialiseCheck(QObject::connect(signaller, &SM::StateMachineSignaller::endOfAnimal, drafting,
                                     &DraftingModel::eh_endOfAnimal));
    initialiseCheck(QObject::connect(signaller, &SM::StateMachineSignaller::unknownAnimal, drafting,
                                     &DraftingModel::eh_unknownAnimal));
    initialiseCheck(QObject::connect(signaller, &SM::StateMachineSignaller::weightRecordOpened, drafting,
                                     &DraftingModel::eh_weightRecordOpened));
    initialiseCheck(QObject::connect(signaller, &SM::StateMachineSignaller::dataEnteredForAnimalTable, drafting,
                                     &DraftingModel::eh_dataEnteredForAnimalTable));
    initialiseCheck(QObject::connect(signaller, &SM::StateMachineSignaller::dataEnteredForWeightTable, drafting,
                                     &DraftingModel::eh_dataEnteredForWeightTable));
    initialiseCheck(QObject::connect(signaller, &SM::StateMachineSignaller::noIDTimerStarted, drafting,
                                     &DraftingModel::eh_noIDTimerStarted));
    initialiseCheck(QObject::connect(signaller, &SM::StateMachineSignaller::noID, drafting, &DraftingModel::eh_noID));
}

void initialiseConnectAutoDrafting(SM::StateMachineSignaller* signaller)
{
    using SM::StateMachineSignaller;
    AutoDrafting* drafter = AutoDrafting::m_instance;
    initialiseCheck(QObject::connect(drafter, &AutoDrafting::scpRR, signaller, &StateMachineSignaller::eh_RR));
    initialiseCheck(QObject::connect(drafter, &AutoDrafting::scpRH, signaller, &StateMachineSignaller::eh_RH));
    initialiseCheck(QObject::connect(drafter, &AutoDrafting::scpRH1, signaller, &StateMachineSignaller::eh_RH1));
    initialiseCheck(QObject::connect(drafter, &AutoDrafting::scpRD, signaller, &StateMachineSignaller::eh_RD));
    initialiseCheck(QObject::connect(drafter, &AutoDrafting::scpRI, signaller, &StateMachineSignaller::eh_RIO));
    initialiseCheck(QObject::connect(drafter, &AutoDrafting::scpRI0x, signaller, &StateMachineSignaller::eh_RIOx));
    initialiseCheck(QObject::connect(drafter, &AutoDrafting::draftingSetupCommandReceived, signaller,
                                     &StateMachineSignaller::eh_draftingSetupCommandReceived));
    initialiseCheck(QObject::connect(signaller, &StateMachineSignaller::RHResponse, drafter,
                                     &AutoDrafting::eh_RHscpResponseAvailable));
    initialiseCheck(QObject::connect(signaller, &StateMachineSignaller::RDResponse, drafter,
                                     &AutoDrafting::eh_RDscpResponseAvailable));
    initialiseCheck(QObject::connect(signaller, &StateMachineSignaller::RIOResponse, drafter,
                                     &AutoDrafting::eh_RIscpResponseAvaiable));
}

void initialiseConnectPowerSavings(QuorvelApp& app, SM::StateMachineSignaller* signaller)
{
    PowerSavings* powerSavings = app.powerSavings();
    DisplayBackLight* backLight = DisplayBackLight::m_instance;
    auto* lightSensor = asserting_cast<LightSensor*>(INamingService::instance()->resolve(QStringLiteral("LightSensor")));
    initialiseCheck(QObject::connect(powerSavings, &PowerSavings::screenblank, backLight,
                                     &DisplayBackLight::eh_forceBackLightOff));
    initialiseCheck(QObject::connect(powerSavings, &PowerSavings::screensave, lightSensor, &LightSensor::stop));
    auto* massStorage =
        asserting_cast<MassStorageGadget*>(INamingService::instance()->resolve(QStringLiteral("MassStorageGadget")));
    auto* stickWatcher =
        asserting_cast<UsbHostPortManager*>(INamingService::instance()->resolve(QStringLiteral("UsbHostPortManager")));
    initialiseCheck(QObject::connect(powerSavings, &PowerSavings::screensave, massStorage, &MassStorageGadget::pause));
    initialiseCheck(QObject::connect(powerSavings, &PowerSavings::screensave, stickWatcher, &UsbHostPortManager::pause));
    initialiseCheck(QObject::connect(powerSavings, &PowerSavings::dimBacklight, backLight,
                                     &DisplayBackLight::eh_forceBackLightOff));
    initialiseCheck(QObject::connect(powerSavings, &PowerSavings::awake, backLight,
                                     &DisplayBackLight::eh_forceBackLightOn));
    initialiseCheck(QObject::connect(powerSavings, &PowerSavings::awake, lightSensor, &LightSensor::start));
    initialiseCheck(QObject::connect(powerSavings, &PowerSavings::awake, massStorage, &MassStorageGadget::resume));
    initialiseCheck(QObject::connect(powerSavings, &PowerSavings::awake, stickWatcher, &UsbHostPortManager::resume));
    initialiseCheck(QObject::connect(app.generalSetupModel(), &GeneralSetupModel::autoPowerOffChanged, powerSavings,
                                     &PowerSavings::reconfigure));
    if (signaller) {
        initialiseCheck(QObject::connect(signaller, &SM::StateMachineSignaller::endOfAnimal, powerSavings,
                                         &PowerSavings::eh_resetTimeout));
        initialiseCheck(QObject::connect(signaller, &SM::StateMachineSignaller::animalIDStateChanged, powerSavings,
                                         &PowerSavings::eh_resetTimeout));
        initialiseCheck(QObject::connect(signaller, &SM::StateMachineSignaller::weightRecordOpened, powerSavings,
                                         &PowerSavings::eh_resetTimeout));
        initialiseCheck(QObject::connect(signaller, &SM::StateMachineSignaller::weightRecorded, powerSavings,
                                         &PowerSavings::eh_resetTimeout));
    }
    initialiseCheck(QObject::connect(LiveWeightModel::_instance, &LiveWeightModel::weightChanged, powerSavings,
                                     &PowerSavings::eh_resetTimeout));
    if (signaller) {
        initialiseCheck(QObject::connect(massStorage, &MassStorageGadget::connectionStatusChanged, signaller,
                                         &SM::StateMachineSignaller::eh_systemSettingChanged));
    }
}

// The USB link monitor and the three device-mode gadgets; the general setup
// starts the one of the active USB mode.
void initialiseCreateUsbGadgets(QuorvelApp& app, QObject* parent)
{
    auto* monitor = new UsbGadgetStatusMonitor(parent);
    auto* massStorage = new MassStorageGadget(parent);
    auto* ethernet = new EthernetGadget(parent);
    auto* serial = new SerialGadget(parent);
    Initialise::addActiveObject(monitor);
    Initialise::addActiveObject(massStorage);
    Initialise::addActiveObject(ethernet);
    Initialise::addActiveObject(serial);
    SerialPortManager* ports = app.serialPortManager();
    GeneralSetupModel* setup = app.generalSetupModel();
    initialiseCheck(QObject::connect(serial, &SerialGadget::disconnectACMPort, ports,
                                     &SerialPortManager::eh_disconnectACMPort));
    initialiseCheck(QObject::connect(serial, &SerialGadget::connectACMPort, ports,
                                     &SerialPortManager::eh_connectACMPort));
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
    // Each subsystem adds its creation and connection steps in its phase, in
    // this order:
    //   1. application object, key pad, style, database
    //   2. board devices and radios
    //   3. session, logging, terminal, table models, live weight
    //   4. calculated features
    //   5. session state machine and its listeners
    //   6. weighing engine, USB device gadgets, settings, history, translations
    //   7. splash screen and the database's start-up repair, whose refusal
    //      returns false
    //   8. after a successful repair (web API server unless favouriteUpdate)

    phases.begin(QStringLiteral("1 application object, key pad, style, database"));
    // Phase 1: the application object first of all.
    Singleton<QuorvelApp>::construct(parent);

    // Phase 1: the key pad, started at once so that keys work while the rest
    // is built; it is started again with the other active objects.
    KeyPad* keyPad = new KeyPad(parent);
    addActiveObject(keyPad);
    keyPad->start();

    // Phase 1: the fonts, then the sizes and colours, of the fitted panel,
    // before any widget exists.
    FontFactory::Initialise(parent);
    StyleAttributeLibrary::Initialise(parent);
    // Phase 1: the owner of the live session statistics, before the database
    // whose record events its models follow.
    Singleton<AbstractSessionStatModelLocator>::construct(parent);

    // Phase 1: the factory settings documents delivered with the program are
    // put where the factory settings look for them, before anything loads one.
    if (!factorysettings::installFactoryFiles())
        QLOG(Log::Error | Log::Favs) << "Initialise::everything - factory settings files not all installed";

    // Phase 1: the database object; installing or upgrading the schema comes
    // before anything else reads the file. The fields the upgrades created get
    // their factory settings after the start-up repair (phase 8). A file
    // without a usable schema stops start-up here (Database::startupFailure).
    bool databaseUsable = false;
    const QStringList createdFields = Database::Initialise(parent, &databaseUsable);
    if (!databaseUsable)
        return false;

    // Phase 1: the keyboard-type USB reader, before the serial port manager
    // that adopts it as one more input port.
    addActiveObject(new HidInput(parent));

    // Phase 1: the EID relay, before any port can find an EID.
    ElectronicIDPortModel::Initialise(parent);

    // Phase 1: the per-session record layouts are rebuilt from the fields.
    Database::setDefaultToAnyEmptySessionShowHideSetting();

    // Phase 1: the application style sheet and the font families.
    loadStyleSheetAndFonts();

    phases.begin(QStringLiteral("2 board devices and radios"));
    // Phase 2: the battery's fuel gauge, then its charger, whose external
    // power counts as activity for the power savings.
    addActiveObject(new BatteryMonitor(parent));
    {
        Battery* battery = new Battery(parent);
        initialiseCheck(QObject::connect(battery, &Battery::externalPowerChanged,
                                         Singleton<QuorvelApp>::instance().powerSavings(),
                                         &PowerSavings::eh_resetTimeout));
        addActiveObject(battery);
    }

    // Phase 2, board devices: the stable-weight lamp, the beeper (a child of
    // the key pad, whose buzzer it plays), the backlight and the buzzer's
    // volume; then the light sensor, whose smoothed light the backlight
    // follows, and the temperature sensor, both started with the other
    // active objects.
    StableLed::Initialise(parent);
    Beep::Initialise(keyPad);
    DisplayBackLight::Initialise(parent);
    VolumeController::Initialise(parent);
    {
        auto* lightSensor = new LightSensor(parent);
        addActiveObject(lightSensor);
        initialiseCheck(QObject::connect(lightSensor, &LightSensor::lightLevelChanged, DisplayBackLight::m_instance,
                                         &DisplayBackLight::eh_lightLevelChanged));
        addActiveObject(new TemperatureSensor(parent));
        // The charger's current guard follows the board's thermistor; the
        // battery log shows the backlight and the light the sensor measured.
        Battery::setBoardTemperatureSource(&Thermistor::internalTemperature);
        BatteryMonitor::setLogSources([] { return DisplayBackLight::m_instance->getActualBackLightLevel(); },
                                      [lightSensor] { return double(lightSensor->rawLux()); });
    }

    // Phase 2, radios: the Wi-Fi manager runs the board's Wi-Fi script once
    // and stays off until a screen asks for a mode.
    Singleton<QuorvelApp>::instance().wifiManager();

    // Phase 2: the serial device files and the Bluetooth serial side (bridged
    // lines and stand-in tools on the simulated board) exist before any port
    // opens them. The port manager makes the wired and Bluetooth ports with
    // their scanner chains; its Bluetooth ports join the active objects. The
    // USB serial gadget port opens when the gadget reports a PC.
    SerialDeviceFiles::prepare(parent);
    BluetoothTools::prepare(parent);
    Singleton<QuorvelApp>::instance().serialPortManager();
    // Once the ports are open the rest of start-up runs in short steps, and
    // between two of them the event loop answers what came in.
    letEventLoopTurn();

    // Phase 2, Bluetooth: the Bluetooth manager (made with the serial port
    // manager) starts the board's Bluetooth script; Wi-Fi going off gives it
    // back its remembered state (group B3). The BLE peripheral follows its
    // status from here until exit.
    {
        QuorvelApp& app = Singleton<QuorvelApp>::instance();
        initialiseCheck(QObject::connect(app.wifiManager(), &IWiFiManager::wifiTurnedOff, app.bluetoothManager(),
                                         &BluetoothManager::eh_wifiTurnedOff));
        app.bleManager();
    }
    letEventLoopTurn();

    phases.begin(QStringLiteral("3 session, logging, terminal, table models, live weight"));
    // Phase 3: the current session, which the field layouts follow.
    CurrentSessionModel::Initialise(parent);

    // Phase 3, table models: the field manager (and with it the field
    // catalogue and its ID-column index keeper) comes first; every table
    // model is given it.
    Singleton<QuorvelApp>::instance().fieldManager();
    // The drug catalogue, over the field manager's per-drug fields; it is
    // the first settings client from here on.
    Singleton<QuorvelApp>::instance().drugManager();

    // Phase 3, record tables: roles and users first, then animals, sessions,
    // weight records and the drug catalogue. The capacity limits come from
    // the capability model; the weight table stamps new records with the
    // security manager's current user.
    {
        QuorvelApp& app = Singleton<QuorvelApp>::instance();
        RoleTableModel::Initialise(parent, app.fieldManager(), Database::m_instance->m_roleTablePublisher);
        UserTableModel::Initialise(parent, app.fieldManager(), Database::m_instance->m_userTablePublisher);
        AnimalTableModel::Initialise(parent, app.fieldManager(), app.fieldAttributeTable(),
                                     Database::m_instance->m_animalTablePublisher, app.featureModel());
        SessionTableModel::Initialise(app.fieldManager(), app.featureModel(), parent);
        WeightTableModel::Initialise(parent, app.fieldManager(), app.fieldAttributeTable(),
                                     Database::m_instance->m_weightTablePublisher, app.securityManager(),
                                     app.featureModel());
        Singleton<DrugAttributeTableModel>::construct(parent);
        Singleton<TreatmentTableModel>::construct(parent);
    }
    letEventLoopTurn();

    // Phase 3: the serial terminal records every port's traffic from here
    // on, whether or not its page is shown.
    {
        auto* terminal = new TerminalModel(parent);
        SerialPortManager* ports = Singleton<QuorvelApp>::instance().serialPortManager();
        initialiseCheck(QObject::connect(ports, &SerialPortManager::rawDataRx, terminal,
                                         &TerminalModel::eh_SerialPortRxString));
        initialiseCheck(QObject::connect(ports, &SerialPortManager::rawDataTx, terminal,
                                         &TerminalModel::eh_SerialPortTxString));
    }

    // Phase 3: the ADC log, in the weighing engine's sample path from here
    // on; it writes the IDs that arrive while it logs.
    LoggingModel::Initialise(parent);
    initialiseCheck(QObject::connect(ElectronicIDPortModel::instance(), &ElectronicIDPortModel::eidReceived,
                                     LoggingModel::instance(), &LoggingModel::eh_EidReceived));

    // Phase 3: the live weight model, then the filter that connects itself
    // between the weighing facade and the model.
    LiveWeightModel::Initialise(parent);
    new LiveWeightFilter(parent, Singleton<QuorvelApp>::instance().weighScaleFacade(), LiveWeightModel::_instance);

    // Phase 3: the weight units: the regional settings' (made by the first
    // user of the fonts at the latest) for the weighing setup, the weighing
    // setup's for the live weight.
    {
        QuorvelApp& app = Singleton<QuorvelApp>::instance();
        initialiseCheck(QObject::connect(app.weighingSetupModel(), &WeighingSetupModel::weightUnitsUpdated,
                                         LiveWeightModel::_instance, &LiveWeightModel::eh_liveWeightUnitsChanged));
        initialiseCheck(QObject::connect(app.regionalSettingsModel(), &RegionalSettingsModel::weightUnitsUpdated,
                                         app.weighingSetupModel(), &WeighingSetupModel::eh_liveWeightUnitsChanged));
    }

    // Phase 3: the general settings; their back-light mode is for the
    // back-light driver.
    Singleton<QuorvelApp>::instance().generalSetupModel();

    // Phase 3: the automatic drafter's serial commands join the one command
    // table, so every port carries them.
    AutoDrafting::Initialise(parent);

    // Phase 3: the weights-and-measures setup, from its EEPROM record.
    WandMSetupModel::Initialise(parent);

    // Phase 3: the general setup's backlight mode drives the backlight.
    initialiseCheck(QObject::connect(Singleton<QuorvelApp>::instance().generalSetupModel(),
                                     &GeneralSetupModel::backLightChangedForHardware, DisplayBackLight::m_instance,
                                     &DisplayBackLight::eh_backLightModeChanged));
    letEventLoopTurn();

    phases.begin(QStringLiteral("4 calculated features"));
    // Phase 4, calculated features: the mapper exists before any feature
    // registers with it.
    AbstractFeatureMapper* mapper = AbstractFeatureMapper::instance(parent);
    mapper->registerAbstractFeature(DaysOnForageModel::instance(parent));
    mapper->registerAbstractFeature(WeighingTimeCost::instance(parent));
    mapper->registerAbstractFeature(MultipleVuda4Outputs::instance(parent));
    mapper->registerAbstractFeature(DraftingModel::instance(parent));
    mapper->registerAbstractFeature(GroupWeighingModel::instance(parent));
    letEventLoopTurn();

    phases.begin(QStringLiteral("5 session state machine"));
    // Phase 5: the session state machine object, and its signaller; the main
    // window's start() runs the main chart.
    SM::SessionStateMachine::setChartBuilder([](QStateMachine* stateMachine) -> QState* {
        return new SM::MainState(stateMachine);
    });
    SM::ISessionStateMachine::Initialise(parent);
    SM::ISessionStateMachine* machine
        = asserting_cast<SM::ISessionStateMachine*>(INamingService::instance()->resolve(SM::ISessionStateMachine::Name()));
    SM::StateMachineSignaller* signaller = machine ? machine->getSignaller() : nullptr;
    if (!signaller)
        QLOG(Log::Warning | Log::State) << "Initialise::everything - no session state machine yet";

    // Phase 5: one feature per historic field with a base field.
    const QList<FieldPtr> fields = Singleton<QuorvelApp>::instance().fieldManager()->getFields();
    for (const FieldPtr& field : fields) {
        const auto* historic = dynamic_cast<const HistoricField*>(field.data());
        if (!historic || !historic->baseField())
            continue;
        HistoricFeatureModel* feature = HistoricFeatureModel::createInstance(field, parent);
        mapper->registerAbstractFeature(feature);
        if (signaller) {
            bool ok = QObject::connect(signaller, &SM::StateMachineSignaller::animalRecordOpened, feature,
                                       &HistoricFeatureModel::eh_animalRecordOpened);
            QV_ASSERT(ok);
            ok = QObject::connect(signaller, &SM::StateMachineSignaller::endOfAnimal, feature,
                                  &HistoricFeatureModel::eh_endOfAnimal);
            QV_ASSERT(ok);
        }
    }

    // Phase 5: the state machine to the calculated features.
    if (signaller) {
        DaysOnForageModel* daysOnForage = DaysOnForageModel::instance();
        bool ok = QObject::connect(signaller, &SM::StateMachineSignaller::animalRecordOpened, daysOnForage,
                                   &DaysOnForageModel::eh_animalRecordOpened);
        QV_ASSERT(ok);
        ok = QObject::connect(signaller, &SM::StateMachineSignaller::dataEnteredForAnimalTable, daysOnForage,
                              &DaysOnForageModel::eh_animalRecordUpdated);
        QV_ASSERT(ok);
        ok = QObject::connect(signaller, &SM::StateMachineSignaller::endOfAnimal, daysOnForage,
                              &DaysOnForageModel::reset);
        QV_ASSERT(ok);
    }

    // Phase 5: the calculated weight features (gains, age ...).
    WeightFeatures::initialise(parent, mapper, signaller);

    // Phase 5: the drafting model recomputes when the weight settles or
    // moves, the drafting setup changes, any other calculated feature gets a
    // new value, or the machine opens, fills or closes an animal's records.
    initialiseConnectDrafting(Singleton<QuorvelApp>::instance(), mapper, signaller);

    // Phase 5: the automatic drafter's requests to the state machine, and its
    // answers back to the drafter.
    if (signaller)
        initialiseConnectAutoDrafting(signaller);

    // Phase 5: treatments. Doses follow the live weight's stability; the
    // state machine buffers what the manager sends, so that a computed dose
    // is saved with the weight record, and the animal's leaving ends its
    // pending treatments and overridden doses.
    {
        TreatmentManager* treatments = Singleton<QuorvelApp>::instance().treatmentManager();
        if (signaller)
            initialiseCheck(QObject::connect(treatments, &TreatmentManager::featuresUpdated, signaller,
                                             &SM::StateMachineSignaller::eh_treatmentDosageUpdated));
        initialiseCheck(QObject::connect(LiveWeightModel::_instance, SIGNAL(stableChanged(double,bool)), treatments,
                                         SLOT(eh_calculateDosage(double,bool))));
        if (signaller)
            initialiseCheck(
                QObject::connect(signaller, SIGNAL(endOfAnimal(qint64)), treatments, SLOT(eh_EOA())));
    }

    // Phase 5: the withholding-period warning follows the animal whose record
    // the machine opens and ends.
    WithHoldingPeriodModel::m_instance = new WithHoldingPeriodModel(parent);
    if (signaller) {
        initialiseCheck(QObject::connect(signaller, &SM::StateMachineSignaller::animalRecordOpened,
                                         WithHoldingPeriodModel::m_instance,
                                         &WithHoldingPeriodModel::eh_animalRecordOpened));
        initialiseCheck(QObject::connect(signaller, &SM::StateMachineSignaller::endOfAnimal,
                                         WithHoldingPeriodModel::m_instance, &WithHoldingPeriodModel::eh_endOfAnimal));
    }

    // Phase 5: the current value of any column for the drafting rules, the
    // live weight's from the live weight model.
    FieldValueModel::Initialise(parent, LiveWeightModel::_instance);

    // Phase 5: the current session keeps the weighing resolution.
    initialiseCheck(QObject::connect(Singleton<QuorvelApp>::instance().weighingSetupModel(),
                                     &WeighingSetupModel::resolutionChanged, CurrentSessionModel::_instance,
                                     &CurrentSessionModel::eh_sessionResolutionChanged));

    // Phase 5: the record annunciator follows the state machine's recording
    // status; it beeps for each recording.
    RecordAnnunciatorModel::Initialise(parent);
    if (signaller)
        initialiseConnectRecordAnnunciator(signaller);

    // Phase 5: the data-entry forms' facade, before the main window, wired
    // once to the state machine and the models that feed the forms.
    WeighingScreenWiring::initialise(parent, signaller);
    letEventLoopTurn();

    // Phase 5: IDs typed into the forms go into the ADC log; a played-back
    // VID reaches the state machine as if typed (the EID joins when the
    // machine starts).
    initialiseCheck(QObject::connect(DataEntryPresenterFacade::instance(), &DataEntryPresenterFacade::userData,
                                     LoggingModel::instance(), &LoggingModel::eh_IdReceived));
    if (signaller) {
        initialiseCheck(QObject::connect(LoggingModel::instance(), &LoggingModel::unlogVid, signaller,
                                         &SM::StateMachineSignaller::eh_DataEntry));
        initialiseCheck(QObject::connect(LoggingModel::instance(), &LoggingModel::unlogVidEntryStarted, signaller,
                                         &SM::StateMachineSignaller::eh_IDEntryStarted));
    }

    // Phase 5: the state machine's records to the serial outputs.
    if (signaller)
        initialiseConnectStateMachineOutputs(Singleton<QuorvelApp>::instance(), signaller);

    // Phase 5: a group's average follows the group count; the state machine
    // asks for the session's resolution again after a weight is updated.
    initialiseCheck(QObject::connect(GroupWeighingModel::instance(), &GroupWeighingModel::groupCountChanged,
                                     LiveWeightModel::_instance, &LiveWeightModel::eh_groupCountChanged));
    if (signaller)
        initialiseCheck(QObject::connect(signaller, &SM::StateMachineSignaller::sessionResolutionRequestToUpdate,
                                         CurrentSessionModel::_instance,
                                         &CurrentSessionModel::eh_sessionResolutionChanged));

    // Phase 5: the recording setup; its weight type is for the weighing
    // facade.
    Singleton<QuorvelApp>::instance().recordingSetupModel();

    // Phase 3 to 5, weighing: the setup and the facade are connected before
    // the settings document is restored, so that restoring it pushes the
    // stored values to the engine.
    initialiseConnectWeighing(Singleton<QuorvelApp>::instance());
    initialiseConnectCalibration(Singleton<QuorvelApp>::instance());
    letEventLoopTurn();

    phases.begin(QStringLiteral("6 weighing engine, USB gadgets, settings, history, translations"));
    // Phase 6, weighing engine: initialised (and its ADC reader thread
    // started) before the settings document is restored, so that the stored
    // weighing settings reach an engine that exists.
    WeighScaleFacade* weighScaleFacade = Singleton<QuorvelApp>::instance().weighScaleFacade();
    weighScaleFacade->initWeighScaleEngine();
    letEventLoopTurn();

    // Phase 6: the USB link monitor and gadgets, before the settings document
    // whose USB mode chooses the gadget that runs.
    initialiseCreateUsbGadgets(Singleton<QuorvelApp>::instance(), parent);

    // Phase 6: the back-light time-out reaches the power savings before the
    // settings document is restored, so that the restored time-out applies.
    initialiseCheck(QObject::connect(Singleton<QuorvelApp>::instance().generalSetupModel(),
                                     &GeneralSetupModel::backLightTimeoutChanged,
                                     Singleton<QuorvelApp>::instance().powerSavings(),
                                     &PowerSavings::eh_backLightTimeoutChanged));

    // Phase 6, settings document: the clients take their stored settings; a
    // missing or unreadable document is replaced by one written from what
    // the clients now hold.
    if (!Singleton<QuorvelApp>::instance().restoreCurrentSettings()) {
        QLOG(Log::System | Log::Favs) << "Factory defaults failed to load settings_current.kvfav file";
        if (Singleton<QuorvelApp>::instance().saveCurrentSettings()) {
            QLOG(Log::System | Log::Favs) << "Factory defaults saved to new settings_current.kvfav file";
        }
    }
    letEventLoopTurn();

    // Phase 6: the current session's stored drafting copy follows the live
    // drafting setup, starting with the restored one.
    if (CurrentSessionModel::_instance && CurrentSessionModel::_instance->currentSessionId() != -1)
        Session::newCurrent(CurrentSessionModel::_instance->currentSessionId(), parent);

    // Phase 6: the shared weight-recording history follows the current
    // session.
    {
        QuorvelApp& app = Singleton<QuorvelApp>::instance();
        WeightRecordingHistoryModel::Initialise(app.fieldManager(), app.regionalSettingsModel(),
                                                app.securityManager());
        const bool ok = QObject::connect(CurrentSessionModel::_instance,
                                         &CurrentSessionModel::currentSessionIdChanged,
                                         WeightRecordingHistoryModel::m_instance.data(),
                                         &WeightRecordingHistoryModel::eh_currentSessionIdChanged);
        QV_ASSERT(ok);
    }
    letEventLoopTurn();

    // Phase 6: the translation of the restored language, before the first
    // translated text is shown.
    installLanguageTranslations();
    letEventLoopTurn();

    phases.begin(QStringLiteral("7 splash screen and start-up repair"));
    // Phase 7: the start-up repair, its progress on the splash screen. The
    // splash screen has no parent and stays until the main window covers it.
    {
        auto* splash = new kvSplashScreen();
        splash->setVisible(true);
        QLOG(Log::System | Log::Sys) << "Initialise::everything - first window shown (splash screen)";
        if (!Database::cleanDirtySessions(splash))
            return false;
    }

    phases.begin(QStringLiteral("8 after the repair"));
    // Phase 8: the data fields that the schema upgrades added get their
    // factory definitions.
    if (!createdFields.isEmpty()) {
        factorysettings::applyFactoryDataFieldSettingsWithSpecifiedFields(createdFields);
        Singleton<QuorvelApp>::instance().saveCurrentSettings();
    }

    // Phase 8: the engine clock runs once the settings are in place.
    weighScaleFacade->startWeighScaleEngine();

    // Phase 8: fields flagged as new join the record layouts, hidden.
    checkXMLForExternallyCreatedFields(Singleton<QuorvelApp>::instance().fieldManager()->layouts());

    // Phase 8: the weighing settings are pushed to the running engine once more.
    initialisePushWeighingSettings(Singleton<QuorvelApp>::instance());

    // Phase 8: the backlight takes the restored backlight mode.
    DisplayBackLight::m_instance->eh_backLightModeChanged();

    // Phase 8: the memory-stick watcher; a stick plugged in opens the
    // save-to-USB screen.
    auto* stickWatcher = new UsbHostPortManager(parent);
    stickWatcher->setSaveScreenOpener([] {
        auto* window = qobject_cast<MainWindow*>(INamingService::instance()->resolve(QStringLiteral("MainWindow")));
        if (window)
            window->pushNewLayoutStrategy(new SaveToUsbStickScreenLayoutStrategy(window, nullptr));
    });

    // Phase 8: the web API server, except in favourite-update mode; a port
    // that cannot be had leaves the program running without it.
    if (!favouriteUpdate)
        new ADSWebServer(parent);

    // Phase 8: the power savings follow the automatic power-off setting and
    // the end of each animal, then start timing.
    initialiseConnectPowerSavings(Singleton<QuorvelApp>::instance(), signaller);

    // Phase 8: the serial data-transfer commands start again from a clean
    // state whenever a row of a table they read is deleted.
    initialiseConnectStatefulScpResetter(new StatefulSCPResetter(parent));

    Singleton<QuorvelApp>::instance().powerSavings()->reconfigure();

    // Phase 8: the one store of page mementos, before the main window shows
    // its first screen; a log-off forgets what the user left on the screens.
    {
        auto* caretaker = new BasePageMementoCaretaker(parent);
        const bool ok = QObject::connect(Singleton<QuorvelApp>::instance().securityManager(),
                                         &ISecurityManager::loggedOff, caretaker,
                                         &BasePageMementoCaretaker::clearAllMementoes);
        QV_ASSERT(ok);
    }

    phases.end();
    return true;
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
    for (ActiveObject* object : objects)
        object->start();
}
