// The recording setup: its element in the settings document (the older
// layout included), the answers the state machine reads, the signals of its
// setters and the two field-layout corrections it keeps in step.

#include "../database/models_fixture.h"

#include "database/databasetableeventpublisher.h"
#include "database/ifieldattributetable.h"
#include "database/sqlitehandle.h"
#include "fieldlayout/fieldlayouttable.h"
#include "fieldlayout/layoutservices.h"
#include "mvp/recordingsetup/recordingsetupenumutils.h"
#include "mvp/recordingsetup/recordingsetupmodel.h"

#include <QDomDocument>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QTimer>
#include <QtTest>

#include <memory>

#include <sqlite3.h>

namespace {
using Recording = IRecordingSetupModel;

// Saves into a throwaway root and flattens the result: the element's tag first, then one
// "tag=text" entry for each child in document order, such as "noEidTimeoutTimeValue=3". Comparing
// whole lists therefore also fixes the order of the children. The version is read only when the
// caller passes a string for it.
QStringList recordingSaved(RecordingSetupModel& model, QString* version = nullptr)
{
    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("Settings"));
    model.save(root, document, false);
    const QDomElement element = root.firstChildElement();
    if (version)
        *version = element.attribute(QStringLiteral("version"));
    QStringList children {element.tagName()};
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        children << child.tagName() + QLatin1Char('=') + child.text();
    return children;
}

// The text's outermost element is handed over as the model's own element, not as a parent to
// search in. False means either that the text is not well-formed XML or that the model refused it.
bool recordingLoad(RecordingSetupModel& model, const QString& text)
{
    QDomDocument document;
    if (!document.setContent(text))
        return false;
    return model.load(nullptr, document.documentElement(), false);
}

// False both for a field that is hidden and for one the layout does not hold at all. A test that
// has to tell the two apart asks the layout for the entry itself, as the offspring pairing test
// does with the breed.
bool shownIn(FieldLayoutSetupModel* layouts, const QString& key, const QString& name)
{
    const QSharedPointer<LayoutField> entry = layouts->fieldLayout(key, -1).field(name, false);
    return entry && entry->visible();
}

// The statements run on the connection while it lives, values bound.
class StatementLog
{
public:
    // Listens on the default Qt connection, so statements run over another connection do not
    // appear. SQLite keeps one trace callback per connection: a second log on the same connection
    // would replace the first, so only one may live at a time.
    StatementLog() : m_handle(SqliteHandle::of(QSqlDatabase::database()))
    {
        // The callback has to be a plain function pointer, so the lambda captures nothing and gets
        // the list through the context argument. SQLite keeps that address, which means the object
        // must stay where it is until the destructor has run.
        sqlite3_trace_v2(
            m_handle, SQLITE_TRACE_STMT,
            [](unsigned, void* log, void* statement, void*) {
                // With its bound values.
                char* sql = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(statement));
                // fromUtf8 copies the text, so SQLite's buffer can be released right after. The
                // buffer belongs to the caller and has to go back through sqlite3_free, not free
                // or delete.
                static_cast<QStringList*>(log)->append(QString::fromUtf8(sql));
                sqlite3_free(sql);
                return 0;
            },
            &m_statements);
    }
    // An empty mask and a null callback end the tracing. Without this the connection, which
    // outlives the log, would go on writing into a destroyed list.
    ~StatementLog() { sqlite3_trace_v2(m_handle, 0, nullptr, nullptr); }
    QStringList statements() const { return m_statements; }

private:
    sqlite3* m_handle;
    QStringList m_statements;
};
} // namespace

// Qt Test runs the slots in the order of their declaration. The slots up to
// weightTypeIsToldOnEveryCall build models of their own; from sessionSnapshots on they share the
// application's model, its layouts and session 1, so records and visible columns left by one slot
// are there for the next. Later slots therefore set the type, mode or columns they start from.
class TestRecordingSetup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void freshModelSavesTheDefaults();
    void savedSettingsReadBack();
    void modesAsTheMachineCountsThem_data();
    void modesAsTheMachineCountsThem();
    void loading_data();
    void loading();
    void weightTypeIsToldOnEveryCall();
    void sessionSnapshots();
    void weightColumnShownAfterTheNextRecord();
    void correctedLayoutsLeftAloneAfterStart();
    void firstShownColumnMeasuredAfterTheRecord();
    void hideReadsTheSessionInSlices_data();
    void hideReadsTheSessionInSlices();
    void damFieldsShownOnlyInOffspringPairing();
    void offspringPairingShowsTheWeightAndKeepsHiddenFields();

private:
    // Created in initTestCase and kept until the test object goes, so that the later slots work on
    // one database.
    std::unique_ptr<ModelsFixture> m_fixture;
};

void TestRecordingSetup::initTestCase()
{
    TestSupport::ensureLogger();
    m_fixture = std::make_unique<ModelsFixture>();
    // A failure here makes Qt Test skip the other slots, which is why they use the fixture without
    // checking it again.
    QVERIFY(m_fixture->isOpen());
}

// The whole list is compared, so a new child, a renamed one or another order fails here. The empty
// mandatory ID field is written too, as a child without text. The layout correction is pending
// from construction on, before any setter has been called.
void TestRecordingSetup::freshModelSavesTheDefaults()
{
    RecordingSetupModel model(nullptr);
    QString version;
    QCOMPARE(recordingSaved(model, &version),
             (QStringList {"RecordingSetupModel", "weightRecordingType=live_weight",
                           "weightRecording=weight_recording_manual", "isNoEidTimeoutEnabled=false",
                           "noEidTimeoutTimeValue=3", "idEntryCreatesFileRecord=false", "useExistingRecords=true",
                           "repeatValueOverwrites=false", "forceReturnToZeroBetweenRecords=false",
                           "mandatoryIDField="}));
    QCOMPARE(version, QStringLiteral("1"));
    QVERIFY(model.isLayoutCorrectionPending());
}

// Each value set here differs from its default, for instance 2.5 against 3 and "vid" against
// nothing. A child that save() or load() dropped would come back as the default and show in the
// comparison of the two lists. Only forceReturnToZeroBetweenRecords stays at its default and is
// not put to the test.
void TestRecordingSetup::savedSettingsReadBack()
{
    RecordingSetupModel model(nullptr);
    model.setWeightRecordingType(Recording::VelvetWeight);
    model.setWeightRecording(Recording::WeightRecordingAutoWithMandatoryId);
    model.setNoEidTimeoutEnabled(true);
    model.setNoEidTimeoutValue(2.5);
    model.setIdEntryCreatesFileRecord(true);
    model.setUseExistingRecords(false);
    model.setRepeatValueOverwrites(true);
    model.setMandatoryIDFieldValue(QStringLiteral("vid"));
    const QStringList saved = recordingSaved(model);
    QVERIFY(saved.contains(QStringLiteral("noEidTimeoutTimeValue=2.5")));

    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("Settings"));
    model.save(root, document, false);
    // A second, fresh model, so that what it saves can only come from its defaults and the loaded
    // element.
    RecordingSetupModel back(nullptr);
    QVERIFY(back.load(nullptr, root.firstChildElement(), false));
    QCOMPARE(recordingSaved(back), saved);
    QCOMPARE(back.weightRecordingFieldName(), QStringLiteral("velvetweight"));
    QCOMPARE(back.getMandatoryIDFieldValue(), QStringLiteral("vid"));
}

// The modes are given as bare numbers because the test pins the numeric values: reordering the
// enumeration breaks these rows. The last column is what the model answers while the time-out
// switch is off, and only mode 3 brings the time-out with it.
void TestRecordingSetup::modesAsTheMachineCountsThem_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("idRequired");
    QTest::addColumn<bool>("timeoutWithSwitchOff");
    QTest::newRow("manual") << 0 << false << false;
    QTest::newRow("auto, no ID") << 1 << false << false;
    QTest::newRow("auto with ID") << 2 << true << false;
    QTest::newRow("auto with ID and time-out") << 3 << true << true;
    QTest::newRow("offspring pairing") << 4 << false << false;
    QTest::newRow("auto with mandatory ID") << 5 << true << false;
}

void TestRecordingSetup::modesAsTheMachineCountsThem()
{
    QFETCH(int, mode);
    QFETCH(bool, idRequired);
    QFETCH(bool, timeoutWithSwitchOff);
    RecordingSetupModel model(nullptr);
    model.setWeightRecording(static_cast<Recording::WeightRecording>(mode));
    QCOMPARE(model.isIdRequiredForAWR(), idRequired);
    QCOMPARE(model.isNoEidTimeoutEnabledForAWR(), timeoutWithSwitchOff);
    // With the switch on the time-out holds in all six modes, even in manual, where no ID is
    // required.
    model.setNoEidTimeoutEnabled(true);
    QVERIFY(model.isNoEidTimeoutEnabledForAWR());
    QCOMPARE(Recording::toString(static_cast<Recording::WeightRecording>(mode)).isEmpty(), false);
    // Starts as manual, which is also the expected value of the row for mode 0. There the
    // comparison alone would not show that the word was understood; the returned bool does.
    Recording::WeightRecording read = Recording::WeightRecordingManual;
    QVERIFY(Recording::fromString(Recording::toString(static_cast<Recording::WeightRecording>(mode)), read));
    QCOMPARE(int(read), mode);
    // The helper's text is another one than the word toString gives: it is empty for mode 3 and
    // filled for the other five, while toString has a word for each of them.
    QCOMPARE(RecordingSetupEnumUtils::weightRecordingEnumToStr(static_cast<Recording::WeightRecording>(mode))
                 .isEmpty(),
             mode == 3);
}

// "saved" names only the children a row cares about, not the whole element. The two counts are
// signals sent during the load, which starts from velvet weight and manual mode.
void TestRecordingSetup::loading_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<QStringList>("saved");
    QTest::addColumn<int>("typeChanges");
    QTest::addColumn<int>("typeUpdates");
    // The mode brings its own time-out, yet loading it does not turn the switch on: both are
    // written back just as they were read.
    QTest::newRow("time-out mode, switch off")
        << "<RecordingSetupModel version=\"1\"><weightRecording>weight_recording_auto_with_id_timeout"
           "</weightRecording><isNoEidTimeoutEnabled>false</isNoEidTimeoutEnabled></RecordingSetupModel>"
        << QStringList {"weightRecording=weight_recording_auto_with_id_timeout", "isNoEidTimeoutEnabled=false"}
        << 0 << 0;
    // Loading goes from velvet to fleece weight and still sends only the updated signal. A setter
    // call with a new type sends both.
    QTest::newRow("other weight type: updated, not changed")
        << "<RecordingSetupModel version=\"1\"><weightRecordingType>fleece_weight</weightRecordingType>"
           "</RecordingSetupModel>"
        << QStringList {"weightRecordingType=fleece_weight"} << 0 << 1;
    // Text that is no number becomes 0 instead of leaving the default of 3, and the load as a
    // whole still succeeds.
    QTest::newRow("time-out no number")
        << "<RecordingSetupModel version=\"1\"><noEidTimeoutTimeValue>abc</noEidTimeoutTimeValue></RecordingSetupModel>"
        << QStringList {"noEidTimeoutTimeValue=0"} << 0 << 0;
    QTest::newRow("time-out fraction")
        << "<RecordingSetupModel version=\"1\"><noEidTimeoutTimeValue>2.5</noEidTimeoutTimeValue></RecordingSetupModel>"
        << QStringList {"noEidTimeoutTimeValue=2.5"} << 0 << 0;
    // The same child twice: the first sets offspring pairing, the second holds a word that is no
    // mode. Falling back to the default would show as manual, so the result proves that the
    // earlier value stays.
    QTest::newRow("unknown mode word keeps the mode")
        << "<RecordingSetupModel version=\"1\"><weightRecording>weight_recording_offspring_pairing</weightRecording>"
           "<weightRecording>auto</weightRecording></RecordingSetupModel>"
        << QStringList {"weightRecording=weight_recording_offspring_pairing"} << 0 << 0;
    // The velvet weight set before the load survives, because an element with a version changes
    // only what its children name. The next row has the same child without a version and ends on
    // live weight.
    QTest::newRow("version 2 as version 1")
        << "<RecordingSetupModel version=\"2\"><useExistingRecords>false</useExistingRecords></RecordingSetupModel>"
        << QStringList {"weightRecordingType=velvet_weight", "useExistingRecords=false"} << 0 << 0;
    QTest::newRow("no version: live weight first")
        << "<RecordingSetupModel><useExistingRecords>false</useExistingRecords></RecordingSetupModel>"
        << QStringList {"weightRecordingType=live_weight", "useExistingRecords=false"} << 0 << 1;
    // Two updates: the reset to live weight that a missing version brings, then the fleece weight
    // from the child. The reset has to come first, or it would overwrite the type just read.
    QTest::newRow("no version, with a weight type")
        << "<RecordingSetupModel><weightRecordingType>fleece_weight</weightRecordingType></RecordingSetupModel>"
        << QStringList {"weightRecordingType=fleece_weight"} << 0 << 2;
}

void TestRecordingSetup::loading()
{
    QFETCH(QString, element);
    QFETCH(QStringList, saved);
    QFETCH(int, typeChanges);
    QFETCH(int, typeUpdates);
    // Starts from velvet weight, so that a reset to live weight shows.
    RecordingSetupModel model(nullptr);
    // Set before the spies exist, so this call's own signals are not counted.
    model.setWeightRecordingType(Recording::VelvetWeight);
    QSignalSpy changed(&model, &RecordingSetupModel::weightRecordingTypeChanged);
    QSignalSpy updated(&model, &RecordingSetupModel::weightRecordingTypeUpdated);
    QSignalSpy mode(&model, &RecordingSetupModel::weightRecordingChanged);
    QVERIFY(recordingLoad(model, element));
    const QStringList written = recordingSaved(model);
    for (const QString& child : saved)
        QVERIFY2(written.contains(child), qPrintable(written.join(QLatin1Char(' '))));
    QCOMPARE(changed.count(), typeChanges);
    QCOMPARE(updated.count(), typeUpdates);
    // Loading tells the state machine nothing.
    QCOMPARE(mode.count(), 0);
}

// The first call goes from live to fleece weight and sends both signals; the second repeats the
// value and sends only the updated one, giving 1 and 2. useExistingRecords is already true by
// default, so setting true is silent and only the change to false is told.
void TestRecordingSetup::weightTypeIsToldOnEveryCall()
{
    RecordingSetupModel model(nullptr);
    QSignalSpy changed(&model, &RecordingSetupModel::weightRecordingTypeChanged);
    QSignalSpy updated(&model, &RecordingSetupModel::weightRecordingTypeUpdated);
    model.setWeightRecordingType(Recording::FleeceWeight);
    model.setWeightRecordingType(Recording::FleeceWeight);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(updated.count(), 2);
    QSignalSpy existing(&model, &RecordingSetupModel::useExistingRecordsChanged);
    model.setUseExistingRecords(true);
    model.setUseExistingRecords(false);
    QCOMPARE(existing.count(), 1);
    QCOMPARE(existing.at(0).at(0).toBool(), false);
}

// A session's weight type comes from the snapshot stored with it, not from the current setting.
// Where there is none to read, the answer is live weight, even while the model stands on velvet
// weight.
void TestRecordingSetup::sessionSnapshots()
{
    RecordingSetupModel* model = m_fixture->db().app()->recordingSetupModel();
    model->setWeightRecordingType(Recording::VelvetWeight);
    QCOMPARE(model->fromXML(QStringLiteral("<env><weightRecordingType>fleece_weight</weightRecordingType>"
                                           "<weightRecordingType>velvet_weight</weightRecordingType></env>")),
             Recording::VelvetWeight);
    QCOMPARE(model->fromXML(QStringLiteral("not xml")), Recording::LiveWeight);
    // Here -1 asks for the current setting. It is still velvet weight although fromXML has just
    // returned live weight, so fromXML only answers and does not change the model.
    QCOMPARE(RecordingSetupEnumUtils::getWeightColumnName(-1), QStringLiteral("velvetweight"));
    // Session 2 has no snapshot; session 1 gets one of fleece weight.
    QCOMPARE(RecordingSetupEnumUtils::getWeightColumnName(2), QStringLiteral("weight"));
    model->setWeightRecordingType(Recording::FleeceWeight);
    QVERIFY(TestSql::exec(QStringLiteral("UPDATE SessionTable SET sessionenv = ? WHERE sessionid = 1"),
                          {QStringLiteral("<sessionenv>") + model->toXML() + QStringLiteral("</sessionenv>")}));
    // Moves the model away from the type in the snapshot. The fleece weight expected below can
    // then only come from the session's row.
    model->setWeightRecordingType(Recording::LiveWeight);
    QCOMPARE(RecordingSetupEnumUtils::getWeightRecordingTypeFromSessionID(1), Recording::FleeceWeight);
    QCOMPARE(RecordingSetupEnumUtils::getWeightColumnName(1), QStringLiteral("fleeceweight"));
}

// The setter only marks the correction as pending. The insert event of the weight table starts it:
// showing the type's own column happens within the event, hiding the others may take further turns
// of the event loop, and the pending flag falls once both are done.
void TestRecordingSetup::weightColumnShownAfterTheNextRecord()
{
    RecordingSetupModel* model = m_fixture->db().app()->recordingSetupModel();
    FieldLayoutSetupModel* layouts = m_fixture->db().layouts();
    DatabaseTableEventPublisher* weights = Database::m_instance->m_weightTablePublisher;
    const QString form = FieldLayoutSetupModel::kDataEntryFormFieldLayout;
    const QString table = FieldLayoutSetupModel::kDataTableFieldLayout;
    model->setWeightRecordingType(Recording::LiveWeight);
    // Starts the test from a finished correction, whatever the slots before left pending. The
    // event carries the ID of the row just added.
    weights->raiseRowInserted(ModelsFixture::addRecord(-1, 1, 50));
    // QTRY_VERIFY runs the event loop while it waits. A plain QVERIFY would look before the hiding
    // has had its turns.
    QTRY_VERIFY(!model->isLayoutCorrectionPending());
    QVERIFY(shownIn(layouts, form, QStringLiteral("weight")));

    // Not at the setting: when the next weight record is written (a hide
    // once the session's records are read, in turns of the loop).
    model->setWeightRecordingType(Recording::FleeceWeight);
    QVERIFY(model->isLayoutCorrectionPending());
    QVERIFY(shownIn(layouts, form, QStringLiteral("weight")));
    weights->raiseRowInserted(ModelsFixture::addRecord(-1, 1, 51));
    QTRY_VERIFY(!model->isLayoutCorrectionPending());
    QVERIFY(!shownIn(layouts, form, QStringLiteral("weight")));
    QVERIFY(shownIn(layouts, table, QStringLiteral("fleeceweight")));

    // Corrected once: a change made by hand stays until the type is set again.
    layouts->setFieldVisible(QStringLiteral("weight"), true);
    weights->raiseRowInserted(ModelsFixture::addRecord(-1, 1, 52));
    QVERIFY(!model->isLayoutCorrectionPending());
    QVERIFY(shownIn(layouts, form, QStringLiteral("weight")));
    // The same type as before, and still the correction is due again: it hangs on the setter being
    // called, not on the value changing.
    model->setWeightRecordingType(Recording::FleeceWeight);
    weights->raiseRowInserted(ModelsFixture::addRecord(-1, 1, 53));
    QTRY_VERIFY(!model->isLayoutCorrectionPending());
    QVERIFY(!shownIn(layouts, form, QStringLiteral("weight")));

    model->setWeightRecordingType(Recording::LiveWeight);
    weights->raiseRowInserted(ModelsFixture::addRecord(-1, 1, 54));
    // The type's own column at once, for the record's own output; the other
    // types' columns once the session's records are read.
    QVERIFY(shownIn(layouts, form, QStringLiteral("weight")));
    QVERIFY(model->isLayoutCorrectionPending());
    QTRY_VERIFY(!model->isLayoutCorrectionPending());
    // The session holds no fleece weight: its column goes.
    QVERIFY(!shownIn(layouts, table, QStringLiteral("fleeceweight")));
}

void TestRecordingSetup::correctedLayoutsLeftAloneAfterStart()
{
    RecordingSetupModel* model = m_fixture->db().app()->recordingSetupModel();
    FieldLayoutSetupModel* layouts = m_fixture->db().layouts();
    DatabaseTableEventPublisher* weights = Database::m_instance->m_weightTablePublisher;
    model->setWeightRecordingType(Recording::LiveWeight);
    weights->raiseRowInserted(ModelsFixture::addRecord(-1, 1, 60));
    QTRY_VERIFY(!model->isLayoutCorrectionPending());

    // A start sets the type again: the layouts already show it.
    model->setWeightRecordingType(Recording::LiveWeight);
    QVERIFY(model->isLayoutCorrectionPending());
    // Added before the log starts, so that the insert's own statements stay out of it.
    const qint64 id = ModelsFixture::addRecord(-1, 1, 61);
    StatementLog log;
    weights->raiseRowInserted(id);
    // A plain check without waiting: when no column has to change, the correction ends within the
    // event itself.
    QVERIFY(!model->isLayoutCorrectionPending());
    // The layouts already show the weight and hide the fleece and velvet
    // weights: nothing is written, and the session's records are not read.
    QCOMPARE(log.statements().filter(QStringLiteral("FieldLayoutTable")), QStringList());
    // The question whether a session holds a value is recognised by its SQL text, so this filter
    // has to follow the wording of that query.
    QCOMPARE(log.statements().filter(QStringLiteral("IS NOT NULL LIMIT 1")), QStringList());
    QVERIFY(!shownIn(layouts, FieldLayoutSetupModel::kDataTableFieldLayout, QStringLiteral("fleeceweight")));
    QVERIFY(!shownIn(layouts, FieldLayoutSetupModel::kAnimalHistory, QStringLiteral("velvetweight")));
}

void TestRecordingSetup::firstShownColumnMeasuredAfterTheRecord()
{
    RecordingSetupModel* model = m_fixture->db().app()->recordingSetupModel();
    FieldLayoutSetupModel* layouts = m_fixture->db().layouts();
    DatabaseTableEventPublisher* weights = Database::m_instance->m_weightTablePublisher;
    IFieldAttributeTable* fat = m_fixture->db().app()->fieldAttributeTable();
    const QString velvet = QStringLiteral("velvetweight");
    const QString widest = IFieldAttributeTable::kActualMaxDataWidthColumnName;
    // As after home: start-up's widths measured.
    QObject context;
    // Measuring goes on in later turns of the loop, so the context object stays alive to the end
    // of the test. Waiting here keeps start-up's own measuring apart from the one caused by the
    // record.
    FieldLayoutTable::measureDeferredWidths(&context);
    QTRY_VERIFY(!FieldLayoutTable::widthsDeferred());
    // A value no measurement gives. Once it has turned into 0 at the end, the velvet column has
    // really been measured.
    fat->setAttribute(velvet, widest, QStringLiteral("-1"));

    model->setWeightRecordingType(Recording::VelvetWeight);
    const qint64 id = ModelsFixture::addRecord(-1, 1, 62);
    {
        // The log covers just the event: the block ends before the loop runs again, so the
        // measuring that follows is not recorded. The empty list shows that the column is shown
        // first and measured later, outside the record's own turn.
        StatementLog log;
        weights->raiseRowInserted(id);
        QCOMPARE(log.statements().filter(QStringLiteral("length(velvetweight)")), QStringList());
    }
    QTRY_VERIFY(!model->isLayoutCorrectionPending());
    QVERIFY(shownIn(layouts, FieldLayoutSetupModel::kDataTableFieldLayout, velvet));
    QVERIFY(!shownIn(layouts, FieldLayoutSetupModel::kDataEntryFormFieldLayout, QStringLiteral("weight")));
    QTRY_VERIFY(!FieldLayoutTable::widthsDeferred());
    QCOMPARE(fat->getAttribute(velvet, widest), QStringLiteral("0"));

    // Back to live weight, which also leaves the shared layouts without the velvet column for the
    // slots that follow.
    model->setWeightRecordingType(Recording::LiveWeight);
    weights->raiseRowInserted(ModelsFixture::addRecord(-1, 1, 63));
    QTRY_VERIFY(!model->isLayoutCorrectionPending());
    QVERIFY(!shownIn(layouts, FieldLayoutSetupModel::kDataTableFieldLayout, velvet));
}

// Hiding a column asks whether the session holds its values: the record's
// own turn reads none of the session's records; they are read in slices, a
// turn of the loop each, and a value on the last record keeps the column.
void TestRecordingSetup::hideReadsTheSessionInSlices_data()
{
    QTest::addColumn<bool>("fleeceOnLast");
    QTest::addColumn<bool>("fleeceMeanwhile");
    QTest::newRow("no fleece weight") << false << false;
    QTest::newRow("a fleece weight on the last record") << true << false;
    // Given to a record the first slice read, between two slices.
    QTest::newRow("a fleece weight on the first record meanwhile") << false << true;
}

void TestRecordingSetup::hideReadsTheSessionInSlices()
{
    QFETCH(bool, fleeceOnLast);
    QFETCH(bool, fleeceMeanwhile);
    RecordingSetupModel* model = m_fixture->db().app()->recordingSetupModel();
    FieldLayoutSetupModel* layouts = m_fixture->db().layouts();
    DatabaseTableEventPublisher* weights = Database::m_instance->m_weightTablePublisher;
    const QString table = FieldLayoutSetupModel::kDataTableFieldLayout;
    const QString fleece = QStringLiteral("fleeceweight");
    // The column has to be visible, or there would be nothing to hide and the session would not be
    // read.
    layouts->setFieldVisible(fleece, true);
    QVERIFY(shownIn(layouts, table, fleece));
    // No fleece weight of an earlier row; two slices of records and the new one.
    QVERIFY(TestSql::exec(QStringLiteral("UPDATE WeightTable SET fleeceweight = NULL")));
    // Written straight into the table without an event, so these rows start no correction. With
    // the record added next, the session holds at least two full slices and one record, which
    // takes at least three slices.
    QVERIFY(TestSql::exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                                         "INSERT INTO WeightTable (sessionid, weight) SELECT 1, 100 FROM n"),
                          {2 * layoutservices::kSurveyRecordsPerSlice}));
    const qint64 last = ModelsFixture::addRecord(-1, 1, 70);
    if (fleeceOnLast)
        QVERIFY(TestSql::exec(QStringLiteral("UPDATE WeightTable SET fleeceweight = 3.5 WHERE weightid = ?"), {last}));
    // Counted rather than worked out, because session 1 also holds the records of earlier slots.
    const int records = TestSql::value(QStringLiteral("SELECT count(*) FROM WeightTable WHERE sessionid = 1")).toInt();
    model->setWeightRecordingType(Recording::LiveWeight);
    int turns = 0;
    QTimer turn;
    // With an interval of 0 the timer fires about once per turn of the loop. That counts the turns
    // and gives a place to step in between two slices.
    turn.setInterval(0);
    StatementLog log;
    const auto slices = [&log] { return log.statements().filter(QStringLiteral("MAX(fleeceweight IS NOT NULL)")).size(); };
    bool given = false;
    connect(&turn, &QTimer::timeout, [&] {
        ++turns;
        // Exactly one slice has been read, and it held the lowest weight ID. The value is written
        // once, behind the survey's back, and the column must still be kept at the end.
        if (fleeceMeanwhile && !given && slices() == 1) {
            given = true;
            QVERIFY(TestSql::exec(QStringLiteral("UPDATE WeightTable SET fleeceweight = 2.5 WHERE weightid = (SELECT "
                                                 "min(weightid) FROM WeightTable WHERE sessionid = 1)")));
        }
    });
    weights->raiseRowInserted(last);
    // Within the event itself no slice is read; the first one comes with the loop.
    QCOMPARE(slices(), 0);
    turn.start();
    // The layouts change in the turn of the last slice.
    QTRY_VERIFY(!model->isLayoutCorrectionPending());
    QVERIFY(slices() >= 3);
    QCOMPARE(given, fleeceMeanwhile);
    // With 2 * kSurveyRecordsPerSlice + 1 records the division gives 2, so 3 slices are expected.
    // A value written meanwhile may cost further reading, so for that row only the lower bound
    // above holds.
    if (!fleeceMeanwhile)
        QCOMPARE(slices(), records / layoutservices::kSurveyRecordsPerSlice + 1);
    // The layouts took what the slices found: no question read the session again.
    QCOMPARE(log.statements().filter(QStringLiteral("IS NOT NULL LIMIT 1")), QStringList());
    // At least one turn lies between two slices: 3 slices need 2 turns or more. Slices read one
    // after the other in a single turn would leave the count too low.
    QVERIFY2(turns >= slices() - 1, qPrintable(QStringLiteral("%1 turns").arg(turns)));
    QCOMPARE(shownIn(layouts, table, fleece), fleeceOnLast || fleeceMeanwhile);
}

void TestRecordingSetup::damFieldsShownOnlyInOffspringPairing()
{
    RecordingSetupModel* model = m_fixture->db().app()->recordingSetupModel();
    FieldLayoutSetupModel* layouts = m_fixture->db().layouts();
    // The dam fields take their visibility from the animal's own: a shown EID lets the dam EID
    // appear, a hidden VID keeps the dam VID away.
    layouts->setFieldVisible(QStringLiteral("eid"), true);
    layouts->setFieldVisible(QStringLiteral("vid"), false);
    const QString damMode = FieldLayoutSetupModel::kDamModeSessionAnimals;
    const QString table = FieldLayoutSetupModel::kDataTableFieldLayout;

    // Unlike the weight type, the mode corrects the layouts within the setter: no record is
    // written here and nothing is waited for.
    model->setWeightRecording(Recording::WeightRecordingOffspringPairing);
    for (const QString& key : {damMode, table}) {
        QVERIFY2(shownIn(layouts, key, QStringLiteral("dameid")), qPrintable(key));
        QVERIFY2(shownIn(layouts, key, QStringLiteral("parentalstatus")), qPrintable(key));
        // The dam VID follows the VID, which the form does not show.
        QVERIFY2(!shownIn(layouts, key, QStringLiteral("damvid")), qPrintable(key));
        // The parental status leads, the dam field follows.
        const FieldList list = layouts->fieldLayout(key, -1);
        QCOMPARE(list.at(0)->name(), QStringLiteral("parentalstatus"));
        QCOMPARE(list.at(1)->name(), QStringLiteral("dameid"));
    }

    model->setWeightRecording(Recording::WeightRecordingManual);
    QVERIFY(!shownIn(layouts, damMode, QStringLiteral("dameid")));
    QVERIFY(!shownIn(layouts, table, QStringLiteral("dameid")));
    // The dam-mode layout always shows the parental status; the table not now.
    QVERIFY(!shownIn(layouts, table, QStringLiteral("parentalstatus")));
}

void TestRecordingSetup::offspringPairingShowsTheWeightAndKeepsHiddenFields()
{
    RecordingSetupModel* model = m_fixture->db().app()->recordingSetupModel();
    FieldLayoutSetupModel* layouts = m_fixture->db().layouts();
    const QString form = FieldLayoutSetupModel::kDataEntryFormFieldLayout;
    model->setWeightRecording(Recording::WeightRecordingManual);
    layouts->setFieldVisible(QStringLiteral("weight"), false);
    // Shown and then hidden, so that the form holds an entry for the breed that is merely
    // invisible. The check below makes sure of it, since the end of the test means nothing without
    // that entry.
    layouts->setFieldVisible(QStringLiteral("breed"), true);
    layouts->setFieldVisible(QStringLiteral("breed"), false);
    QVERIFY(layouts->fieldLayout(form, -1).field(QStringLiteral("breed"), false));
    QVERIFY(!shownIn(layouts, form, QStringLiteral("weight")));

    model->setWeightRecording(Recording::WeightRecordingOffspringPairing);
    QVERIFY(shownIn(layouts, form, QStringLiteral("weight")));
    // The form still has the hidden field.
    const QSharedPointer<LayoutField> breed = layouts->fieldLayout(form, -1).field(QStringLiteral("breed"), false);
    // The entry is asked for before its visibility: a correction that dropped hidden fields from
    // the form would return null here, which shownIn would report as plain false.
    QVERIFY(breed);
    QVERIFY(!breed->visible());
}

// The class with Q_OBJECT is defined in this source and not in a header, so its moc output has to
// be included here, after the full definition.
QTEST_MAIN(TestRecordingSetup)
#include "tst_recordingsetup.moc"
