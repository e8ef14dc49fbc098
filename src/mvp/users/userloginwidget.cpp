/*
 * Shows the log-on form and tries the log-on. The constructor fills a combo box with the account
 * names, builds the masked password field and registers the page with the naming service.
 * verifyPassword asks the throttle first, then passes name and password to the security manager,
 * and puts a failure into the warning label. Editing the password or choosing another account
 * clears that warning. The destructor enables the security keys and removes the registration.
 */
#include "mvp/users/userloginwidget.h"

#include "customwidgets/customcombobox.h"
#include "customwidgets/customlineedit.h"
#include "customwidgets/widgethelper.h"
#include "logging/debuglogger.h"
#include "logging/telemetrylogger.h"
#include "namingservice/inamingservice.h"
#include "security/isecuritymanager.h"
#include "security/securitymanager.h"
#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"
#include "windowwidgets/keylistener.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

namespace {
constexpr int kUserLoginPasswordMaxWidth = 200;
constexpr int kUserLoginStretch = 10;
constexpr int kUserLoginComboTextOffset = 5;
constexpr int kUserLoginComboArrowOffset = 10;
constexpr double kMsPerSecond = 1000.0;
} // namespace

UserLoginWidget::UserLoginWidget(ISecurityManager* securityManager, QWidget* parent)
    : BasePage(parent)
    , m_securityManager(securityManager)
    , m_users(nullptr)
    , m_password(nullptr)
    , m_warning(nullptr)
{
    QV_ASSERT(m_securityManager);
    AbstractFontFactory* fonts = FontFactory::current();
    const QFont fieldFont = fonts->defaultSetupScreenFieldFont();
    const QFont labelFont = fonts->defaultSetupScreenLabelFont();

    auto* body = new QWidget(this);
    auto* heading = new QLabel(
        QCoreApplication::translate("SecuritySettings", "Choose a User, then enter the account password", "Label"),
        body);
    heading->setFont(fonts->defaultSetupScreenTitleFont());
    heading->setWordWrap(true);

    m_warning = new QLabel(body);
    m_warning->setObjectName(QStringLiteral("warning"));
    m_warning->setFont(fonts->defaultDescriptionFont());
    m_warning->setWordWrap(true);
    if (AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current())
        m_warning->setStyleSheet(style->defaultWarningWidgetStyleSheet());

    m_users = new CustomComboBox(nullptr, body, kUserLoginComboTextOffset, false, false, false, true,
                                 kUserLoginComboArrowOffset);
    m_users->setFont(fieldFont);
    // The names are read once here, so an account added while the page is open does not appear in
    // the list.
    for (const User& user : m_securityManager->availableUsers())
        m_users->addItem(user.userName());
    // Qt's standard item delegates take a row's font from FontRole, so it is set on each item as
    // well as on the box itself.
    for (int i = 0; i < m_users->count(); ++i)
        m_users->setItemData(i, fieldFont, Qt::FontRole);
    m_users->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_users->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);

    m_password = new CustomLineEdit(body, QString());
    m_password->setFont(fieldFont);
    m_password->setMaximumWidth(kUserLoginPasswordMaxWidth);
    m_password->setDefaultCaseMode(CaseHandlerMixin::LowerCase);
    // The mask affects the display only; text() still returns what was typed, which verifyPassword
    // relies on.
    m_password->setEchoMode(QLineEdit::Password);

    auto* userLabel = new QLabel(QCoreApplication::translate("SecuritySettings", "Username:", "Label"), body);
    userLabel->setFont(labelFont);
    userLabel->setBuddy(m_users);
    auto* passwordLabel = new QLabel(QCoreApplication::translate("SecuritySettings", "Password:", "Label"), body);
    passwordLabel->setFont(labelFont);
    passwordLabel->setBuddy(m_password);

    auto* layout = new QVBoxLayout(body);
    layout->addWidget(heading);
    auto* form = new QFormLayout;
    form->addRow(userLabel, m_users);
    form->addRow(passwordLabel, m_password);
    layout->addLayout(form);
    layout->addWidget(m_warning);
    layout->addStretch(kUserLoginStretch);
    setWidgetResizable(true);
    setWidget(body);

    connect(m_password, &CustomLineEdit::firstCharacter, this, &UserLoginWidget::clearWarningMessage);
    // Also when an edit goes on after a failed attempt, where no first
    // character starts one.
    connect(m_password, &QLineEdit::textEdited, this, &UserLoginWidget::clearWarningMessage);
    // Connected after the box was filled, because adding the first item moves the current index
    // from -1 to 0 and would run the slot.
    connect(m_users, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &UserLoginWidget::clearWarningMessage);

    // Paired with the unbind in the destructor, which uses the same name.
    if (INamingService::isActive())
        INamingService::instance()->bind(this, QStringLiteral("UserLoginWidget"));
    if (Singleton<TelemetryLogger>::exists())
        Singleton<TelemetryLogger>::instance().record(QStringLiteral("navigate"),
                                                      QStringLiteral("user login screen loaded"));
}

// Leaving the page enables the security keys whether or not a log-on succeeded. Without an active
// naming service neither the keys nor the registration are touched.
UserLoginWidget::~UserLoginWidget()
{
    if (!INamingService::isActive())
        return;
    if (auto* listener = qobject_cast<KeyListener*>(INamingService::instance()->resolve(QStringLiteral("KeyListener"))))
        listener->setSecurityKeysDisabled(false);
    INamingService::instance()->unbind(QStringLiteral("UserLoginWidget"));
}

void UserLoginWidget::setChildWidgetFocus()
{
    m_users->setFocus(Qt::OtherFocusReason);
}

bool UserLoginWidget::verifyPassword()
{
    // While wrong attempts hold log-on back, nothing is tried: an attempt
    // would only be refused and would log off whoever is on.
    if (auto* manager = dynamic_cast<SecurityManager*>(m_securityManager)) {
        // Reached only when the manager is a SecurityManager. For another implementation the cast
        // gives null, the wait is skipped and the log-on is tried at once.
        const qint64 waitMs = manager->logonThrottle().remainingDelayMs();
        if (waitMs > 0) {
            // Rounded up so that the message does not name too short a wait: 1200 ms is 1.2 s and
            // shows 2, and 1 ms shows 1, not 0.
            const int seconds = int(std::ceil(double(waitMs) / kMsPerSecond));
            // The last argument replaces %n and also lets a translation choose its plural form.
            setWarningMessage(QCoreApplication::translate("SecuritySettings",
                                                          "Too many wrong passwords: please wait %n second(s) and "
                                                          "try again",
                                                          "warning message", seconds));
            return false;
        }
    }
    // QLineEdit::text is named in full, so the base class version is used whatever CustomLineEdit
    // declares under that name. With no accounts in the box the name passed is an empty string.
    if (m_securityManager->logon(m_users->currentText(), m_password->QLineEdit::text()))
        return true;
    // Shown for each refusal by logon, whatever its cause, as only a bool comes back.
    setWarningMessage(
        QCoreApplication::translate("SecuritySettings", "The password you typed is incorrect", "warning message"));
    return false;
}

void UserLoginWidget::setWarningMessage(const QString& text)
{
    m_warning->setText(text);
}

QString UserLoginWidget::warningMessage() const
{
    return m_warning->text();
}

void UserLoginWidget::clearWarningMessage()
{
    m_warning->clear();
}
