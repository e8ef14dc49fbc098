#pragma once

#include "contextaction/abstractcontextaction.h"

#include <QSharedPointer>

#include <functional>

class AbstractConfirmationTextGenerator;

// A destructive command that asks first: its key opens the confirmation
// screen with the generator's texts, a cancel key and an OK key that runs
// the real command. The creator assigns the callables before handing the
// command out.
class ConfirmationScreenContextAction : public AbstractContextAction
{
    Q_OBJECT

public:
    explicit ConfirmationScreenContextAction(const QString& text);

    ActionObject* actionImpl() const override;

    std::function<bool()> triggerCondition;
    std::function<bool()> availabilityCondition;
    std::function<QSharedPointer<AbstractContextAction>()> cancelActionFactory;
    std::function<QSharedPointer<AbstractContextAction>()> okActionFactory;
    std::function<AbstractConfirmationTextGenerator*()> textGeneratorFactory;

    // Opens the confirmation screen with the five texts, the cancel action
    // (null: the cancel key only goes back) and the OK action. Shared by the
    // commands that ask first.
    static void showConfirmationScreen(const QString& title, const QString& mainMsg, const QString& auxMsg,
                                       const QString& cancelText, const QSharedPointer<AbstractContextAction>& cancel,
                                       const QString& okText, const QSharedPointer<AbstractContextAction>& ok);

    // The same with the generator's texts; without a generator the command's
    // own text is the title, the message and the OK key. makeOk gets the OK
    // key's text.
    static void showConfirmationScreen(
        const AbstractConfirmationTextGenerator* generator, const QString& commandText,
        const std::function<QSharedPointer<AbstractContextAction>(const QString& okText)>& makeOk);

private slots:
    void eh_actionTriggered();

private:
    ActionObject* m_action;
};
