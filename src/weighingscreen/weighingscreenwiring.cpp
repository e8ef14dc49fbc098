#include "weighingscreen/weighingscreenwiring.h"
#include "weighingscreen/dataentrypresenterfacade.h"
#include "weighingscreen/weighingscreensession.h"

#include "database/database.h"
#include "database/databasetableeventpublisher.h"
#include "drugs/treatmentmanager.h"
#include "logging/debuglogger.h"
#include "mvp/currentsession/currentsessionmodel.h"
#include "mvp/features/groupweighingmodel.h"
#include "quorvelapp.h"
#include "statemachine/statemachinesignaller.h"
#include "weighscale/weighscalefacade.h"

namespace {

WeighingScreenSession g_weighingScreenSession;

void weighingWiringCheck(bool ok, const char* what)
{
    if (!ok)
        QLOG(Log::System | Log::Gui) << "WeighingScreenWiring::initialise - cannot connect" << what;
}

} // namespace

void WeighingScreenWiring::initialise(QObject* parent, SM::StateMachineSignaller* signaller)
{
    DataEntryPresenterFacade::Initialise(parent);
    DataEntryPresenterFacade* facade = DataEntryPresenterFacade::instance();
    using Facade = DataEntryPresenterFacade;
    if (signaller) {
        using Signaller = SM::StateMachineSignaller;
        weighingWiringCheck(QObject::connect(signaller, &Signaller::featuresUpdated, facade, &Facade::eh_featuresUpdated),
                            "featuresUpdated");
        weighingWiringCheck(QObject::connect(signaller, &Signaller::preEOADueToIDEntryStarted, facade,
                                             &Facade::preEOADueToIDEntryStarted),
                            "preEOADueToIDEntryStarted");
        weighingWiringCheck(
            QObject::connect(signaller, &Signaller::animalIDStateChanged, facade, &Facade::animalIDStateChanged),
            "animalIDStateChanged");
        weighingWiringCheck(QObject::connect(signaller, &Signaller::endOfAnimal, facade, &Facade::endOfAnimal),
                            "endOfAnimal");
        weighingWiringCheck(QObject::connect(signaller, &Signaller::clearForm, facade, &Facade::clearForm), "clearForm");
        weighingWiringCheck(QObject::connect(signaller, &Signaller::reassignDamConfirmation, facade,
                                             &Facade::reassignDamConfirmationReceived),
                            "reassignDamConfirmation");
        weighingWiringCheck(QObject::connect(facade, &Facade::zero, signaller, &Signaller::eh_ZERO), "zero");
        weighingWiringCheck(
            QObject::connect(facade, &Facade::userEditStarted, signaller, &Signaller::eh_IDEntryStarted),
            "userEditStarted");
        weighingWiringCheck(QObject::connect(facade, &Facade::userData, signaller, &Signaller::eh_DataEntry),
                            "userData");
        weighingWiringCheck(QObject::connect(facade, &Facade::RR, signaller, &Signaller::eh_RR), "RR");
        weighingWiringCheck(QObject::connect(facade, &Facade::RH, signaller, &Signaller::eh_RH), "RH");
        weighingWiringCheck(QObject::connect(facade, &Facade::RD, signaller, &Signaller::eh_RD), "RD");
        weighingWiringCheck(QObject::connect(facade, &Facade::RIO, signaller, &Signaller::eh_RIO), "RIO");
        weighingWiringCheck(QObject::connect(facade, &Facade::RIOx, signaller, &Signaller::eh_RIOx), "RIOx");
    }
    if (Singleton<QuorvelApp>::exists()) {
        QuorvelApp& app = Singleton<QuorvelApp>::instance();
        if (TreatmentManager* treatments = app.treatmentManager()) {
            weighingWiringCheck(
                // The manager keeps its data-entry slot private.
                QObject::connect(facade, SIGNAL(userData(QString,QString)), treatments,
                                 SLOT(eh_dataEntry(QString,QString))),
                "treatments");
            weighingWiringCheck(QObject::connect(treatments, &TreatmentManager::featuresUpdated, facade,
                                                 &Facade::eh_featuresUpdated),
                                "doses");
            weighingWiringCheck(QObject::connect(treatments, &TreatmentManager::featureAvailabilityChanged, facade,
                                                 &Facade::eh_featureAvailabilityChanged),
                                "availability");
        }
        if (WeighScaleFacade* scale = app.weighScaleFacade())
            weighingWiringCheck(
                QObject::connect(facade, &Facade::disconnectLoadbar, scale, &WeighScaleFacade::eh_disconnectLoadbar),
                "disconnectLoadbar");
    }
    weighingWiringCheck(QObject::connect(facade, &Facade::userData, GroupWeighingModel::instance(),
                                         &GroupWeighingModel::eh_DataEntry),
                        "group count");
    if (Database::m_instance && Database::m_instance->m_sessionTablePublisher)
        weighingWiringCheck(QObject::connect(Database::m_instance->m_sessionTablePublisher,
                                             &DatabaseTableEventPublisher::rowUpdated, facade, &Facade::sessionRowUpdated),
                            "session rows");
    if (CurrentSessionModel::_instance)
        weighingWiringCheck(QObject::connect(CurrentSessionModel::_instance, &CurrentSessionModel::currentSessionIdChanged,
                                             facade, &Facade::currentSessionIdChanged),
                            "current session");
    SM::ISessionScreen::setInstance(&g_weighingScreenSession);
}

void WeighingScreenWiring::release()
{
    if (SM::ISessionScreen::registered() == &g_weighingScreenSession)
        SM::ISessionScreen::setInstance(nullptr);
}
