// QUORVEL_TEST_TIMEZONES
#include "hardware/hwclock.h"
#include "logging/debuglogger.h"
#include "platform/simulatedboard.h"
#include "platform/systemclock.h"
#include "testboard.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <memory>

namespace {

// Seconds between two local times, as the wall clock counts them.
qint64 hwClockTestSecondsApart(const QDateTime& a, const QDateTime& b)
{
    return qAbs(a.secsTo(b));
}

} // namespace

class TestHWClock : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void setTimeKeepsTheDate();
    void setDateKeepsTheTimeOfDay_data();
    void setDateKeepsTheTimeOfDay();
    void dateBefore1970IsRefused();
    void unreadableClockRunsNoHwclock();
    void startUpLoadsTheHardwareClock();
    void testDateTimeKeepsTheClock();

private:
    QByteArray simFile(const char* boardPath) const;

    std::unique_ptr<TestBoard> m_board;
    QDateTime m_pcBefore;
};

void TestHWClock::init()
{
    m_board = std::make_unique<TestBoard>();
    Singleton<DebugLogger>::instance().openLogFile();
    Singleton<DebugLogger>::instance().setLogOn(0xFFFFFFFFu);
    QVERIFY(SimulatedBoard::prepare());
    m_pcBefore = QDateTime::currentDateTime();
}

void TestHWClock::cleanup()
{
    // The PC's clock is never set: it still reads the time it read before.
    QVERIFY(hwClockTestSecondsApart(QDateTime::currentDateTime(), m_pcBefore) < 60);
    m_board.reset();
}

QByteArray TestHWClock::simFile(const char* boardPath) const
{
    QFile file(m_board->path(QString::fromLatin1(boardPath)));
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray();
}

void TestHWClock::setTimeKeepsTheDate()
{
    const QDateTime before = SystemClock::currentDateTime();
    HWClock::setTime(QTime(13, 45, 0));
    const QDateTime after = SystemClock::currentDateTime();
    // The date of the moment of the call (a call a breath before midnight may see the next).
    QVERIFY(after.date() == before.date() || after.date() == before.date().addDays(1));
    QVERIFY2(after.time() >= QTime(13, 45, 0) && after.time() < QTime(13, 45, 5), qPrintable(after.toString()));
    // The hardware clock holds the same time.
    QVERIFY(!simFile(SystemClock::kClockOffsetFile).isEmpty());
    QCOMPARE(simFile(SystemClock::kRtcOffsetFile), simFile(SystemClock::kClockOffsetFile));
    QVERIFY(TestSupport::logText().contains("HWClock: system time updated to "));
    QVERIFY(TestSupport::logText().contains("HWClock::storeSystemTime(): exec '"));
}

void TestHWClock::setDateKeepsTheTimeOfDay_data()
{
    QTest::addColumn<QDate>("first");
    QTest::addColumn<QDate>("second");
    // Each pair lies on both sides of a daylight-saving change in both test zones.
    QTest::newRow("January then July") << QDate(2031, 1, 15) << QDate(2031, 7, 15);
    QTest::newRow("July then 1 March") << QDate(2031, 7, 15) << QDate(2032, 3, 1);
}

void TestHWClock::setDateKeepsTheTimeOfDay()
{
    QFETCH(QDate, first);
    QFETCH(QDate, second);
    // A time of day away from midnight and from the daylight-saving hours.
    HWClock::setTime(QTime(13, 45, 0));
    for (const QDate& date : {first, second}) {
        HWClock::setDate(date);
        const QDateTime now = SystemClock::currentDateTime();
        QCOMPARE(now.date(), date);
        QVERIFY2(now.time() >= QTime(13, 45, 0) && now.time() < QTime(13, 45, 10), qPrintable(now.toString()));
        QCOMPARE(simFile(SystemClock::kRtcOffsetFile), simFile(SystemClock::kClockOffsetFile));
        // The PC is not moved to that date.
        QVERIFY(QDate::currentDate() != date);
    }
}

void TestHWClock::dateBefore1970IsRefused()
{
    HWClock::setDate(QDate(2030, 5, 5));
    const QByteArray clock = simFile(SystemClock::kClockOffsetFile);
    HWClock::setDate(QDate(1969, 6, 1));
    QVERIFY(TestSupport::logText().contains("HWClock::setDate(): mktime() failed to convert struct tm time"));
    QCOMPARE(simFile(SystemClock::kClockOffsetFile), clock);
    QCOMPARE(SystemClock::currentDateTime().date(), QDate(2030, 5, 5));
}

void TestHWClock::unreadableClockRunsNoHwclock()
{
    // A clock that can be neither read nor set.
    QVERIFY(QDir().mkpath(m_board->path(QString::fromLatin1(SystemClock::kClockOffsetFile))));
    HWClock::setTime(QTime(8, 0, 0));
    HWClock::setDate(QDate(2030, 1, 1));
    const QString log = TestSupport::logText();
    QVERIFY(log.contains("HWClock::setTime(): failed to get time of day: "));
    QVERIFY(log.contains("HWClock::setDate(): failed to get time of day: "));
    QVERIFY(!log.contains("HWClock::storeSystemTime(): exec"));
    QVERIFY(!QFile::exists(m_board->path(QString::fromLatin1(SystemClock::kRtcOffsetFile))));
}

void TestHWClock::startUpLoadsTheHardwareClock()
{
    // No hardware clock time stored yet: the system clock stays the PC's.
    QVERIFY(HWClock::setSystemTime());
    QVERIFY(hwClockTestSecondsApart(SystemClock::currentDateTime(), QDateTime::currentDateTime()) < 5);

    // A hardware clock a day ahead.
    const QByteArray dayUs = QByteArray::number(qint64(86400) * 1000000);
    QVERIFY(m_board->writeFile(QString::fromLatin1(SystemClock::kRtcOffsetFile), dayUs + '\n'));
    QVERIFY(HWClock::setSystemTime());
    QCOMPARE(simFile(SystemClock::kClockOffsetFile), dayUs);
    QVERIFY(hwClockTestSecondsApart(SystemClock::currentDateTime(), QDateTime::currentDateTime().addDays(1)) < 5);
}

void TestHWClock::testDateTimeKeepsTheClock()
{
    HWClock::setDate(QDate(2030, 5, 5));
    const QDateTime result = HWClock::testDateTime();
    QCOMPARE(result.date(), QDate(2030, 5, 5));
    QVERIFY(hwClockTestSecondsApart(SystemClock::currentDateTime(), result) < 5);
    QVERIFY(TestSupport::logText().contains("HWClock::testDateTime(): system date-time is "));
}

QTEST_GUILESS_MAIN(TestHWClock)
#include "tst_hwclock.moc"
