/*
 * Declares a key that hands a fixed new ID to the tag screen's presenter, under a label and extra
 * description chosen by the caller.
 */
#pragma once

#include "contextaction/abstractcontextaction.h"

class IChangeIdTagPresenter;

// The new-ID key inside the change-ID-tag screen.
class ChangeIdTagWizardContextAction : public AbstractContextAction
{
    Q_OBJECT

public:
    ChangeIdTagWizardContextAction(const QString& newId, IChangeIdTagPresenter* presenter, const QString& label,
                                   const QString& extraDescription);

    ActionObject* actionImpl() const override { return m_action; }

private slots:
    void eh_actionTriggered();

private:
    ActionObject* m_action;
    QString m_newId;
    // Not owned; when null, a press has no effect.
    IChangeIdTagPresenter* m_presenter;
};
