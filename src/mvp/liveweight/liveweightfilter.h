#pragma once

#include "mvp/liveweight/iliveweightfilter.h"
#include "weighscale/weighscalefacade.h"

#include <QObject>
#include <QString>

class LiveWeightModel;

// The gate between the weighing engine's reports and the live weight model:
// passes them on, holds them while the session state machine has frozen the
// live weight, or replaces them with a weight the user typed in.
class LiveWeightFilter : public QObject, public ILiveWeightFilter
{
    Q_OBJECT

public:
    enum FilterState : int {
        PASS = 0,
        FROZEN = 1,
        MANUAL_OVERRIDE = 2,
    };

    // Connects itself between the facade and the model and binds itself in
    // the naming service as "LiveWeightFilter".
    LiveWeightFilter(QObject* parent, WeighScaleFacade* facade, LiveWeightModel* model);
    ~LiveWeightFilter() override;

    FilterState state() const { return m_state; }

    // Holding (true) takes a snapshot and passes nothing on; releasing passes
    // on one catch-up report when the weight or stability changed meanwhile.
    // A typed weight is not replaced by a hold.
    void freeze(bool freeze) override;
    // The engine's current weight, unstable or with the engine's own
    // stability; while held, the held weight, unstable or with its held
    // stability; while a weight is typed, the typed weight.
    void forceStabilitySignal(bool stable) override;

signals:
    void weightChanged(double weight, double resolution, bool stable, quint32 capacityFineQDivisions,
                       double baseResolution, bool autoRange, bool weightsAndMeasures);
    void liveWeightMessageChanged(WeighScaleFacade::LiveWeightMessage message);
    void refGrossAtoDCountsChanged(signed long counts);
    void overrideWeightEntered(QString text);

public slots:
    // A weight typed into the weight field: shown unstable, then stable; text
    // that is no number returns to the engine's weight and asks for a re-weigh.
    void eh_manualWeightOverride(QString text);
    void eh_FilterWeightChanged(double weight, double resolution, bool stable, quint32 capacityFineQDivisions,
                                double baseResolution, bool autoRange, bool weightsAndMeasures);
    void eh_FilterliveWeightMessageChanged(WeighScaleFacade::LiveWeightMessage message);
    void eh_FilterRefGrossAtoDCountsChanged(signed long counts);

private:
    void emitFacadeWeight(bool stable);
    // The weight in the resolution given, with the engine's capacity.
    void emitWeight(double weight, double resolution, bool stable);
    // The typed weight, in the resolution and capacity a typed weight has.
    void emitTypedWeight(bool stable);

    static constexpr double kOverrideResolution = 0.1;
    static constexpr quint32 kOverrideCapacityFineQDivisions = 80000;
    static constexpr int kOverrideDecimals = 2;

    WeighScaleFacade* m_facade;
    FilterState m_state = PASS;
    double m_heldWeight = 0;
    // The resolution the held weight was shown in (it changes with the
    // weight when the scale ranges).
    double m_heldResolution = 0;
    bool m_heldStable = false;
    double m_typedWeight = 0;
};
