/*
 * Declares the action that leaves the save-to-USB page; its creator supplies the text, and the
 * presenter does the leaving.
 */
#pragma once

#include "contextaction/abstractcontextaction.h"

// Leaves the save-to-USB page without saving ("SaveToUsbStickPresenter", cancel()).
class SaveToUsbStickCancelContextAction : public AbstractContextAction
{
    Q_OBJECT

public:
    explicit SaveToUsbStickCancelContextAction(const QString& text);

    ActionObject* actionImpl() const override { return m_action; }

private slots:
    void eh_triggered();

private:
    ActionObject* m_action;
};
