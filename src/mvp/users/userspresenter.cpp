/*
 * Drives the users screen's soft keys and the switch that turns security on or off. The view
 * reports a changed selection, and the presenter then reads the selected user back from the view
 * and builds the whole key list anew for the main window. The delete action is built once and asks
 * the view for the selection when its factories run. The security switch arrives as a slot call; a
 * refused request is shown by setting the view's switch back. The view must have its table and
 * check box before initialiseView is called.
 */
#include "mvp/users/userspresenter.h"

#include "contextaction/actionobject.h"
#include "contextaction/confirmationscreencontextaction.h"
#include "contextaction/contextactionutils.h"
#include "contextaction/greyoutplaceholdercontextaction.h"
#include "database/weighttablemodel.h"
#include "logging/debuglogger.h"
#include "mvp/users/deleteuserconfirmationtextgenerator.h"
#include "mvp/users/deleteusercontextaction.h"
#include "mvp/users/iusersview.h"
#include "mvp/users/modifyusercontextaction.h"
#include "mvp/users/newusercontextaction.h"
#include "mvp/users/userslistmodel.h"
#include "namingservice/inamingservice.h"
#include "platform/eeprom.h"
#include "startup/quorvelapp.h"
#include "security/isecuritymanager.h"
#include "security/iusersmodel.h"
#include "settings/factorysettings.h"
#include "windowwidgets/errorpopup.h"
#include "windowwidgets/mainwindow.h"

#include <QCoreApplication>

namespace {
// The text reaches translate() as a variable, so the translation tools cannot collect it here.
// Each caller therefore marks its literal with QT_TRANSLATE_NOOP under this same context; with
// another context the lookup would miss.
QString usersKeyText(const char* text)
{
    return QCoreApplication::translate("Settings_Weighing_ShowHide", text, "SoftKey");
}
} // namespace

UsersPresenter::UsersPresenter(IUsersView* view, ISecurityManager* securityManager, QObject* parent)
    : QObject(parent)
    , m_securityManager(securityManager)
    , m_view(view)
    , m_model(new UsersListModel(securityManager, this))
    , m_newUser(QSharedPointer<NewUserContextAction>::create())
    , m_modifyUser(QSharedPointer<ModifyUserContextAction>::create(view))
    , m_deleteUser(QSharedPointer<ConfirmationScreenContextAction>::create(QString()))
{
    // Both conditions hold at all times because the decision whether Delete is offered is taken in
    // updateSoftKeyContextActions, which puts a greyed key in its place.
    m_deleteUser->triggerCondition = [] { return true; };
    m_deleteUser->availabilityCondition = [] { return true; };
    // The selection is read when the factory runs, not here, so one action object serves whichever
    // row is selected then. Both factories use this and are valid only while the presenter lives.
    m_deleteUser->okActionFactory = [this]() -> QSharedPointer<AbstractContextAction> {
        return QSharedPointer<DeleteUserContextAction>::create(m_securityManager, m_view->getSelectedUser());
    };
    m_deleteUser->textGeneratorFactory = [this]() -> AbstractConfirmationTextGenerator* {
        return new DeleteUserConfirmationTextGenerator(m_view->getSelectedUser());
    };
}

// The model goes in first, since the soft keys at the end depend on the selection in the table
// that shows it.
void UsersPresenter::initialiseView()
{
    m_view->setUsersModel(m_model);
    m_view->setSecurityModeEnabled(m_securityManager->isSecurityEnabled());
    updateSoftKeyContextActions();
}

void UsersPresenter::selectedUserChangedFromView(const User& user)
{
    // The user handed over is not needed: the update reads the selection from the view again, so
    // initialiseView can share the same path without a user.
    Q_UNUSED(user)
    updateSoftKeyContextActions();
}

// The list has five entries whatever is allowed: New, Modify, Delete and two placeholders. A
// forbidden action is replaced by a greyed key with the same text rather than left out, so the
// later keys keep their positions.
void UsersPresenter::updateSoftKeyContextActions()
{
    QList<QSharedPointer<AbstractContextAction>> keys {m_newUser};
    if (ActionObject* modify = m_modifyUser->action()) {
        modify->setText(usersKeyText(QT_TRANSLATE_NOOP("Settings_Weighing_ShowHide", "Modify")));
        keys << m_modifyUser;
    } else {
        keys << QSharedPointer<GreyoutPlaceholderContextAction>::create(usersKeyText(QT_TRANSLATE_NOOP("Settings_Weighing_ShowHide", "Modify")));
    }
    IUsersModel* model = m_securityManager->model();
    ActionObject* remove = m_deleteUser->action();
    // Nobody deletes the account he is working under, whatever he changed of
    // it in this session, nor the last master account while security is on.
    const User selected = m_view->getSelectedUser();
    // The model and the action may both be null, and a null one greys the key just as an empty
    // user list does.
    if (model && !model->allUsers().isEmpty() && remove && !m_securityManager->isCurrentAccount(selected)
        && !m_securityManager->isLastMasterAccount(selected)) {
        remove->setText(usersKeyText(QT_TRANSLATE_NOOP("Settings_Weighing_ShowHide", "Delete")));
        keys << m_deleteUser;
    } else {
        keys << QSharedPointer<GreyoutPlaceholderContextAction>::create(usersKeyText(QT_TRANSLATE_NOOP("Settings_Weighing_ShowHide", "Delete")));
    }
    keys << placeholderAction() << placeholderAction();
    // Without an active naming service or a registered main window the cast yields null and the
    // finished list is dropped.
    QObject* found =
        INamingService::isActive() ? INamingService::instance()->resolve(QStringLiteral("MainWindow")) : nullptr;
    if (auto* window = qobject_cast<MainWindow*>(found))
        window->setSoftKeyActions(keys, true);
}

// Switching off ends after the flag is written. Switching on also applies factory data field
// settings for the two named columns and saves the current settings.
void UsersPresenter::enableSecurityMode(bool on)
{
    // Switching on without a master password would lock everybody out:
    // refused, and the EEPROM keeps its flag.
    if (on && !m_securityManager->masterPasswordSet()) {
        QLOG(Log::Warning | Log::Sys) << "UsersPresenter::enableSecurityMode - refused: no master password set";
        new ErrorPopup(QCoreApplication::translate("SecuritySettings",
                                                   "Set a password for a Master account before enabling security",
                                                   "error message"));
        // The check box already shows on at this point. The view blocks the box's signals while
        // setting it back, so this does not call the slot a second time.
        m_view->setSecurityModeEnabled(false);
        return;
    }
    Eeprom().setSecurityEnabled(on);
    if (!on)
        return;
    factorysettings::applyFactoryDataFieldSettingsWithSpecifiedFields(
        {WeightTableModel::kUserColumnName, WeightTableModel::kModifiedCountColumnName});
    if (Singleton<QuorvelApp>::exists())
        Singleton<QuorvelApp>::instance().saveCurrentSettings();
}
