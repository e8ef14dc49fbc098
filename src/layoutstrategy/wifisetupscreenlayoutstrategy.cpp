/*
 * Lays out the Wi-Fi setup page with its soft keys and title, then puts the radio into station
 * mode while a progress popup is up. The class name of the screen being left decides whether that
 * second part runs: keys and title are set on every call, but arriving from a listed screen ends
 * the method before the radio is touched. Without a QuorvelApp instance the radio is left alone
 * too.
 */
#include "layoutstrategy/wifisetupscreenlayoutstrategy.h"

#include "customwidgets/progressdialog.h"
#include "hardware/iwifimanager.h"
#include "layoutstrategy/homescreenlayoutstrategy.h"
#include "layoutstrategy/softkeysets.h"
#include "logging/debuglogger.h"
#include "misc/screentitles.h"
#include "startup/quorvelapp.h"
#include "windowwidgets/imainlayoutwindow.h"

#include <QCoreApplication>

namespace {
// Coming back from these screens keeps the radio as it is.
const char* const kWiFiSetupKeepRadioFrom[] = {"WiFiAccessPointConfigureLayoutStrategy", "UploadLayoutStrategy"};
constexpr int kWiFiSetupPopupMinimumMs = 1000;
constexpr int kWiFiSetupTitlePadding = 21;
} // namespace

WiFiSetupScreenLayoutStrategy::WiFiSetupScreenLayoutStrategy(IMainLayoutWindow* window, QObject* parent)
    : AbstractLayoutStrategy(window, parent)
{
}

void WiFiSetupScreenLayoutStrategy::runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous)
{
    // Without a previous strategy the name stays empty and matches no entry below, so the radio is
    // started.
    const QString previousName = previous ? QString::fromLatin1(previous->metaObject()->className()) : QString();
    QLOG(Log::Debug | Log::Win) << Q_FUNC_INFO << QStringLiteral("\"%1\"").arg(previousName);
    if (IMainLayoutWindow* window = mainLayoutWindow())
        window->placeBasePage(BasePage::WiFiSetupPage, IMainLayoutWindow::LayoutArea, true, QVariant(QString()));
    setSoftKeyActions(connectionSetupSoftkeys(3, featuresModelForKeys(), false, true));
    setTopBarTitle(ScreenTitles::WiFiSetupScreenTitle() + QString(kWiFiSetupTitlePadding, QLatin1Char(' ')));

    for (const char* name : kWiFiSetupKeepRadioFrom) {
        // Compared as text: renaming one of those classes without changing the list would make the
        // way back set the radio mode again.
        if (previousName == QLatin1String(name))
            return;
    }
    if (!Singleton<QuorvelApp>::exists())
        return;
    HomeScreenLayoutStrategy::turnOffBluetoothKeepingState();
    // A local object, so the popup lives until the mode call below has returned.
    ProgressDialog popup(QCoreApplication::translate("Popups", "Wi-Fi Setup"),
                         QCoreApplication::translate("Popups", "Wi-Fi starting up, please wait."));
    popup.show(kWiFiSetupPopupMinimumMs);
    Singleton<QuorvelApp>::instance().wifiManager()->setWiFiMode(IWiFiManager::WIFI_STATION, QStringLiteral(__FILE__),
                                                                  QString::fromLatin1(Q_FUNC_INFO));
}

AbstractLayoutStrategy* WiFiSetupScreenLayoutStrategy::cloneStrategy()
{
    // No parent is given, so the caller owns the clone.
    return new WiFiSetupScreenLayoutStrategy(mainLayoutWindow(), nullptr);
}
