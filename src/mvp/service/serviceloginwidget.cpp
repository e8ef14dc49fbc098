/*
 * Builds the page that asks for the service code and decides whether the typed text matches it.
 * passwordIsCorrect() fetches the code in force through serviceCode(), compares it with the field
 * and, on a mismatch, puts a message into the warning label, which the user's next edit clears.
 * While the naming service is active, the constructor binds the page to a fixed name there and the
 * destructor gives that name up.
 */
#include "mvp/service/serviceloginwidget.h"

#include "customwidgets/customlineedit.h"
#include "logging/telemetrylogger.h"
#include "namingservice/inamingservice.h"
#include "settings/settings.h"
#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr int kServiceLoginPasswordMaxWidth = 150;
// Spare height is shared 5 to 10 around the form: of 300 spare pixels, 100 go above it and 200
// below.
constexpr int kServiceLoginTopStretch = 5;
constexpr int kServiceLoginBottomStretch = 10;

// Case-insensitive, the whole text, in a time that depends on the lengths
// only: how far a wrong code matches is not told.
bool sameCodeConstantTime(const QString& typed, const QString& code)
{
    const QString a = typed.toCaseFolded();
    const QString b = code.toCaseFolded();
    // Unequal lengths set a bit that the loop cannot clear, as it only ORs. Typed "abab" against
    // the code "ab" needs it: the index wraps with i % 2, all four characters XOR to 0, and only
    // this 1 makes the result false.
    ushort difference = a.size() == b.size() ? 0 : 1;
    // Runs over the typed text alone; the emptiness test keeps an empty code from causing a modulo
    // by zero.
    for (int i = 0; i < a.size(); ++i)
        difference |= a.at(i).unicode() ^ (b.isEmpty() ? 0 : b.at(i % b.size()).unicode());
    return difference == 0;
}
} // namespace

ServiceLoginWidget::ServiceLoginWidget(QWidget* parent)
    : BasePage(parent)
    , m_password(nullptr)
    , m_warning(nullptr)
{
    AbstractFontFactory* fonts = FontFactory::current();
    auto* body = new QWidget(this);
    auto* heading =
        new QLabel(QCoreApplication::translate("Settings_Service", "Enter login password", "Label"), body);
    heading->setFont(fonts->defaultSetupScreenTitleFont());
    heading->setWordWrap(true);
    m_warning = new QLabel(body);
    m_warning->setFont(fonts->defaultDescriptionFont());
    m_warning->setWordWrap(true);

    m_password = new CustomLineEdit(body, QString());
    m_password->setFont(fonts->defaultSetupScreenFieldFont());
    m_password->setMaximumWidth(kServiceLoginPasswordMaxWidth);
    m_password->setEchoMode(QLineEdit::Password);
    auto* passwordLabel = new QLabel(QCoreApplication::translate("Settings_Service", "Password:", "Label"), body);
    passwordLabel->setFont(fonts->defaultSetupScreenLabelFont());
    passwordLabel->setBuddy(m_password);

    auto* layout = new QVBoxLayout(body);
    layout->addWidget(heading);
    layout->addWidget(m_warning);
    layout->addStretch(kServiceLoginTopStretch);
    auto* form = new QFormLayout;
    form->addRow(passwordLabel, m_password);
    layout->addLayout(form);
    layout->addStretch(kServiceLoginBottomStretch);
    setWidgetResizable(true);
    setWidget(body);

    connect(m_password, &CustomLineEdit::firstCharacter, this, &ServiceLoginWidget::clearWarningMessage);
    // Also when an edit goes on after a failed attempt, where no first
    // character starts one.
    connect(m_password, &QLineEdit::textEdited, this, &ServiceLoginWidget::clearWarningMessage);
    if (INamingService::isActive())
        INamingService::instance()->bind(this, QStringLiteral("ServiceLoginWidget"));
    if (Singleton<TelemetryLogger>::exists())
        Singleton<TelemetryLogger>::instance().record(QStringLiteral("navigate"),
                                                      QStringLiteral("service login screen loaded"));
}

ServiceLoginWidget::~ServiceLoginWidget()
{
    // Unbinds only while the name still leads to this page, so a page bound later under the same
    // name keeps its entry.
    if (INamingService::isActive() && INamingService::instance()->resolve(QStringLiteral("ServiceLoginWidget")) == this)
        INamingService::instance()->unbind(QStringLiteral("ServiceLoginWidget"));
}

QString ServiceLoginWidget::serviceCode()
{
    // Read afresh on each call, so a changed setting counts from the next attempt; an empty value
    // is treated like a missing one.
    const QString stored = Settings().getSetting(kServiceCodeKey).toString();
    return stored.isEmpty() ? kDefaultServiceCode : stored;
}

void ServiceLoginWidget::setChildWidgetFocus()
{
    m_password->setFocus(Qt::OtherFocusReason);
}

bool ServiceLoginWidget::passwordIsCorrect()
{
    // The qualified call takes QLineEdit's own text, whatever CustomLineEdit declares; text()
    // gives the real characters, where displayText() would give the masked ones.
    if (sameCodeConstantTime(m_password->QLineEdit::text(), serviceCode()))
        return true;
    setWarningMessage(
        QCoreApplication::translate("Settings_Service", "The password you typed is incorrect", "warning message"));
    return false;
}

void ServiceLoginWidget::setWarningMessage(const QString& text)
{
    if (AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current())
        m_warning->setStyleSheet(style->defaultWarningWidgetStyleSheet());
    m_warning->setText(text);
}

QString ServiceLoginWidget::warningMessage() const
{
    return m_warning->text();
}

void ServiceLoginWidget::clearWarningMessage()
{
    // With no style library the text is still cleared and only the sheet stays as it was.
    if (AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current())
        m_warning->setStyleSheet(style->subWindowGrayBackgroundStyleSheet());
    m_warning->clear();
}
