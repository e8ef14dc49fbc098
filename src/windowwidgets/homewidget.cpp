#include "windowwidgets/homewidget.h"

#include "contextaction/actionobject.h"
#include "contextaction/changescreenlayoutcontextaction.h"
#include "contextaction/placeholdercontextaction.h"
#include "layoutstrategy/helpbrowserscreenlayoutstrategy.h"
#include "layoutstrategy/homescreenlayoutstrategy.h"
#include "layoutstrategy/weighingscreenlayoutstrategy.h"
#include "mvp/recordingsetup/recordingsetupmodel.h"
#include "logging/telemetrylogger.h"
#include "namingsevice/inamingservice.h"
#include "quorvelapp.h"
#include "style/styleattributelibrary.h"
#include "windowwidgets/mainwindow.h"

#include <QCoreApplication>

HomeWidget::HomeWidget(IFeaturesModel* featuresModel, QWidget* parent)
    : BasePage(parent)
{
    // The menu entries (new session, animal or statistics, sessions,
    // settings, Wi-Fi) and the Weigh label join as their screens
    // are built; until then their places stay empty.
    Q_UNUSED(featuresModel)
    auto* mainWindow = INamingService::isActive()
                           ? qobject_cast<MainWindow*>(INamingService::instance()->resolve(QStringLiteral("MainWindow")))
                           : nullptr;
    const int keys = StyleAttributeLibrary::current()->softKeyMenuNumItems();
    for (int i = 0; i < keys; ++i)
        m_leftActions.append(QSharedPointer<PlaceholderContextAction>::create());

    auto home = QSharedPointer<ChangeScreenLayoutContextAction>::create(
        QCoreApplication::translate("HomeScreen", "You are home", "Softkey"), mainWindow,
        new HomeScreenLayoutStrategy(nullptr, nullptr), AbstractContextAction::OtherOptionCategory,
        Role::NoPermission);
    home->action()->setIcon(QIcon(QString::fromLatin1(kYouAreHomeIcon)));
    home->action()->setIconSide(ActionObject::IconAfterText);
    home->action()->setColorHighlight(ActionObject::NoBackgroundColorHighlight);
    // The description line under an entry joins with the menu entries.
    auto help = QSharedPointer<ChangeScreenLayoutContextAction>::create(
        QCoreApplication::translate("HomeScreen", "Help", "Softkey"), mainWindow,
        new HelpBrowserScreenLayoutStrategy(nullptr, nullptr), AbstractContextAction::OtherOptionCategory,
        Role::NoPermission);
    help->action()->setIcon(QIcon(QString::fromLatin1(kHelpIcon)));
    help->action()->setIconSide(ActionObject::IconAfterText);
    auto weigh = QSharedPointer<ChangeScreenLayoutContextAction>::create(
        QCoreApplication::translate("HomeScreen", "Weigh", "Softkey"), mainWindow,
        new WeighingScreenLayoutStrategy(Singleton<QuorvelApp>::instance().recordingSetupModel()),
        AbstractContextAction::OtherOptionCategory, Role::NoPermission);
    weigh->action()->setIcon(QIcon(QStringLiteral(":/images/black_3_square_icon_49x49px.png")));
    weigh->action()->setIconSide(ActionObject::IconAfterText);
    m_rightActions.append(help);
    m_rightActions.append(weigh);
    m_rightActions.append(home);
    m_rightActions.append(QSharedPointer<PlaceholderContextAction>::create());
    m_rightActions.append(QSharedPointer<PlaceholderContextAction>::create());

    if (mainWindow) {
        mainWindow->setSoftKeyActions(m_leftActions, true);
        mainWindow->setSoftKeyActions(m_rightActions, false);
        const int width = StyleAttributeLibrary::current()->softKeyMenuWidthOnHomeScreen();
        for (int i = 0; i < keys; ++i) {
            mainWindow->setSoftKeyWidth(i, width, true);
            mainWindow->setSoftKeyWidth(i, width, false);
        }
    }
    if (Singleton<TelemetryLogger>::exists())
        Singleton<TelemetryLogger>::instance().record(QStringLiteral("navigate"), QStringLiteral("home screen loaded"));
}
