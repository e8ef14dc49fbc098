// QUORVEL_TEST_TIMEZONES
#include "session_program.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QtTest>

namespace {

const QByteArray kRecordingAnimalA = "982000000000101";
const QByteArray kRecordingAnimalB = "982000000000102";
// Each recorded weight goes out on the second serial line as "<eid;weight>".
const QString kRecordingTemplate = QStringLiteral("&lt;${eid};${weight}&gt;");
const char kRecordingSystemLine[] = "WeightRecorded::onEntry / RecordWeight";
// Generous: the program records on a possibly busy machine.
constexpr int kRecordingWaitMs = 60000;
// The virtual cell's weights are shown to one division at most.
constexpr double kRecordingToleranceKg = 1.0;

// The settings document after a first start of the board, edited: the
// recording mode and the output template of /dev/ttySP0.
bool recordingPrepareBoard(const TestBoard& board, const QString& mode)
{
    {
        SessionProgram first(board);
        if (!first.start() || first.stop() != 0)
            return false;
    }
    QFile file(board.path(QStringLiteral("/mnt/nand/settings_current.kvfav")));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QString text = QString::fromUtf8(file.readAll());
    file.close();
    const QRegularExpression recording(QStringLiteral("(<weightRecording\\b[^>]*>)[^<]*(</weightRecording>)"));
    if (!recording.match(text).hasMatch())
        return false;
    text.replace(recording, QStringLiteral("\\1") + mode + QStringLiteral("\\2"));
    const QRegularExpression output(QStringLiteral("<OnWeightRecorded\\b[^>]*port=\"/dev/ttySP0\"[^>]*/>"));
    if (!output.match(text).hasMatch())
        return false;
    text.replace(output, QStringLiteral("<OnWeightRecorded format=\"%1\" port=\"/dev/ttySP0\"/>").arg(kRecordingTemplate));
    return board.writeFile(QStringLiteral("/mnt/nand/settings_current.kvfav"), text.toUtf8());
}

} // namespace

// The running program records animals end to end: EIDs from a reader line
// and the load of the virtual cell open, fill and save the animal and weight
// records; the record key and automatic recording record the weight. The
// program is the one of this test's own build tree, wherever it lies.
class TestSessionRecording : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void programBesideTheTests_data();
    void programBesideTheTests();
    void automaticRecordingNeedsNoKey();

private:
    // Waits until the weight table holds count rows; the rows, newest last,
    // as weight, eid, datestamp, timestamp.
    QList<QVariantList> waitForWeights(const TestBoard& board, int count);
};

void TestSessionRecording::initTestCase()
{
    TestBoard board;
    QVERIFY(SessionProgram(board).exists());
}

void TestSessionRecording::programBesideTheTests_data()
{
    QTest::addColumn<bool>("named");
    QTest::addColumn<QString>("configuredTree"); // what the environment names, when it names one
    QTest::newRow("run by hand: no build tree named") << false << QString();
    QTest::newRow("a copied build: the old tree named") << true << QStringLiteral("/nonexistent/quorvel-old-build");
}

void TestSessionRecording::programBesideTheTests()
{
    QFETCH(bool, named);
    QFETCH(QString, configuredTree);
    const QByteArray saved = qgetenv("QUORVEL_TEST_BINARY_DIR");
    const bool wasSet = qEnvironmentVariableIsSet("QUORVEL_TEST_BINARY_DIR");
    if (named)
        qputenv("QUORVEL_TEST_BINARY_DIR", configuredTree.toLocal8Bit());
    else
        qunsetenv("QUORVEL_TEST_BINARY_DIR");
    TestBoard board;
    const SessionProgram program(board);
    const bool found = program.exists();
    const QString path = QFileInfo(program.program()).canonicalFilePath();
    if (wasSet)
        qputenv("QUORVEL_TEST_BINARY_DIR", saved);
    else
        qunsetenv("QUORVEL_TEST_BINARY_DIR");
    QVERIFY2(found, qPrintable(program.program()));
    // The build tree this test executable lives in.
    const QString tree = QFileInfo(QCoreApplication::applicationDirPath() + QStringLiteral("/..")).canonicalFilePath();
    QVERIFY2(path.startsWith(tree + QLatin1Char('/')), qPrintable(path + QStringLiteral(" outside ") + tree));
}

QList<QVariantList> TestSessionRecording::waitForWeights(const TestBoard& board, int count)
{
    QList<QVariantList> rows;
    QElapsedTimer clock;
    clock.start();
    do {
        SessionDbReader db(board.path(QStringLiteral("/mnt/nand/db")));
        rows = db.rows(QStringLiteral("SELECT w.weight, a.eid, w.datestamp, w.timestamp FROM WeightTable w LEFT JOIN "
                                      "AnimalTable a ON a.animalid = w.animalid WHERE w.weight IS NOT NULL ORDER BY "
                                      "w.weightid"));
        // The animal's id reaches the new row just after its weight.
        if (rows.size() >= count && !rows.last().at(1).isNull())
            break;
        QTest::qWait(100);
    } while (clock.elapsed() < kRecordingWaitMs);
    return rows;
}

void TestSessionRecording::automaticRecordingNeedsNoKey()
{
    TestBoard board;
    QVERIFY(board.finishFirstTimeWizard());
    QVERIFY(recordingPrepareBoard(board, QStringLiteral("weight_recording_auto_with_id")));
    SessionProgram app(board);
    QVERIFY(app.start());
    QVERIFY(app.waitForPowerUpZero());
    QVERIFY(app.openWeighingScreen());
    QVERIFY(app.load(0));

    const QList<QPair<QByteArray, double>> animals {{kRecordingAnimalA, 70}, {kRecordingAnimalB, 85}};
    for (int i = 0; i < animals.size(); ++i) {
        QVERIFY(app.eid(animals.at(i).first));
        QVERIFY(app.load(animals.at(i).second));
        const QList<QVariantList> rows = waitForWeights(board, i + 1);
        QCOMPARE(rows.size(), i + 1);
        QCOMPARE(rows.last().at(1).toByteArray(), animals.at(i).first);
        QVERIFY2(qAbs(rows.last().at(0).toDouble() - animals.at(i).second) <= kRecordingToleranceKg,
                 qPrintable(rows.last().at(0).toString()));
        // Stepping off: the engine reports the empty platform, which stays
        // empty a while before the next animal.
        const int logBefore = app.runLog().size();
        QVERIFY(app.load(0));
        QVERIFY(QTest::qWaitFor(
            [&] { return app.runLog().mid(logBefore).contains("weightChangedPrivateCallback 0 "); }, kRecordingWaitMs));
        QTest::qWait(1500);
    }
    // The first animal again: it is selected, and with the setup's use of
    // existing records its weight row of this session takes the new weight.
    QVERIFY(app.eid(kRecordingAnimalA));
    QVERIFY(app.load(64));
    QVERIFY(QTest::qWaitFor([&] { return app.countInRunLog(kRecordingSystemLine) == 3; }, kRecordingWaitMs));
    QTRY_VERIFY_WITH_TIMEOUT(qAbs(waitForWeights(board, 2).first().at(0).toDouble() - 64.0) <= kRecordingToleranceKg,
                             kRecordingWaitMs);
    QCOMPARE(waitForWeights(board, 2).size(), 2);
    SessionDbReader db(board.path(QStringLiteral("/mnt/nand/db")));
    QCOMPARE(db.value(QStringLiteral("SELECT COUNT(*) FROM AnimalTable WHERE eid = ?"), {QString::fromLatin1(kRecordingAnimalA)}).toInt(), 1);
    // Stamps: the local midnight of today and the time of day.
    const QList<QVariantList> rows = waitForWeights(board, 2);
    const QDateTime now = QDateTime::currentDateTime();
    QCOMPARE(rows.first().at(2).toLongLong(), QDateTime(now.date(), QTime(0, 0)).toSecsSinceEpoch());
    QVERIFY(!rows.first().at(3).toString().isEmpty());
    QByteArray sent;
    QVERIFY2(QTest::qWaitFor([&] { return (sent += app.output()).contains("<" + kRecordingAnimalB + ";8"); },
                             kRecordingWaitMs),
             sent.constData());
    QVERIFY2(sent.contains("<" + kRecordingAnimalA + ";7"), sent.constData());
    QCOMPARE(app.stop(), 0);
}

QTEST_GUILESS_MAIN(TestSessionRecording)
#include "tst_sessionrecording.moc"
