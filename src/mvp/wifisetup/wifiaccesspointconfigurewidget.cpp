#include "mvp/wifisetup/wifiaccesspointconfigurewidget.h"

#include "customwidgets/customcombobox.h"
#include "customwidgets/customlineedit.h"
#include "customwidgets/qprogressindicator.h"
#include "hardware/iwifimanager.h"
#include "logging/telemetrylogger.h"
#include "mvp/wifisetup/wifiaccesspointconfigurepresenter.h"
#include "style/fontfactory.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr int kApConfigureMargin = 5;
constexpr int kApConfigureSpacing = 5;
constexpr int kApConfigureSecurityTextOffset = 5;
constexpr int kApConfigureSecurityArrowOffset = 10;
const QString kApConfigureStoredPlaceholder = QStringLiteral("********");

QString apConfigureViewTr(const char* text, const char* comment = nullptr)
{
    return QCoreApplication::translate("Settings_Connections", text, comment);
}

QLabel* apConfigureLabel(const QString& text, const QFont& font, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    return label;
}
} // namespace

WiFiAccessPointConfigureWidget::WiFiAccessPointConfigureWidget(IWiFiManager* wifiManager, const QString& ssid,
                                                               IMainLayoutWindow* window, QWidget* parent)
    : BasePage(parent)
{
    AbstractFontFactory* fonts = FontFactory::current();
    QV_ASSERT(fonts);
    const QFont font = fonts->defaultSetupScreenFieldFont();

    auto* body = new QWidget(this);
    auto* page = new QVBoxLayout(body);
    page->setContentsMargins(kApConfigureMargin, kApConfigureMargin, kApConfigureMargin, kApConfigureMargin);
    page->setSpacing(kApConfigureSpacing);

    m_networkLabel = apConfigureLabel(apConfigureViewTr(QT_TRANSLATE_NOOP("Settings_Connections", "Network:"), "Label"), font, body);
    m_securityLabel = apConfigureLabel(apConfigureViewTr(QT_TRANSLATE_NOOP("Settings_Connections", "Security:"), "Label"), font, body);
    m_passwordLabel = apConfigureLabel(apConfigureViewTr(QT_TRANSLATE_NOOP("Settings_Connections", "Password:"), "Label"), font, body);

    m_essidEdit = new CustomLineEdit(nullptr, QString());
    m_essidEdit->setObjectName(QStringLiteral("ESSID"));
    m_essidEdit->setFont(font);
    m_essidEdit->setText(ssid);
    m_essidEdit->setEnabled(ssid.isEmpty());
    m_essidEdit->setSentenceCaseMode(false);
    m_essidEdit->setDefaultCaseMode(CaseHandlerMixin::NormalCase);

    m_statusLabel = apConfigureLabel(apConfigureViewTr(QT_TRANSLATE_NOOP("Settings_Connections", "Status:")), font, body);
    m_statusLabel->setObjectName(QStringLiteral("Status"));
    m_statusLabel->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Preferred);
    m_longStatusLabel = apConfigureLabel(QString(), font, body);
    m_longStatusLabel->setObjectName(QStringLiteral("longStatus"));
    m_longStatusLabel->setTextFormat(Qt::PlainText);
    m_longStatusLabel->setWordWrap(true);

    m_progressIndicator = new QProgressIndicator();
    m_progressIndicator->setDisplayedWhenStopped(false);

    m_securityComboBox = new CustomComboBox(nullptr, nullptr, kApConfigureSecurityTextOffset, false, false, false, true,
                                            kApConfigureSecurityArrowOffset);
    m_securityComboBox->setObjectName(QStringLiteral("SecurityMode"));
    m_securityComboBox->setFont(font);

    m_passwordEdit = new CustomLineEdit(nullptr, QString());
    m_passwordEdit->setObjectName(QStringLiteral("Password"));
    m_passwordEdit->setFont(font);
    m_passwordEdit->setClearOnEditStart(true);
    m_passwordEdit->setSentenceCaseMode(false);
    m_passwordEdit->setDefaultCaseMode(CaseHandlerMixin::NormalCase);
    // Masked from the first character on: a password is never on the screen.
    m_passwordEdit->setEchoMode(QLineEdit::Password);
    m_passwordEdit->setToolTip(apConfigureViewTr(QT_TRANSLATE_NOOP("Settings_Connections", "Wi-Fi network password")));

    auto* form = new QFormLayout();
    form->addRow(m_networkLabel, m_essidEdit);
    form->addRow(m_securityLabel, m_securityComboBox);
    form->addRow(m_passwordLabel, m_passwordEdit);
    auto* status = new QHBoxLayout();
    status->addWidget(m_progressIndicator);
    status->addWidget(m_longStatusLabel, 1);
    form->addRow(m_statusLabel, status);
    page->addLayout(form);
    page->addStretch(1);

    m_securityComboBox->clear();
    m_securityComboBox->addItems(QStringList{QStringLiteral("WPA/WPA2"), QStringLiteral("WEP"), apConfigureViewTr(QT_TRANSLATE_NOOP("Settings_Connections", "None"))}, font);
    m_securityComboBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);

    setWidgetResizable(true);
    setWidget(body);

    connect(m_securityComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &WiFiAccessPointConfigureWidget::eh_securityModeChanged);
    connect(m_passwordEdit, &CustomLineEdit::firstCharacter, this,
            &WiFiAccessPointConfigureWidget::eh_passwordEditStart);
    connect(wifiManager, &IWiFiManager::connectingToAP, m_progressIndicator, &QProgressIndicator::startAnimation);
    connect(wifiManager, &IWiFiManager::noLongerConnecting, m_progressIndicator, &QProgressIndicator::stopAnimation);

    m_presenter = new WiFiAccessPointConfigurePresenter(ssid, this, wifiManager, window, this);
    m_presenter->initialiseView();
    if (Singleton<TelemetryLogger>::exists())
        Singleton<TelemetryLogger>::instance().record(QStringLiteral("navigate"),
                                                      QStringLiteral("wifi access point configuration screen loaded"));
}

void WiFiAccessPointConfigureWidget::setChildWidgetFocus()
{
    if (m_essidEdit->isKeypadEnabled() && m_essidEdit->isEnabled()) {
        m_essidEdit->setFocus(Qt::OtherFocusReason);
        return;
    }
    const QString security = m_securityComboBox->currentText();
    if (security.isEmpty() || security == apConfigureViewTr(QT_TRANSLATE_NOOP("Settings_Connections", "None")))
        m_securityComboBox->setFocus(Qt::OtherFocusReason);
    else
        m_passwordEdit->setFocus(Qt::OtherFocusReason);
}

QString WiFiAccessPointConfigureWidget::networkESSID() const
{
    return m_essidEdit->text();
}

void WiFiAccessPointConfigureWidget::setNetworkESSID(const QString& name)
{
    m_essidEdit->setText(name);
    if (name.isEmpty())
        return;
    m_essidEdit->disable(true);
    for (QWidget* widget : std::initializer_list<QWidget*>{m_passwordEdit, m_securityComboBox, m_networkLabel,
                                                           m_securityLabel, m_passwordLabel})
        widget->setEnabled(true);
}

void WiFiAccessPointConfigureWidget::setSecurity(const QString& security)
{
    const QSignalBlocker blocker(m_securityComboBox);
    m_securityComboBox->setCurrentIndex(m_securityComboBox->findText(security, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

QString WiFiAccessPointConfigureWidget::getSecurity() const
{
    return m_securityComboBox->currentIndex() < 0 ? QString() : m_securityComboBox->currentText();
}

void WiFiAccessPointConfigureWidget::setHasPassword()
{
    m_passwordEdit->setEchoMode(QLineEdit::Password);
    m_passwordEdit->setPlaceholderText(kApConfigureStoredPlaceholder);
}

void WiFiAccessPointConfigureWidget::setPassword(const QString& password)
{
    const QSignalBlocker blocker(m_passwordEdit);
    m_passwordEdit->setEchoMode(QLineEdit::Password);
    m_passwordEdit->setText(password);
}

QString WiFiAccessPointConfigureWidget::password() const
{
    // As typed: spaces at either end belong to a passphrase.
    return m_passwordEdit->QLineEdit::text();
}

void WiFiAccessPointConfigureWidget::setPasswordEnable(bool enabled)
{
    if (enabled)
        m_passwordEdit->enable();
    else
        m_passwordEdit->disable(false);
    m_passwordLabel->setEnabled(enabled);
}

void WiFiAccessPointConfigureWidget::eh_securityModeChanged()
{
    setPasswordEnable(m_securityComboBox->currentText() != apConfigureViewTr(QT_TRANSLATE_NOOP("Settings_Connections", "None")));
}

void WiFiAccessPointConfigureWidget::eh_passwordEditStart()
{
    // The new password stays masked as it is typed.
    m_passwordEdit->setEchoMode(QLineEdit::Password);
}

void WiFiAccessPointConfigureWidget::setStatus(const QString& status)
{
    m_statusLabel->setVisible(!status.isEmpty());
    m_longStatusLabel->setVisible(!status.isEmpty());
    m_longStatusLabel->setText(status);
}
