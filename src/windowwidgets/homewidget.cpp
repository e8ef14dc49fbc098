/*
 * Fills the main window's soft keys with the home screen's menu, five entries on each side.
 * homeMenuEntries builds the left list from the features model, the application mode and the
 * security settings; the constructor builds the right list itself. Both lists are stored in
 * members and then handed to the main window, if there is one. The constructor makes these choices
 * once: nothing here listens for a later change of mode, user or features.
 */
#include "windowwidgets/homewidget.h"

#include "contextaction/actionobject.h"
#include "contextaction/changescreenlayoutcontextaction.h"
#include "contextaction/contextactionutils.h"
#include "contextaction/placeholdercontextaction.h"
#include "features/ifeaturesmodel.h"
#include "layoutstrategy/animalsummaryscreenlayoutstrategy.h"
#include "layoutstrategy/bananareportconfigurationlayoutstrategy.h"
#include "layoutstrategy/bananareportslayoutstrategyhelpers.h"
#include "layoutstrategy/bananaribbonreportlayoutstrategy.h"
#include "layoutstrategy/createnewsessionscreenlayoutstrategy.h"
#include "layoutstrategy/sessionsummaryscreenlayoutstrategy.h"
#include "layoutstrategy/setuplayoutstrategy.h"
#include "layoutstrategy/smartphonewifilinklayoutstrategy.h"
#include "layoutstrategy/wifilinklayoutstrategy.h"
#include "mvp/generalsetup/generalsetupmodel.h"
#include "mvp/sessionstatistics/sessionstatisticssettingsmodel.h"
#include "startup/quorvelapp.h"
#include "security/isecuritymanager.h"
#include "security/user.h"
#include "layoutstrategy/helpbrowserscreenlayoutstrategy.h"
#include "layoutstrategy/homescreenlayoutstrategy.h"
#include "layoutstrategy/weighingscreenlayoutstrategy.h"
#include "logging/telemetrylogger.h"
#include "mvp/recordingsetup/recordingsetupmodel.h"
#include "namingservice/inamingservice.h"
#include "style/styleattributelibrary.h"
#include "windowwidgets/mainwindow.h"

#include <QCoreApplication>

namespace {

constexpr quint32 kHomeSettingsPermission = 4;

// The text arrives as a variable, which lupdate cannot read, so callers wrap each literal in
// QT_TRANSLATE_NOOP to get it into the translation files.
QString homeEntryText(const char* text)
{
    return QCoreApplication::translate("HomeScreen", text, "Softkey");
}

QString homeEntryDescription(const char* text)
{
    return QCoreApplication::translate("HomeScreen", text, "Softkey Desc");
}

QIcon homeEntryIcon(const char* file)
{
    return QIcon(QString::fromLatin1(file));
}

} // namespace

// The entries come back in key order: New Session, then Statistics or Animal, View Sessions,
// Settings and Wi-Fi. Without a QuorvelApp the mode and the security manager count as absent,
// which gives the Animal entry and no locked keys. A null featuresModel counts as having no
// uploaders.
QList<QSharedPointer<AbstractContextAction>> HomeWidget::homeMenuEntries(IFeaturesModel* featuresModel)
{
    const bool app = Singleton<QuorvelApp>::exists();
    const bool uploaders = featuresModel && featuresModel->uploadersEnabled() != 0;
    // Both variants carry the same label; only the description and the screen behind the key
    // differ.
    QSharedPointer<AbstractContextAction> wifi =
        uploaders ? changeScreenAction(homeEntryText(QT_TRANSLATE_NOOP("HomeScreen", "Wi-Fi Send Data")), homeEntryDescription(QT_TRANSLATE_NOOP("HomeScreen", "Connect to share data")),
                                       homeEntryIcon(kWiFiIcon), new WiFiLinkLayoutStrategy(nullptr, nullptr))
                  : changeScreenAction(homeEntryText(QT_TRANSLATE_NOOP("HomeScreen", "Wi-Fi Send Data")),
                                       homeEntryDescription(QT_TRANSLATE_NOOP("HomeScreen", "Connect to a mobile device")), homeEntryIcon(kWiFiIcon),
                                       new SmartPhoneWifiLinkLayoutStrategy(nullptr, nullptr));

    QSharedPointer<AbstractContextAction> second;
    // Null without the application or its model, and the second entry is then Animal.
    const IGeneralSetupModel* general = app ? Singleton<QuorvelApp>::instance().generalSetupModel() : nullptr;
    if (general && general->applicationMode() == IGeneralSetupModel::APPLICATION_BANANAS) {
        ISessionStatisticsSettingsModel* statistics = Singleton<QuorvelApp>::instance().sessionStatisticsSettingsModel();
        // A ribbon report that is already configured opens directly; otherwise the key leads to
        // its configuration first. The cast gives the conditional one common type, since pointers
        // to two sibling classes do not convert to each other.
        AbstractLayoutStrategy* report =
            BananaReportsLayoutStrategyHelpers::bananaReportConfigured(statistics,
                                                                       ISessionStatisticsSettingsModel::kRibbonReport)
                ? static_cast<AbstractLayoutStrategy*>(new BananaRibbonReportLayoutStrategy(nullptr, nullptr, statistics))
                : new BananaReportConfigurationLayoutStrategy(nullptr, nullptr, statistics);
        second = changeScreenAction(homeEntryText(QT_TRANSLATE_NOOP("HomeScreen", "Statistics")), homeEntryDescription(QT_TRANSLATE_NOOP("HomeScreen", "View DA9 Reports")),
                                    homeEntryIcon(kBananaIcon), report);
    } else {
        second = changeScreenAction(homeEntryText(QT_TRANSLATE_NOOP("HomeScreen", "Animal")), homeEntryDescription(QT_TRANSLATE_NOOP("HomeScreen", "View animal information")),
                                    homeEntryIcon(kAnimalIcon), new AnimalSummaryScreenLayoutStrategy(nullptr, nullptr));
    }
    QSharedPointer<AbstractContextAction> settings =
        changeScreenAction(homeEntryText(QT_TRANSLATE_NOOP("HomeScreen", "Settings")), homeEntryDescription(QT_TRANSLATE_NOOP("HomeScreen", "Modify weigh scale setup")),
                           homeEntryIcon(kSettingsIcon), new SetupLayoutStrategy(nullptr, nullptr));

    // With security on, the settings and the Wi-Fi link need the settings
    // permission.
    ISecurityManager* security = app ? Singleton<QuorvelApp>::instance().securityManager() : nullptr;
    // With security off, or with no manager, the entries keep the enabled state they were made
    // with.
    if (security && security->isSecurityEnabled()) {
        const bool allowed = security->currentUser().role().hasPermission(kHomeSettingsPermission);
        // A refused entry is disabled rather than left out, so the list keeps its five places and
        // the other entries stay on their keys. The shared pointers in this temporary list point
        // to the same actions that are returned below, so the change reaches them.
        for (const QSharedPointer<AbstractContextAction>& entry : {settings, wifi}) {
            if (ActionObject* object = entry->action())
                object->setEnabled(allowed);
        }
    }
    return {changeScreenAction(homeEntryText(QT_TRANSLATE_NOOP("HomeScreen", "New Session")), homeEntryDescription(QT_TRANSLATE_NOOP("HomeScreen", "Setup a new session")),
                               homeEntryIcon(kNewSessionIcon), new CreateNewSessionScreenLayoutStrategy(nullptr, nullptr)),
            second,
            changeScreenAction(homeEntryText(QT_TRANSLATE_NOOP("HomeScreen", "View Sessions")), homeEntryDescription(QT_TRANSLATE_NOOP("HomeScreen", "View session information")),
                               homeEntryIcon(kSessionsIcon), new SessionSummaryScreenLayoutStrategy(nullptr, nullptr)),
            settings, wifi};
}

HomeWidget::HomeWidget(IFeaturesModel* featuresModel, QWidget* parent)
    : BasePage(parent)
{
    // May be null: the actions are then still made, with a null window, but no soft key is
    // touched.
    auto* mainWindow = INamingService::isActive()
                           ? qobject_cast<MainWindow*>(INamingService::instance()->resolve(QStringLiteral("MainWindow")))
                           : nullptr;
    const int keys = StyleAttributeLibrary::current()->softKeyMenuNumItems();
    // Kept in a member, so that the page holds a reference to its actions for as long as it lives.
    m_leftActions = homeMenuEntries(featuresModel);

    // Marks where the user is: it leads to the home screen itself, and its background highlight is
    // turned off below.
    auto home = QSharedPointer<ChangeScreenLayoutContextAction>::create(
        QCoreApplication::translate("HomeScreen", "You are home", "Softkey"), mainWindow,
        new HomeScreenLayoutStrategy(nullptr, nullptr), AbstractContextAction::OtherOptionCategory,
        Role::NoPermission);
    home->action()->setIcon(QIcon(QString::fromLatin1(kYouAreHomeIcon)));
    home->action()->setIconSide(ActionObject::IconAfterText);
    home->action()->setColorHighlight(ActionObject::NoBackgroundColorHighlight);
    // The keys' labels for F12 and F11, each with its description line.
    auto help = QSharedPointer<ChangeScreenLayoutContextAction>::create(
        homeEntryText(QT_TRANSLATE_NOOP("HomeScreen", "Help")), mainWindow, new HelpBrowserScreenLayoutStrategy(nullptr, nullptr),
        AbstractContextAction::OtherOptionCategory, Role::NoPermission);
    AbstractContextAction::appendExtraDesc(homeEntryDescription(QT_TRANSLATE_NOOP("HomeScreen", "Learn how to use the device")), help.data());
    help->action()->setIcon(homeEntryIcon(kHelpIcon));
    help->action()->setIconSide(ActionObject::IconAfterText);
    auto weigh = QSharedPointer<ChangeScreenLayoutContextAction>::create(
        homeEntryText(QT_TRANSLATE_NOOP("HomeScreen", "Weigh")), mainWindow,
        new WeighingScreenLayoutStrategy(Singleton<QuorvelApp>::instance().recordingSetupModel()),
        AbstractContextAction::OtherOptionCategory, Role::NoPermission);
    AbstractContextAction::appendExtraDesc(homeEntryDescription(QT_TRANSLATE_NOOP("HomeScreen", "Go to the weigh screen")), weigh.data());
    weigh->action()->setIcon(homeEntryIcon(kWeighIcon));
    weigh->action()->setIconSide(ActionObject::IconAfterText);
    // The order of the appends decides the key: help comes first and weigh second, then the home
    // marker.
    m_rightActions.append(help);
    m_rightActions.append(weigh);
    m_rightActions.append(home);
    // Two placeholders bring this side to five entries, as many as homeMenuEntries returns for the
    // left.
    m_rightActions.append(QSharedPointer<PlaceholderContextAction>::create());
    m_rightActions.append(QSharedPointer<PlaceholderContextAction>::create());

    if (mainWindow) {
        // The flag picks the side: true for the left keys, false for the right, here and in
        // setSoftKeyWidth.
        mainWindow->setSoftKeyActions(m_leftActions, true);
        mainWindow->setSoftKeyActions(m_rightActions, false);
        const int width = StyleAttributeLibrary::current()->softKeyMenuWidthOnHomeScreen();
        // The count comes from the style, not from the lists: with 5 keys, i runs from 0 to 4 and
        // ten widths are set, five on each side.
        for (int i = 0; i < keys; ++i) {
            mainWindow->setSoftKeyWidth(i, width, true);
            mainWindow->setSoftKeyWidth(i, width, false);
        }
    }
    // Recorded last, once the keys are set, and skipped when no telemetry logger exists, so the
    // page does not create one.
    if (Singleton<TelemetryLogger>::exists())
        Singleton<TelemetryLogger>::instance().record(QStringLiteral("navigate"), QStringLiteral("home screen loaded"));
}
