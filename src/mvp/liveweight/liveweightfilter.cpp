#include "mvp/liveweight/liveweightfilter.h"

#include "logging/debuglogger.h"
#include "mvp/liveweight/liveweightmodel.h"
#include "namingservice/inamingservice.h"
#include "statemachine/customevents.h"
#include "statemachine/isessionstatemachine.h"

#include <QDebug>
#include <QEvent>

LiveWeightFilter::LiveWeightFilter(QObject* parent, WeighScaleFacade* facade, LiveWeightModel* model)
    : QObject(parent)
    , m_facade(facade)
{
    QV_ASSERT(m_facade != nullptr);
    QV_ASSERT(model != nullptr);
    m_heldWeight = m_facade->weight();
    m_heldResolution = m_facade->resolution();
    m_heldStable = m_facade->isStable();

    bool ok = bool(
        connect(m_facade, &WeighScaleFacade::weightChanged, this, &LiveWeightFilter::eh_FilterWeightChanged));
    QV_ASSERT(ok);
    ok = bool(connect(this, &LiveWeightFilter::weightChanged, model, &LiveWeightModel::eh_WeightChanged));
    QV_ASSERT(ok);
    ok = bool(connect(this, &LiveWeightFilter::overrideWeightEntered, model,
                      &LiveWeightModel::eh_overrideWeightEntered));
    QV_ASSERT(ok);
    ok = bool(connect(m_facade, &WeighScaleFacade::liveWeightMessageChanged, this,
                      &LiveWeightFilter::eh_FilterliveWeightMessageChanged));
    QV_ASSERT(ok);
    ok = bool(connect(this, &LiveWeightFilter::liveWeightMessageChanged, model,
                      &LiveWeightModel::eh_liveWeightMessageChanged));
    QV_ASSERT(ok);
    ok = bool(connect(m_facade, &WeighScaleFacade::refGrossAtoDCountsChanged, this,
                      &LiveWeightFilter::eh_FilterRefGrossAtoDCountsChanged));
    QV_ASSERT(ok);
    ok = bool(connect(this, &LiveWeightFilter::refGrossAtoDCountsChanged, model,
                      &LiveWeightModel::eh_refGrossAtoDCountsChanged));
    QV_ASSERT(ok);

    if (INamingService::isActive())
        INamingService::instance()->bind(this);
}

LiveWeightFilter::~LiveWeightFilter()
{
    if (INamingService::isActive())
        INamingService::instance()->unbind(this);
}

void LiveWeightFilter::emitFacadeWeight(bool stable)
{
    emitWeight(m_facade->weight(), m_facade->resolution(), stable);
}

void LiveWeightFilter::emitWeight(double weight, double resolution, bool stable)
{
    emit weightChanged(weight, resolution, stable, m_facade->capacityFineQDivisions(), m_facade->baseResolution(),
                       m_facade->isAutoRange(), m_facade->isWeightsAndMeasures());
}

void LiveWeightFilter::emitTypedWeight(bool stable)
{
    emit weightChanged(m_typedWeight, kOverrideResolution, stable, kOverrideCapacityFineQDivisions,
                       kOverrideResolution, true, false);
}

void LiveWeightFilter::freeze(bool freeze)
{
    if (freeze) {
        // A typed weight stays until it is released or the platform empties.
        if (m_state == MANUAL_OVERRIDE || m_state == FROZEN)
            return;
        m_state = FROZEN;
        m_heldWeight = m_facade->weight();
        m_heldResolution = m_facade->resolution();
        m_heldStable = m_facade->isStable();
        qDebug() << "LiveWeightFilter::freeze frozen: weight=" << m_heldWeight << "isStable"
                 << (m_heldStable ? "true" : "false");
        return;
    }
    if (m_state == PASS)
        return;
    if (m_state == MANUAL_OVERRIDE)
        qDebug() << "LiveWeightFilter::freeze(): thawed MANUAL_OVERRIDE";
    m_state = PASS;
    const double weight = m_facade->weight();
    const bool stable = m_facade->isStable();
    qDebug() << "LiveWeightFilter::freeze thawed: weight=" << weight << "isStable" << (stable ? "true" : "false");
    // The model catches up with a weight that changed during the hold.
    if (weight == m_heldWeight && stable == m_heldStable)
        return;
    emitFacadeWeight(stable);
}

void LiveWeightFilter::forceStabilitySignal(bool stable)
{
    if (m_state == FROZEN) {
        // A weight held for a record stays on the screen as it was shown:
        // the spell shows it unstable, its end as it was held. The engine's
        // weight now would stand in for it, and the record would take it.
        emitWeight(m_heldWeight, m_heldResolution, stable && m_heldStable);
        return;
    }
    if (m_state == MANUAL_OVERRIDE) {
        // So does a typed weight: the engine's weight would stay on the
        // screen, frozen there, while the engine's reports are held back.
        emitTypedWeight(stable);
        return;
    }
    // The end of a forced unstable spell says stable only when the engine
    // does: a weight still moving stays unstable on the screen, and the
    // engine's own stable report later is the edge the record waits for
    // (passed on stable already, it would change nothing and post nothing).
    emitFacadeWeight(stable && m_facade->isStable());
}

void LiveWeightFilter::eh_FilterWeightChanged(double weight, double resolution, bool stable,
                                              quint32 capacityFineQDivisions, double baseResolution, bool autoRange,
                                              bool weightsAndMeasures)
{
    // An empty platform releases any hold, a typed weight included.
    if (weight <= 0)
        freeze(false);
    if (m_state != PASS)
        return;
    emit weightChanged(weight, resolution, stable, capacityFineQDivisions, baseResolution, autoRange,
                       weightsAndMeasures);
}

void LiveWeightFilter::eh_FilterliveWeightMessageChanged(WeighScaleFacade::LiveWeightMessage message)
{
    if (m_state == PASS)
        emit liveWeightMessageChanged(message);
}

void LiveWeightFilter::eh_FilterRefGrossAtoDCountsChanged(signed long counts)
{
    // The state machine writes counts that arrive while the weight is held
    // into the recorded weight record.
    emit refGrossAtoDCountsChanged(counts);
}

void LiveWeightFilter::eh_manualWeightOverride(QString text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok) {
        // An emptied field or no number: back to the engine's weight, and the
        // animal is weighed again. The state machine's re-weigh event goes
        // straight to the machine, as its signaller would post it.
        m_state = PASS;
        if (SM::ISessionStateMachine* machine = SM::ISessionStateMachine::instance())
            machine->enqueueEventNormalPri(new QEvent(QEvent::Type(SM::ReWeigh)));
        return;
    }
    m_state = MANUAL_OVERRIDE;
    m_typedWeight = value;
    emit liveWeightMessageChanged(WeighScaleFacade::WeightValid);
    emitTypedWeight(false);
    emitTypedWeight(true);
    emit overrideWeightEntered(QString::number(value, 'f', kOverrideDecimals));
}
