/*
 * Runs a command in two stages: the trigger checks its condition, makes the actions and texts, and
 * opens the confirmation screen; the command proper is left to the OK key. Both overloads of
 * showConfirmationScreen end in the one that takes plain texts, which opens the screen first and
 * then fills it through the current presenter.
 */
#include "contextaction/confirmationscreencontextaction.h"

#include "contextaction/abstractconfirmationtextgenerator.h"
#include "contextaction/abstractuichangeablepresenter.h"
#include "contextaction/actionobject.h"
#include "contextaction/confirmationlayoutstrategy.h"
#include "contextaction/contextactionutils.h"
#include "contextaction/triggeractionthenpopscreencontextaction.h"

#include <QCoreApplication>

#include <memory>

ConfirmationScreenContextAction::ConfirmationScreenContextAction(const QString& text)
    : AbstractContextAction(FieldNameOptionCategory, Role::NoPermission)
    , m_action(new ActionObject(text, this))
{
    connect(m_action, &QAction::triggered, this, &ConfirmationScreenContextAction::eh_actionTriggered);
}

ActionObject* ConfirmationScreenContextAction::actionImpl() const
{
    // An unset condition counts as false, and testing it first avoids calling an empty
    // std::function, which would throw.
    return availabilityCondition && availabilityCondition() ? m_action : nullptr;
}

void ConfirmationScreenContextAction::showConfirmationScreen(const QString& title, const QString& mainMsg,
                                                             const QString& auxMsg, const QString& cancelText,
                                                             const QSharedPointer<AbstractContextAction>& cancel,
                                                             const QString& okText,
                                                             const QSharedPointer<AbstractContextAction>& ok)
{
    {
        // The screen has to open before the presenter is fetched: the presenter is made together
        // with the page, so an earlier fetch could find none or that of another screen.
        QSharedPointer<AbstractContextAction> open
            = changeScreenAction(QString(), new ConfirmationLayoutStrategy(nullptr, nullptr));
        if (ActionObject* object = open->action())
            object->activate(QAction::Trigger);
    }
    // A screen that built no confirmation page leaves nobody to tell.
    AbstractUiChangeablePresenter* presenter = AbstractUiChangeablePresenter::current();
    if (!presenter)
        return;
    presenter->changeTitle(title);
    presenter->changeMsg(mainMsg);
    presenter->changeAuxMsg(auxMsg);
    // Three placeholders come first, so cancel is the fourth key and OK the fifth.
    QList<QSharedPointer<AbstractContextAction>> keys{placeholderAction(), placeholderAction(), placeholderAction()};
    if (cancel)
        keys.append(QSharedPointer<AbstractContextAction>(new TriggerActionThenPopScreenContextAction(cancel, cancelText)));
    else
        keys.append(popScreenAction(cancelText));
    keys.append(QSharedPointer<AbstractContextAction>(new TriggerActionThenPopScreenContextAction(ok, okText)));
    presenter->changeSoftKeyActions(keys);
}

void ConfirmationScreenContextAction::eh_actionTriggered()
{
    // An unset condition refuses, like one that returns false: no factory runs and no screen
    // opens.
    if (!triggerCondition || !triggerCondition())
        return;
    const QSharedPointer<AbstractContextAction> ok = okActionFactory ? okActionFactory() : nullptr;
    const QSharedPointer<AbstractContextAction> cancel = cancelActionFactory ? cancelActionFactory() : nullptr;
    // The slot owns the generator and deletes it on return, so the factory must hand over a new
    // object and not one it keeps. The texts are strings by then and outlive it.
    std::unique_ptr<AbstractConfirmationTextGenerator> generator(textGeneratorFactory ? textGeneratorFactory()
                                                                                      : nullptr);
    if (!generator) {
        QSharedPointer<AbstractContextAction> open
            = changeScreenAction(QString(), new ConfirmationLayoutStrategy(nullptr, nullptr));
        if (ActionObject* object = open->action())
            object->activate(QAction::Trigger);
        return;
    }
    showConfirmationScreen(generator->topBarTitle(), generator->mainMsg(), generator->auxMsg(),
                           generator->cancelKeyMainText(), cancel, generator->okKeyMainText(), ok);
}

// The generator is only read during the call and stays the caller's. makeOk is called on both
// paths, so it must be set.
void ConfirmationScreenContextAction::showConfirmationScreen(
    const AbstractConfirmationTextGenerator* generator, const QString& commandText,
    const std::function<QSharedPointer<AbstractContextAction>(const QString& okText)>& makeOk)
{
    // For the command text "Erase" this gives the title, main message and OK key "Erase", an empty
    // second message and a cancel key that only goes back.
    if (!generator) {
        showConfirmationScreen(commandText, commandText, QString(), QCoreApplication::translate("Common", "Cancel"),
                               nullptr, commandText, makeOk(commandText));
        return;
    }
    // Read once, so that the key and the action made for it carry the same text.
    const QString okText = generator->okKeyMainText();
    showConfirmationScreen(generator->topBarTitle(), generator->mainMsg(), generator->auxMsg(),
                           generator->cancelKeyMainText(), nullptr, okText, makeOk(okText));
}
