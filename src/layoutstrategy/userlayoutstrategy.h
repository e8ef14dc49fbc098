#pragma once

#include "layoutstrategy/abstractlayoutstrategy.h"
#include "security/user.h"

// The user editor: a new account (an invalid user) or an existing one. The
// page sets the keys.
class UserLayoutStrategy : public AbstractLayoutStrategy
{
    Q_OBJECT

public:
    UserLayoutStrategy(IMainLayoutWindow* window, const User& user, QObject* parent);

    void runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous) override;
    AbstractLayoutStrategy* cloneStrategy() override;

    User user() const { return m_user; }
    // The first master account's editor shown in place of a log-on that
    // nobody could pass: no Cancel, the leaving keys off, home once saved.
    bool masterPasswordStep() const { return m_masterPasswordStep; }
    void setMasterPasswordStep(bool step) { m_masterPasswordStep = step; }

private:
    User m_user;
    bool m_masterPasswordStep = false;
};
