// QUORVEL_TEST_TIMEZONES
#include "../database/models_fixture.h"

#include "database/weightrecordinghistorymodel.h"
#include "hardware/batterymonitor.h"
#include "hardware/usbhostportmanager.h"
#include "mvp/savetousbstick/isavetousbstickview.h"
#include "mvp/savetousbstick/savetousbstickpresenter.h"
#include "platform/simulatedboard.h"
#include "platform/simulatedusb.h"
#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"
#include "testtools.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QStringListModel>
#include <QtTest>

namespace {

// The save-to-USB page as the presenter drives it.
class SaveTestViewDouble : public ISaveToUsbStickView
{
public:
    // Calls are counted, so a test can tell once from twice and from not at all.
    void setFullScreen() override { ++fullScreen; }
    void showRemoveUsbStickMessage() override { ++removeMessage; }
    void showBlankMessageScreen() override { ++blank; }
    void showFilesHaveBeenSavedMessage(QAbstractListModel* items, bool ok) override
    {
        // The names are copied out during the call, so the test does not depend on the model
        // afterwards. The cast requires the presenter to pass a QStringListModel.
        saved = qobject_cast<QStringListModel*>(items)->stringList();
        success = ok;
        ++results;
    }
    void setTableViewModel(QAbstractItemModel* model) override { sessions = model; }
    // The presenter asks here whether the database is to be saved; a test sets the answer
    // beforehand.
    bool saveDatabaseSelected() override { return database; }

    bool database = false;
    int fullScreen = 0;
    int removeMessage = 0;
    int blank = 0;
    int results = 0;
    QStringList saved;
    bool success = false;
    QAbstractItemModel* sessions = nullptr;
};

// A file read by a standard CSV reader (Python's csv module): its rows.
QList<QStringList> saveTestReadCsv(const QString& path)
{
    QProcess python;
    // The rows come back as JSON, which carries line breaks and quotes inside a cell unharmed.
    // With newline='' Python leaves the line breaks in cells alone, and strict=True makes bad CSV
    // an error and not a guess.
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"), QStringLiteral("import csv, json, sys\n"
                                                       "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                                                       "    print(json.dumps(list(csv.reader(f, strict=True))))\n"),
                  path});
    // A failure is returned as one row with a marker and Python's error text, so the calling test
    // can print the cause.
    if (!python.waitForFinished(30000) || python.exitCode() != 0)
        return {{QStringLiteral("<unreadable>"), QString::fromLocal8Bit(python.readAllStandardError())}};
    QList<QStringList> rows;
    for (const QJsonValue& row : QJsonDocument::fromJson(python.readAllStandardOutput()).array()) {
        QStringList cells;
        for (const QJsonValue& cell : row.toArray())
            cells.append(cell.toString());
        rows.append(cells);
    }
    return rows;
}

// A missing file and an empty one both give an empty array.
QByteArray saveTestContents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Holds what makes a CSV cell difficult: a comma, quotes, a line break and a letter outside ASCII.
const QString kSaveTestNote = QStringLiteral("Angus, \"Red\"\ncross \u00e9");

} // namespace

// The save to a memory stick on the simulated board, against a double of
// the page: what lands on the stick and what the page is told.
class TestSaveToUsbStick : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void listsSessionsNewestFirst();
    void neverStartedSessionShowsNoDate();
    void nothingTickedChangesNothing();
    void databaseBackupTakesSettingsAndBatteryLog();
    void sessionFilesReadAsCsv();
    void failedMountStopsTheSave();
    void pulledStickClosesTheScreenOnce();
    void fileNames_data();
    void fileNames();

private:
    // Ticks the session with this id as a user would; an unknown id ticks nothing.
    void tick(qint64 sessionId);
    QString stick(const QString& name) const { return SimulatedUsb::stateDirectory() + "/stick/" + name; }

    std::unique_ptr<ModelsFixture> m_fixture;
    std::unique_ptr<UsbHostPortManager> m_watcher;
    std::unique_ptr<SaveTestViewDouble> m_view;
    // Works on m_view through a raw pointer, so the view has to outlive it.
    std::unique_ptr<SaveToUsbStickPresenter> m_presenter;
};

// Builds from the bottom up: database, layout and history model first, then the sessions, then the
// presenter, which lists the sessions it finds. The stick is plugged last.
void TestSaveToUsbStick::init()
{
    m_fixture = std::make_unique<ModelsFixture>();
    QVERIFY(m_fixture->isOpen());
    QVERIFY(SimulatedBoard::prepare());
    // The progress dialog's fonts and colours.
    FontFactory::Initialise(m_fixture->db().parent());
    StyleAttributeLibrary::Initialise(m_fixture->db().parent());
    IFieldLayoutSetupModel* layouts = m_fixture->fieldManager()->layouts();
    // The layout is changed as a local object and then written back. "animalnotes" must be
    // visible, because the CSV test looks for the note in the exported rows.
    FieldList layout = layouts->fieldLayout(FieldLayoutSetupModel::kDataTableFieldLayout, -1);
    for (const char* name : {"eid", "weight", "animalnotes"})
        layout.field(QString::fromLatin1(name), true)->setVisible(true);
    layouts->setFieldLayout(FieldLayoutSetupModel::kDataTableFieldLayout, layout, -1);
    WeightRecordingHistoryModel::Initialise(m_fixture->fieldManager(), m_fixture->regional(), &m_fixture->security);

    // The ids rise while the start times fall, so newest first means 11, 12, 13. The first two
    // names differ just in case, which makes their file names clash, and the third session has no
    // records.
    const struct {
        qint64 id;
        const char* name;
        qint64 start;
        int records;
    } sessions[] = {{11, "Pen 3/4", 3000000, 2}, {12, "pen 3/4", 2000000, 1}, {13, "Empty", 1000000, 0}};
    for (const auto& session : sessions) {
        QVERIFY(TestSql::exec(QStringLiteral("INSERT INTO SessionTable (sessionid, sessionname, sessionstartdate) "
                                             "VALUES (?, ?, ?)"),
                              {session.id, QString::fromUtf8(session.name), session.start}));
        const qint64 animal = ModelsFixture::addAnimal(QStringLiteral("98200000000%1").arg(session.id));
        for (int i = 0; i < session.records; ++i) {
            const qint64 record = ModelsFixture::addRecord(animal, session.id, 250 + i);
            QVERIFY(TestSql::exec(QStringLiteral("UPDATE WeightTable SET animalnotes = ? WHERE weightid = ?"),
                                  {kSaveTestNote, record}));
        }
    }
    m_watcher = std::make_unique<UsbHostPortManager>(nullptr);
    m_view = std::make_unique<SaveTestViewDouble>();
    m_presenter = std::make_unique<SaveToUsbStickPresenter>(m_view.get(), nullptr);
    m_presenter->initialiseView();
    QVERIFY(SimulatedUsb::control({QStringLiteral("stick-plug")}));
}

// The reverse of init(): the presenter goes before the view it points to, and the fixture with the
// database goes last.
void TestSaveToUsbStick::cleanup()
{
    m_presenter.reset();
    m_view.reset();
    m_watcher.reset();
    WeightRecordingHistoryModel::m_instance.reset();
    m_fixture.reset();
}

void TestSaveToUsbStick::tick(qint64 sessionId)
{
    QStandardItemModel* model = m_presenter->sessionsModel();
    for (int row = 0; row < model->rowCount(); ++row) {
        // Rows are found by id because their order depends on the start times.
        if (model->index(row, SaveToUsbStickPresenter::IdColumn).data().toLongLong() == sessionId)
            model->setData(model->index(row, SaveToUsbStickPresenter::TickColumn), 1);
    }
}

void TestSaveToUsbStick::listsSessionsNewestFirst()
{
    QCOMPARE(m_view->sessions, static_cast<QAbstractItemModel*>(m_presenter->sessionsModel()));
    const QAbstractItemModel* model = m_view->sessions;
    QStringList rows;
    for (int row = 0; row < model->rowCount(); ++row) {
        // Sessions with lower ids are not the ones init() added.
        if (model->index(row, SaveToUsbStickPresenter::IdColumn).data().toLongLong() < 11)
            continue;
        QStringList cells;
        for (int column = 0; column < SaveToUsbStickPresenter::SessionColumnCount; ++column)
            cells.append(model->index(row, column).data().toString());
        rows.append(cells.join(QLatin1Char('|')));
    }
    const QString format = m_fixture->regional()->customDateFormat();
    // The day is worked out in local time, because it depends on the time zone: 3000000 s is 17:20
    // UTC on 4 February 1970, but already the 5th in a zone seven hours ahead.
    const auto date = [&format](qint64 seconds) { return QDateTime::fromSecsSinceEpoch(seconds).date().toString(format); };
    // The cells are the tick, the id, the name, the date and the number of records.
    QCOMPARE(rows, (QStringList{"0|11|Pen 3/4|" + date(3000000) + "|2", "0|12|pen 3/4|" + date(2000000) + "|1",
                                "0|13|Empty|" + date(1000000) + "|0"}));
    // Only the tick can be edited.
    QVERIFY(model->flags(model->index(0, SaveToUsbStickPresenter::TickColumn)) & Qt::ItemIsEditable);
    QVERIFY(!(model->flags(model->index(0, SaveToUsbStickPresenter::NameColumn)) & Qt::ItemIsEditable));
}

// A session without a start (never used) has no date to show, not the
// first day of Unix time.
void TestSaveToUsbStick::neverStartedSessionShowsNoDate()
{
    // The insert names no start date, so the column is left without a value.
    QVERIFY(TestSql::exec(QStringLiteral("INSERT INTO SessionTable (sessionid, sessionname, sessioncount) "
                                         "VALUES (14, 'Never', 0)")));
    // Called a second time to make the presenter list the session just added.
    m_presenter->initialiseView();
    const QAbstractItemModel* model = m_presenter->sessionsModel();
    int found = 0;
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->index(row, SaveToUsbStickPresenter::IdColumn).data().toLongLong() != 14)
            continue;
        ++found;
        QCOMPARE(model->index(row, SaveToUsbStickPresenter::DateColumn).data().toString(), QString());
    }
    // Without this count the test would also pass if the session were missing from the list.
    QCOMPARE(found, 1);
}

// With no session ticked and no database asked for, the save ends before it touches page or stick:
// no full screen, no result, no file and no eject.
void TestSaveToUsbStick::nothingTickedChangesNothing()
{
    m_presenter->saveAndExit();
    QCOMPARE(m_view->fullScreen, 0);
    QCOMPARE(m_view->results, 0);
    QVERIFY(QDir(stick(QString())).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    QVERIFY(!QFile::exists(SimulatedUsb::stateDirectory() + "/ejected"));
}

void TestSaveToUsbStick::databaseBackupTakesSettingsAndBatteryLog()
{
    TestBoard& board = const_cast<TestBoard&>(m_fixture->db().board());
    QVERIFY(board.writeFile(QStringLiteral("/mnt/nand/settings_current.kvfav"), "<settings/>"));
    QVERIFY(board.writeFile(QString::fromLatin1(BatteryMonitor::logFileName), "t,mV\n1,4000\n"));
    m_view->database = true;
    m_presenter->saveAndExit();
    QCOMPARE(m_view->results, 1);
    QVERIFY(m_view->success);
    // The page shows names for the user, which are not all file names: "Database" is the file
    // "db", and "battery.log" lands as "battery.csv".
    QCOMPARE(m_view->saved, (QStringList{"Database", "settings_current.kvfav", "battery.log"}));
    QCOMPARE(QDir(stick(QString())).entryList(QDir::Files, QDir::Name),
             (QStringList{"battery.csv", "db", "settings_current.kvfav"}));
    QCOMPARE(saveTestContents(stick("db")), saveTestContents(board.workDir() + "/db"));
    QCOMPARE(saveTestContents(stick("battery.csv")), QByteArray("t,mV\n1,4000\n"));
    // The battery log is moved and not copied: after the save it is gone from the board.
    QVERIFY(!QFile::exists(board.path(QString::fromLatin1(BatteryMonitor::logFileName))));
    // The stick was flushed, unmounted and ejected.
    QVERIFY(!QFileInfo(board.path(QStringLiteral("/mnt/usb"))).isSymLink());
    QVERIFY(QFile::exists(SimulatedUsb::stateDirectory() + "/ejected"));
}

void TestSaveToUsbStick::sessionFilesReadAsCsv()
{
    QUORVEL_REQUIRE_TOOL("python3", "the standard CSV reader of this test is Python's");
    tick(11);
    tick(12);
    tick(13);
    m_presenter->saveAndExit();
    QVERIFY(m_view->success);
    // One name per file: the later of two equal names (as the stick compares
    // them) carries its session id.
    QCOMPARE(m_view->saved, (QStringList{"Pen 3%4.csv", "pen 3%4_12.csv", "Empty.csv"}));
    // In the order of the saved names, that is sessions 11, 12 and 13.
    const QList<int> records = {2, 1, 0};
    for (int i = 0; i < m_view->saved.size(); ++i) {
        const QList<QStringList> rows = saveTestReadCsv(stick(m_view->saved.at(i)));
        QVERIFY2(!rows.isEmpty() && rows.first().value(0) != "<unreadable>", qPrintable(rows.value(0).join(' ')));
        // One header row and one row for each record: 3, 2 and 1. A line break in a note that was
        // not quoted would split its row and raise the count.
        QCOMPARE(rows.size(), 1 + records.at(i));
        const QStringList header = rows.first();
        for (int row = 1; row < rows.size(); ++row) {
            // An unquoted comma in the note would give the row more cells than the header.
            QCOMPARE(rows.at(row).size(), header.size());
            QVERIFY2(rows.at(row).contains(kSaveTestNote),
                     qPrintable(header.join('|') + QLatin1Char('\n') + rows.at(row).join('|')));
        }
    }
}

void TestSaveToUsbStick::failedMountStopsTheSave()
{
    // Replaces the good stick from init() with one that cannot be mounted.
    QVERIFY(SimulatedUsb::control({QStringLiteral("stick-plug"), QStringLiteral("broken")}));
    m_view->database = true;
    tick(11);
    m_presenter->saveAndExit();
    // The page is still told the outcome, once, with no names and no success.
    QCOMPARE(m_view->results, 1);
    QVERIFY(!m_view->success);
    QVERIFY(m_view->saved.isEmpty());
    // Nothing landed in the mount point's own folder.
    QVERIFY(QDir(m_fixture->db().board().path(QStringLiteral("/mnt/usb")))
                .entryList(QDir::NoDotAndDotDot | QDir::AllEntries)
                .isEmpty());
}

void TestSaveToUsbStick::pulledStickClosesTheScreenOnce()
{
    // The watcher finds the pull by polling, and the presenter has to hear of it from there; the
    // test calls neither of them.
    QSignalSpy closing(m_presenter.get(), &SaveToUsbStickPresenter::closing);
    m_watcher->setContext(UsbContext{nullptr, nullptr, &m_fixture->security});
    QVERIFY(SimulatedUsb::control({QStringLiteral("stick-pull")}));
    QTRY_COMPARE(m_view->blank, 1);
    // Three more periods without a stick must not report the same pull again.
    QTest::qWait(3 * UsbHostPortManager::kPollPeriodMs);
    QCOMPARE(m_view->blank, 1);
    QCOMPARE(closing.count(), 1);
}

void TestSaveToUsbStick::fileNames_data()
{
    QTest::addColumn<QString>("session");
    QTest::addColumn<QString>("file");
    QTest::newRow("slash") << "Pen 3/4" << "Pen 3%4.csv";
    // Each refused character is replaced by one percent sign, so the length stays the same: eight
    // characters here, eight signs.
    QTest::newRow("characters a FAT stick refuses") << "a\\b:c*d?e\"f<g>h|i" << "a%b%c%d%e%f%g%h%i.csv";
    QTest::newRow("line break") << "two\nlines" << "two%lines.csv";
    // Letters outside ASCII are kept.
    QTest::newRow("plain, accented") << "Heifers \u00e9t\u00e9" << "Heifers \u00e9t\u00e9.csv";
}

void TestSaveToUsbStick::fileNames()
{
    QFETCH(QString, session);
    QFETCH(QString, file);
    // The name is made from the session name alone. The id that keeps equal names apart is added
    // elsewhere, as sessionFilesReadAsCsv() shows.
    QCOMPARE(SaveToUsbStickPresenter::fileNameForSession(session), file);
}

QTEST_MAIN(TestSaveToUsbStick)
#include "tst_savetousbstick.moc"
