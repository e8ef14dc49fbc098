// RP and SPRP in the program's own start-up: an animal identified and
// weighed at the keypad on the virtual load cell reaches the PC as its
// primary field, the stable weight and the recorded weight; the primary
// field and RP's event counter survive a favourite load, which resets the
// rest of the command set's state.

#include "../weighingscreen/weighingscreen_fixture.h"

#include "favourites/favourites.h"
#include "layoutstrategy/weighingscreenlayoutstrategy.h"
#include "mvp/liveweight/liveweightmodel.h"
#include "mvp/recordingsetup/recordingsetupmodel.h"
#include "statefulscp/restrequester.h"
#include "statefulscp/statefulscphandler.h"
#include "statemachine/chartnames.h"
#include "statemachine/isessionstatemachine.h"
#include "statemachine/statemachinesignaller.h"
#include "webapi/adswebserver.h"

#include "testsql.h"

#include <QSignalSpy>

namespace {
constexpr int kRpCellCode = 2;
constexpr double kRpLoadKg = 72.0;

// A failed poll comes back as text such as "<error 19>" for code 19, so it can never equal the
// empty string that stands for "no new events" in the comparisons below.
QString rpPoll()
{
    QString reply;
    const ScpModel::ScpErrorCode code = StatefulSCPHandler::RPHandler(QString(), reply);
    return code == ScpModel::SCP_OK ? reply : QStringLiteral("<error %1>").arg(int(code));
}
} // namespace

// The single test slot is one long sequence: each step builds on the state the steps before it
// left in the application and in the handler's singleton, so they cannot be reordered.
class TestStatefulEvents : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void recordedWeightReachesThePc();

private:
    SM::ISessionStateMachine* machine() const { return SM::ISessionStateMachine::instance(); }

    WeighingScreenFixture m_fixture;
    // Declared after the fixture, so it is destroyed before it even when cleanupTestCase() did not
    // run.
    std::unique_ptr<ADSWebServer> m_server;
};

void TestStatefulEvents::initTestCase()
{
    QVERIFY(m_fixture.start(true));
    WeighScaleFacade* scale = WeighingScreenFixture::scale();
    scale->setVirtualAdcValue(WeighingScreenFixture::counts(0), 0);
    scale->setVirtualLoadCell(kRpCellCode, true);
    QVERIFY(WeighingScreenFixture::settle(0));
    // With manual recording the weight is to be recorded by the F1 key press in the test, which is
    // why exactly one weightRecorded signal is expected there.
    Singleton<QuorvelApp>::instance().recordingSetupModel()->setWeightRecording(
        IRecordingSetupModel::WeightRecordingManual);
    ADSWebServer::Services services;
    services.securityManager = Singleton<QuorvelApp>::instance().securityManager();
    // Port 0 lets the system pick a free port, so the requester has to be told the real one
    // afterwards.
    m_server = std::make_unique<ADSWebServer>(nullptr, QHostAddress::LocalHost, 0, services);
    QVERIFY(m_server->isListening());
    StatefulSCPHandler::instance()->requester()->setPort(m_server->serverPort());
}

void TestStatefulEvents::cleanupTestCase()
{
    // The handler goes first, while the server its requester points at and the application still
    // exist.
    delete StatefulSCPHandler::instance();
    m_server.reset();
    m_fixture.stop();
}

void TestStatefulEvents::recordedWeightReachesThePc()
{
    QString reply;
    QCOMPARE(StatefulSCPHandler::SPRPHandler(QStringLiteral("1"), reply), ScpModel::SCP_OK);
    // Nothing has happened yet.
    QCOMPARE(rpPoll(), QString());

    QTest::keyClick(m_fixture.window, Qt::Key_F11);
    QTRY_VERIFY(IsOnScreen<WeighingScreenLayoutStrategy>());
    // The animal must be in the table before its EID is received: the poll later expects "ID"
    // followed by this row's vid, which is "IDRP7".
    QVERIFY(TestSql::exec(QStringLiteral("INSERT INTO AnimalTable (vid, eid) VALUES (?, ?)"),
                          {QStringLiteral("RP7"), QStringLiteral("982000000077007")}));
    machine()->getSignaller()->eh_EIDReceived(QStringLiteral("982000000077007"));
    QTRY_VERIFY2(machine()->isInState(SM::ChartNames::kAnimalRecordOpen), qPrintable(machine()->getCurrentState()));
    QVERIFY(WeighingScreenFixture::settle(kRpLoadKg));
    // The spy is attached before the key press so that it cannot miss the signal.
    QSignalSpy recorded(machine()->getSignaller(), &SM::StateMachineSignaller::weightRecorded);
    // All three conditions must hold together before F1 is pressed: the weight is stable, it is
    // valid, and the record key is not locked out.
    QTRY_VERIFY_WITH_TIMEOUT(LiveWeightModel::_instance->isStable() && LiveWeightModel::_instance->isValidWeight()
                                 && !machine()->isRecordKeyLockout(),
                             WeighingScreenFixture::kWeighingSettleMs);
    // keyClick delivers to the widget it is given, so the focused one is chosen as for a real key;
    // without any focus the window takes it.
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : m_fixture.window;
    QTest::keyClick(target, Qt::Key_F1);
    QTRY_COMPARE(recorded.count(), 1);

    const QStringList entries = rpPoll().split(QLatin1Char(','));
    QVERIFY2(entries.first() == QLatin1String("IDRP7"), qPrintable(entries.join(QLatin1Char(','))));
    bool stableSeen = false;
    // Any stable entry within 1 kg will do, as several may be reported: "WS72.4" is off by 0.4 and
    // counts, "WS73.0" is off by 1.0 and does not.
    for (const QString& entry : entries)
        stableSeen = stableSeen || (entry.startsWith(QLatin1String("WS")) && qAbs(entry.mid(2).toDouble() - kRpLoadKg) < 1.0);
    QVERIFY2(stableSeen, qPrintable(entries.join(QLatin1Char(','))));
    QVERIFY2(entries.last().startsWith(QLatin1String("WR")), qPrintable(entries.join(QLatin1Char(','))));
    QVERIFY2(qAbs(entries.last().mid(2).toDouble() - kRpLoadKg) < 1.0, qPrintable(entries.last()));
    // Each event is reported once.
    QCOMPARE(rpPoll(), QString());
    const qint64 nextEvent = StatefulSCPHandler::instance()->nextEventNumber();
    // At least the three events checked above, ID, WS and WR, have used up a number.
    QVERIFY(nextEvent >= 3);

    // A favourite load resets the set but keeps these two.
    QCOMPARE(StatefulSCPHandler::FFHandler(QStringLiteral("0"), reply), ScpModel::SCP_OK);
    // FF takes an index from 0 and the session id is one higher, so "0" selects session 1.
    QCOMPARE(StatefulSCPHandler::instance()->currentSessionId(), 1);
    Favourites* favourites = Singleton<QuorvelApp>::instance().favouritesModel();
    QVERIFY(favourites->saveFile(QStringLiteral("SerialPc"), QString()));
    QSignalSpy loaded(favourites, &Favourites::favouriteLoaded);
    QVERIFY(favourites->loadFile(QStringLiteral("SerialPc")));
    QCOMPARE(loaded.count(), 1);
    // The lost session proves that the reset really ran; without it the two surviving values below
    // would prove nothing.
    QCOMPARE(StatefulSCPHandler::instance()->currentSessionId(), StatefulSCPHandler::kNoSession);
    QCOMPARE(StatefulSCPHandler::instance()->primaryField(), QStringLiteral("vid"));
    QCOMPARE(StatefulSCPHandler::instance()->nextEventNumber(), nextEvent);
    QCOMPARE(rpPoll(), QString());
    // Emptied so that the "1" can only come from the call that follows.
    reply.clear();
    QCOMPARE(StatefulSCPHandler::SPRPHandler(QString(), reply), ScpModel::SCP_OK);
    QCOMPARE(reply, QStringLiteral("1"));
}

QTEST_MAIN(TestStatefulEvents)
#include "tst_statefulevents.moc"
