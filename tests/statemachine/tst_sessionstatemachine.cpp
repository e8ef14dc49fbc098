// The session state machine object: its buffers and their rules, the weight
// stamps, the group count, the affixes, its element of the settings
// document, and posting to a small chart.
// QUORVEL_TEST_TIMEZONES

#include "../database/models_fixture.h"

#include "database/recorddate.h"
#include "settings/settingscontainer.h"
#include "statemachine/sessionstatemachine.h"
#include "statemachine/statebase.h"
#include "statemachine/transition.h"

#include <QDomDocument>
#include <QFile>
#include <QtTest>

#include <memory>

namespace {
using F = IFieldAttributeTable;

// Events deleted so far, to see that a discarded event is not leaked.
int g_ssmDeletedEvents = 0;

// Stands in for an ordinary event where the test must see its end. QEvent's destructor is virtual,
// so a delete through the base pointer still reaches the count.
class SsmCountedEvent : public QEvent
{
public:
    explicit SsmCountedEvent(SM::StateMachineEventType type)
        : QEvent(static_cast<QEvent::Type>(type))
    {
    }
    ~SsmCountedEvent() override { ++g_ssmDeletedEvents; }
};

// Names of the chart actions in the order they ran. It is shared by the two actions below and
// compared as a whole list, so it has to be cleared before the events of interest are posted.
QStringList g_ssmTrail;

void ssmTrailEsc(QEvent*)
{
    g_ssmTrail << QStringLiteral("ESC");
}

void ssmTrailZero(QEvent*)
{
    g_ssmTrail << QStringLiteral("ZERO");
}

// Walks only the direct child elements, in document order, and keeps duplicates, so comparing the
// list checks order and number as well as names. A null element gives an empty list.
QStringList ssmChildNames(const QDomElement& element)
{
    QStringList names;
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        names << child.tagName();
    return names;
}
} // namespace

// Uses two kinds of machine: the shared instance made once in initTestCase(), and local ones built
// with a null parent where a test needs empty buffers or its own chart. Only the shared one
// carries state from test to test, and init() clears it.
class TestSessionStateMachine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void combinedDataPrecedence_data();
    void combinedDataPrecedence();
    void weightStampsTheRecord();
    void groupCount_data();
    void groupCount();
    void affixes_data();
    void affixes();
    void bufferSettersKeepToTheirFields();
    void changedRepeatValueSavesOnce();
    void elementWrittenInOrderAndReadBack();
    void emptyBuffersWriteFiveEmptyMaps();
    void damWithoutRecordInSession();
    void postingBeforeAndAfterStart();

private:
    // Reads the static pointer directly to get the concrete type, whose setters the tests call. It
    // is null before initTestCase() has initialised the machine and again once the fixture is
    // gone.
    SM::SessionStateMachine* machine() const { return SM::SessionStateMachine::_instance; }
    QString settingsFile() const { return Singleton<QuorvelApp>::instance().currentSettings()->fileName(); }

    // Holds the open database for the whole run. It is released by hand in cleanupTestCase(), not
    // by the destructor, so that the end of the shared machine can still be checked.
    std::unique_ptr<ModelsFixture> m_fixture;
};

// Field attributes decide which buffers accept a field, so they are set here once for all tests. A
// field given none, such as eid, serves as the refused case.
void TestSessionStateMachine::initTestCase()
{
    TestSupport::ensureLogger();
    m_fixture = std::make_unique<ModelsFixture>();
    QVERIFY(m_fixture->isOpen());
    IFieldAttributeTable* fat = m_fixture->db().fat();
    // breed: repeat and auto-increment; animalnotes: auto-increment;
    // fleeceweight: repeat; weight: auto-calculated.
    QVERIFY(fat->setAttribute("breed", F::kIsRepeatColumnName, "true"));
    QVERIFY(fat->setAttribute("breed", F::kIsAutoIncColumnName, "true"));
    QVERIFY(fat->setAttribute("animalnotes", F::kIsAutoIncColumnName, "true"));
    QVERIFY(fat->setAttribute("fleeceweight", F::kIsRepeatColumnName, "true"));
    QVERIFY(fat->setAttribute("weight", F::kIsAutoCalculationColumnName, "true"));
    // Together with the animal holding A100 below, this lets bufferSettersKeepToTheirFields()
    // offer a vid that is already taken.
    QVERIFY(fat->setAttribute("vid", F::kIsAutoIncColumnName, "true"));
    ModelsFixture::addAnimal(QStringLiteral("982000000000001"));
    QVERIFY(TestSql::exec(QStringLiteral("UPDATE AnimalTable SET vid = ? WHERE eid = ?"),
                          {QStringLiteral("A100"), QStringLiteral("982000000000001")}));
    // Makes the shared instance. The object given as parent comes from the fixture's database, and
    // cleanupTestCase() expects the instance to disappear with that fixture.
    SM::ISessionStateMachine::Initialise(m_fixture->db().parent());
    QVERIFY(machine());
    QCOMPARE(SM::ISessionStateMachine::instance(), static_cast<SM::ISessionStateMachine*>(machine()));
}

// Qt Test runs this before every test function and every data row. The invalid values blank the
// two repeat fields, so a breed left by one test cannot make the next one's assignment look
// unchanged. Auto-increment values and affixes are not reset here; the tests that set them use
// local machines.
void TestSessionStateMachine::init()
{
    machine()->clearData();
    machine()->setRepeatData(AVMap {{"breed", QVariant()}, {"fleeceweight", QVariant()}});
    machine()->resetGroupCount();
}

void TestSessionStateMachine::cleanupTestCase()
{
    m_fixture.reset();
    QVERIFY(!SM::SessionStateMachine::_instance);
}

// An invalid variant in the data or autoInc column means that the buffer is not touched at all,
// which differs from storing a null text in it.
void TestSessionStateMachine::combinedDataPrecedence_data()
{
    QTest::addColumn<QVariant>("data");
    QTest::addColumn<QVariant>("autoInc");
    QTest::addColumn<QVariant>("repeat");
    QTest::addColumn<QVariant>("combined");
    const QVariant none;
    QTest::newRow("data wins") << QVariant("Angus") << QVariant("7") << QVariant("Hereford") << QVariant("Angus");
    QTest::newRow("auto-increment before repeat") << none << QVariant("7") << QVariant("Hereford") << QVariant("7");
    QTest::newRow("repeat fills the gap") << none << none << QVariant("Hereford") << QVariant("Hereford");
    // The variant is valid although its string is null, so setData() is really called, and the
    // repeat value must still show through.
    QTest::newRow("null text is a gap") << QVariant(QString()) << none << QVariant("Hereford")
                                        << QVariant("Hereford");
    QTest::newRow("empty text is a value") << QVariant(QLatin1String("")) << none << QVariant("Hereford")
                                           << QVariant(QLatin1String(""));
}

void TestSessionStateMachine::combinedDataPrecedence()
{
    QFETCH(QVariant, data);
    QFETCH(QVariant, autoInc);
    QFETCH(QVariant, repeat);
    QFETCH(QVariant, combined);
    // A fresh machine for each row, so its buffers start empty and the final size can be counted
    // exactly.
    SM::SessionStateMachine local(nullptr);
    if (autoInc.isValid())
        QVERIFY(local.setAutoIncData("breed", autoInc));
    local.setRepeatData("breed", repeat);
    if (data.isValid())
        local.setData("breed", data);
    // Adds one further key to each buffer. With breed that makes animalid, animalnotes and
    // fleeceweight: four keys in the combined map, whichever buffer supplied breed.
    local.setData("animalid", 4);
    QVERIFY(local.setAutoIncData("animalnotes", QStringLiteral("N5")));
    local.setRepeatData("fleeceweight", QStringLiteral("3.5"));

    const AVMap result = local.getCombinedData();
    QCOMPARE(result.value("breed"), combined);
    // Every key of the two buffers is there; the data buffer is untouched.
    QCOMPARE(result.value("animalid"), QVariant(4));
    QCOMPARE(result.value("animalnotes"), QVariant("N5"));
    QCOMPARE(result.value("fleeceweight"), QVariant("3.5"));
    QCOMPARE(result.size(), 4);
    // Combining must work on a copy: a repeat value that leaked into the data buffer would later
    // count as entered data and outrank the other buffers.
    QVERIFY(!local.getAllData().contains("fleeceweight"));
}

void TestSessionStateMachine::weightStampsTheRecord()
{
    // The clock is read on both sides of the call because midnight may pass in between; the stamp
    // may then belong to either day.
    const QDateTime before = QDateTime::currentDateTime();
    machine()->setData("weight", 412.5);
    const QDateTime after = QDateTime::currentDateTime();
    QCOMPARE(machine()->getData("weight"), QVariant(412.5));
    const qint64 stamp = machine()->getData("datestamp").toLongLong();
    // The local midnight of the day of recording, as every record date.
    QVERIFY2(stamp == recorddate::localMidnight(before.date()) || stamp == recorddate::localMidnight(after.date()),
             qPrintable(QString::number(stamp)));
    // The stamp counts seconds since the epoch; converted to local time it must fall in hour 0.
    const QDateTime local = QDateTime::fromSecsSinceEpoch(stamp);
    QCOMPARE(local.time().hour(), 0);
    const QTime time = QTime::fromString(machine()->getData("timestamp").toString(), QStringLiteral("HH:mm:ss"));
    QVERIFY(time.isValid());
    // The text holds whole seconds, hence the tolerance. If midnight passes, a stamp of 00:00:00
    // is 86399 seconds from a start at 23:59:59, but close to the later reading, so one match is
    // enough.
    QVERIFY(qAbs(time.secsTo(before.time())) <= 2 || qAbs(time.secsTo(after.time())) <= 2);
    // Other keys stamp nothing.
    machine()->clearData();
    // The buffer was cleared first, since the datestamp left by the weight above would otherwise
    // hide the result.
    machine()->setData("fleeceweight", 3.0);
    QVERIFY(!machine()->getAllData().contains("datestamp"));
}

// The taken column tells whether the entry counts as made, apart from its value: "0" is taken and
// raised to 1, while "five" is not taken and leaves the default 1.
void TestSessionStateMachine::groupCount_data()
{
    QTest::addColumn<AVMap>("entered");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QString>("count");
    QTest::newRow("five") << AVMap {{"groupcount", "5"}} << true << "5";
    QTest::newRow("as a number") << AVMap {{"groupcount", 3}} << true << "3";
    QTest::newRow("zero counts as one") << AVMap {{"groupcount", "0"}} << true << "1";
    QTest::newRow("negative counts as one") << AVMap {{"groupcount", "-4"}} << true << "1";
    QTest::newRow("not a number") << AVMap {{"groupcount", "five"}} << false << "1";
    QTest::newRow("decimal") << AVMap {{"groupcount", "2.5"}} << false << "1";
    QTest::newRow("other letter case") << AVMap {{"GroupCount", "5"}} << false << "1";
    // Only a map whose single key is groupcount is accepted; an additional field makes the whole
    // map be ignored.
    QTest::newRow("two entries") << AVMap {{"groupcount", "5"}, {"weight", "3"}} << false << "1";
}

void TestSessionStateMachine::groupCount()
{
    QFETCH(AVMap, entered);
    QFETCH(bool, taken);
    QFETCH(QString, count);
    machine()->setGroupCountData(entered);
    QCOMPARE(machine()->isGroupCountEntered(), taken);
    QCOMPARE(machine()->getGroupCountData(), (AVMap {{"groupcount", count}}));
    QCOMPARE(machine()->groupCount(), count.toInt());
    // Outside the weight-recorded state the data buffer takes the count.
    machine()->setData("groupcount", "9");
    QCOMPARE(machine()->getData("groupcount"), QVariant("9"));
    // Resetting drops both the entered flag and the number, which returns to 1.
    machine()->resetGroupCount();
    QVERIFY(!machine()->isGroupCountEntered());
    QCOMPARE(machine()->getGroupCountData(), (AVMap {{"groupcount", "1"}}));
}

void TestSessionStateMachine::affixes_data()
{
    QTest::addColumn<AVMap>("before");
    QTest::addColumn<AVMap>("given");
    QTest::addColumn<AVMap>("after");
    QTest::newRow("columns of two tables") << AVMap() << AVMap {{"eid", "NZ "}, {"weight", " kg"}}
                                           << AVMap {{"eid", "NZ "}, {"weight", " kg"}};
    // The map is not taken or refused as a whole: eid, ahead of the unknown name, is kept, and
    // weight, after it, is lost.
    QTest::newRow("unknown column ends the map")
        << AVMap() << AVMap {{"eid", "NZ "}, {"nosuchcolumn", "x"}, {"weight", " kg"}} << AVMap {{"eid", "NZ "}};
    QTest::newRow("empty text removes") << AVMap {{"eid", "NZ "}, {"weight", " kg"}} << AVMap {{"eid", ""}}
                                        << AVMap {{"weight", " kg"}};
    QTest::newRow("replaced") << AVMap {{"eid", "NZ "}} << AVMap {{"eid", "AU "}} << AVMap {{"eid", "AU "}};
}

void TestSessionStateMachine::affixes()
{
    QFETCH(AVMap, before);
    QFETCH(AVMap, given);
    QFETCH(AVMap, after);
    SM::SessionStateMachine local(nullptr);
    // Both buffers start alike and only the prefixes are then changed, so a setter that wrote to
    // the wrong buffer would show in the suffix comparison. New entries are merged into the old:
    // giving only eid leaves the weight prefix in place.
    local.setPrefixData(before);
    local.setSuffixData(before);
    local.setPrefixData(given);
    QCOMPARE(local.getAllPrefixData(), after);
    QCOMPARE(local.getAllSuffixData(), before);
    // A missing prefix reads as empty text, as in the row where eid has been removed.
    QCOMPARE(local.getPrefixData("eid"), after.value("eid").toString());
}

void TestSessionStateMachine::bufferSettersKeepToTheirFields()
{
    SM::SessionStateMachine local(nullptr);
    // Fields without the attribute are refused.
    local.setRepeatData("eid", "x");
    // The result is true although nothing is stored, so true does not prove that the value was
    // taken; false is what the duplicate vid below returns.
    QVERIFY(local.setAutoIncData("eid", "7"));
    local.setAutoCalData("eid", true);
    QVERIFY(local.getAllRepeatData().isEmpty());
    QVERIFY(local.getAllAutoIncData().isEmpty());
    QVERIFY(local.getAllAutoCalculationData().isEmpty());
    // An ID value an animal already holds is refused; incrementing then
    // finds the next free one.
    QVERIFY(local.setAutoIncData("vid", "A099"));
    // The stored ID is A100, so the comparison ignores letter case. A refused value leaves the
    // earlier A099 in the buffer.
    QVERIFY(!local.setAutoIncData("vid", "a100"));
    QCOMPARE(local.getAutoIncData("vid"), QVariant("A099"));
    QCOMPARE(local.incrementAutoIncData("vid"), QVariant("A099"));
    // A false auto-calculation value removes the entry.
    local.setAutoCalData("weight", true);
    QCOMPARE(local.getAllAutoCalculationData(), (AVMap {{"weight", true}}));
    local.setAutoCalData("weight", false);
    QVERIFY(local.getAllAutoCalculationData().isEmpty());
}

// Uses the settings file as a probe: it is deleted before each step, and its presence afterwards
// shows that the step saved. No event loop runs in between, so the save must happen inside the
// setter.
void TestSessionStateMachine::changedRepeatValueSavesOnce()
{
    QFile::remove(settingsFile());
    machine()->setRepeatData("breed", QStringLiteral("Hereford"));
    QVERIFY(QFile::exists(settingsFile()));
    QFile file(settingsFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("Hereford"));
    file.close();

    QFile::remove(settingsFile());
    machine()->setRepeatData("breed", QStringLiteral("Hereford"));
    QVERIFY2(!QFile::exists(settingsFile()), "an unchanged value saves nothing");
    machine()->setRepeatData("eid", QStringLiteral("x"));
    QVERIFY2(!QFile::exists(settingsFile()), "a field that is no repeat field saves nothing");

    // Loading the element sets values but writes no half-read document.
    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("Settings"));
    document.appendChild(root);
    // Captures Hereford in the document. The change to Angus that follows makes the later load a
    // real change, and as it writes the file itself, the file is removed once more before loading.
    machine()->save(root, document, false);
    machine()->setRepeatData("breed", QStringLiteral("Angus"));
    QFile::remove(settingsFile());
    // load() is given the machine's own element, not the Settings root around it.
    QVERIFY(machine()->load(nullptr, root.firstChildElement(), false));
    QCOMPARE(machine()->getRepeatData("breed"), QVariant("Hereford"));
    QVERIFY(!QFile::exists(settingsFile()));
}

void TestSessionStateMachine::elementWrittenInOrderAndReadBack()
{
    SM::SessionStateMachine written(nullptr);
    written.setRepeatData("breed", QStringLiteral("Angus"));
    written.setRepeatData("fleeceweight", 3.5);
    QVERIFY(written.setAutoIncData("animalnotes", QStringLiteral("N7")));
    QVERIFY(written.setAutoIncData("vid", QStringLiteral("B001")));
    written.setPrefixData(AVMap {{"eid", "NZ "}});
    written.setSuffixData(AVMap {{"weight", " kg"}});
    written.setAutoCalData("weight", true);
    // Also stamps the record, so several data entries exist that must stay out of the element.
    written.setData("weight", 100); // never stored
    written.setGroupCountData(AVMap {{"groupcount", "4"}});

    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("Settings"));
    document.appendChild(root);
    QVERIFY(written.save(root, document, false));
    const QDomElement element = root.firstChildElement();
    QCOMPARE(element.tagName(), QStringLiteral("SessionStateMachine"));
    QVERIFY(element.attributes().isEmpty());
    // Fixes both the set of child elements and their order; a renamed or moved one fails here.
    QCOMPARE(ssmChildNames(element), (QStringList {"repeatData", "autoIncData", "prefixData", "suffixData",
                                                   "autoCalculationData"}));
    QVERIFY(!document.toString().contains(QStringLiteral("groupcount")));

    // Through text, as a settings file carries it.
    QDomDocument reread;
    // Text keeps no types: the number 3.5 comes back as "3.5" and the flag true as "true", which
    // is why the expected maps below hold strings.
    QVERIFY(reread.setContent(document.toString()));
    SM::SessionStateMachine loaded(nullptr);
    QVERIFY(loaded.load(nullptr, reread.documentElement().firstChildElement(), false));
    QCOMPARE(loaded.getAllRepeatData(), (AVMap {{"breed", "Angus"}, {"fleeceweight", "3.5"}}));
    QCOMPARE(loaded.getAllAutoIncData(), (AVMap {{"animalnotes", "N7"}, {"vid", "B001"}}));
    QCOMPARE(loaded.getAllPrefixData(), (AVMap {{"eid", "NZ "}}));
    QCOMPARE(loaded.getAllSuffixData(), (AVMap {{"weight", " kg"}}));
    QCOMPARE(loaded.getAllAutoCalculationData(), (AVMap {{"weight", "true"}}));
    QVERIFY(loaded.getAllData().isEmpty());
}

void TestSessionStateMachine::emptyBuffersWriteFiveEmptyMaps()
{
    SM::SessionStateMachine empty(nullptr);
    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("Settings"));
    document.appendChild(root);
    QVERIFY(empty.save(root, document, true));
    const QDomElement element = root.firstChildElement(QStringLiteral("SessionStateMachine"));
    QCOMPARE(ssmChildNames(element).size(), 5);
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        // Each buffer element keeps its single map child even with nothing to store, and that map
        // has no nodes of its own.
        QCOMPARE(ssmChildNames(child), QStringList {QStringLiteral("map")});
        QVERIFY(!child.firstChildElement().hasChildNodes());
    }
}

void TestSessionStateMachine::damWithoutRecordInSession()
{
    const qint64 dam = ModelsFixture::addAnimal(QStringLiteral("982000000000077"));
    // The dam has no weight record yet, so the ID 55 passed along is not adopted and the result is
    // -1.
    machine()->setDamID(dam, 55);
    QCOMPARE(machine()->getDamID(), dam);
    QCOMPARE(machine()->getDamWeightRecordID(), qint64(-1));
    ModelsFixture::addRecord(dam, 2);
    const qint64 record = ModelsFixture::addRecord(dam, 1);
    // Now that records exist, the machine finds one by itself although -1 was passed; of the two
    // it is the one added second.
    machine()->setDamID(dam, -1);
    QCOMPARE(machine()->getDamWeightRecordID(), record);
    // Without a dam there is nothing to look up, and the given record ID 9 is kept as it is.
    machine()->setDamID(-1, 9);
    QCOMPARE(machine()->getDamWeightRecordID(), qint64(9));
}

void TestSessionStateMachine::postingBeforeAndAfterStart()
{
    SM::SessionStateMachine local(nullptr);
    g_ssmDeletedEvents = 0;
    // Posting hands the event over to the machine. Before the start it is not queued for later but
    // deleted within the call, so the count is already 1 on the next line.
    local.enqueueEventNormalPri(new SsmCountedEvent(SM::ESC));
    QCOMPARE(g_ssmDeletedEvents, 1);
    QVERIFY(!local.isRunning());
    QVERIFY(!local.isInState(QStringLiteral("Top")));
    QVERIFY(local.isAutoDrafting());
    QCOMPARE(local.getCurrentState().left(9), QStringLiteral(" state:  "));

    // The builder is static, so it applies to whichever machine starts next. It is set just before
    // start() and withdrawn right after, which works because the chart is built during that call.
    SM::SessionStateMachine::setChartBuilder([](QStateMachine* machine) {
        auto* top = new SM::StateBase(QStringLiteral("Top"), QState::ExclusiveStates, machine);
        auto* recorded = new SM::StateBase(QStringLiteral("WeightRecorded"), QState::ExclusiveStates, top);
        top->setInitialState(recorded);
        // With a null target the machine stays in WeightRecorded, so the second event still finds
        // its transition after the first was handled.
        SM::Transition::create(QStringLiteral("Recorded: ESC"), recorded, nullptr, SM::ESC,
                               SM::ActionList {&ssmTrailEsc});
        SM::Transition::create(QStringLiteral("Recorded: ZERO"), recorded, nullptr, SM::ZERO,
                               SM::ActionList {&ssmTrailZero});
        return top;
    });
    local.start();
    SM::SessionStateMachine::setChartBuilder(nullptr);
    // A QStateMachine starts asynchronously: isRunning() turns true only once the event loop has
    // run, and the states are not entered before that.
    QVERIFY(QTest::qWaitFor([&] { return local.isRunning(); }, 2000));
    QVERIFY(local.isInState(QStringLiteral("WeightRecorded")));
    QVERIFY(local.inWeightRecordedState());
    QVERIFY(local.getCurrentState().contains(QStringLiteral("WeightRecorded ")));

    // A high-priority event overtakes a waiting normal one.
    g_ssmTrail.clear();
    // Both events wait until the event loop runs, hence the empty trail right after posting. ESC
    // goes in first and ZERO second, yet the trail must read ZERO, ESC.
    local.enqueueEventNormalPri(new QEvent(static_cast<QEvent::Type>(SM::ESC)));
    local.enqueueEventHiPri(new QEvent(static_cast<QEvent::Type>(SM::ZERO)));
    QVERIFY(g_ssmTrail.isEmpty());
    QVERIFY(QTest::qWaitFor([] { return g_ssmTrail.size() == 2; }, 2000));
    QCOMPARE(g_ssmTrail, (QStringList {"ZERO", "ESC"}));

    // An entered group count stands while the weight is recorded.
    local.setGroupCountData(AVMap {{"groupcount", "6"}});
    // The entered 6 wins, so this 2 is dropped without reaching the data buffer. After the reset
    // the same call stores it, although the state has not changed.
    local.setData("groupcount", "2");
    QVERIFY(!local.getAllData().contains("groupcount"));
    local.resetGroupCount();
    local.setData("groupcount", "2");
    QCOMPARE(local.getData("groupcount"), QVariant("2"));
}

QTEST_MAIN(TestSessionStateMachine)
#include "tst_sessionstatemachine.moc"
