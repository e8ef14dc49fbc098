#include "contextaction/deletetableallrowswithconfirmationcontextaction.h"

#include "contextaction/abstractconfirmationtextgenerator.h"
#include "contextaction/actionobject.h"
#include "contextaction/actuallydeletetableallrowscontextaction.h"
#include "contextaction/confirmationscreencontextaction.h"

#include <QCoreApplication>

void DeleteTableAllRowsWithConfirmationContextAction::changeConfirmationTextGenerator(
    const QSharedPointer<AbstractConfirmationTextGenerator>& generator)
{
    m_generator = generator;
}

void DeleteTableAllRowsWithConfirmationContextAction::eh_deleteTableAllRowsActionTriggered()
{
    QString title;
    QString mainMsg;
    QString auxMsg;
    QString cancelText = QCoreApplication::translate("Common", "Cancel");
    QString okText;
    if (m_generator) {
        title = m_generator->topBarTitle();
        mainMsg = m_generator->mainMsg();
        auxMsg = m_generator->auxMsg();
        cancelText = m_generator->cancelKeyMainText();
        okText = m_generator->okKeyMainText();
    } else if (ActionObject* own = action()) {
        okText = title = mainMsg = own->text();
    }
    const QSharedPointer<AbstractContextAction> ok(new ActuallyDeleteTableAllRowsContextAction(m_model, okText));
    ConfirmationScreenContextAction::showConfirmationScreen(title, mainMsg, auxMsg, cancelText, nullptr, okText, ok);
}
