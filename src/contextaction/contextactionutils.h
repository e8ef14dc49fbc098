#pragma once

#include <QIcon>
#include <QList>
#include <QSharedPointer>
#include <QString>

class AbstractContextAction;
class AbstractLayoutStrategy;
class AbstractPageSwitchablePresenter;
class MainWindow;

// Builders of the commands that soft-key lists, screens and menus make over
// and over. Each returns a new command owned by the shared pointer alone (no
// QObject parent); a null pointer means no command.

// The main window bound in the naming service, or null while there is none.
MainWindow* contextActionMainWindow();

QSharedPointer<AbstractContextAction> placeholderAction();
QSharedPointer<AbstractContextAction> nullAction(const QString& text);
QSharedPointer<AbstractContextAction> popScreenAction(const QString& text);
QSharedPointer<AbstractContextAction> popScreenAction(const QString& text, const QString& extraDescription);
// "Options": opens the context menu with the common entries; momentary.
QSharedPointer<AbstractContextAction> showMenuAction();
QSharedPointer<AbstractContextAction> prevPageAction(AbstractPageSwitchablePresenter* presenter);
QSharedPointer<AbstractContextAction> nextPageAction(AbstractPageSwitchablePresenter* presenter);
QSharedPointer<AbstractContextAction> finishPageAction(AbstractPageSwitchablePresenter* presenter);
QSharedPointer<AbstractContextAction> cancelPageAction(AbstractPageSwitchablePresenter* presenter);

QSharedPointer<AbstractContextAction> reWeighAction();
QSharedPointer<AbstractContextAction> factoryResetAction();
QSharedPointer<AbstractContextAction> finishCreateNewFieldAction(AbstractPageSwitchablePresenter* presenter);
// "Recalculate Draft" for the session current now.
QSharedPointer<AbstractContextAction> recalcDraftingAction();
// "Take Screenshot".
QSharedPointer<AbstractContextAction> screenshotAction();

// Screen changers (category 8, permission 0); the command owns the strategy
// and pushes a clone of it at each press. Without a main window the command
// does nothing when pressed.
QSharedPointer<AbstractContextAction> changeScreenAction(const QString& text, AbstractLayoutStrategy* strategy);
QSharedPointer<AbstractContextAction> changeScreenAction(const QString& text, const QString& extraDescription,
                                                         AbstractLayoutStrategy* strategy);
QSharedPointer<AbstractContextAction> changeScreenAction(const QString& text, const QString& extraDescription,
                                                         const QIcon& icon, AbstractLayoutStrategy* strategy);

// "<a>text</a> " for each action, in list order; withdrawn actions are left
// out.
QString actionListAsHypertextString(const QList<QSharedPointer<AbstractContextAction>>& actions);

// The new-session command of the create-new-session screen, highlight 2.
QSharedPointer<AbstractContextAction> createSessionAction(const QString& text);

// Menu items that open one screen.
QSharedPointer<AbstractContextAction> changeScreenToDraftingSettingsAction();
QSharedPointer<AbstractContextAction> changeScreenToChangeIdTagAction();
QSharedPointer<AbstractContextAction> changeScreenToFixTagAction();
QSharedPointer<AbstractContextAction> changeScreenToAllAnimalsAction();
QSharedPointer<AbstractContextAction> changeScreenToNewSessionAction();
QSharedPointer<AbstractContextAction> createItemWeightAndMeasures();
QSharedPointer<AbstractContextAction> createMenuItemFactoryCalibration();
QSharedPointer<AbstractContextAction> createMenuItemResetToFactoryDefault();

// Favourite and USB-stick soft keys.
QSharedPointer<AbstractContextAction> saveFavouriteAction(const QString& text);
QSharedPointer<AbstractContextAction> useFavouriteAction(const QString& text);
QSharedPointer<AbstractContextAction> deleteFavouriteAction(const QString& text);
QSharedPointer<AbstractContextAction> saveToUsbStickContextAction(const QString& text);
QSharedPointer<AbstractContextAction> saveToUsbStickCancelContextAction(const QString& text);
