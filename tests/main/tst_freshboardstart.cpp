// The real program on a new board: the fields of the database it installs
// get the labels of the unit's factory settings at the first start, on each
// panel and in each application mode; later starts change no label, and a
// label the user changed stays.

#include "applicationmodesettings.h"
#include "session_program.h"

#include "startup/quorvelapp.h"

#include <QtTest>

namespace {

// The log line each test counts to tell whether a start read a factory document: exactly one on a
// new board's first start, none on a later start.
const char kDataFieldsLoaded[] = "Loaded data field settings from";

// Labels every factory document of the models gives these fields.
const QList<QPair<QString, QString> > kFreshBoardLabels = {
    {QStringLiteral("vid"), QStringLiteral("VID")},
    {QStringLiteral("eid"), QStringLiteral("EID")},
    {QStringLiteral("dailyweightgain"), QStringLiteral("ADG")},
    {QStringLiteral("weight"), QStringLiteral("Weight")},
};

// Relative to the board's root: written before the first start to preset a mode, and read back
// after a stop.
const QString kFreshBoardSettings = QStringLiteral("/mnt/nand/") + QuorvelApp::kCurrentSettingsFile;

// Has to run before the program starts, so that the first start already finds the panel's kernel
// command line.
void writeFreshBoardPanel(const TestBoard& board, bool small)
{
    board.writeFile(QStringLiteral("/proc/cmdline"), small ? "console=ttyS0 lcdmodel=KYO_TCG070WVLPEANN\n"
                                                           : "console=ttyS0 lcdmodel=WSVGA_1024X600\n");
}

// A settings document holding nothing but the application mode: a unit set
// up for a mode before its database was made.
void writeFreshBoardMode(const TestBoard& board, const QString& mode)
{
    board.writeFile(kFreshBoardSettings, applicationModeSettingsDocument(mode));
}

// Opens the database anew on each call, so it gives the label stored at that moment, whether the
// program is running or stopped.
QString freshBoardLabel(const TestBoard& board, const QString& field)
{
    const SessionDbReader db(board.path(QStringLiteral("/mnt/nand/db")));
    return db.value(QStringLiteral("SELECT labelname FROM FieldAttributeTable WHERE fieldname = ?"), {field})
        .toString();
}

// Every field with its label.
QStringList freshBoardCatalogue(const TestBoard& board)
{
    // Rows look like "vid=VID". The fixed order by field name lets two snapshots be compared as
    // whole lists, so a label changed, a field added or a field lost all show up.
    const SessionDbReader db(board.path(QStringLiteral("/mnt/nand/db")));
    QStringList rows;
    for (const QVariantList& row : db.rows(QStringLiteral("SELECT fieldname, labelname FROM FieldAttributeTable "
                                                          "ORDER BY fieldname")))
        rows << row.value(0).toString() + QLatin1Char('=') + row.value(1).toString();
    return rows;
}

QByteArray freshBoardFile(const TestBoard& board, const QString& path)
{
    QFile file(board.path(path));
    // A file that can't be opened and an empty one both give an empty array, so callers test the
    // content and need no separate check for existence.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestFreshBoardStart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void factoryLabelsOnceAtTheFirstStart_data();
    void factoryLabelsOnceAtTheFirstStart();
    void changedLabelStaysThroughARestart();
};

void TestFreshBoardStart::initTestCase()
{
    TestBoard board;
    QVERIFY(SessionProgram(board).exists());
}

void TestFreshBoardStart::factoryLabelsOnceAtTheFirstStart_data()
{
    QTest::addColumn<bool>("smallPanel");
    QTest::addColumn<QString>("mode"); // empty: no settings document, the default mode
    QTest::addColumn<QString>("document");

    // The leading slash and closing quote pin the whole file name as the log prints it:
    // "/lw73_en_default.kvfav\"" does not match a path ending in
    // "lw73_en_default_bananas.kvfav\"".
    QTest::newRow("800x480, livestock") << true << QString() << "/lw73_en_default.kvfav\"";
    QTest::newRow("1024x600, livestock") << false << QString() << "/lw73_en_default.kvfav\"";
    QTest::newRow("800x480, bananas") << true << "bananas" << "/lw73_en_default_bananas.kvfav\"";
    QTest::newRow("1024x600, bananas") << false << "bananas" << "/lw73_en_default_bananas.kvfav\"";
}

void TestFreshBoardStart::factoryLabelsOnceAtTheFirstStart()
{
    QFETCH(bool, smallPanel);
    QFETCH(QString, mode);
    QFETCH(QString, document);

    TestBoard board;
    writeFreshBoardPanel(board, smallPanel);
    if (!mode.isEmpty())
        writeFreshBoardMode(board, mode);
    SessionProgram program(board);
    QVERIFY(program.start());
    // Copied while the first run is current, since the second start below is expected to count
    // from zero again.
    const QByteArray first = program.runLog();
    QCOMPARE(first.count(kDataFieldsLoaded), 1);
    QVERIFY2(first.contains(kDataFieldsLoaded + QByteArray(" \"") + board.workDir().toLocal8Bit()
                            + "/model_favourites" + document.toLocal8Bit()),
             first.right(3000).constData());
    for (const auto& entry : kFreshBoardLabels)
        QCOMPARE(freshBoardLabel(board, entry.first), entry.second);
    QCOMPARE(program.stop(), 0);
    // Taken after the stop, so that it includes whatever the first run wrote up to its exit.
    const QStringList catalogue = freshBoardCatalogue(board);
    // In the rows without a mode the test never wrote this file, so here it must come from the
    // first run.
    QVERIFY(!freshBoardFile(board, kFreshBoardSettings).isEmpty());

    // Same board and same database as before: the second start must find the labels in place and
    // load no document.
    QVERIFY(program.start());
    QCOMPARE(program.countInRunLog(kDataFieldsLoaded), 0);
    QCOMPARE(program.stop(), 0);
    QCOMPARE(freshBoardCatalogue(board), catalogue);
    if (!mode.isEmpty())
        QVERIFY(freshBoardFile(board, kFreshBoardSettings).contains("<applicationMode>" + mode.toUtf8()));
}

void TestFreshBoardStart::changedLabelStaysThroughARestart()
{
    TestBoard board;
    SessionProgram program(board);
    QVERIFY(program.start());
    QCOMPARE(program.stop(), 0);
    QCOMPARE(freshBoardLabel(board, QStringLiteral("vid")), QStringLiteral("VID"));

    // The label changed, as the field setup stores it: in the catalogue.
    {
        // A named connection in a block of its own: the database and query objects must be gone
        // before removeDatabase() below, or Qt warns that the connection is still in use. The edit
        // falls between two runs, while the program is stopped.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("freshboardedit"));
        db.setDatabaseName(board.path(QStringLiteral("/mnt/nand/db")));
        QVERIFY(db.open());
        QSqlQuery query(db);
        QVERIFY(query.exec(QStringLiteral("UPDATE FieldAttributeTable SET labelname = 'Tag' WHERE fieldname = 'vid'")));
        // An UPDATE that matches no row also succeeds, so the row count is what proves that the
        // label was changed.
        QCOMPARE(query.numRowsAffected(), 1);
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("freshboardedit"));

    QVERIFY(program.start());
    QCOMPARE(program.countInRunLog(kDataFieldsLoaded), 0);
    QCOMPARE(program.stop(), 0);
    QCOMPARE(freshBoardLabel(board, QStringLiteral("vid")), QStringLiteral("Tag"));
    // The untouched neighbour keeps its factory label, so the edit of one field has not disturbed
    // the other.
    QCOMPARE(freshBoardLabel(board, QStringLiteral("eid")), QStringLiteral("EID"));
}

// No GUI application is needed here, because the program under test runs as a process of its own.
QTEST_GUILESS_MAIN(TestFreshBoardStart)
#include "tst_freshboardstart.moc"
