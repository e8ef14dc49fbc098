// Session, favourite and connection commands from their soft keys: a new
// session with its row, its pop-up and the queued favourite loaded; at the
// session limit the memory-full pop-up and no new row; forgetting queued
// favourites; the Wi-Fi scan key following the radio's mode; forgetting a
// network; and the permission bits each command asks for.

#include "contextaction/actionobject.h"
#include "contextaction/changeidtagcontextaction.h"
#include "contextaction/configurewifiapcontextaction.h"
#include "contextaction/contextactionutils.h"
#include "contextaction/createnewsessioncontextaction.h"
#include "contextaction/deletefavouriteaction.h"
#include "contextaction/disablewificontextaction.h"
#include "contextaction/forgetwifiapcontextaction.h"
#include "contextaction/movetablecolumncontextaction.h"
#include "contextaction/pauseweighingcontextaction.h"
#include "contextaction/reopensessioncontextaction.h"
#include "contextaction/savefavouriteaction.h"
#include "contextaction/switchtosessioncontextaction.h"
#include "contextaction/unsetfavouriteaction.h"
#include "contextaction/usefavouriteaction.h"
#include "contextaction/wifiscanforaccesspointscontextaction.h"
#include "favourites/favourites.h"
#include "features/ifeaturesmodel.h"
#include "hardware/iwifimanager.h"
#include "layoutstrategy/abstractlayoutstrategy.h"
#include "mvp/currentsession/currentsessionmodel.h"
#include "namingservice/inamingservice.h"
#include "windowwidgets/imainlayoutwindow.h"
#include "windowwidgets/infopopup.h"

#include "../tables/tablepage_fixture.h"

#include <QHostAddress>
#include <QLabel>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// The create-new-session page's presenter: makes the session through the
// real session models and says whether the current session changed.
class SessionCommandsPresenter : public QObject
{
    Q_OBJECT
public:
    // Bound by name, so it is found under the same name as the page's own presenter.
    SessionCommandsPresenter() { INamingService::instance()->bind(this, QStringLiteral("CreateNewSessionBasePagePresenter")); }
    // Unbinding keeps the naming service from holding a name for an object that no longer exists.
    ~SessionCommandsPresenter() override { INamingService::instance()->unbind(this); }
    // Q_INVOKABLE lets the request be called by name through the meta-object system, without
    // knowing this class.
    Q_INVOKABLE bool createNewSessionRequest()
    {
        // The id is read before the request, since success is judged by whether the current
        // session differs afterwards; a refused creation that leaves it alone gives false.
        const qint64 before = CurrentSessionModel::_instance->currentSessionId();
        CurrentSessionModel::_instance->createNewSessionAndSetToCurrentSession(QStringLiteral("Spring"), QString(), -1);
        return CurrentSessionModel::_instance->currentSessionId() != before;
    }
};

// Filled by the test before the screen is pushed and read when the layout runs. It lies outside
// the screen class so that a clone, which is built without any keys, shows the same ones.
QList<QSharedPointer<AbstractContextAction>> s_sessionKeys;

class SessionCommandsScreen : public AbstractLayoutStrategy
{
    Q_OBJECT
public:
    using AbstractLayoutStrategy::AbstractLayoutStrategy;
    void runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy>) override
    {
        mainLayoutWindow()->placeBasePage(BasePage::DummyPage, IMainLayoutWindow::LayoutArea, true, QVariant());
        setSoftKeyActions(s_sessionKeys);
    }
    AbstractLayoutStrategy* cloneStrategy() override { return new SessionCommandsScreen(mainLayoutWindow(), nullptr); }
};

// A radio whose mode the test sets; counts scans and forgotten networks.
class SessionCommandsWiFi : public IWiFiManager
{
public:
    WiFiMode mode = WIFI_OFF;
    int scans = 0;
    QStringList forgotten;

    WiFiMode wiFiMode() const override { return mode; }
    void setWiFiMode(WiFiMode newMode, QString, QString) override { mode = newMode; }
    QString getMacAddress() override { return QString(); }
    QHostAddress getIPAddress() override { return QHostAddress(); }
    QList<Client> clients() const override { return {}; }
    Client client(const QString&) const override { return Client(); }
    bool stationModeConfigured() override { return false; }
    void resetListOfAccessPoints() override {}
    QList<AccessPoint> configuredAccessPoints() override { return {}; }
    void scanForAccessPoints() override { ++scans; }
    // Only the name is filled in, which is enough for forgetAP() to record which network was
    // meant.
    AccessPoint accessPoint(const QString& ssid) override
    {
        AccessPoint ap;
        ap.ssid = ssid;
        return ap;
    }
    void forgetAP(AccessPoint& ap) override { forgotten << ap.ssid; }
    void configureAP(AccessPoint&) override {}
    void connectToAP(AccessPoint&) override {}
    void testAP(AccessPoint&) override {}
    void connectToAnyAP() override {}
    void disconnectFromAP() override {}
    void cancelConnect() override {}
};

// The text of the information pop-up on screen, empty when none.
QString sessionCommandsPopupText()
{
    // The pop-up is looked for among all widgets of the application, so the test needs no pointer
    // to it. The first one found decides the result.
    for (QWidget* widget : QApplication::allWidgets()) {
        auto* popup = qobject_cast<InfoPopup*>(widget);
        if (!popup)
            continue;
        QStringList texts;
        for (QLabel* label : popup->findChildren<QLabel*>()) {
            // Empty labels are skipped, so a pop-up with one filled label gives its plain text;
            // two labels "A" and "B" would give "A|B".
            if (!label->text().isEmpty())
                texts << label->text();
        }
        return texts.join(QLatin1Char('|'));
    }
    return QString();
}

} // namespace

using SessionCommandsFactory = std::function<AbstractContextAction*()>;
// QtTest columns need a type known to the meta-type system, and the macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(SessionCommandsFactory)

class TestSessionCommands : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void newSession_data();
    void newSession();
    void unsetFavourites();
    void wifiScanFollowsTheMode();
    void forgetNetwork();
    void permissions_data();
    void permissions();

private:
    int sessionCount() const { return TestSql::value(QStringLiteral("SELECT COUNT(*) FROM SessionTable")).toInt(); }

    std::unique_ptr<TablePageFixture> m_fixture;
    std::unique_ptr<SessionCommandsPresenter> m_presenter;
};

void TestSessionCommands::init()
{
    // The fixture and the application come before the presenter, which uses the naming service and
    // the current session model.
    m_fixture = std::make_unique<TablePageFixture>();
    Singleton<QuorvelApp>::instance().initialise();
    m_presenter = std::make_unique<SessionCommandsPresenter>();
}

void TestSessionCommands::cleanup()
{
    // The list is static and would otherwise keep its actions alive beyond the fixture. The
    // presenter goes next, so that it unbinds while the fixture still stands.
    s_sessionKeys.clear();
    m_presenter.reset();
    m_fixture.reset();
}

void TestSessionCommands::newSession_data()
{
    QTest::addColumn<QString>("favourite"); // queued; empty: none
    QTest::addColumn<bool>("atLimit");
    QTest::addColumn<QString>("popup");
    QTest::newRow("nothing queued") << "" << false << "New session started";
    QTest::newRow("favourite queued") << "Lambs" << false << "New session started and favourite \"Lambs\" loaded";
    // The expected text ends with a line break because the test appends the unit's model name to
    // it.
    QTest::newRow("at the session limit") << "" << true << "Memory is full.\nUnable to start a new session.\n";
}

void TestSessionCommands::newSession()
{
    QFETCH(QString, favourite);
    QFETCH(bool, atLimit);
    QFETCH(QString, popup);
    Favourites* favourites = Singleton<QuorvelApp>::instance().favouritesModel();
    if (!favourite.isEmpty()) {
        // The favourite is saved before it is queued, so that there is something to load under
        // that name when the session starts.
        QVERIFY(favourites->saveFile(favourite, QString()));
        favourites->pushToLoadStack(favourite);
    }
    IFeaturesModel* features = Singleton<QuorvelApp>::instance().featureModel();
    if (atLimit) {
        // One transaction around the inserts avoids a commit for each row, which counts when the
        // limit is high.
        QSqlDatabase::database().transaction();
        // Starting at the present count fills the table exactly to the limit: with 2 sessions and
        // a limit of 5 it adds S2, S3 and S4.
        for (int i = sessionCount(); i < features->getMaxSessions(); ++i)
            TestSql::exec(QStringLiteral("INSERT INTO SessionTable (sessionname) VALUES (?)"), {QStringLiteral("S%1").arg(i)});
        QSqlDatabase::database().commit();
    }
    // Counted after the filling, so at the limit the number must stay the same and otherwise grow
    // by one.
    const int before = sessionCount();
    // The spy has to be connected before the key press, or a favourite loaded during the press
    // would go uncounted.
    QSignalSpy favouriteLoaded(favourites, &Favourites::favouriteLoaded);
    // Four placeholders take up the first soft keys, so the create command becomes the fifth, the
    // one that F8 presses.
    s_sessionKeys = {placeholderAction(), placeholderAction(), placeholderAction(), placeholderAction(),
                     createSessionAction(QStringLiteral("Start Session"))};
    QCOMPARE(s_sessionKeys.last()->action()->colorHighlight(), ActionObject::SecondaryColorHighlight);
    m_fixture->window->pushNewLayoutStrategy(new SessionCommandsScreen(nullptr, nullptr));
    m_fixture->press(Qt::Key_F8);

    QCOMPARE(sessionCount(), atLimit ? before : before + 1);
    // The memory-full text must be there as soon as the press returns, while the success text is
    // waited for because it may appear later.
    if (atLimit)
        QCOMPARE(sessionCommandsPopupText(), popup + features->modelName());
    else
        QTRY_COMPARE(sessionCommandsPopupText(), popup);
    QCOMPARE(favouriteLoaded.count(), favourite.isEmpty() ? 0 : 1);
    // Starting a session uses up the queued favourite, so a following session would not load it
    // again.
    QVERIFY(favourites->popFromLoadStack().isEmpty());
}

void TestSessionCommands::unsetFavourites()
{
    Favourites* favourites = Singleton<QuorvelApp>::instance().favouritesModel();
    favourites->pushToLoadStack(QStringLiteral("A"));
    favourites->pushToLoadStack(QStringLiteral("B"));
    UnsetFavouriteAction unset(QStringLiteral("Unset Favourite"));
    // One trigger must empty the whole queue, not just take off "B"; the second trigger below
    // checks that an already empty queue is accepted.
    unset.action()->trigger();
    QVERIFY(favourites->popFromLoadStack().isEmpty());
    unset.action()->trigger();
    QVERIFY(favourites->popFromLoadStack().isEmpty());
}

void TestSessionCommands::wifiScanFollowsTheMode()
{
    SessionCommandsWiFi radio;
    WiFiScanForAccessPointsContextAction scan(&radio);
    QVERIFY(scan.isMomentary());
    // The radio starts as off, and access point mode must not enable the key either; of the three
    // modes tried, station mode alone allows a scan.
    QVERIFY(!scan.action()->isEnabled());
    radio.mode = IWiFiManager::WIFI_ACCESS_POINT;
    QVERIFY(!scan.action()->isEnabled());
    radio.mode = IWiFiManager::WIFI_STATION;
    // The key follows within half a second without being asked.
    QTRY_VERIFY_WITH_TIMEOUT(scan.actionImpl()->isEnabled(), 1000);
    scan.action()->trigger();
    QCOMPARE(radio.scans, 1);
}

void TestSessionCommands::forgetNetwork()
{
    SessionCommandsWiFi radio;
    ForgetWiFiAPContextAction forget(QStringLiteral("Barn"), &radio);
    QCOMPARE(forget.action()->text(), QStringLiteral("Forget"));
    forget.action()->trigger();
    QCOMPARE(radio.forgotten, QStringList{QStringLiteral("Barn")});
}

// The rows hold factories instead of finished actions because QtTest calls this function before
// init(), when there is no fixture for an action to work with.
void TestSessionCommands::permissions_data()
{
    using Factory = SessionCommandsFactory;
    QTest::addColumn<Factory>("make");
    QTest::addColumn<int>("permission");
    // Static because the factories run after this function has returned; it also lets the lambda
    // use the radio without a capture.
    static SessionCommandsWiFi radio;
    QTest::newRow("new session") << Factory([] { return new CreateNewSessionContextAction(nullptr, "Start"); }) << 16;
    QTest::newRow("re-open session") << Factory([] { return new ReopenSessionContextAction(1, "S"); }) << 64;
    QTest::newRow("view session") << Factory([] { return new SwitchToSessionContextAction(1, "S"); }) << 0;
    QTest::newRow("change tag") << Factory([] { return new ChangeIdTagContextAction(QString(), 3); }) << 64;
    QTest::newRow("save favourite") << Factory([] { return new SaveFavouriteAction("Save"); }) << 4;
    QTest::newRow("use favourite") << Factory([] { return new UseFavouriteAction("Use"); }) << 32;
    QTest::newRow("delete favourite") << Factory([] { return new DeleteFavouriteAction("Delete"); }) << 4;
    QTest::newRow("unset favourite") << Factory([] { return new UnsetFavouriteAction("Unset"); }) << 4;
    QTest::newRow("disable Wi-Fi") << Factory([] { return new DisableWiFiContextAction(); }) << 4;
    QTest::newRow("forget network") << Factory([] { return new ForgetWiFiAPContextAction("B", &radio); }) << 4;
    QTest::newRow("pause weighing") << Factory([] { return new PauseWeighingContextAction(); }) << 0;
}

void TestSessionCommands::permissions()
{
    using Factory = SessionCommandsFactory;
    QFETCH(Factory, make);
    QFETCH(int, permission);
    // The factory returns a new object with no other owner, so the pointer takes it over and
    // deletes it even when a check below fails.
    std::unique_ptr<AbstractContextAction> action(make());
    // The value is compared as a whole, so an extra bit fails too: a command expected to give 64
    // must not give 68.
    QCOMPARE(int(action->permission()), permission);
    // With security off every command is offered.
    QVERIFY(action->action());
}

QTEST_MAIN(TestSessionCommands)
#include "tst_sessioncommands.moc"
