/*
 * Builds the page that shows the network name, a link picture and the phone in contact, and
 * updates it as its presenter directs. The presenter passes in the client, the activity and the
 * network name; the page keeps the client's full name in m_client and derives the status line from
 * it whenever the name or the label's width changes. Showing and hiding the page moves both
 * objects in and out of the naming service.
 */
#include "mvp/wifilink/smartphonewifilinkwidget.h"

#include "logging/telemetrylogger.h"
#include "mvp/wifilink/smartphonewifilinkpresenter.h"
#include "namingservice/inamingservice.h"
#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr int kPhoneLinkMargin = 15;
const QString kPhoneLinkImageTag = QStringLiteral("<img src=\"%1\">");

// The comment is part of the key a translation is looked up by. Callers wrap their literals in
// QT_TRANSLATE_NOOP because Qt's text extraction would not find them behind this helper.
QString phoneLinkTr(const char* text, const char* comment = "Label")
{
    return QCoreApplication::translate("WiFiLink", text, comment);
}

// A state that itself holds %1 keeps it: "Connected to %1" becomes "Status: Connected to %1",
// ready for the phone's name.
QString phoneLinkStatus(const QString& state)
{
    return phoneLinkTr(QT_TRANSLATE_NOOP("WiFiLink", "Status: %1")).arg(state);
}
} // namespace

// Both link pictures are loaded once here, since they are swapped at the start and end of each
// request.
SmartPhoneWifiLinkWidget::SmartPhoneWifiLinkWidget(QWidget* parent)
    : BasePage(parent)
    , m_activePixmap(QStringLiteral(":/images/wifi_48x48px.png"))
    , m_inactivePixmap(QStringLiteral(":/images/wifi_inactive_48x48px.png"))
{
    registerName();
    AbstractFontFactory* fonts = FontFactory::current();
    AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current();
    QV_ASSERT(fonts);
    QV_ASSERT(style);

    auto* body = new QWidget(this);
    auto* outer = new QVBoxLayout(body);
    outer->setContentsMargins(kPhoneLinkMargin, kPhoneLinkMargin, kPhoneLinkMargin, kPhoneLinkMargin);
    auto* panel = new QWidget(body);
    panel->setStyleSheet(style->greyBackgroundStyleSheet());
    auto* column = new QVBoxLayout(panel);

    auto* heading = new QLabel(
        QCoreApplication::translate("Settings_Drafting", "Press finish when data transfer is complete", "Label"), panel);
    heading->setFont(fonts->defaultPageTitleFont());
    column->addWidget(heading);
    auto* description = new QLabel(
        QCoreApplication::translate("Settings_Drafting",
                                    "Use the Pellucar Pro app on your mobile device to transfer information off the "
                                    "weigh scale",
                                    "Label"),
        panel);
    description->setWordWrap(true);
    description->setFont(fonts->defaultDescriptionFont());
    column->addWidget(description);

    auto* pictures = new QWidget(panel);
    pictures->setStyleSheet(style->greyBackgroundStyleSheet());
    auto* row = new QHBoxLayout(pictures);
    row->addStretch(1);
    auto* unit = new QLabel(kPhoneLinkImageTag.arg(QStringLiteral(":/images/7000_series_38x38px.png")), pictures);
    unit->setTextFormat(Qt::RichText);
    row->addWidget(unit);
    m_linkIconLabel = new QLabel(pictures);
    m_linkIconLabel->setObjectName(QStringLiteral("linkIcon"));
    m_linkIconLabel->setPixmap(m_inactivePixmap);
    row->addWidget(m_linkIconLabel);
    m_phoneLabel = new QLabel(kPhoneLinkImageTag.arg(QStringLiteral(":/images/phone_38x38px.png")), pictures);
    m_phoneLabel->setObjectName(QStringLiteral("phone"));
    m_phoneLabel->setTextFormat(Qt::RichText);
    // Stays hidden until setCurrentClient is given a name.
    m_phoneLabel->hide();
    row->addWidget(m_phoneLabel);
    row->addStretch(1);
    column->addWidget(pictures);

    m_statusLabel = new QLabel(phoneLinkStatus(phoneLinkTr(QT_TRANSLATE_NOOP("WiFiLink", "Not connected"))), panel);
    m_statusLabel->setObjectName(QStringLiteral("status"));
    // Phones name themselves: their names are never markup.
    m_statusLabel->setTextFormat(Qt::PlainText);
    m_statusLabel->setFont(fonts->defaultDescriptionFont());
    // Its text never widens the page: a long name is cut to the width instead.
    m_statusLabel->setSizePolicy(QSizePolicy::Ignored, m_statusLabel->sizePolicy().verticalPolicy());
    // The label's own resize events tell when the phone's name has to be cut again.
    m_statusLabel->installEventFilter(this);
    column->addWidget(m_statusLabel);
    m_ssidLabel = new QLabel(phoneLinkTr(QT_TRANSLATE_NOOP("WiFiLink", "WiFi SSID: ")), panel);
    m_ssidLabel->setObjectName(QStringLiteral("ssid"));
    m_ssidLabel->setTextFormat(Qt::RichText);
    m_ssidLabel->setFont(fonts->defaultDescriptionFont());
    column->addWidget(m_ssidLabel);

    outer->addWidget(panel);
    outer->addStretch(1);
    setWidgetResizable(true);
    setWidget(body);

    // Must come after the labels: the presenter's constructor calls setSSID at once, which writes
    // to m_ssidLabel.
    m_presenter = new SmartPhoneWiFiLinkPresenter(this, this);
    if (Singleton<TelemetryLogger>::exists())
        Singleton<TelemetryLogger>::instance().record(QStringLiteral("navigate"),
                                                      QStringLiteral("smart phone wifi link screen loaded"));
}

SmartPhoneWifiLinkWidget::~SmartPhoneWifiLinkWidget()
{
    unregisterName();
}

// Binds the page under its class name unless that name is taken. It runs in the constructor and
// again on each show, so it has to put up with the page being bound already.
void SmartPhoneWifiLinkWidget::registerName()
{
    if (!INamingService::isActive())
        return;
    const QString name = QString::fromLatin1(metaObject()->className());
    if (!INamingService::instance()->resolve(name))
        INamingService::instance()->bind(this);
}

void SmartPhoneWifiLinkWidget::unregisterName()
{
    // Only the page's own entry is removed. This also makes a second call harmless, as when the
    // page is hidden and then destroyed.
    if (INamingService::isActive()
        && INamingService::instance()->resolve(QString::fromLatin1(metaObject()->className())) == this)
        INamingService::instance()->unbind(this);
}

// Gives up the page's name and, through pageCleared, the presenter's, and stops an access point
// start that is still waiting.
void SmartPhoneWifiLinkWidget::hideEvent(QHideEvent* event)
{
    unregisterName();
    if (m_presenter)
        m_presenter->pageCleared();
    BasePage::hideEvent(event);
}

void SmartPhoneWifiLinkWidget::showEvent(QShowEvent* event)
{
    registerName();
    if (m_presenter)
        m_presenter->registerName();
    BasePage::showEvent(event);
}

// Takes the phone's name, or an empty string for none. The full name is stored before showStatus,
// which reads it from m_client.
void SmartPhoneWifiLinkWidget::setCurrentClient(const QString& client)
{
    m_client = client;
    showStatus();
    m_phoneLabel->setVisible(!client.isEmpty());
    // A request is answered without the event loop turning: paint now.
    m_statusLabel->repaint();
    m_phoneLabel->repaint();
}

void SmartPhoneWifiLinkWidget::showStatus()
{
    if (m_client.isEmpty()) {
        m_statusLabel->setText(phoneLinkStatus(phoneLinkTr(QT_TRANSLATE_NOOP("WiFiLink", "Not connected"))));
        return;
    }
    // The name's place is still open in this line, so that the fixed text can be measured apart
    // from the name.
    const QString line = phoneLinkStatus(phoneLinkTr(QT_TRANSLATE_NOOP("WiFiLink", "Connected to %1")));
    // Not laid out yet: its first resize cuts the name.
    if (!m_statusLabel->isVisible()) {
        m_statusLabel->setText(line.arg(m_client));
        return;
    }
    // The web server keeps a short name: measuring it costs little.
    const QFontMetrics metrics(m_statusLabel->font());
    // Room for the name is the label's width less the fixed text: in a label 300 pixels wide with
    // 140 pixels of "Status: Connected to ", the name gets 160. On a very narrow label the
    // difference is negative and is taken as 0 below.
    const int room = m_statusLabel->contentsRect().width() - metrics.horizontalAdvance(line.arg(QString()));
    m_statusLabel->setText(line.arg(metrics.elidedText(m_client, Qt::ElideRight, qMax(0, room))));
}

bool SmartPhoneWifiLinkWidget::eventFilter(QObject* watched, QEvent* event)
{
    // The line is built again from m_client, not from the shortened text, so a wider label brings
    // back letters cut earlier. Without a client the text does not depend on the width. The event
    // is passed on in either case.
    if (watched == m_statusLabel && event->type() == QEvent::Resize && !m_client.isEmpty())
        showStatus();
    return BasePage::eventFilter(watched, event);
}

void SmartPhoneWifiLinkWidget::commsChannelActive(bool active)
{
    m_linkIconLabel->setPixmap(active ? m_activePixmap : m_inactivePixmap);
    // Painted at once for the same reason as the status: waiting for the event loop could mean
    // that a short request never shows.
    m_linkIconLabel->repaint();
}

void SmartPhoneWifiLinkWidget::setSSID(const QString& ssid)
{
    // The label shows rich text, so a "<" in the name would be read as the start of a tag if it
    // were not escaped.
    const QString shown = ssid.toHtmlEscaped();
    // The placeholder is known by its translated text, so context and wording must match those the
    // presenter passes; otherwise it would be shown in bold like a real network name.
    const bool placeholder = ssid == QCoreApplication::translate("WiFiLink", "Starting up");
    m_ssidLabel->setText(phoneLinkTr(QT_TRANSLATE_NOOP("WiFiLink", "Wi-Fi SSID: ")).toHtmlEscaped() + (placeholder ? shown : QStringLiteral("<b>%1</b>").arg(shown)));
}
