// The load-cell ADC log: what logging writes (header, one line per sample,
// an ID on one line only, status lines, the size cap), how playback replaces
// the live samples and replays the IDs, playback from a time, the size text
// and deleting while logging.

#include "mvp/logging/loggingmodel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Gives an empty list if the log can't be opened. Skipping empty parts drops the piece after the
// final newline, so the size of the list is the number of non-blank lines.
QStringList logLines()
{
    QFile file(LoggingModel::logFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Call this before makeModel(), as the tests expect a new model to know the log already on disk.
// The file closes on return, which flushes the lines.
void writeLog(const QStringList& lines)
{
    QDir().mkpath(QFileInfo(LoggingModel::logFilePath()).absolutePath());
    QFile file(LoggingModel::logFilePath());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    for (const QString& line : lines)
        file.write(line.toUtf8() + '\n');
}

// Matches a whole status line such as "2026-01-02 03:04:05:006[Logging]" and captures "Logging".
// The capture allows spaces, which "Memory Full" needs.
const QRegularExpression kStatusLine(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d:\\d{3}\\[(\\w[\\w ]*)\\]$"));

// A sample line such as "100,-1,," gives an empty string, so it can't pass for a status.
QString statusOf(const QString& line)
{
    const QRegularExpressionMatch match = kStatusLine.match(line);
    return match.hasMatch() ? match.captured(1) : QString();
}

} // namespace

// The tests share one log file and the model behind LoggingModel::instance(), so init() and
// cleanup() reset both around each test function and data row.
class TestAdcLog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void loggingWritesHeaderSamplesAndIds();
    void playbackReplacesSamplesAndReplaysIds();
    void playbackFromATime_data();
    void playbackFromATime();
    void sizeText_data();
    void sizeText();
    void memoryFullStopsLogging();
    void deleteWhileLoggingStartsANewLog();
    void statusTexts();

private:
    // Left to the tests rather than done in init(), because some must put a log on disk first.
    void makeModel()
    {
        LoggingModel::Initialise(&m_parent);
        m_model = LoggingModel::instance();
    }

    QObject m_parent;
    LoggingModel* m_model = nullptr;
};

void TestAdcLog::init()
{
    QFile::remove(LoggingModel::logFilePath());
    // This position is static and outlives the model, so without the reset one test's playback
    // position would carry over into the next.
    LoggingModel::m_PlaybackPosition = 0;
}

void TestAdcLog::cleanup()
{
    // Tests that make no model, such as sizeText(), leave the pointer null, and deleting null does
    // nothing.
    delete m_model;
    m_model = nullptr;
    // Destroying the model must also clear the shared instance, or instance() would hand out a
    // dangling pointer.
    QVERIFY(!LoggingModel::instance());
    QFile::remove(LoggingModel::logFilePath());
}

void TestAdcLog::loggingWritesHeaderSamplesAndIds()
{
    makeModel();
    QSignalSpy sizes(m_model, &LoggingModel::logSizeChanged);
    // Outside logging and playback a sample passes untouched and writes nothing.
    QCOMPARE(m_model->output(123), 123);
    QVERIFY(!QFile::exists(LoggingModel::logFilePath()));

    m_model->setStatus(LoggingModel::Logging);
    QCOMPARE(m_model->output(100), 100);
    // The ID arrives between two samples and waits for the next line written: 101 carries it, 102
    // no longer does.
    m_model->eh_EidReceived(QStringLiteral("982000123456789"));
    QCOMPARE(m_model->output(101), 101);
    QCOMPARE(m_model->output(102), 102);
    m_model->setStatus(LoggingModel::Paused);
    QCOMPARE(m_model->output(103), 103);

    const QStringList lines = logLines();
    // Header, "Logging", three samples and "Paused" make six; sample 103, sent while paused, adds
    // none.
    QCOMPARE(lines.size(), 6);
    QCOMPARE(lines.at(0), QStringLiteral("ADC,Zero Level,EID,VID"));
    QCOMPARE(statusOf(lines.at(1)), QStringLiteral("Logging"));
    // Without a weighing engine the zero level is unknown (-1).
    QCOMPARE(lines.at(2), QStringLiteral("100,-1,,"));
    QCOMPARE(lines.at(3), QStringLiteral("101,-1,982000123456789,"));
    QCOMPARE(lines.at(4), QStringLiteral("102,-1,,"));
    QCOMPARE(statusOf(lines.at(5)), QStringLiteral("Paused"));
    // A sample stands for 20 ms, so three give 60 ms; the header and status lines add no time.
    QCOMPARE(m_model->getAccumulatedTime(), QStringLiteral("00:00:00:060"));
    QVERIFY(!sizes.isEmpty());
    QCOMPARE(sizes.last().at(0).toInt(), m_model->getLogFileSize());

    // Starting playback writes no status line.
    m_model->play();
    QCOMPARE(logLines().size(), 6);
}

void TestAdcLog::playbackReplacesSamplesAndReplaysIds()
{
    // Mixes the line kinds playback must cope with: header, status lines, plain samples, a sample
    // that is no number and a line with a leading extra field.
    writeLog({QStringLiteral("ADC,Zero Level,EID,VID"), QStringLiteral("2026-01-02 03:04:05:006[Logging]"),
              QStringLiteral("1000,5,,"), QStringLiteral("x,5,EID1,V7"), QStringLiteral("1001,5,,"),
              QStringLiteral("t,1002,5,EID2,"), QStringLiteral("2026-01-02 03:04:06:006[Paused]")});
    makeModel();
    QSignalSpy eids(m_model, &LoggingModel::unlogEid);
    QSignalSpy vids(m_model, &LoggingModel::unlogVid);
    QSignalSpy vidStarts(m_model, &LoggingModel::unlogVidEntryStarted);
    QSignalSpy modes(m_model, &LoggingModel::loggingStatusChanged);

    m_model->play();
    QCOMPARE(m_model->status(), LoggingModel::Playing);
    QCOMPARE(m_model->output(7), 1000);
    QVERIFY(eids.isEmpty());
    // A line whose sample is no number still gives its IDs.
    QCOMPARE(m_model->output(7), 1001);
    QCOMPARE(eids.size(), 1);
    QCOMPARE(eids.at(0).at(0).toString(), QStringLiteral("EID1"));
    QCOMPARE(vidStarts.size(), 1);
    QCOMPARE(vidStarts.at(0).at(0).toString(), QStringLiteral("vid"));
    QCOMPARE(vids.size(), 1);
    QCOMPARE(vids.at(0), (QVariantList{QStringLiteral("vid"), QStringLiteral("V7")}));
    // A line of five parts has its sample in the second.
    QCOMPARE(m_model->output(7), 1002);
    QCOMPARE(eids.size(), 2);
    // Three samples returned at 0.02 s each; the "x" line adds no time. The tolerance allows for
    // rounding in the double.
    QVERIFY(qAbs(m_model->getPlaybackTime() - 0.06) < 1e-9);
    // The end passes the live sample and stops; later samples pass as they are.
    QCOMPARE(m_model->output(8), 8);
    QCOMPARE(m_model->status(), LoggingModel::Stopped);
    QCOMPARE(m_model->output(9), 9);
    QCOMPARE(modes.last().at(0).toInt(), int(LoggingModel::Stopped));
    // The header's column names were never taken for IDs.
    QCOMPARE(vids.size(), 1);
}

void TestAdcLog::playbackFromATime_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<int>("nextSample");
    QTest::addColumn<double>("shownTime");
    // Line n holds the sample n; t seconds skip int(t * 50) + 1 lines.
    QTest::newRow("2 s") << 2.0 << 101 << 2.0;
    // int(0.5 * 50) + 1 = 26 lines are skipped, numbers 0 to 25, so 26 comes next.
    QTest::newRow("0.5 s") << 0.5 << 26 << 0.5;
    // Negative times count as 0, which still skips one line, the place of the header in a real
    // log.
    QTest::newRow("negative") << -3.0 << 1 << 0.0;
    // 200 lines last 4 s, so the shown time stops there. The -1 marks that no logged sample is
    // left.
    QTest::newRow("past the end") << 10.0 << -1 << 4.0;
}

void TestAdcLog::playbackFromATime()
{
    QFETCH(double, seconds);
    QFETCH(int, nextSample);
    QFETCH(double, shownTime);
    QStringList lines;
    for (int line = 0; line < 200; ++line)
        lines << QStringLiteral("%1,0,,").arg(line);
    writeLog(lines);
    makeModel();
    QCOMPARE(m_model->getAccumulatedTime(), QStringLiteral("00:00:04:000"));
    QSignalSpy times(m_model, &LoggingModel::logPlaybackTimeChanged);
    m_model->setPlaybackTime(seconds);
    QCOMPARE(m_model->getPlaybackTime(), shownTime);
    m_model->play();
    // The live value -5 is not among the logged 0 to 199, so it shows up only when playback has
    // run out.
    QCOMPARE(m_model->output(-5), nextSample < 0 ? -5 : nextSample);
}

void TestAdcLog::sizeText_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << qint64(0) << QStringLiteral("0 bytes");
    // Exactly 1024 still reads in bytes, and 1 MiB below still in KB: a unit starts above its
    // size, not at it.
    QTest::newRow("1024") << qint64(1024) << QStringLiteral("1,024 bytes");
    QTest::newRow("1536") << qint64(1536) << QStringLiteral("1.5 KB (1,536 bytes)");
    QTest::newRow("1 MiB") << qint64(1048576) << QStringLiteral("1,024.0 KB (1,048,576 bytes)");
    QTest::newRow("3 MiB") << qint64(3145728) << QStringLiteral("3.00 MB (3,145,728 bytes)");
}

void TestAdcLog::sizeText()
{
    QFETCH(qint64, size);
    QFETCH(QString, text);
    // Whatever the unit's language, the size reads the same.
    const QLocale previous;
    // German swaps the separators, so text made with the default locale would read "1,5" and
    // "1.536".
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString shown = LoggingModel::logFileSizeText(size);
    // Restored before the comparison, since a failing QCOMPARE returns at once and would leave
    // German set for later tests.
    QLocale::setDefault(previous);
    QCOMPARE(shown, text);
}

void TestAdcLog::memoryFullStopsLogging()
{
    QDir().mkpath(QFileInfo(LoggingModel::logFilePath()).absolutePath());
    {
        QFile file(LoggingModel::logFilePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        // One byte over the cap, reached by resizing instead of logging that much. The inner scope
        // closes the file before the model is made.
        QVERIFY(file.resize(LoggingModel::kMaxLogSize + 1));
    }
    makeModel();
    m_model->setStatus(LoggingModel::Logging);
    // Taken after logging starts, so the "Logging" status line lies before this offset and only
    // what output() adds is read back.
    const qint64 before = QFileInfo(LoggingModel::logFilePath()).size();
    QCOMPARE(m_model->output(42), 42);
    QCOMPARE(m_model->status(), LoggingModel::MemoryFull);
    // Only the status line was added, no sample.
    QFile file(LoggingModel::logFilePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.seek(before));
    QCOMPARE(statusOf(QString::fromUtf8(file.readAll()).trimmed()), QStringLiteral("Memory Full"));
    file.close();
    QCOMPARE(m_model->output(43), 43);
    QCOMPARE(QFileInfo(LoggingModel::logFilePath()).size(), file.size());
}

void TestAdcLog::deleteWhileLoggingStartsANewLog()
{
    makeModel();
    m_model->setStatus(LoggingModel::Logging);
    m_model->output(1);
    m_model->output(2);
    // Deleting resets time and size but leaves the mode at Logging, so the next sample starts a
    // new file.
    QVERIFY(m_model->deleteLogFile());
    QCOMPARE(m_model->status(), LoggingModel::Logging);
    QCOMPARE(m_model->getAccumulatedTime(), QStringLiteral("00:00:00:000"));
    QCOMPARE(m_model->getLogFileSize(), 0);
    m_model->output(3);
    // The new log has its header again but no "Logging" line, as the status never changed; samples
    // 1 and 2 are gone.
    QCOMPARE(logLines(), (QStringList{QStringLiteral("ADC,Zero Level,EID,VID"), QStringLiteral("3,-1,,")}));
}

void TestAdcLog::statusTexts()
{
    QCOMPARE(LoggingModel::loggingStatusEnumToString(LoggingModel::Stopped), QStringLiteral("Stopped"));
    QCOMPARE(LoggingModel::loggingStatusEnumToString(LoggingModel::MemoryFull), QStringLiteral("Memory Full"));
    QCOMPARE(LoggingModel::loggingStatusEnumToString(LoggingModel::LoggingMode(9)), QStringLiteral("Unknown"));
    // int(2.0 * 50) + 1 = 101, the rule the playback rows above rely on.
    QCOMPARE(LoggingModel::calculateLineIndex(2.0), 101);
    // A negative line index gives 0.0 rather than a negative time.
    QCOMPARE(LoggingModel::calculateTime(-50), 0.0);
}

QTEST_MAIN(TestAdcLog)
#include "tst_adclog.moc"
