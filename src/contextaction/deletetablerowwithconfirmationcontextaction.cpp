#include "contextaction/deletetablerowwithconfirmationcontextaction.h"

#include "contextaction/abstractconfirmationtextgenerator.h"
#include "contextaction/actionobject.h"
#include "contextaction/actuallydeletetablerowcontextaction.h"
#include "contextaction/confirmationscreencontextaction.h"

#include <QCoreApplication>

DeleteTableRowWithConfirmationContextAction::DeleteTableRowWithConfirmationContextAction(
    const QString& text, IViewWithTable* view, QSharedPointer<QAbstractItemModel> model)
    : DeleteTableRowContextAction(text, view, std::move(model))
{
}

DeleteTableRowWithConfirmationContextAction::DeleteTableRowWithConfirmationContextAction(
    const QString& text, QModelIndex& index, QSharedPointer<QAbstractItemModel> model)
    : DeleteTableRowContextAction(text, index, std::move(model))
{
}

void DeleteTableRowWithConfirmationContextAction::changeConfirmationTextGenerator(
    const QSharedPointer<AbstractConfirmationTextGenerator>& generator)
{
    m_generator = generator;
}

void DeleteTableRowWithConfirmationContextAction::eh_deleteTableRowActionTriggered()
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
    const QSharedPointer<AbstractContextAction> ok(new ActuallyDeleteTableRowContextAction(m_model, currentRow(), okText));
    ConfirmationScreenContextAction::showConfirmationScreen(title, mainMsg, auxMsg, cancelText, nullptr, okText, ok);
}
