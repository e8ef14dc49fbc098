/*
 * Builds the form for one user account and keeps an edited copy of that user in step with the
 * fields. setUser loads an account into the fields silently; after that, each change of a field
 * runs fieldUpdated, which checks the name, copies the fields into the copy and announces it. The
 * security manager supplies the roles on offer, the rights of the user at work and the lookup of
 * names already in use.
 */
#include "mvp/users/userwidget.h"

#include "customwidgets/customcombobox.h"
#include "customwidgets/customlineedit.h"
#include "logging/debuglogger.h"
#include "security/isecuritymanager.h"
#include "security/iusersmodel.h"
#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>

namespace {
constexpr int kUserFormMargin = 5;
constexpr int kUserFormSpacing = 10;
constexpr int kUserFormLabelMinWidth = 300;
constexpr int kUserComboArrowOffset = 10;

QLabel* createUserFormLabel(const QString& text, const QFont& font, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    label->setMinimumWidth(kUserFormLabelMinWidth);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

// The stretch takes up the spare width, so the field keeps its own size at the left. The row has
// no parent until the form layout takes it over in addRow.
QHBoxLayout* userFormRow(QWidget* field)
{
    auto* row = new QHBoxLayout;
    row->addWidget(field);
    row->addStretch();
    return row;
}
} // namespace

UserWidget::UserWidget(ISecurityManager* securityManager, QWidget* parent)
    : QWidget(parent)
    , m_user(Role(-1, 0))
    , m_name(nullptr)
    , m_password(nullptr)
    , m_role(nullptr)
    , m_roleLabel(nullptr)
    , m_securityManager(securityManager)
{
    QV_ASSERT(m_securityManager);
    AbstractFontFactory* fonts = FontFactory::current();
    AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current();
    const QFont labelFont = fonts->individualFieldSetupLabelFont();
    const QFont fieldFont = fonts->individualFieldSetupFieldFont();
    const int fieldHeight = style->individualFieldSetupFieldHeight();

    auto* form = new QFormLayout(this);
    form->setContentsMargins(kUserFormMargin, kUserFormMargin, kUserFormMargin, kUserFormMargin);
    form->setSpacing(kUserFormSpacing);

    m_name = new CustomLineEdit(this, QString());
    m_name->setObjectName(QStringLiteral("userName"));
    m_name->setFont(fieldFont);
    m_name->setFixedHeight(fieldHeight);
    m_name->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_name->setToolTip(QCoreApplication::translate("Popups", "User Name"));
    m_name->setDefaultCaseMode(CaseHandlerMixin::LowerCase);
    QLabel* nameLabel =
        createUserFormLabel(QCoreApplication::translate("SecuritySettings", "User Name:", "ComboBox"), labelFont, this);
    nameLabel->setBuddy(m_name);
    form->addRow(nameLabel, userFormRow(m_name));

    // Passwords are masked as they are typed; a stored one is never shown.
    m_password = new CustomLineEdit(this, QString());
    m_password->setObjectName(QStringLiteral("password"));
    m_password->setFont(fieldFont);
    m_password->setFixedHeight(fieldHeight);
    m_password->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_password->setToolTip(QCoreApplication::translate("Popups", "Password"));
    m_password->setDefaultCaseMode(CaseHandlerMixin::LowerCase);
    m_password->setEchoMode(QLineEdit::Password);
    // This is settled once for the life of the form; fieldUpdated asks for the permission again
    // before it takes over a password.
    m_password->setEnabled(currentUserMayChangePasswords());
    QLabel* passwordLabel =
        createUserFormLabel(QCoreApplication::translate("SecuritySettings", "Password:", "ComboBox"), labelFont, this);
    passwordLabel->setBuddy(m_password);
    form->addRow(passwordLabel, userFormRow(m_password));

    m_role = new CustomComboBox(nullptr, this, style->dataEntryFormEditorTextLeftMargin(), false, false, false, true,
                                kUserComboArrowOffset);
    m_role->setObjectName(QStringLiteral("role"));
    m_role->setFont(fieldFont);
    m_role->setFixedHeight(fieldHeight);
    m_role->clear();
    const Role ownRole = m_securityManager->currentUser().role();
    // Nobody can hand out a role above his own. An account that already has such a role finds no
    // entry in setUser, which leaves the index at -1, and fieldUpdated then keeps the role as it
    // is.
    for (const Role& role : m_securityManager->availableRoles()) {
        if (role.ranksAbove(ownRole))
            continue;
        m_role->addItem(role.description(), QVariant::fromValue<qint64>(role.roleID()));
        m_role->setItemData(m_role->count() - 1, fieldFont, Qt::FontRole);
    }
    m_role->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Adding the first entry to an empty combo box selects it, so the selection is taken away
    // again and no role appears chosen before setUser.
    m_role->setCurrentIndex(-1);
    m_role->setSizePolicy(QSizePolicy::Fixed, m_role->sizePolicy().verticalPolicy());
    m_role->setToolTip(QCoreApplication::translate("Popups", "User Role"));
    m_roleLabel =
        createUserFormLabel(QCoreApplication::translate("SecuritySettings", "Role:", "ComboBox"), labelFont, this);
    m_roleLabel->setBuddy(m_role);
    form->addRow(m_roleLabel, userFormRow(m_role));

    setFocusProxy(m_name);
    // Connected last, so that filling the fields above does not announce a user.
    connect(m_name, &QLineEdit::textChanged, this, &UserWidget::fieldUpdated);
    connect(m_password, &QLineEdit::textChanged, this, &UserWidget::fieldUpdated);
    connect(m_role, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &UserWidget::fieldUpdated);
}

bool UserWidget::currentUserMayChangePasswords() const
{
    const User current = m_securityManager->currentUser();
    return current.isValid() && current.role().hasPermission(Role::ChangePasswords);
}

// The signals stay blocked until the three fields agree. Otherwise setting the name would run
// fieldUpdated while the role box still showed the previous account's role, and that role would be
// copied into the new user.
void UserWidget::setUser(const User& user)
{
    const bool nameBlocked = m_name->blockSignals(true);
    const bool passwordBlocked = m_password->blockSignals(true);
    const bool roleBlocked = m_role->blockSignals(true);
    m_user = user;
    m_nameTaken = false;
    m_name->setText(user.userName());
    // The same placeholder is shown for whichever user is loaded, so it gives away neither the
    // password nor its length. fieldUpdated takes this exact text as no change.
    m_password->setText(kPasswordPlaceholder);
    m_role->setCurrentIndex(m_role->findText(user.role().description(), Qt::MatchExactly | Qt::MatchCaseSensitive));
    // The master at work cannot take his own master role away, and nobody
    // takes it from the last master account while security is on.
    const bool ownMasterRole = user.role().isMasterRole()
        && (m_securityManager->isCurrentAccount(user) || m_securityManager->isLastMasterAccount(user));
    m_role->setEnabled(!ownMasterRole);
    m_roleLabel->setEnabled(!ownMasterRole);
    m_name->blockSignals(nameBlocked);
    m_password->blockSignals(passwordBlocked);
    m_role->blockSignals(roleBlocked);
}

void UserWidget::fieldUpdated()
{
    const QString name = m_name->text();
    IUsersModel* model = m_securityManager->model();
    // Without a users model the lookup yields an invalid user, and the name counts as free.
    const User other = model ? model->getUser(name) : User(Role(-1, 0));
    // The edited account may keep its own name: if user 7 is edited and the name finds user 7 it
    // is free, but if it finds user 9 it is taken.
    m_nameTaken = other.isValid() && other.userId() != m_user.userId();
    // While the name is taken, password and role are not copied either. The edited user stays at
    // its last accepted state until a free name lets the next update copy the fields together.
    if (m_nameTaken) {
        m_name->setFontColour(Qt::red, Qt::red);
    } else {
        m_name->setFontColour(Qt::white, Qt::black);
        m_user.setUserName(name);
        // QLineEdit's own text() returns the characters typed, whatever the echo mode shows.
        const QString typed = m_password->QLineEdit::text();
        if (typed != kPasswordPlaceholder && currentUserMayChangePasswords())
            m_user.setPassword(typed);
        if (m_role->currentIndex() >= 0)
            m_user.setRole(m_securityManager->getRole(m_role->currentData().value<qint64>()));
    }
    // Sent for a taken name as well, with the user unchanged, so a receiver has to ask nameTaken()
    // before relying on it.
    emit userUpdated(m_user);
}
