#include "contextaction/finishcreatenewfieldcontextaction.h"

#include "contextaction/abstractpageswitchablepresenter.h"
#include "contextaction/actionobject.h"
#include "contextaction/contextactionutils.h"
#include "contextaction/namedpresenterinvoke.h"
#include "windowwidgets/errorpopup.h"

#include <QCoreApplication>

FinishCreateNewFieldContextAction::FinishCreateNewFieldContextAction(AbstractPageSwitchablePresenter* presenter)
    : AbstractContextAction(OtherOptionCategory, Role::ChangeSetup)
    , m_presenter(presenter)
    , m_action(new ActionObject(QCoreApplication::translate("Settings_Weigh_NewField", "Finish", "Softkey"), this))
    , m_popAction(popScreenAction(QString()))
{
    connect(m_action, &QAction::triggered, this, &FinishCreateNewFieldContextAction::eh_actionTriggered);
}

void FinishCreateNewFieldContextAction::eh_actionTriggered()
{
    QString name;
    QString error;
    if (m_presenter) {
        if (m_presenter->finish())
            name = m_presenter->property("createdFieldName").toString();
        else
            error = m_presenter->property("finishError").toString();
    }
    // The wizard is left whether or not the field could be made; when it
    // could not, the user is told why.
    if (ActionObject* pop = m_popAction->action())
        pop->activate(QAction::Trigger);
    if (!error.isEmpty())
        ErrorPopup::showIfPossible(error);
    if (name.isEmpty())
        return;
    if (QObject* setup = contextActionNamedObject(QStringLiteral("DataFieldShowHideSetupPresenter")))
        QMetaObject::invokeMethod(setup, "changeFocusToRow", Qt::DirectConnection, Q_ARG(QString, name));
}
