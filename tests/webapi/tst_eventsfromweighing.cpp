// The events resource in the program's own start-up: a second web server on
// a loopback port builds its chain on the running state machine and live
// weight, and an animal identified and weighed at the keypad appears in
// "/events" as the AnimalID, WeightStable and WeightRecorded events.

#include "programwebserver.h"
#include "resources_fixture.h"

#include "../weighingscreen/weighingscreen_fixture.h"

#include "database/animaltablemodel.h"
#include "layoutstrategy/weighingscreenlayoutstrategy.h"
#include "mvp/liveweight/liveweightmodel.h"
#include "mvp/recordingsetup/recordingsetupmodel.h"
#include "powermanagement/powersavings.h"
#include "statemachine/isessionstatemachine.h"
#include "statemachine/chartnames.h"
#include "statemachine/statemachinesignaller.h"
#include "webapi/adswebserver.h"

#include "testsql.h"

#include <QSignalSpy>

namespace {
constexpr int kEventsWeighCellCode = 2;
// The load put on after the animal is identified. The recorded weight only has to come within 1 kg
// of it, so 63.5 would pass and 65.0 would fail.
constexpr double kEventsWeighLoadKg = 64.0;
} // namespace

class TestEventsFromWeighing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void recordedWeightAppearsInEvents();

private:
    // Looks the instance up at each call instead of storing it, so nothing here depends on the
    // machine existing when the test object is constructed.
    SM::ISessionStateMachine* machine() const { return SM::ISessionStateMachine::instance(); }

    WeighingScreenFixture m_fixture;
};

void TestEventsFromWeighing::initTestCase()
{
    // The scale is prepared only after the fixture has started, and it settles at 0 before the
    // test puts the load on. The weight of the test is therefore a change from an empty scale.
    QVERIFY(m_fixture.start(true));
    WeighScaleFacade* scale = WeighingScreenFixture::scale();
    scale->setVirtualAdcValue(WeighingScreenFixture::counts(0), 0);
    scale->setVirtualLoadCell(kEventsWeighCellCode, true);
    QVERIFY(WeighingScreenFixture::settle(0));
    // With manual recording the F1 press in the test is what should record, which is why exactly
    // one WeightRecorded event can be demanded there.
    Singleton<QuorvelApp>::instance().recordingSetupModel()->setWeightRecording(
        IRecordingSetupModel::WeightRecordingManual);
}

void TestEventsFromWeighing::cleanupTestCase()
{
    m_fixture.stop();
}

void TestEventsFromWeighing::recordedWeightAppearsInEvents()
{
    // The server has to exist before the weighing starts: its event queue is fed by signals, and a
    // signal emitted before the handlers are connected leaves no event.
    const std::unique_ptr<ADSWebServer> server = startProgramWebServer();
    QVERIFY(server->isListening());
    QString count;
    const ResReply before = resRequest(server->serverPort(), "GET", "/events");
    QCOMPARE(before.status, 200);
    QCOMPARE(resElementText(before.body, QStringLiteral("quorvel:createdBy")), QStringLiteral("Quorvel"));

    QTest::keyClick(m_fixture.window, Qt::Key_F11);
    QTRY_VERIFY(IsOnScreen<WeighingScreenLayoutStrategy>());
    // The row goes in before the EID is signalled, so the tag already belongs to a stored animal
    // when the state machine handles it.
    QVERIFY(TestSql::exec(QStringLiteral("INSERT INTO AnimalTable (vid, eid) VALUES (?, ?)"),
                          {QStringLiteral("EV1"), QStringLiteral("982000000077001")}));
    machine()->getSignaller()->eh_EIDReceived(QStringLiteral("982000000077001"));
    QTRY_VERIFY2(machine()->isInState(SM::ChartNames::kAnimalRecordOpen), qPrintable(machine()->getCurrentState()));
    QVERIFY(WeighingScreenFixture::settle(kEventsWeighLoadKg));
    // The spy is attached before the key press and counts only from here on, so the count of 1
    // below belongs to this press.
    QSignalSpy recorded(machine()->getSignaller(), &SM::StateMachineSignaller::weightRecorded);
    // The key is pressed once and not repeated, so the weight must be stable and valid and the
    // record key out of its lockout before it is sent.
    QTRY_VERIFY_WITH_TIMEOUT(LiveWeightModel::_instance->isStable() && LiveWeightModel::_instance->isValidWeight()
                                 && !machine()->isRecordKeyLockout(),
                             WeighingScreenFixture::kWeighingSettleMs);
    // QTest delivers the key to the widget it is given, without looking for the focus itself. The
    // main window stands in when no widget has the focus.
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : m_fixture.window;
    QTest::keyClick(target, Qt::Key_F1);
    QTRY_COMPARE(recorded.count(), 1);

    const ResReply reply = resRequest(server->serverPort(), "GET", "/events");
    QCOMPARE(reply.status, 200);
    QDomDocument document;
    QVERIFY(document.setContent(reply.body));
    const QDomNodeList events = document.elementsByTagName(QStringLiteral("quorvel:event"));
    QStringList types;
    QString recordedWeight;
    QString animalEid;
    for (int i = 0; i < events.size(); ++i) {
        const QDomElement event = events.at(i).toElement();
        // The type is appended before the pairs are read, so types.last() in the inner loop is the
        // type of the event in hand.
        types << event.attribute(QStringLiteral("type"));
        const QDomNodeList pairs = event.elementsByTagName(QStringLiteral("quorvel:data"));
        for (int j = 0; j < pairs.size(); ++j) {
            const QString key = pairs.at(j).firstChildElement(QStringLiteral("quorvel:key")).text();
            const QString value = pairs.at(j).firstChildElement(QStringLiteral("quorvel:value")).text();
            if (types.last() == QLatin1String("WeightRecorded") && key == QLatin1String("weight"))
                recordedWeight = value;
            if (types.last() == QLatin1String("AnimalID") && key == QLatin1String("eid"))
                animalEid = value;
        }
    }
    QVERIFY2(types.contains(QStringLiteral("AnimalID")), qPrintable(types.join(QLatin1Char(','))));
    QVERIFY2(types.contains(QStringLiteral("WeightStable")), qPrintable(types.join(QLatin1Char(','))));
    // WeightStable may occur more than once while the load settles, hence contains() above, but
    // one key press may leave only one record.
    QCOMPARE(types.count(QStringLiteral("WeightRecorded")), 1);
    QCOMPARE(animalEid, QStringLiteral("982000000077001"));
    // A missing weight pair fails here too: an empty string converts to 0, which is 64 away from
    // the expected load.
    QVERIFY2(qAbs(recordedWeight.toDouble() - kEventsWeighLoadKg) < 1.0, qPrintable(recordedWeight));
    // The ids run on from 0 without a gap.
    for (int i = 0; i < events.size(); ++i)
        QCOMPARE(events.at(i).toElement().attribute(QStringLiteral("id")), QString::number(i));
}

QTEST_MAIN(TestEventsFromWeighing)
#include "tst_eventsfromweighing.moc"
