/*
 * Builds a row of five soft keys once, in the constructor, and hands it to the main window; the
 * page keeps no state afterwards. The phone link and Cancel are in the row whatever the features
 * say, and an upload key joins them only when its uploader passes two separate checks. Each
 * command key carries the layout strategy of the page it leads to.
 */
#include "mvp/wifilink/wifilinkwidget.h"

#include "contextaction/contextactionutils.h"
#include "features/ifeaturesmodel.h"
#include "layoutstrategy/homescreenlayoutstrategy.h"
#include "layoutstrategy/smartphonewifilinklayoutstrategy.h"
#include "layoutstrategy/uploadlayoutstrategy.h"
#include "logging/debuglogger.h"
#include "logging/telemetrylogger.h"
#include "misc/cast.h"
#include "namingservice/inamingservice.h"
#include "windowwidgets/mainwindow.h"

#include <QCoreApplication>

namespace {
// Phone link, three uploads and Cancel: with every uploader on, the row is exactly full.
constexpr int kWiFiLinkMenuKeyCount = 5;

// The context given here has to match the one in each QT_TRANSLATE_NOOP below, which marks the
// literal for lupdate; otherwise the lookup finds no translation and returns the source text.
QString wifiLinkMenuTr(const char* text)
{
    return QCoreApplication::translate("WiFiLink", text);
}
} // namespace

WiFiLinkWidget::WiFiLinkWidget(IFeaturesModel* features, QWidget* parent)
    : BasePage(parent)
{
    // Without an active naming service no window is resolved, and the keys built below are simply
    // dropped at the end.
    MainWindow* window = INamingService::isActive()
                             ? asserting_cast<MainWindow*>(INamingService::instance()->resolve(QStringLiteral("MainWindow")))
                             : nullptr;
    // An uploader needs both its own switch and its bit in uploadersEnabled(); a null features
    // object yields no upload keys.
    const auto uploader = [features](bool enabled, IEEPROM::Uploader flag) {
        return features && enabled && features->uploadersEnabled().testFlag(flag);
    };
    // Each command goes in front: the one built first ends on the right.
    QList<QSharedPointer<AbstractContextAction>> keys;
    keys.prepend(changeScreenAction(wifiLinkMenuTr(QT_TRANSLATE_NOOP("WiFiLink", "Connect to a Smartphone")),
                                    wifiLinkMenuTr(QT_TRANSLATE_NOOP("WiFiLink", "Use Pellucar Pro app to transfer information")),
                                    new SmartPhoneWifiLinkLayoutStrategy(nullptr, nullptr)));
    if (uploader(features && features->farLoUploaderEnabled(), IEEPROM::FarloUploader))
        keys.prepend(changeScreenAction(wifiLinkMenuTr(QT_TRANSLATE_NOOP("WiFiLink", "Send to Pellucar Livestock")),
                                        wifiLinkMenuTr(QT_TRANSLATE_NOOP("WiFiLink", "Upload sessions to Pellucar Livestock using a Wi-Fi connection")),
                                        new UploadLayoutStrategy(nullptr, nullptr, BasePage::FarloUploadPage)));
    if (uploader(features && features->licUploaderEnabled(), IEEPROM::LicUploader))
        keys.prepend(changeScreenAction(wifiLinkMenuTr(QT_TRANSLATE_NOOP("WiFiLink", "Send to LIC")),
                                        wifiLinkMenuTr(QT_TRANSLATE_NOOP("WiFiLink", "Upload sessions to LIC using a Wi-Fi connection")),
                                        new UploadLayoutStrategy(nullptr, nullptr, BasePage::LICUploadPage)));
    if (uploader(features && features->customUploaderEnabled(), IEEPROM::CustomUploader))
        keys.prepend(changeScreenAction(wifiLinkMenuTr(QT_TRANSLATE_NOOP("WiFiLink", "Send to Custom")),
                                        wifiLinkMenuTr(QT_TRANSLATE_NOOP("WiFiLink", "Upload sessions to custom server using a Wi-Fi connection")),
                                        new UploadLayoutStrategy(nullptr, nullptr, BasePage::CustomUploadPage)));
    keys.prepend(changeScreenAction(wifiLinkMenuTr(QT_TRANSLATE_NOOP("WiFiLink", "Cancel")), wifiLinkMenuTr(QT_TRANSLATE_NOOP("WiFiLink", "Cancel and return to home screen")),
                                    new HomeScreenLayoutStrategy(nullptr, nullptr)));
    // With no uploader on, the list holds Cancel and the phone link, so three placeholders go in
    // on the left and those two stay rightmost.
    while (keys.size() < kWiFiLinkMenuKeyCount)
        keys.prepend(placeholderAction());
    if (window)
        window->setSoftKeyActions(keys, true);
    if (Singleton<TelemetryLogger>::exists())
        Singleton<TelemetryLogger>::instance().record(QStringLiteral("navigate"), QStringLiteral("wifi link screen loaded"));
}
