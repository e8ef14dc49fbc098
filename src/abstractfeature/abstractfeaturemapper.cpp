/*
 * Keeps calculated features findable by column name and destroys them with the registry. Two
 * containers share the work: a list in registration order that decides ownership and precedence,
 * and a name map that lookups read. Registration fills both, while a change of fields rebuilds
 * only the map from the list.
 */
#include "abstractfeature/abstractfeaturemapper.h"

#include "abstractfeature/abstractfeature.h"
#include "field/historicfeaturemodel.h"
#include "logging/debuglogger.h"
#include "statemachine/isessionstatemachine.h"
#include "statemachine/statemachinesignaller.h"

AbstractFeatureMapper* AbstractFeatureMapper::_instance = nullptr;

AbstractFeatureMapper* AbstractFeatureMapper::instance(QObject* parent)
{
    if (!_instance)
        _instance = new AbstractFeatureMapper(parent);
    return _instance;
}

AbstractFeatureMapper::AbstractFeatureMapper(QObject* parent)
    : QObject(parent)
{
}

AbstractFeatureMapper::~AbstractFeatureMapper()
{
    // The constructor is public, so a mapper other than the shared one may be destroyed; that must
    // leave the shared pointer alone.
    if (_instance == this)
        _instance = nullptr;
    // Works on a copy with both containers already emptied, so anything a dying feature triggers
    // finds no half-deleted entries. A feature destroyed earlier reads as null here, and deleting
    // null does nothing.
    const QList<QPointer<AbstractFeature>> features = m_registered;
    m_registered.clear();
    m_features.clear();
    for (const QPointer<AbstractFeature>& feature : features)
        delete feature.data();
}

void AbstractFeatureMapper::registerAbstractFeature(AbstractFeature* feature)
{
    if (!feature || m_registered.contains(feature))
        return;
    const QString name = feature->getFeatureName();
    // A feature turned away here is not in the list either, so eh_fieldsChanged does not pick it
    // up later, even if the name becomes free.
    if (m_features.contains(name))
        return;
    m_features.insert(name, feature);
    m_registered.append(feature);
}

AbstractFeature* AbstractFeatureMapper::mapDbColumnNameToFeature(const QString& name) const
{
    // An unknown name and a feature destroyed since registration both give null.
    return m_features.value(name).data();
}

QString AbstractFeatureMapper::nameOf(const AbstractFeature* feature) const
{
    // The map is keyed by name, so this is a linear search. The null test stops a null argument
    // from matching the entry of a destroyed feature.
    for (auto it = m_features.cbegin(); it != m_features.cend(); ++it) {
        if (feature && it.value() == feature)
            return it.key();
    }
    return QString();
}

void AbstractFeatureMapper::eh_fieldsChanged()
{
    // Example: A gives "x" and B gives "y"; after a change both give "x". A, registered first,
    // keeps it and B drops out of the map, but B stays in the list and returns once its name is
    // unique again.
    QMap<QString, QPointer<AbstractFeature>> features;
    for (const QPointer<AbstractFeature>& feature : qAsConst(m_registered)) {
        if (!feature)
            continue;
        const QString name = feature->getFeatureName();
        if (!features.contains(name))
            features.insert(name, feature);
    }
    if (features.keys() != m_features.keys())
        QLOG(Log::Debug | Log::Data) << "AbstractFeatureMapper::eh_fieldsChanged - features now under"
                                     << features.keys();
    m_features = features;
}

QMap<QString, AbstractFeature*> AbstractFeatureMapper::features() const
{
    QMap<QString, AbstractFeature*> copy;
    for (auto it = m_features.cbegin(); it != m_features.cend(); ++it) {
        if (it.value())
            copy.insert(it.key(), it.value().data());
    }
    return copy;
}

bool AbstractFeatureMapper::connectHistoricFieldEvents(HistoricFeatureModel* feature)
{
    SM::ISessionStateMachine* machine = SM::ISessionStateMachine::instance();
    SM::StateMachineSignaller* signaller = machine ? machine->getSignaller() : nullptr;
    if (!feature || !signaller) {
        QLOG(Log::Warning | Log::State) << "AbstractFeatureMapper::connectHistoricFieldEvents - no state machine,"
                                        << "the feature follows no animal";
        return false;
    }
    // Qt adds a further connection on each call, so connecting the same feature twice would run
    // its slots twice per signal.
    bool ok = QObject::connect(signaller, &SM::StateMachineSignaller::animalRecordOpened, feature,
                               &HistoricFeatureModel::eh_animalRecordOpened);
    QV_ASSERT(ok);
    // A feature made now must drop its value at the end of the animal just
    // as those made at start-up do.
    ok = QObject::connect(signaller, &SM::StateMachineSignaller::endOfAnimal, feature,
                          &HistoricFeatureModel::eh_endOfAnimal);
    QV_ASSERT(ok);
    return true;
}
