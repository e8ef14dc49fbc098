#pragma once

#include "layoutstrategy/abstractlayoutstrategy.h"

// The log-on screen of a unit with security on: the user picks his account
// and types its password; Login opens the home screen under that account.
// Shutdown switches the unit off without anybody logged on.
class UserLogOnLayoutStrategy : public AbstractLayoutStrategy
{
    Q_OBJECT

public:
    UserLogOnLayoutStrategy(IMainLayoutWindow* window, QObject* parent);

    void runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous) override;
    AbstractLayoutStrategy* cloneStrategy() override;
    bool isSKListWide() const override { return true; }

    void loginAttempt();

    // The first screen of a run: the first-time setup wizard until it has
    // been finished once; then home while security is off; the log-on
    // screen while it is on; and when no master account has a password set
    // on this unit (nobody could log on), the editor of the first master
    // account, impersonated, with the keys that leave a screen off until a
    // password is saved.
    static AbstractLayoutStrategy* createFirstScreen(IMainLayoutWindow* window, QObject* parent);
};
