#pragma once

#include "statemachine/chartnames.h"
#include "statemachine/statebase.h"

namespace SM {

// The offspring-pairing region: whether a dam is set; every animal record
// opened while one is gets paired with her.

// Routes on at once: to DamSet when a dam is held, otherwise to NoDam.
class DamIdle : public StateBase
{
public:
    static QString Name() { return ChartNames::kDamIdle; }
    explicit DamIdle(QState* parent);

protected:
    void onEntry(QEvent* event) override;
};

class NoDam : public StateBase
{
public:
    static QString Name() { return ChartNames::kNoDam; }
    explicit NoDam(QState* parent);

protected:
    void onEntry(QEvent* event) override;
};

class DamSet : public StateBase
{
public:
    static QString Name() { return ChartNames::kDamSet; }
    explicit DamSet(QState* parent);

protected:
    void onEntry(QEvent* event) override;
};

} // namespace SM
