#pragma once

#include <QSharedPointer>

class AbstractContextAction;

// Commands the animal screens share.
namespace AnimalScreenActions {
// "Sessions...": opens the session summary, under the menu's shortcuts.
QSharedPointer<AbstractContextAction> sessionsShortcut();
} // namespace AnimalScreenActions
