#pragma once

#include "contextaction/abstractcontextaction.h"

#include <QPointer>
#include <QSharedPointer>

class AbstractPageSwitchablePresenter;

// "Finish" of the create-new-field wizard: creates the field, always leaves
// the wizard's screen (with an error pop-up giving the presenter's property
// "finishError" when no field was made) and puts the show/hide setup screen's cursor on the
// new field. The wizard presenter names the field it made through its
// property "createdFieldName"; the setup screen's presenter is bound as
// "DataFieldShowHideSetupPresenter" with the invokable changeFocusToRow(QString).
class FinishCreateNewFieldContextAction : public AbstractContextAction
{
    Q_OBJECT

public:
    explicit FinishCreateNewFieldContextAction(AbstractPageSwitchablePresenter* presenter);

    ActionObject* actionImpl() const override { return m_action; }

private slots:
    void eh_actionTriggered();

private:
    QPointer<AbstractPageSwitchablePresenter> m_presenter;
    ActionObject* m_action;
    QSharedPointer<AbstractContextAction> m_popAction;
};
