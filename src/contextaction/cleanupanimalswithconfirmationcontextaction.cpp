/*
 * Puts a confirmation screen in front of the animal deletion. A trigger counts the affected
 * animals, builds the texts from that count, opens the screen and then fills in its presenter's
 * texts and soft keys. The deletion sits in a separate command that the OK key runs, after which a
 * popup reports the rows it took.
 */
#include "contextaction/cleanupanimalswithconfirmationcontextaction.h"

#include "contextaction/abstractuichangeablepresenter.h"
#include "contextaction/actionobject.h"
#include "contextaction/cleanupanimalscontextaction.h"
#include "contextaction/confirmationlayoutstrategy.h"
#include "contextaction/contextactionutils.h"
#include "contextaction/triggeractionthenpopscreencontextaction.h"
#include "logging/debuglogger.h"
#include "style/styleattributelibrary.h"
#include "windowwidgets/errorpopup.h"
#include "windowwidgets/infopopup.h"

#include <QCoreApplication>
#include <QIcon>

CleanUpAnimalsConfirmationTextGenerator::CleanUpAnimalsConfirmationTextGenerator(qint64 count, QObject* parent)
    : AbstractConfirmationTextGenerator(parent)
    , m_count(count)
{
}

QString CleanUpAnimalsConfirmationTextGenerator::topBarTitle() const
{
    return QCoreApplication::translate("Clean_All_Animals_Confirmation", "Clean up all animals", "Label");
}

// With a count of 12 the text reads "Are you sure you want to delete 12 animals?". The count is
// the one taken before the screen opened; the deletion evaluates its condition again.
QString CleanUpAnimalsConfirmationTextGenerator::mainMsg() const
{
    // The space before "animals?" ends the first text.
    return QCoreApplication::translate("Clean_All_Animals_Confirmation", "Are you sure you want to delete %1 ",
                                       "Label")
               .arg(m_count) +
           QCoreApplication::translate("Clean_All_Animals_Confirmation", "animals?", "Label");
}

QString CleanUpAnimalsConfirmationTextGenerator::auxMsg() const
{
    return QCoreApplication::translate("Clean_All_Animals_Confirmation",
                                       "Tip: To ensure your information is not lost you should backup your animals "
                                       "to a USB stick or PC before deleting.",
                                       "Label");
}

QString CleanUpAnimalsConfirmationTextGenerator::cancelKeyMainText() const
{
    return QCoreApplication::translate("Common", "Cancel");
}

QString CleanUpAnimalsConfirmationTextGenerator::okKeyMainText() const
{
    return QCoreApplication::translate("Clean_All_Animals_Confirmation", "Yes I want to clean up animal data.",
                                       "Softkey");
}

CleanUpAnimalsWithConfirmationContextAction::CleanUpAnimalsWithConfirmationContextAction()
    : AbstractContextAction(OtherOptionCategory, Role::DeleteData)
    , m_action(new ActionObject(QCoreApplication::translate("Menu", "Clean Up Animals", "Popup"), this))
    , m_deletion(QSharedPointer<CleanUpAnimalsContextAction>::create())
{
    connect(m_action, &QAction::triggered, this,
            &CleanUpAnimalsWithConfirmationContextAction::eh_cleanUpAnimalsActionTriggered);
}

CleanUpAnimalsWithConfirmationContextAction::~CleanUpAnimalsWithConfirmationContextAction() = default;

void CleanUpAnimalsWithConfirmationContextAction::changeConfirmationTextGenerator(
    const QSharedPointer<AbstractConfirmationTextGenerator>& generator)
{
    m_generator = generator;
}

void CleanUpAnimalsWithConfirmationContextAction::eh_cleanUpAnimalsActionTriggered()
{
    m_animalCount = -1;
    bool ok = false;
    const int counted = CleanUpAnimalsContextAction::countUnrecordedAnimals(&ok);
    // A failed count is shown as 0 and logged; the screen still opens.
    m_animalCount = ok ? counted : 0;
    if (!ok)
        QLOG(Log::Warning | Log::Data)
            << "CleanUpAnimalsWithConfirmationContextAction::eh_cleanUpAnimalsActionTriggered - count failed";
    m_generator = QSharedPointer<CleanUpAnimalsConfirmationTextGenerator>::create(m_animalCount, nullptr);

    // This command exists only to open the screen: it is activated in code, as a key press would
    // do, and is not kept afterwards.
    QSharedPointer<AbstractContextAction> open =
        changeScreenAction(QString(), new ConfirmationLayoutStrategy(nullptr, nullptr));
    if (ActionObject* object = open->action())
        object->activate(QAction::Trigger);
    // Asked for only after the screen was opened, since the texts and keys below are meant for
    // that screen's presenter. Without a presenter nothing more is set up.
    AbstractUiChangeablePresenter* presenter = AbstractUiChangeablePresenter::current();
    if (!presenter)
        return;
    presenter->changeTitle(m_generator->topBarTitle());
    presenter->changeMsg(m_generator->mainMsg());
    presenter->changeAuxMsg(m_generator->auxMsg());
    // The key shares ownership of the deletion, so the deletion outlives this command for as long
    // as the key exists.
    auto okKey = QSharedPointer<TriggerActionThenPopScreenContextAction>::create(m_deletion,
                                                                                 m_generator->okKeyMainText());
    // The list's page, and with it this command, is gone by the time OK is
    // pressed: the key holds the deletion, which knows what it deleted, and
    // the result follows the key's own handling (deletion, back to the list).
    const QSharedPointer<CleanUpAnimalsContextAction> deletion = m_deletion;
    // The lambda captures the local pointer because naming m_deletion would capture this, which
    // may no longer exist. With the key's action as context, the connection ends when that action
    // is destroyed. Qt runs slots in the order they were connected, so this connection has to come
    // after the key's own for lastDeleted() to be up to date.
    if (ActionObject* object = okKey->action())
        connect(object, &QAction::triggered, object, [deletion]() { showResult(deletion->lastDeleted()); });
    // The position in the list decides the key: three placeholders put Cancel fourth and OK fifth.
    presenter->changeSoftKeyActions({placeholderAction(), placeholderAction(), placeholderAction(),
                                     popScreenAction(m_generator->cancelKeyMainText()), okKey});
}

// Runs when the command may already be destroyed, so it has to stay static and take all it needs
// through its argument.
void CleanUpAnimalsWithConfirmationContextAction::showResult(int deleted)
{
    // Only a negative value is a failure; 0 goes on to the normal popup and is reported as a
    // count.
    if (deleted < 0) {
        ErrorPopup::showIfPossible(QCoreApplication::translate("Clean_All_Animals_Confirmation",
                                                               "The animals could not be cleaned up.", "popup"));
        return;
    }
    auto* popup = new InfoPopup(QString(), -1, true);
    popup->closeOnKeyPress();
    // Passing the number as the count argument replaces %n and lets a translation choose its
    // plural form: 3 gives "3 Animal(s) Deleted" when no translation is loaded.
    popup->setInfo(QCoreApplication::translate("Clean_All_Animals_Confirmation", "%n Animal(s) Deleted", "popup",
                                               deleted));
    popup->setIcon(QIcon(QStringLiteral(":/images/tick_icon_33x33px.png")));
    popup->setObjectName(QStringLiteral("Clean up animals Popup"));
    // Without a style library the popup is still shown, just without this style sheet.
    if (AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current())
        popup->setStyleSheet(style->infoPopupDialogStyleSheet());
    popup->setEnabled(false);
    popup->raise();
    popup->show();
}
