/*
 * Drives the drafting model through weight, ID and end-of-animal events and checks the direction
 * it settles on, the signals it sends and the text it posts to the top bar. The fixture and the
 * registered weight and field values last for the whole run, while the state machine, the mediator
 * and the model are made anew for each test row. A row first sets up the shared application
 * settings and the faked platform, then calls a handler, because the model works out its direction
 * in response to such a call. The live weight and the rules read separate sources, so both must
 * hold the same weight before a handler runs.
 */
#include "drafting_fixture.h"

#include "drafting/draftcondition.h"
#include "drafting/draftingmodel.h"
#include "drafting/draftrule.h"
#include "features/gainfeatures.h"
#include "mvp/draftingsetup/draftingsetupmodel.h"
#include "mvp/recordingsetup/recordingsetupmodel.h"
#include "namingservice/inamingservice.h"
#include "topbar/imessagemediator.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace draftingtest;

namespace {

const QString kDmLight = QStringLiteral("-2 (Light)");
const QString kDmHeavy = QStringLiteral("-4 (Heavy)");
// The value expected whenever no direction is decided: after an unstable weight, with drafting
// turned off, while an ID is awaited, and after the end of an animal.
const QString kDmUnknown = DraftingModel::kUnknownDirectionString;

// The field values of the record on the platform, registered for the rules.
struct DmFieldValues : FieldValues
{
    using IFieldValueModel::setInstance;
};

// Keeps the last message posted to each port.
class DmRecordingMediator : public QObject, public IMessageMediator
{
public:
    explicit DmRecordingMediator(QObject* parent)
        : QObject(parent)
    {
        // Binding in the constructor puts this object in the naming service as soon as it exists.
        // The destructor must unbind it, or the service would keep a pointer to a deleted mediator
        // when the next row starts.
        INamingService::instance()->bind(this, IMessageMediator::Name());
    }
    ~DmRecordingMediator() override { INamingService::instance()->unbind(IMessageMediator::Name()); }

    // Counts up before returning, so the first port is 1. Port 0 is left to messages posted
    // without a port, which therefore can't replace a message on a port handed out here.
    int createPort() override { return ++ports; }
    bool post(QSharedPointer<ITopBarMessage> msg) override { return post(msg, 0); }
    bool post(QSharedPointer<ITopBarMessage> msg, int port) override
    {
        // Inserting under an existing key replaces the earlier message, so a test sees the state
        // after the last post and not how many posts led to it.
        last.insert(port, msg);
        return true;
    }
    // Removing leaves the stored message in place. A message counts as taken down in these tests
    // when the text on its port has become empty.
    void remove(QSharedPointer<ITopBarMessage>) override {}
    QSharedPointer<ITopBarMessage> get() override { return QSharedPointer<ITopBarMessage>(); }

    int ports = 0;
    QMap<int, QSharedPointer<ITopBarMessage>> last;
};

} // namespace

// The drafting model against the live drafting setup of the application:
// weight below 300 drafts "-2 (Light)", the rest "-4 (Heavy)".
class TestDraftingModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void weightAndOverride_data();
    void weightAndOverride();
    void frozenWeightChangesNothing();
    void idRules_data();
    void idRules();
    void valueAnnouncements();
    void waitMessage_data();
    void waitMessage();
    void endOfAnimalUnlocks();
    void dailyGainRuleTakesTheLiveFeature_data();
    void dailyGainRuleTakesTheLiveFeature();

private:
    // The weight on the platform, as the live weight and as the rules read it.
    void setWeight(double kg)
    {
        // Both places must change together. With only the live weight set to 400 and the field
        // value left at 250, the condition "less than 300" would still be judged on 250.
        m_weight.value = kg;
        m_values.values.insert(kWeight, QString::number(kg));
    }
    QString topBarText() const
    {
        const QSharedPointer<ITopBarMessage> posted = m_mediator->last.value(m_model->messagePort());
        return posted ? posted->text() : QStringLiteral("<none>");
    }

    std::unique_ptr<Fixture> m_fixture;
    // Owns the mediator and the model of the current row; the raw pointers to them below are valid
    // only between init() and cleanup().
    std::unique_ptr<QObject> m_parent;
    LiveWeight m_weight;
    DmFieldValues m_values;
    // Has no parent, so cleanup() deletes it by hand, after the model that works with it is gone.
    StateMachine* m_machine = nullptr;
    DraftingModel* m_model = nullptr;
    DmRecordingMediator* m_mediator = nullptr;
};

void TestDraftingModel::initTestCase()
{
    m_fixture = std::make_unique<Fixture>();
    QVERIFY(m_fixture->isOpen());
    // The registered objects are members of this test object, so they outlive each model.
    // cleanupTestCase() takes both registrations back before the members are destroyed.
    ILiveWeightModel::setInstance(&m_weight);
    DmFieldValues::setInstance(&m_values);
}

void TestDraftingModel::cleanupTestCase()
{
    ILiveWeightModel::setInstance(nullptr);
    DmFieldValues::setInstance(nullptr);
    m_fixture.reset();
}

void TestDraftingModel::init()
{
    DraftingSetupModel* setup = m_fixture->app()->draftingSetupModel();
    // A reference to the list inside the live setup, so clearing and appending here changes what
    // the model drafts by. Starting from an empty list keeps rules edited by an earlier row out of
    // this one.
    QList<DraftRule>& rules = setup->draftingRules().rules();
    rules.clear();
    const QStringList values{kDmLight, kDmHeavy};
    for (int i = 0; i < values.size(); ++i) {
        DraftRule rule = setup->draftingRules().newDraftRule();
        rule.fromDraftValue(values.at(i));
        DraftCondition& condition = rule.conditions().first();
        condition.setField(kWeight);
        // Only the first rule gets an operator and a limit. The second has a field alone and takes
        // whatever the first refuses: 250 is below 300 and gives the light direction, 400 falls
        // through to the heavy one.
        if (i == 0) {
            condition.setOperatorText(QStringLiteral("(Less than)"));
            condition.setValue(QStringLiteral("300"));
        }
        rules << rule;
    }
    // These settings live in the application object and survive from row to row, so each one that
    // a test changes is put back here.
    setup->setDraftingMode(IDraftingConfiguration::DRAFTING_AUTO_NO_ID);
    setup->setDraftingVisualisation(IDraftingConfiguration::DRAFTING_SIMPLE);
    setup->setNoEIDDirection(QStringLiteral("-5"));
    setup->setDraftingEnabled(true);
    m_fixture->app()->recordingSetupModel()->setWeightRecording(IRecordingSetupModel::WeightRecordingManual);
    m_fixture->app()->recordingSetupModel()->setNoEidTimeoutEnabled(false);

    m_parent = std::make_unique<QObject>();
    m_machine = new StateMachine();
    // The mediator is bound before the model is obtained, so the model finds this one if it looks
    // for a mediator while it is being set up.
    m_mediator = new DmRecordingMediator(m_parent.get());
    m_model = DraftingModel::instance(m_parent.get());
    setWeight(250);
    m_weight.stable = true;
}

void TestDraftingModel::cleanup()
{
    // Deletes the model and the mediator together as children. The check that follows proves the
    // model also cleared its static instance pointer; a leftover would point at a deleted object
    // when the next row asks for the instance.
    m_parent.reset();
    QVERIFY(!DraftingModel::_instance);
    delete m_machine;
    m_machine = nullptr;
}

// Each step: weight, stable, override (empty: none) -> value after the step.
void TestDraftingModel::weightAndOverride_data()
{
    QTest::addColumn<QList<double>>("weights");
    QTest::addColumn<QList<bool>>("stables");
    QTest::addColumn<QStringList>("overrides");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("stable light then heavy")
        << QList<double>{250, 400} << QList<bool>{true, true} << QStringList{"", ""} << QStringList{kDmLight, kDmHeavy};
    // Going unstable wipes the direction even though 260 would still draft light; it is stability
    // that decides here. The next stable weight, 400, is judged afresh.
    QTest::newRow("unstable clears")
        << QList<double>{250, 260, 400} << QList<bool>{true, false, true} << QStringList{"", "", ""}
        << QStringList{kDmLight, kDmUnknown, kDmHeavy};
    // The override is set once, in the first step. The weights 400 and 410 would draft heavy, and
    // the unstable one would clear the value, but the locked "-5" outlasts all three steps.
    QTest::newRow("override holds through stable and unstable")
        << QList<double>{250, 400, 410} << QList<bool>{true, true, false} << QStringList{"-5", "", ""}
        << QStringList{"-5", "-5", "-5"};
}

void TestDraftingModel::weightAndOverride()
{
    QFETCH(QList<double>, weights);
    QFETCH(QList<bool>, stables);
    QFETCH(QStringList, overrides);
    QFETCH(QStringList, expected);
    for (int i = 0; i < weights.size(); ++i) {
        setWeight(weights.at(i));
        m_weight.stable = stables.at(i);
        if (!overrides.at(i).isEmpty())
            m_model->setOverride(true, overrides.at(i));
        QMetaObject::invokeMethod(m_model, "eh_weightStableChanged", Q_ARG(double, weights.at(i)),
                                  Q_ARG(bool, stables.at(i)));
        QCOMPARE(m_model->getValue(), expected.at(i));
    }
    // Unlocking keeps the value until something else sets it.
    m_model->setOverride(false, QString());
    QCOMPARE(m_model->getValue(), expected.last());
}

void TestDraftingModel::frozenWeightChangesNothing()
{
    // Gives the model a known light direction from the 250 of init() before the freeze; without it
    // an unchanged value would prove nothing.
    m_model->calDraftingDirection();
    QCOMPARE(m_model->getValue(), kDmLight);
    m_machine->setFreeze(true);
    setWeight(400);
    // While frozen, neither the new weight of 400 nor the disabled drafting may reach the value,
    // although each would alter it in a running machine.
    m_model->eh_dataEnteredForWeightTable(1);
    m_fixture->app()->draftingSetupModel()->setDraftingEnabled(false);
    m_model->eh_draftingCriteriaChanged();
    QCOMPARE(m_model->getValue(), kDmLight);
    m_machine->setFreeze(false);
    // Unfreezing alone isn't relied on for a new value; the handler is called again, and now the
    // disabled setup yields no direction.
    m_model->eh_draftingCriteriaChanged();
    QCOMPARE(m_model->getValue(), kDmUnknown);
}

void TestDraftingModel::idRules_data()
{
    QTest::addColumn<int>("recording");
    QTest::addColumn<bool>("noEidTimeout");
    QTest::addColumn<qint64>("animalId");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("beforeTimeout");
    QTest::addColumn<QString>("afterTimeout");

    const int withId = IRecordingSetupModel::WeightRecordingAutoWithId;
    const QString noIdValue = QStringLiteral("-5 (No IDs)");
    // Needing an ID comes from the recording setup here, not from the drafting mode, which init()
    // leaves at no ID. With the time-out enabled and no animal open, the stable 250 kg waits; the
    // time-out then gives the no-ID direction, shown with its label.
    QTest::newRow("waits for an ID, then no-ID direction")
        << withId << true << qint64(-1) << QString() << kDmUnknown << noIdValue;
    QTest::newRow("animal open: rules at once") << withId << true << qint64(7) << QString() << kDmLight << noIdValue;
    QTest::newRow("unknown-ID state counts as an ID")
        << withId << true << qint64(-1) << QStringLiteral("UnknownID") << kDmLight << noIdValue;
    // With the time-out disabled nothing waits, and eh_noID() leaves the light direction from the
    // rules standing.
    QTest::newRow("time-out off: rules at once, noID ignored")
        << withId << false << qint64(-1) << QString() << kDmLight << kDmLight;
    QTest::newRow("ID not required") << int(IRecordingSetupModel::WeightRecordingAutoNoId) << true << qint64(-1)
                                     << QString() << kDmLight << kDmLight;
}

void TestDraftingModel::idRules()
{
    QFETCH(int, recording);
    QFETCH(bool, noEidTimeout);
    QFETCH(qint64, animalId);
    QFETCH(QString, state);
    QFETCH(QString, beforeTimeout);
    QFETCH(QString, afterTimeout);
    RecordingSetupModel* setup = m_fixture->app()->recordingSetupModel();
    setup->setWeightRecording(IRecordingSetupModel::WeightRecording(recording));
    setup->setNoEidTimeoutEnabled(noEidTimeout);
    m_machine->animalId = animalId;
    m_machine->activeState = state;

    m_model->eh_weightStableChanged(250, true);
    QCOMPARE(m_model->getValue(), beforeTimeout);
    m_model->eh_noID();
    QCOMPARE(m_model->getValue(), afterTimeout);
    // The time-out applies to that one recompute only.
    m_model->eh_weightStableChanged(250, false);
    // Unstable, then stable again forces a full recompute. If the time-out were remembered, the
    // first row would show "-5 (No IDs)" here instead of waiting again.
    m_model->eh_weightStableChanged(250, true);
    QCOMPARE(m_model->getValue(), beforeTimeout);
}

void TestDraftingModel::valueAnnouncements()
{
    QSignalSpy changed(m_model, &AbstractFeature::valueChanged);
    QSignalSpy stop(m_model, &DraftingModel::draftedToStop);
    m_model->setValue(QStringLiteral("-3"));
    m_model->setValue(QStringLiteral("-3"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(stop.count(), 0);
    // Setting an equal value is silent for both signals. The sequence "-3", "S (Stop)", "-3", "S"
    // makes four changes, two of which arrive at stop, with or without the label.
    m_model->setValue(QStringLiteral("S (Stop)"));
    m_model->setValue(QStringLiteral("S (Stop)"));
    m_model->setValue(QStringLiteral("-3"));
    m_model->setValue(QStringLiteral("S"));
    QCOMPARE(changed.count(), 4);
    QCOMPARE(stop.count(), 2);
}

void TestDraftingModel::waitMessage_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("mode");
    QTest::addColumn<qint64>("animalId");
    QTest::addColumn<bool>("timerRunning");
    QTest::addColumn<QString>("text");

    const int withId = IDraftingConfiguration::DRAFTING_AUTO_WITH_ID;
    QTest::newRow("off") << false << withId << qint64(-1) << false << QStringLiteral("Drafting turned off");
    QTest::newRow("waits for ID") << true << withId << qint64(-1) << false << QStringLiteral("Draft waiting for : ID");
    QTest::newRow("waits for ID or time-out")
        << true << withId << qint64(-1) << true << QStringLiteral("Draft waiting for : ID/timeout");
    QTest::newRow("animal open") << true << withId << qint64(3) << false << QString();
    QTest::newRow("no ID mode") << true << int(IDraftingConfiguration::DRAFTING_AUTO_NO_ID) << qint64(-1) << false
                                << QString();
}

void TestDraftingModel::waitMessage()
{
    QFETCH(bool, enabled);
    QFETCH(int, mode);
    QFETCH(qint64, animalId);
    QFETCH(bool, timerRunning);
    QFETCH(QString, text);
    DraftingSetupModel* setup = m_fixture->app()->draftingSetupModel();
    setup->setDraftingMode(IDraftingConfiguration::DraftMode(mode));
    setup->setDraftingEnabled(enabled);
    m_machine->animalId = animalId;
    // One minute is far longer than the row takes, so the timer only counts as running and doesn't
    // fire. It is stopped before the comparisons because a failed one returns at once and would
    // leave it running.
    if (timerRunning)
        m_machine->signaller.startIDTimer(60000);
    m_model->eh_weightStableChanged(250, true);
    m_machine->signaller.stopIDTimer();
    QCOMPARE(topBarText(), text);
    // Rows that expect an empty text still need a post, so the priority, category and alignment
    // are checked for them as well.
    const QSharedPointer<ITopBarMessage> posted = m_mediator->last.value(m_model->messagePort());
    QVERIFY(posted);
    QCOMPARE(posted->priority(), 1);
    QCOMPARE(int(posted->cat()), 2);
    QCOMPARE(posted->align(), ITopBarMessage::CentreRightOfIconBar);
    // An unstable weight takes the message down.
    m_model->eh_weightStableChanged(250, false);
    QCOMPARE(topBarText(), QString());
}

void TestDraftingModel::endOfAnimalUnlocks()
{
    // The time-out direction locks the value just as an override does: 400 would draft heavy but
    // can't replace it until the animal ends.
    m_model->draftForTimeout();
    QCOMPARE(m_model->getValue(), QStringLiteral("-5 (No IDs)"));
    setWeight(400);
    m_model->eh_weightStableChanged(400, true);
    QCOMPARE(m_model->getValue(), QStringLiteral("-5 (No IDs)"));
    m_model->eh_endOfAnimal(1);
    QCOMPARE(m_model->getValue(), kDmUnknown);
    setWeight(400);
    m_model->eh_weightStableChanged(400, true);
    QCOMPARE(m_model->getValue(), kDmHeavy);
}

// A rule on the daily gain drafts by the gain of the animal on the platform,
// not by the value stored in its open record.
void TestDraftingModel::dailyGainRuleTakesTheLiveFeature_data()
{
    QTest::addColumn<QString>("liveGain");
    QTest::addColumn<QString>("expected");

    QTest::newRow("live gain below") << "0.80" << kDmLight;
    QTest::newRow("live gain above") << "1.50" << kDmHeavy;
    // An invalid gain doesn't satisfy "less than 1", so the animal falls through to the second
    // rule, which has no limit.
    QTest::newRow("no live gain") << AbstractFeature::kInvalidValue << kDmHeavy;
}

void TestDraftingModel::dailyGainRuleTakesTheLiveFeature()
{
    QFETCH(QString, liveGain);
    QFETCH(QString, expected);
    DraftingSetupModel* setup = m_fixture->app()->draftingSetupModel();
    DraftCondition& condition = setup->draftingRules().rules().first().conditions().first();
    condition.setField(kDailyGain);
    condition.setOperatorText(QStringLiteral("(Less than)"));
    condition.setValue(QStringLiteral("1"));
    // The stored 0.5 would draft light in each row. The live 1.50 and the invalid gain must
    // therefore override it to reach the heavy direction, which is what tells the two sources
    // apart.
    m_values.values.insert(kDailyGain, QStringLiteral("0.5"));
    DailyGainModel* dailyGain = DailyGainModel::instance(m_parent.get());
    dailyGain->eh_recentDailyGainChanged(liveGain);
    m_model->eh_weightStableChanged(250, true);
    QCOMPARE(m_model->getValue(), expected);
}

QTEST_GUILESS_MAIN(TestDraftingModel)
#include "tst_draftingmodel.moc"
