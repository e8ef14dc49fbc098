/*
 * Builds the calculated weight features and wires them to what changes their results: the state
 * machine, the live weight, the field settings and the animal table. Each helper first fetches or
 * makes the feature, then registers it with the mapper, then connects the signals whose sources
 * exist. Nothing is kept here; the features are shared objects that live on under the given
 * parent. Sources that are absent when a helper runs are skipped and not connected later, so they
 * have to be made beforehand.
 */
#include "features/weightfeatures.h"

#include "abstractfeature/abstractfeaturemapper.h"
#include "database/database.h"
#include "database/databasetableeventpublisher.h"
#include "features/animalagemodel.h"
#include "features/carcassweightmodel.h"
#include "features/gainfeatures.h"
#include "features/predictionfeatures.h"
#include "features/targetweightfeatures.h"
#include "features/weightgainmodel.h"
#include "fieldsetup/fieldsettingsmodel.h"
#include "mvp/liveweight/liveweightmodel.h"
#include "startup/quorvelapp.h"
#include "weighscale/weighscalefacade.h"
#include "logging/debuglogger.h"
#include "mvp/features/daysonforagemodel.h"
#include "statemachine/statemachinesignaller.h"

namespace WeightFeatures {

namespace {

// A failed connect gives a connection that converts to false. The connect call is made as this
// function's argument, so it runs whatever the assertion does with the result.
void check(const QMetaObject::Connection& connection)
{
    QV_ASSERT(connection);
}

void initialiseAge(QObject* parent, AbstractFeatureMapper* mapper, SM::StateMachineSignaller* signaller)
{
    AnimalAgeModel* age = AnimalAgeModel::instance(parent);
    mapper->registerAbstractFeature(age);
    if (!signaller)
        return;
    check(QObject::connect(signaller, &SM::StateMachineSignaller::animalRecordOpened, age,
                           &AnimalAgeModel::eh_animalRecordOpened));
    check(QObject::connect(signaller, &SM::StateMachineSignaller::dataEnteredForAnimalTable, age,
                           &AnimalAgeModel::eh_animalRecordUpdated));
    // The end of a record and an unknown animal both clear the age, so the last animal's age does
    // not stay on show.
    check(QObject::connect(signaller, &SM::StateMachineSignaller::endOfAnimal, age, &AnimalAgeModel::reset));
    check(QObject::connect(signaller, &SM::StateMachineSignaller::unknownAnimal, age, &AnimalAgeModel::reset));
    // Days on forage are registered and follow the animal since earlier;
    // an unknown animal clears them as well.
    check(QObject::connect(signaller, &SM::StateMachineSignaller::unknownAnimal, DaysOnForageModel::instance(),
                           &DaysOnForageModel::reset));
}

void initialiseCarcass(QObject* parent, AbstractFeatureMapper* mapper, SM::StateMachineSignaller* signaller)
{
    CarcassWeightModel* carcass = CarcassWeightModel::instance(parent);
    mapper->registerAbstractFeature(carcass);
    QuorvelApp& app = Singleton<QuorvelApp>::instance();
    // Connected outside the live weight test below, because the percentage can be edited with no
    // weighing engine present.
    check(QObject::connect(app.fieldSettingsModel(), &IFieldSettingsModel::carcassWeightPercentChanged, carcass,
                           &CarcassWeightModel::eh_carcassWeightPercentageChanged));
    // The live weight and the weighing engine exist together, in the program.
    if (LiveWeightModel::_instance) {
        // Follows changes of stability, not each weight reading.
        check(QObject::connect(LiveWeightModel::_instance, &LiveWeightModel::stableChanged, carcass,
                               &CarcassWeightModel::eh_calculateCarcassWeight));
        check(QObject::connect(app.weighScaleFacade(), &WeighScaleFacade::loadcellConnectedStatusChanged, carcass,
                               &CarcassWeightModel::eh_loadbarConnectStatusChanged));
    }
    // What follows concerns the animal only; the settings and live weight connections above work
    // without a state machine.
    if (!signaller)
        return;
    check(QObject::connect(signaller, &SM::StateMachineSignaller::animalRecordOpened, carcass,
                           &CarcassWeightModel::eh_animalRecordOpened));
    check(QObject::connect(signaller, &SM::StateMachineSignaller::unknownAnimal, carcass,
                           &CarcassWeightModel::eh_unknownAnimal));
}

// Takes the base class, since the slots used here are all its own; one function thus serves the
// three target features.
void initialiseTarget(TargetFeature* feature, AbstractFeatureMapper* mapper, SM::StateMachineSignaller* signaller)
{
    mapper->registerAbstractFeature(feature);
    FieldSettingsModel* settings = Singleton<QuorvelApp>::instance().fieldSettingsModel();
    check(QObject::connect(settings, &IFieldSettingsModel::targetWeightBreedWeightsChanged, feature,
                           &TargetFeature::eh_recalculate));
    check(QObject::connect(settings, &IFieldSettingsModel::targetWeightPercentagesChanged, feature,
                           &TargetFeature::eh_recalculate));
    if (LiveWeightModel::_instance) {
        // Both signals are needed: the current weight counts only while stable, so the result
        // changes when stability does, and a new reading can change the difference and the
        // percentage as well.
        check(QObject::connect(LiveWeightModel::_instance, &LiveWeightModel::stableChanged, feature,
                               &TargetFeature::eh_recalculate));
        check(QObject::connect(LiveWeightModel::_instance, &LiveWeightModel::weightChanged, feature,
                               &TargetFeature::eh_recalculate));
    }
    // An edit of the open animal's row (breed, date of birth) counts at once.
    if (Database::m_instance && Database::m_instance->m_animalTablePublisher)
        check(QObject::connect(Database::m_instance->m_animalTablePublisher, &DatabaseTableEventPublisher::rowUpdated,
                               feature, &TargetFeature::eh_animalRecordUpdated));
    // Recalculations from the sources above can still come without a state machine; with no animal
    // opened they give the invalid value.
    if (!signaller)
        return;
    check(QObject::connect(signaller, &SM::StateMachineSignaller::animalRecordOpened, feature,
                           &TargetFeature::eh_animalRecordOpened));
    // reset() also forgets the animal's id, so later settings or weight changes do not bring the
    // last animal's target back.
    check(QObject::connect(signaller, &SM::StateMachineSignaller::endOfAnimal, feature, &TargetFeature::reset));
    check(QObject::connect(signaller, &SM::StateMachineSignaller::unknownAnimal, feature, &TargetFeature::reset));
}

// The prediction features get no animal signals here: they are told of a change of stability and
// of a new overall daily gain.
void initialisePrediction(PredictionFeature* feature, AbstractFeatureMapper* mapper)
{
    mapper->registerAbstractFeature(feature);
    if (LiveWeightModel::_instance)
        check(QObject::connect(LiveWeightModel::_instance, &LiveWeightModel::stableChanged, feature,
                               &PredictionFeature::eh_weightChanged));
    // instance() makes the gain model when there is none, so unlike the live weight it needs no
    // null test.
    check(QObject::connect(WeightGainModel::instance(), &WeightGainModel::overallDailyWeightGainChanged, feature,
                           &PredictionFeature::eh_overallDailyWeightGainChanged));
}

} // namespace

// Call it once for a set of features: the connections are not made unique, so a second call would
// make each slot run twice for one signal.
void initialise(QObject* parent, AbstractFeatureMapper* mapper, SM::StateMachineSignaller* signaller)
{
    // Comes before the prediction features, which fetch the gain model without a parent; a parent
    // counts only in the call that makes the object. Slots of one signal run in the order they
    // were connected, so the order of these calls also decides which feature hears of it first.
    GainFeatures::initialise(parent, mapper, signaller);
    initialiseAge(parent, mapper, signaller);
    initialiseCarcass(parent, mapper, signaller);
    initialiseTarget(TargetWeightFeature::instance(parent), mapper, signaller);
    initialiseTarget(TargetWeightDifferenceFeature::instance(parent), mapper, signaller);
    initialiseTarget(TargetWeightPercentageFeature::instance(parent), mapper, signaller);
    initialisePrediction(DaysToTargetWeightModel::instance(parent), mapper);
    initialisePrediction(WeightOnDateModel::instance(parent), mapper);
}

} // namespace WeightFeatures
