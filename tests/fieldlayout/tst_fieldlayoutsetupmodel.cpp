// The named layouts: defaults of a fresh database, storage per session and
// for all sessions, change announcements, look-ups and visibility changes.

#include "fieldlayout/fieldlayoutsetupmodel.h"
#include "fieldlayout/fieldlayouttable.h"
#include "fieldlayout/layoutservices.h"

#include "layouttestdb.h"
#include "mvp/recordingsetup/recordingsetupmodel.h"

#include <QSignalSpy>
#include <QtTest>

namespace {
using Model = FieldLayoutSetupModel;

// Joining the names into one string lets a single QCOMPARE check both which entries a list holds
// and their order. An empty list gives an empty string, which is what the unknown key in
// defaults() expects.
QString joinedSetup(const FieldList& list)
{
    return LayoutTestDb::names(list).join(QLatin1Char(','));
}

// Counts the rows straight from the table, past the model, so a test can tell what is stored from
// what is only in memory. Each layout entry takes one row: a layout of four entries counts 4.
int storedRows(qint64 sessionId, const QString& key)
{
    // Layouts for all sessions use -1 in the code but NULL in the table. They need IS NULL,
    // because a comparison with = NULL is never true in SQL and would count 0.
    const QString session = sessionId == -1 ? QStringLiteral("sessionid IS NULL")
                                            : QStringLiteral("sessionid = %1").arg(sessionId);
    return LayoutTestDb::value(
               QStringLiteral("SELECT count(*) FROM FieldLayoutTable WHERE %1 AND layoutkey = '%2'").arg(session, key))
        .toInt();
}
} // namespace

// QTest runs init() and cleanup() around each test and each data row, so no layout, setting or
// stored row carries over from one to the next. A slot ending in _data fills the rows for the slot
// of the same name. It runs before init(), so it must not use m_db.
class TestFieldLayoutSetupModel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void defaults_data();
    void defaults();
    void sessionLayoutsAreStoredAndReadBack();
    void globalLayoutsAreStoredOnFirstRead();
    void globalLayoutsReadBackAfterRestart_data();
    void globalLayoutsReadBackAfterRestart();
    void changeAnnouncements();
    void restoreLayoutsAnnouncesEachStoredEntry();
    void reloadReadsEachStoredLayoutOnce();
    void findsEntriesInMemoryOnly();
    void visibilityChanges();
    void damFieldsFollowTheirBase_data();
    void damFieldsFollowTheirBase();
    void newFieldOnlyForTablesWithCustomFields_data();
    void newFieldOnlyForTablesWithCustomFields();
    void visibleFieldList();

private:
    // Set only between init() and cleanup(). Model pointers taken from it must not outlive the
    // test that fetched them.
    std::unique_ptr<LayoutTestDb> m_db;
};

void TestFieldLayoutSetupModel::init()
{
    // cleanup() has already dropped the previous fixture. Without that, this assignment would
    // build the new one while the old one was still alive.
    m_db = std::make_unique<LayoutTestDb>();
    // A failure here makes QTest skip the test body, so the tests use m_db without checking it
    // again.
    QVERIFY(m_db->isOpen());
}

void TestFieldLayoutSetupModel::cleanup()
{
    m_db.reset();
}

void TestFieldLayoutSetupModel::defaults_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("weightType");
    QTest::addColumn<bool>("vidIsId");
    QTest::addColumn<QString>("expected");

    QTest::newRow("data entry, live weighing")
        << "DataEntryFormFieldLayout" << 0 << true << "vid,eid,dailyweightgain";
    QTest::newRow("data table, live weighing")
        << "DataTableFieldLayout" << 0 << true << "weight,vid,dailyweightgain,animalnotes,eid,datestamp,timestamp";
    // With vid no longer an ID field its column goes, and eid moves up from behind animalnotes
    // into the place vid had.
    QTest::newRow("data table, EID the only ID field")
        << "DataTableFieldLayout" << 0 << false << "weight,eid,dailyweightgain,animalnotes,datestamp,timestamp";
    // Type 1 differs from the live weighing row only by fleeceweight, which comes in directly
    // after vid.
    QTest::newRow("data table, fleece weighing")
        << "DataTableFieldLayout" << 1 << true
        << "weight,vid,fleeceweight,dailyweightgain,animalnotes,eid,datestamp,timestamp";
    QTest::newRow("all sessions") << "AllSessions" << 0 << true << "sessionname,sessionstartdate,sessioncount,sessionnote";
    QTest::newRow("dam mode")
        << "DamModeSessionAnimals" << 0 << true
        << "parentalstatus,damvid,dameid,vid,weight,dailyweightgain,animalnotes,eid,datestamp,timestamp";
    // An unknown key gives an empty list rather than an error.
    QTest::newRow("unknown key") << "NoSuchLayout" << 0 << true << "";
}

void TestFieldLayoutSetupModel::defaults()
{
    QFETCH(QString, key);
    QFETCH(int, weightType);
    QFETCH(bool, vidIsId);
    QFETCH(QString, expected);

    // The recording type and the ID attribute are set before the first fieldLayout() call, because
    // the default layout depends on both.
    m_db->app()->recordingSetupModel()->setWeightRecordingType(
        static_cast<IRecordingSetupModel::WeightRecordingType>(weightType));
    if (!vidIsId)
        QVERIFY(m_db->fat()->setAttribute(QStringLiteral("vid"), IFieldAttributeTable::kIsIDColumnName,
                                          IFieldAttributeTable::kFalseStr));
    const FieldList layout = m_db->layouts()->fieldLayout(key, -1);
    QCOMPARE(joinedSetup(layout), expected);
    // The call passes -1 in each row, but the result carries the resolved session: 1, the current
    // one, for a layout kept per session, and -1 only for a layout shared by all sessions.
    QCOMPARE(layout.sessionId(), m_db->layouts()->isLayoutGlobal(key) ? qint64(-1) : qint64(1));
}

void TestFieldLayoutSetupModel::sessionLayoutsAreStoredAndReadBack()
{
    Model* model = m_db->layouts();
    FieldList layout = model->fieldLayout(Model::kDataEntryFormFieldLayout, -1);
    // The default of the current session is not written until it is set.
    QCOMPARE(storedRows(1, Model::kDataEntryFormFieldLayout), 0);

    // The default vid,eid,dailyweightgain becomes eid,dailyweightgain,vid. With false, field()
    // only looks an entry up; with true, as on the next line, it appends the missing dob, giving
    // four entries to store.
    layout.toBack(layout.field(QStringLiteral("vid"), false));
    layout.field(QStringLiteral("dob"), true);
    model->setFieldLayout(Model::kDataEntryFormFieldLayout, layout, -1);
    QCOMPARE(storedRows(1, Model::kDataEntryFormFieldLayout), 4);

    // Forgotten from memory, read back from the table.
    model->clearFieldLayout(Model::kDataEntryFormFieldLayout);
    QCOMPARE(joinedSetup(model->fieldLayout(Model::kDataEntryFormFieldLayout, 1)), QStringLiteral("eid,dailyweightgain,vid,dob"));

    // Another session gets its default written at once and keeps its own.
    QCOMPARE(joinedSetup(model->fieldLayout(Model::kDataEntryFormFieldLayout, 2)), QStringLiteral("vid,eid,dailyweightgain"));
    QCOMPARE(storedRows(2, Model::kDataEntryFormFieldLayout), 3);
    // The reader goes to the table directly, so this shows that writing the default for session 2
    // left the rows of session 1 alone.
    QCOMPARE(joinedSetup(FieldLayoutTable::Reader::fieldList(1, Model::kDataEntryFormFieldLayout)),
             QStringLiteral("eid,dailyweightgain,vid,dob"));
}

void TestFieldLayoutSetupModel::globalLayoutsAreStoredOnFirstRead()
{
    Model* model = m_db->layouts();
    // The session passed is 1, yet the rows are stored for all sessions: for a global key the
    // session argument does not choose the storage.
    model->fieldLayout(Model::kAllSessionsList, 1);
    QCOMPARE(storedRows(-1, Model::kAllSessionsList), 4);
    model->clearFieldLayout(Model::kAllSessionsList);
    // Clearing a global layout deletes its rows as well, whereas the layout of a session could
    // still be read back after the same call. The next read then writes the four defaults again.
    QCOMPARE(storedRows(-1, Model::kAllSessionsList), 0);
    QCOMPARE(model->fieldLayout(Model::kAllSessionsList, -1).size(), 4);
    QCOMPARE(storedRows(-1, Model::kAllSessionsList), 4);
}

void TestFieldLayoutSetupModel::globalLayoutsReadBackAfterRestart_data()
{
    QTest::addColumn<bool>("searchedFirst");

    QTest::newRow("read first") << false;
    QTest::newRow("searched first") << true;
}

void TestFieldLayoutSetupModel::globalLayoutsReadBackAfterRestart()
{
    QFETCH(bool, searchedFirst);
    const QString fleece = QStringLiteral("fleeceweight");
    Model* model = m_db->layouts();
    QVERIFY(model->showsFieldAnywhere(fleece));
    // The session holds no fleece weight: hiding takes the column away.
    model->setFieldVisible(fleece, false);
    QVERIFY(!model->showsFieldAnywhere(fleece));
    FieldList history = model->fieldLayout(Model::kAnimalHistory, -1);
    // Moving weight to the back gives an order other than the default, so the comparison after the
    // restart can only pass if the stored layout was read.
    history.toBack(history.field(QStringLiteral("weight"), false));
    model->setFieldLayout(Model::kAnimalHistory, history, -1);
    const QString shown = joinedSetup(model->fieldLayout(Model::kAnimalHistory, -1).onlyVisible());

    // The next start: a new model over the same database.
    Model restarted(m_db->fat(), m_db->manager(), nullptr);
    // A search may be the first call to reach the global layouts of a new model. This row checks
    // that the stored order and the hidden column survive that path too.
    if (searchedFirst)
        QVERIFY(restarted.findLayoutField(QStringLiteral("sessionname"), QString()));
    QVERIFY(!restarted.showsFieldAnywhere(fleece));
    QCOMPARE(joinedSetup(restarted.fieldLayout(Model::kAnimalHistory, -1).onlyVisible()), shown);
}

void TestFieldLayoutSetupModel::changeAnnouncements()
{
    Model* model = m_db->layouts();
    // The spy is never reset, so the counts below add up over the whole test. It is set up before
    // the first read, so a signal sent by reading would be counted as well.
    QSignalSpy dataTable(model, &Model::dataTableFieldLayoutChanged);
    FieldList layout = model->fieldLayout(Model::kDataTableFieldLayout, -1);

    // Another order of the same shown entries is no change.
    layout.swap(layout.at(0), layout.at(1));
    model->setFieldLayout(Model::kDataTableFieldLayout, layout, -1);
    QCOMPARE(dataTable.count(), 0);

    // One more shown entry is.
    layout.field(QStringLiteral("dob"), true);
    model->setFieldLayout(Model::kDataTableFieldLayout, layout, -1);
    QCOMPARE(dataTable.count(), 1);

    // Mandatory entries come back shown whatever the list says.
    FieldList stripped(Model::kDataTableFieldLayout, -1);
    // Only vid is listed, so weight, animalnotes, datestamp and timestamp are added behind it. The
    // entries that are not mandatory, such as eid and dob, stay out.
    stripped.field(QStringLiteral("vid"), true);
    model->setFieldLayout(Model::kDataTableFieldLayout, stripped, -1);
    QCOMPARE(joinedSetup(model->fieldLayout(Model::kDataTableFieldLayout, -1)),
             QStringLiteral("vid,weight,animalnotes,datestamp,timestamp"));

    model->clearFieldLayout(Model::kDataTableFieldLayout);
    // The three signals are the added dob, the stripped list and this clearing.
    QCOMPARE(dataTable.count(), 3);
}

void TestFieldLayoutSetupModel::restoreLayoutsAnnouncesEachStoredEntry()
{
    Model* model = m_db->layouts();
    // Reading the layout of session 2 stores its seven default entries, which restoreLayouts()
    // needs in the table.
    const FieldList other = model->fieldLayout(Model::kDataTableFieldLayout, 2);
    QCOMPARE(storedRows(2, Model::kDataTableFieldLayout), 7);

    QSignalSpy dataTable(model, &Model::dataTableFieldLayoutChanged);
    model->restoreLayouts(2);
    QCOMPARE(dataTable.count(), 7);
    // Nothing was stored for session 1 in this test, so restoring it announces nothing and the
    // count stays at 7.
    model->restoreLayouts(1);
    QCOMPARE(dataTable.count(), 7);
}

void TestFieldLayoutSetupModel::reloadReadsEachStoredLayoutOnce()
{
    // After a rolled-back write the layouts are read again: each stored
    // layout of the current session once, whatever entries it holds.
    Model* model = m_db->layouts();
    const qint64 current = layoutservices::currentSessionId();
    const FieldList stored = model->fieldLayout(Model::kDataTableFieldLayout, 2);
    // Writing through the table class leaves the model unaware of the new rows, so only
    // reloadFromTable() can bring them in.
    QVERIFY(FieldLayoutTable::Writer::setFieldList(current, Model::kDataTableFieldLayout, stored));
    QCOMPARE(storedRows(current, Model::kDataTableFieldLayout), 7);

    QSignalSpy dataTable(model, &Model::dataTableFieldLayoutChanged);
    model->reloadFromTable();
    // Seven rows are stored but only two signals arrive: the number does not grow with the
    // entries, unlike in restoreLayouts().
    QCOMPARE(dataTable.count(), 2);
    QCOMPARE(joinedSetup(model->fieldLayout(Model::kDataTableFieldLayout, current)), joinedSetup(stored));
}

void TestFieldLayoutSetupModel::findsEntriesInMemoryOnly()
{
    Model* model = m_db->layouts();
    // The layouts for all sessions are found before any was read.
    const QSharedPointer<LayoutField> name = model->findLayoutField(QStringLiteral("sessionname"), QString());
    QVERIFY(name);
    // Searching does not load the layouts of a session, so the entry is not found until
    // fieldLayout() has read the form below.
    QVERIFY(!model->findLayoutField(QStringLiteral("dailyweightgain"), Model::kDataEntryFormFieldLayout));

    model->fieldLayout(Model::kDataEntryFormFieldLayout, -1);
    const FieldPtr gain = m_db->manager()->getField(QStringLiteral("dailyweightgain"), false);
    QVERIFY(model->findLayoutField(gain, Model::kDataEntryFormFieldLayout));
    QVERIFY(!model->findLayoutField(gain, Model::kAllSessionsList));
    // The default data table holds this field too, but it was not read in this test and so does
    // not count.
    QCOMPARE(model->findLayoutFields(gain).size(), 2); // data entry and animal history
}

void TestFieldLayoutSetupModel::visibilityChanges()
{
    Model* model = m_db->layouts();
    QSignalSpy dataEntry(model, &Model::dataEntryFormFieldLayoutChanged);

    // The draft arrow and the session animals take turns on the form.
    model->setFieldVisible(QStringLiteral("Draft arrow"), true);
    model->setFieldVisible(QStringLiteral("Session animals"), true);
    FieldList form = model->fieldLayout(Model::kDataEntryFormFieldLayout, -1);
    QVERIFY(form.field(QStringLiteral("Session animals"), false)->visible());
    QVERIFY(!form.field(QStringLiteral("Draft arrow"), false)->visible());
    // Only the first change added a shown entry; the second changed entries in place.
    QCOMPARE(dataEntry.count(), 1);

    // Showing an animal field shows it in the list of all animals too.
    model->setFieldVisible(QStringLiteral("dob"), true);
    QVERIFY(model->fieldLayout(Model::kAllAnimalHistory, -1).field(QStringLiteral("dob"), false)->visible());
    QVERIFY(model->fieldLayout(Model::kDataTableFieldLayout, -1).field(QStringLiteral("dob"), false)->visible());
    // The data table keeps the date and time last.
    QCOMPARE(joinedSetup(model->fieldLayout(Model::kDataTableFieldLayout, -1)).section(QLatin1Char(','), -2),
             QStringLiteral("datestamp,timestamp"));

    // Hiding takes it off the form; the data table keeps it while the
    // session holds values for it.
    QVERIFY(LayoutTestDb::exec(QStringLiteral("INSERT INTO AnimalTable (animalid, dob) VALUES (7, 0)")));
    // Both rows are needed: the animal holds the value, and the weight row ties animal 7 to
    // session 1. A dob of 0 counts as a value.
    QVERIFY(LayoutTestDb::exec(QStringLiteral("INSERT INTO WeightTable (sessionid, animalid) VALUES (1, 7)")));
    model->setFieldVisible(m_db->manager()->getField(QStringLiteral("dob"), false), false);
    QVERIFY(!model->fieldLayout(Model::kDataEntryFormFieldLayout, -1).field(QStringLiteral("dob"), false)->visible());
    QVERIFY(model->fieldLayout(Model::kDataTableFieldLayout, -1).field(QStringLiteral("dob"), false)->visible());
    // The counter-case: animal 7 has no breed, so hiding the field takes it out of the data table
    // as well.
    model->setFieldVisible(QStringLiteral("breed"), true);
    model->setFieldVisible(QStringLiteral("breed"), false);
    QVERIFY(!model->fieldLayout(Model::kDataTableFieldLayout, -1).field(QStringLiteral("breed"), false)->visible());
}

void TestFieldLayoutSetupModel::damFieldsFollowTheirBase_data()
{
    QTest::addColumn<int>("recording");
    QTest::addColumn<bool>("damShown");

    QTest::newRow("offspring pairing") << int(IRecordingSetupModel::WeightRecordingOffspringPairing) << true;
    QTest::newRow("manual, no dam values") << int(IRecordingSetupModel::WeightRecordingManual) << false;
}

void TestFieldLayoutSetupModel::damFieldsFollowTheirBase()
{
    QFETCH(int, recording);
    QFETCH(bool, damShown);

    m_db->app()->recordingSetupModel()->setWeightRecording(static_cast<IRecordingSetupModel::WeightRecording>(recording));
    Model* model = m_db->layouts();
    model->setFieldVisible(QStringLiteral("eid"), true);
    for (const QString& key : {Model::kDataTableFieldLayout, Model::kAnimalHistory, Model::kDamModeSessionAnimals}) {
        const QSharedPointer<LayoutField> dam = model->fieldLayout(key, -1).field(QStringLiteral("dameid"), false);
        // The entry has to exist in both rows; only its visibility depends on the recording mode.
        // The check also guards the dereference below, and the message names the layout that
        // failed in this loop.
        QVERIFY2(dam, qPrintable(key));
        QCOMPARE(dam->visible(), damShown);
    }
    // Never on the form from here.
    QVERIFY(!model->fieldLayout(Model::kDataEntryFormFieldLayout, -1).field(QStringLiteral("dameid"), false));
}

void TestFieldLayoutSetupModel::newFieldOnlyForTablesWithCustomFields_data()
{
    QTest::addColumn<int>("location");
    QTest::newRow("session table") << int(FieldLocation::SessionTable);
    QTest::newRow("treatment table") << int(FieldLocation::TreatmentTable);
    QTest::newRow("user table") << int(FieldLocation::UserTable);
    QTest::newRow("no table") << int(FieldLocation::Unknown);
}

void TestFieldLayoutSetupModel::newFieldOnlyForTablesWithCustomFields()
{
    QFETCH(int, location);
    const int fieldsBefore = m_db->manager()->getFields().size();
    // Remembering the length limits the check below to text logged by this call, so an earlier
    // message cannot satisfy it.
    const int logBefore = LayoutTestDb::logText().size();
    // The refusal must have no side effects: the field count stays the same, no field gets the
    // label, and the log names the method.
    QVERIFY(!m_db->layouts()->addNewFieldToLayout(static_cast<FieldLocation>(location), QStringLiteral("Paddock")));
    QCOMPARE(m_db->manager()->getFields().size(), fieldsBefore);
    QVERIFY(!m_db->manager()->getFieldByLabel(QStringLiteral("Paddock")));
    const QString logged = LayoutTestDb::logText().mid(logBefore);
    QVERIFY(logged.contains(QStringLiteral("FieldLayoutSetupModel::addNewFieldToLayout")));
}

void TestFieldLayoutSetupModel::visibleFieldList()
{
    // Names with a leading minus and empty names are dropped, and the order of the rest is kept.
    // The parentheses around the expected list stop the macro from splitting it at its comma.
    QCOMPARE(Model::visibleFieldList({"a", "-b", "", "c"}), (QList<QString>{"a", "c"}));
}

// The Q_OBJECT class is defined in this source file, so the moc output has to be included after
// it; otherwise its meta-object code would be missing at link time.
QTEST_MAIN(TestFieldLayoutSetupModel)
#include "tst_fieldlayoutsetupmodel.moc"
