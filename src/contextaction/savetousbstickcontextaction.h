#pragma once

#include "contextaction/abstractcontextaction.h"

// Saves the ticked items to the USB stick and leaves ("SaveToUsbStickPresenter", saveAndExit()).
class SaveToUsbStickContextAction : public AbstractContextAction
{
    Q_OBJECT

public:
    explicit SaveToUsbStickContextAction(const QString& text);

    ActionObject* actionImpl() const override { return m_action; }

private slots:
    void eh_triggered();

private:
    ActionObject* m_action;
};
