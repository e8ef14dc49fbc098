/*
 * Leads the user from a delete command through two questions to the deletion of one session, alone
 * or with its animals. The options command builds both answers and puts them as keys on an options
 * screen; the chosen answer opens a confirmation screen, whose OK key wraps the command that
 * deletes. Model, row and session name are handed down this chain, and a virtual factory method
 * decides which deletion stands behind OK. The deletion with animals works in slices under a
 * progress dialog and removes the list row only after the data has gone.
 */
#include "contextaction/deletesessionoptionscontextaction.h"

#include "contextaction/actionobject.h"
#include "contextaction/actuallydeletetablerowcontextaction.h"
#include "contextaction/confirmationscreencontextaction.h"
#include "contextaction/confirmationtextgenerators.h"
#include "contextaction/contextactionutils.h"
#include "contextaction/deletesessionandanimalsutils.h"
#include "contextaction/deletesessionoptionsscreen.h"
#include "contextaction/triggeractionthenpopscreencontextaction.h"
#include "customwidgets/progressdialog.h"
#include "database/sessiontablemodel.h"
#include "database/sqlrefusal.h"
#include "database/storagespace.h"
#include "logging/debuglogger.h"
#include "style/styleattributelibrary.h"
#include "mvp/sessionlist/sessionlistmodel.h"
#include "windowwidgets/infopopup.h"

#include <QCoreApplication>
#include <QIcon>
#include <QTimer>

namespace {
const char* const kDeleteIcon = ":/images/yellow_alert_icon_48x48px.png";
// The deletion's progress bar counts in hundredths.
constexpr int kDeleteProgressSteps = 100;

QString deleteSessionMenuText(const char* text)
{
    // The text arrives through a variable, so callers mark their literals with QT_TRANSLATE_NOOP
    // for the translation tools to find them.
    return QCoreApplication::translate("Menu", text, "Item");
}
} // namespace

// --- texts --------------------------------------------------------------------

DeleteOneSessionAndAnimalsConfirmationTextGenerator::DeleteOneSessionAndAnimalsConfirmationTextGenerator(
    const QString& sessionName, QObject* parent)
    : AbstractConfirmationTextGenerator(parent)
    , m_sessionName(sessionName)
{
}

QString DeleteOneSessionAndAnimalsConfirmationTextGenerator::quotedName() const
{
    // The name Spring becomes "Spring" with its quotes; an empty name gives an empty string rather
    // than a bare pair of quotes.
    return m_sessionName.isEmpty() ? QString() : QStringLiteral("\"%1\"").arg(m_sessionName);
}

QString DeleteOneSessionAndAnimalsConfirmationTextGenerator::topBarTitle() const
{
    return QCoreApplication::translate("Session_Delete_One_Confirmation", "Delete session and animals", "Label");
}

QString DeleteOneSessionAndAnimalsConfirmationTextGenerator::mainMsg() const
{
    return QCoreApplication::translate("Session_Delete_One_Confirmation", "Are you sure you want to delete session %1 and its animals?",
                                       "Label")
        .arg(quotedName());
}

QString DeleteOneSessionAndAnimalsConfirmationTextGenerator::auxMsg() const
{
    return QString();
}

QString DeleteOneSessionAndAnimalsConfirmationTextGenerator::cancelKeyMainText() const
{
    return QCoreApplication::translate("Common", "Cancel");
}

QString DeleteOneSessionAndAnimalsConfirmationTextGenerator::okKeyMainText() const
{
    return QCoreApplication::translate("Session_Delete_One_Confirmation", "Yes I want to delete %1.", "Softkey").arg(quotedName());
}

// --- the options command ------------------------------------------------------

DeleteSessionOptionsContextAction::DeleteSessionOptionsContextAction(const QString& text, const QModelIndex& index,
                                                                     QSharedPointer<SessionListModel> model,
                                                                     const QString& sessionName)
    : DeleteTableRowContextAction(text, index, model)
    , m_listModel(std::move(model))
    , m_sessionName(sessionName)
{
}

// The generator is only read when the command triggers, so a change counts from the next trigger
// on. A null one makes the options screen fall back to the command's own text.
void DeleteSessionOptionsContextAction::changeConfirmationTextGenerator(
    const QSharedPointer<AbstractConfirmationTextGenerator>& generator)
{
    m_generator = generator;
}

// Builds the whole options screen anew on each trigger: first the texts, then the three commands,
// last the layout strategy that carries them all.
void DeleteSessionOptionsContextAction::eh_deleteTableRowActionTriggered()
{
    QString title;
    QString mainMsg;
    QString auxMsg;
    QString cancelText = QCoreApplication::translate("Common", "Cancel");
    if (m_generator) {
        title = m_generator->topBarTitle();
        mainMsg = m_generator->mainMsg();
        auxMsg = m_generator->auxMsg();
        cancelText = m_generator->cancelKeyMainText();
    } else if (ActionObject* own = action()) {
        // Without a generator the command's label serves as both title and question, the note
        // stays empty and the cancel key keeps the common "Cancel" text.
        title = mainMsg = own->text();
    }
    const QSharedPointer<AbstractContextAction> cancel = popScreenAction(cancelText);
    // A missing cancel command is only logged; the screen still opens, with the null pointer in
    // its place in the key list.
    if (!cancel)
        QLOG(Log::System | Log::Gui) << "DeleteSessionOptionsContextAction::eh_deleteTableRowActionTriggered - cancel target is null";

    // Both answers are built from the index and not from a view, so their currentRow() reads the
    // row out of m_index.
    auto alone = QSharedPointer<DeleteTableRowWithConfirmationTwiceContextAction>::create(
        m_sessionName.isEmpty() ? deleteSessionMenuText(QT_TRANSLATE_NOOP("Menu", "Delete session"))
                                : deleteSessionMenuText(QT_TRANSLATE_NOOP("Menu", "No - Delete session \"%1\" only")).arg(m_sessionName),
        m_index, m_model);
    if (ActionObject* object = alone->action())
        object->setIcon(QIcon(QString::fromLatin1(kDeleteIcon)));
    alone->changeConfirmationTextGenerator(
        QSharedPointer<DeleteOneSessionConfirmationTextGenerator>::create(m_sessionName, nullptr));

    // These defaults stand when the row has no session id or the session table model does not
    // exist; the key then speaks of 0 animals.
    qint64 sessionId = -1;
    QString count = QStringLiteral("0");
    if (m_listModel && m_listModel->hasSessionIdDefinedForEachRow(currentRow(), &sessionId)
        && SessionTableModel::_instance)
        count = SessionTableModel::_instance->getSessionData(sessionId)
                    .value(SessionTableModel::kSessionCountColumnName)
                    .toString();
    // For a session Spring with a count of 42 the key reads: Yes - Delete both session "Spring"
    // and its 42 animals. The two-argument arg() replaces both places in one pass, so a "%2"
    // inside the session name is not filled with the count.
    auto withAnimals = QSharedPointer<DeleteTableRowAndAnimalDataWithConfirmationTwiceContextAction>::create(
        m_sessionName.isEmpty()
            ? deleteSessionMenuText(QT_TRANSLATE_NOOP("Menu", "Yes - Delete both session and its animals"))
            : deleteSessionMenuText(QT_TRANSLATE_NOOP("Menu", "Yes - Delete both session \"%1\" and its %2 animals")).arg(m_sessionName, count),
        m_index, m_model);
    if (ActionObject* object = withAnimals->action())
        object->setIcon(QIcon(QString::fromLatin1(kDeleteIcon)));
    withAnimals->changeConfirmationTextGenerator(
        QSharedPointer<DeleteOneSessionAndAnimalsConfirmationTextGenerator>::create(m_sessionName, nullptr));

    // The position in the list matters: two placeholders hold indexes 0 and 1, so cancel, the
    // session alone and the session with animals come at 2, 3 and 4.
    const QList<QSharedPointer<AbstractContextAction>> keys{placeholderAction(), placeholderAction(), cancel, alone,
                                                            withAnimals};
    // The strategy keeps the key list, and its shared pointers keep both answers alive after this
    // method has returned.
    const QSharedPointer<AbstractContextAction> open =
        changeScreenAction(QString(), new DeleteSessionOptionsLayoutStrategy(title, mainMsg, auxMsg, keys));
    // The screen change is itself a command; triggering it here opens the screen without another
    // key press.
    if (ActionObject* object = open ? open->action() : nullptr)
        object->activate(QAction::Trigger);
}

// --- the two answers ----------------------------------------------------------

DeleteTableRowWithConfirmationTwiceContextAction::DeleteTableRowWithConfirmationTwiceContextAction(
    const QString& text, const QModelIndex& index, QSharedPointer<QAbstractItemModel> model)
    : DeleteTableRowContextAction(text, index, std::move(model))
{
}

// Holding a shared pointer keeps the generator alive while its raw pointer is handed to the
// confirmation screen.
void DeleteTableRowWithConfirmationTwiceContextAction::changeConfirmationTextGenerator(
    const QSharedPointer<AbstractConfirmationTextGenerator>& generator)
{
    m_generator = generator;
}

// currentRow() is resolved here, so the deleting command gets a fixed row number and no longer
// depends on the index.
QSharedPointer<AbstractContextAction> DeleteTableRowWithConfirmationTwiceContextAction::deletingAction(
    const QString& text) const
{
    return QSharedPointer<AbstractContextAction>(new ActuallyDeleteTableRowContextAction(m_model, currentRow(), text));
}

void DeleteTableRowWithConfirmationTwiceContextAction::eh_deleteTableRowActionTriggered()
{
    const ActionObject* own = action();
    // The confirmation wraps the key once more: OK leaves the confirmation
    // and the options screen, back to the list.
    ConfirmationScreenContextAction::showConfirmationScreen(
        m_generator.data(), own ? own->text() : QString(), [this](const QString& okText) {
            // deletingAction() is virtual, so the subclass changes what OK deletes while the
            // question and the way back stay the same.
            return QSharedPointer<AbstractContextAction>(
                new TriggerActionThenPopScreenContextAction(deletingAction(okText), okText));
        });
}

QSharedPointer<AbstractContextAction> DeleteTableRowAndAnimalDataWithConfirmationTwiceContextAction::deletingAction(
    const QString& text) const
{
    return QSharedPointer<AbstractContextAction>(
        new ActuallyDeleteSessionAndAnimalsContextAction(m_model, currentRow(), text));
}

// --- the final deletion -------------------------------------------------------

ActuallyDeleteSessionAndAnimalsContextAction::ActuallyDeleteSessionAndAnimalsContextAction(
    QSharedPointer<QAbstractItemModel> model, int row, const QString& text)
    : AbstractContextAction(TableOptionCategory, Role::DeleteData)
    , m_model(std::move(model))
    , m_row(row)
    , m_action(new ActionObject(text, this))
{
    // The action is created with this command as its parent, and its trigger is the one way into
    // the private slot.
    connect(m_action, &QAction::triggered, this, &ActuallyDeleteSessionAndAnimalsContextAction::eh_deleteTableRowTriggered);
}

void ActuallyDeleteSessionAndAnimalsContextAction::eh_deleteTableRowTriggered()
{
    auto* list = qobject_cast<SessionListModel*>(m_model.data());
    qint64 sessionId = -1;
    // The row was fixed when the command was made, so it is checked against the list as it is now.
    // Leaving here comes before the reserve is released or a deletion helper is fetched, so there
    // is nothing to undo.
    if (!list || m_row < 0 || m_row >= list->rowCount() || !list->hasSessionIdDefinedForEachRow(m_row, &sessionId))
        return;
    // The reserve's room lets the deletion's journal be written on a full
    // NAND; it is made again afterwards when there is room for it.
    StorageSpace* space = StorageSpace::instance();
    if (space)
        space->releaseReserve();
    // Clears any earlier refusal, so that the one read after a failure belongs to this deletion.
    SqlRefusal::clear();
    bool deleted = false;
    {
        // The dialog takes the keys while the deletion's slices let the loop
        // turn: nothing can open or change the session meanwhile.
        ProgressDialog wait(QCoreApplication::translate("Popups", "Deleting...Please Wait."),
                            QCoreApplication::translate(
                                "Popups", "For very large numbers of animals, this could take up to a minute."),
                            kDeleteProgressSteps);
        // The helper is fetched by session id, and the removeInstance() call at the end must use
        // the same id.
        DeleteSessionAndAnimalsUtils* utils = DeleteSessionAndAnimalsUtils::getInstance(quint64(sessionId));
        const QMetaObject::Connection progress =
            connect(utils, &DeleteSessionAndAnimalsUtils::progressed, &wait, [&wait](int done, int total) {
                // With 250 of 1000 done this gives 250 * 100 / 1000 = 25. The product is taken in
                // 64 bits because done * 100 would overflow a 32-bit int above 21,474,836, and a
                // total of zero shows 0 instead of dividing by it.
                wait.setProgressAtNextPaint(total > 0 ? int(qint64(done) * kDeleteProgressSteps / total) : 0);
            });
        wait.show(1000);
        deleted = utils->run();
        // The lambda holds the dialog by reference, so the connection is cut before the dialog
        // goes out of scope; the helper lives on beyond it.
        disconnect(progress);
    }
    // The reason is read before the reserve takes its room back.
    const QString reason = deleted ? QString() : StorageSpace::refusalReason(SqlRefusal::last());
    if (space)
        space->check();
    if (deleted) {
        // The list may have changed while the loop turned: the session's row
        // is found again.
        for (int row = 0; row < list->rowCount(); ++row) {
            // Matching goes by session id, not by m_row, which may by now point at another
            // session.
            qint64 id = -1;
            if (list->hasSessionIdDefinedForEachRow(row, &id) && id == sessionId) {
                list->removeRows(row, 1);
                // Removing a row shifts those below it, and one match is all that is wanted, so
                // the loop ends here.
                break;
            }
        }
    } else {
        QLOG(Log::Warning | Log::Data) << "ActuallyDeleteSessionAndAnimalsContextAction::eh_deleteTableRowTriggered - "
                                          "session"
                                       << sessionId << "not deleted:" << reason;
        // Stays until acknowledged: what the committed slices took is gone,
        // the rest and the session are still there. Shown on the list, once
        // the confirmation that is about to close has gone with its pop-ups.
        const QString text = QCoreApplication::translate("Popups", "Session not deleted: %1", "Popup").arg(reason);
        // The text is captured by value because the lambda runs on a later turn of the event loop,
        // after this method has ended. The application object is the context, so the popup does
        // not depend on this command still existing.
        QTimer::singleShot(0, qApp, [text]() {
            auto* popup = new InfoPopup(text, 0, true);
            popup->setIcon(QIcon(QString::fromLatin1(kDeleteIcon)));
            if (AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current())
                popup->setStyleSheet(style->warningPopupDialogStyleSheet());
        });
    }
    // Reached after success and failure alike, once the last use of the helper is over.
    DeleteSessionAndAnimalsUtils::removeInstance(quint64(sessionId));
}
