#pragma once

#include <QState>
#include <QString>

namespace SM {

// The machine's diagnostic state text for the logs; empty without a machine.
QString currentMachineStateText();

// A named state of the chart: found in the naming service by its name for as
// long as it exists. Entry and exit work of the chart's states overrides
// onEntry and onExit and calls the base first.
class StateBase : public QState
{
public:
    StateBase(const QString& name, QState::ChildMode childMode, QState* parent);
    ~StateBase() override;

    QString getName() const { return m_name; }

protected:
    // Logs the entry (DEBUG/STATE).
    void onEntry(QEvent* event) override;
    void onExit(QEvent* event) override;

private:
    QString m_name;
};

// A state whose initial child is an inner state named name + "_inner". A
// transition that leaves it for a target belongs on the inner state, so that
// it applies only while none of the state's other children is active.
class NestedState : public StateBase
{
public:
    NestedState(const QString& name, QState::ChildMode childMode, QState* parent);

    StateBase* getInner() { return &m_inner; }

private:
    StateBase m_inner;
};

} // namespace SM
