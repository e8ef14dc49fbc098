#pragma once

#include "contextaction/abstractcontextaction.h"

// The OK key of the reset-to-factory-defaults screen: unpairs the Bluetooth
// devices (once a Bluetooth manager exists), records the reset and has the
// power savings end the program with the factory-reset code.
class FactoryResetContextAction : public AbstractContextAction
{
    Q_OBJECT

public:
    FactoryResetContextAction();

    ActionObject* actionImpl() const override { return m_action; }

private slots:
    void eh_factoryDefault();

private:
    ActionObject* m_action;
};
