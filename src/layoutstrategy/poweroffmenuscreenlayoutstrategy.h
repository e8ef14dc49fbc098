#pragma once

#include "layoutstrategy/abstractlayoutstrategy.h"

class ISecurityManager;

// The menu of a long press of the power key: a complete power-down after a
// confirmation, standby at once, and, while user log-on is in use, logging
// the current user off. No pages; Cancel goes back.
class PowerOffMenuScreenLayoutStrategy : public AbstractLayoutStrategy
{
    Q_OBJECT

public:
    PowerOffMenuScreenLayoutStrategy(ISecurityManager* securityManager, IMainLayoutWindow* window, QObject* parent);

    void runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous) override;
    AbstractLayoutStrategy* cloneStrategy() override;
    bool isSKListWide() const override { return true; }

    // "Shutdown": asks first, then powers the unit down completely (exit
    // code 1). The log-on screen offers the same key.
    static QSharedPointer<AbstractContextAction> createShutdownAction();

private:
    QSharedPointer<AbstractContextAction> _createStandbyAction() const;
    QSharedPointer<AbstractContextAction> _createLogOffAction() const;

    ISecurityManager* m_securityManager;
};
