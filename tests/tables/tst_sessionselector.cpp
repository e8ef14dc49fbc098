// QUORVEL_TEST_TIMEZONES
#include "customwidgets/sessionselectorwidget.h"

#include "tablepage_fixture.h"

#include <QDateTime>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Builds the time in the local zone, so that the day shown by a selector working in local time is
// the day passed in, even for 23:00 or midnight, where a reading in UTC could fall on a
// neighbouring day.
qint64 selectorLocalSeconds(int year, int month, int day, int hour)
{
    return QDateTime(QDate(year, month, day), QTime(hour, 0), Qt::LocalTime).toSecsSinceEpoch();
}

QStringList selectorTexts(const SessionSelectorWidget& selector)
{
    QStringList texts;
    for (int i = 0; i < selector.count(); ++i)
        texts << selector.itemText(i);
    return texts;
}

} // namespace

// Each test creates its own selector on the fixture's page and deletes it before cleanup() drops
// that page. The database rows are put in place before initialise(), which reads them into the
// list.
class TestSessionSelector : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void listsNewestFirst_data();
    void listsNewestFirst();
    void currentSessionIsBold();
    void noSessionsThenSome();
    void narrowSelectorShortensNames();
    void filledBeforeItsFirstSize();

private:
    std::unique_ptr<TablePageFixture> m_fixture;
};

void TestSessionSelector::init()
{
    // The fixture comes before the statements below: they update sessions 1 and 2, and an UPDATE
    // for a row that is not there would change nothing.
    m_fixture = std::make_unique<TablePageFixture>();
    // Session 1 (current) started in January, 2 in March, 3 has no start.
    TestSql::exec(QStringLiteral("UPDATE SessionTable SET sessionstartdate = ? WHERE sessionid = 1"),
                  {selectorLocalSeconds(2024, 1, 10, 8)});
    TestSql::exec(QStringLiteral("UPDATE SessionTable SET sessionstartdate = ? WHERE sessionid = 2"),
                  {selectorLocalSeconds(2024, 3, 5, 23)});
    // A start of 0 counts as no date: the entry reads "Session_003" without brackets and sorts
    // after the dated ones.
    TestSql::exec(QStringLiteral("INSERT INTO SessionTable (sessionid, sessionname, sessionstartdate) "
                                 "VALUES (3, 'Session_003', 0)"));
}

void TestSessionSelector::cleanup()
{
    m_fixture.reset();
}

void TestSessionSelector::listsNewestFirst_data()
{
    const QString star = SessionSelectorWidget::kAsteriskStr;
    QTest::addColumn<QString>("currentName");
    QTest::addColumn<QList<long long>>("excluded");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<long long>>("ids");
    // Session 2 started in March and session 1 in January, so the ids come out as 2, 1, 3. The
    // current session is marked with the star but is not moved to the top.
    QTest::newRow("all") << QStringLiteral("Session_001") << QList<long long>{}
                         << QStringList{"Session_002 (05/03/2024)", star + "Session_001 (10/01/2024)", "Session_003"}
                         << QList<long long>{2, 1, 3};
    // The stored name begins with the star already; the expected text still has just one.
    QTest::newRow("marked already") << star + "Session_001" << QList<long long>{}
                                    << QStringList{"Session_002 (05/03/2024)", star + "Session_001 (10/01/2024)",
                                                   "Session_003"}
                                    << QList<long long>{2, 1, 3};
    QTest::newRow("one excluded") << QStringLiteral("Session_001") << QList<long long>{2}
                                  << QStringList{star + "Session_001 (10/01/2024)", "Session_003"}
                                  << QList<long long>{1, 3};
    QTest::newRow("all excluded") << QStringLiteral("Session_001") << QList<long long>{1, 2, 3} << QStringList{}
                                  << QList<long long>{};
}

void TestSessionSelector::listsNewestFirst()
{
    QFETCH(QString, currentName);
    QFETCH(QList<long long>, excluded);
    QFETCH(QStringList, texts);
    QFETCH(QList<long long>, ids);
    // Overwrites the name of the current session after init() has set its date, so the date in the
    // expected text stays 10/01/2024.
    TestSql::exec(QStringLiteral("UPDATE SessionTable SET sessionname = ? WHERE sessionid = 1"), {currentName});
    auto* selector = new SessionSelectorWidget(m_fixture->page);
    selector->resize(800, selector->height());
    // The excluded ids have to be set before initialise(), as that call fills the list.
    selector->setExclusiveSessionList(excluded);
    // The spy is attached before the fill to show that filling reports no index change. The checks
    // below also make sure that no entry is preselected and that signals are not left blocked
    // afterwards.
    QSignalSpy changes(selector, QOverload<int>::of(&QComboBox::currentIndexChanged));
    selector->initialise();
    QCOMPARE(selectorTexts(*selector), texts);
    QList<long long> data;
    for (int i = 0; i < selector->count(); ++i)
        data << selector->itemData(i, Qt::UserRole).toLongLong();
    QCOMPARE(data, ids);
    QCOMPARE(selector->currentIndex(), -1);
    QCOMPARE(changes.count(), 0);
    QVERIFY(!selector->signalsBlocked());
    // With every session excluded there is no text to measure, and the box falls back to a minimum
    // width of 100.
    if (texts.isEmpty())
        QCOMPARE(selector->minimumWidth(), 100);
    delete selector;
}

void TestSessionSelector::currentSessionIsBold()
{
    auto* selector = new SessionSelectorWidget(m_fixture->page);
    selector->resize(800, selector->height());
    selector->initialise();
    // Index 1 holds session 1, since session 2 is newer and comes first. Confirming the id here
    // keeps the font checks below from testing the wrong entry.
    QCOMPARE(selector->itemData(1, Qt::UserRole).toLongLong(), 1LL);
    QVERIFY(selector->itemData(1, Qt::FontRole).value<QFont>().bold());
    QVERIFY(!selector->itemData(0, Qt::FontRole).value<QFont>().bold());
    delete selector;
}

void TestSessionSelector::noSessionsThenSome()
{
    QVERIFY(TestSql::exec(QStringLiteral("DELETE FROM SessionTable")));
    auto* selector = new SessionSelectorWidget(m_fixture->page);
    selector->resize(800, selector->height());
    selector->initialise();
    QCOMPARE(selector->count(), 0);
    // An empty result must not leave the signals blocked, or later choices in the box would go
    // unreported.
    QVERIFY(!selector->signalsBlocked());
    TestSql::exec(QStringLiteral("INSERT INTO SessionTable (sessionid, sessionname, sessionstartdate) VALUES (4, "
                                 "'Session_004', ?)"),
                  {selectorLocalSeconds(2025, 6, 1, 0)});
    // The same widget is filled a second time, which shows that initialise() can be repeated and
    // picks up rows added since.
    selector->initialise();
    QCOMPARE(selectorTexts(*selector), QStringList{"Session_004 (01/06/2025)"});
    // Attached after the second fill, so the one signal counted comes from the step from no entry
    // (-1) to entry 0.
    QSignalSpy changes(selector, QOverload<int>::of(&QComboBox::currentIndexChanged));
    selector->setCurrentIndex(0);
    QCOMPARE(changes.count(), 1);
    delete selector;
}

void TestSessionSelector::narrowSelectorShortensNames()
{
    const QString longName = QStringLiteral("Weaners from the river paddock");
    TestSql::exec(QStringLiteral("UPDATE SessionTable SET sessionname = ? WHERE sessionid = 2"), {longName});
    auto* selector = new SessionSelectorWidget(m_fixture->page);
    // Qt holds back the resize event of a hidden widget until it is shown. Showing the selector
    // first lets the resizes below take effect at once.
    selector->show();
    selector->resize(1000, selector->height());
    selector->initialise();
    QCOMPARE(selector->itemText(0), longName + QStringLiteral(" (05/03/2024)"));
    // Entry 0 is made current so that the later resizes also prove that rewriting the texts keeps
    // the choice.
    selector->setCurrentIndex(0);
    selector->resize(150, selector->height());
    QCOMPARE(selector->currentIndex(), 0);
    // The box keeps room for its widest entry; the name gives way.
    QVERIFY2(selector->itemText(0).contains(QChar(0x2026)), qPrintable(selector->itemText(0)));
    // The ellipsis goes into the name only; the date at the end stays whole.
    QVERIFY(selector->itemText(0).endsWith(QStringLiteral(" (05/03/2024)")));
    // Room again: the whole name comes back.
    selector->resize(1000, selector->height());
    QCOMPARE(selector->itemText(0), longName + QStringLiteral(" (05/03/2024)"));
    QCOMPARE(selector->currentIndex(), 0);
    delete selector;
}

// A screen fills its box before the layout gives it a size: once sized, it
// reads and measures as a box filled at that size.
void TestSessionSelector::filledBeforeItsFirstSize()
{
    const QString longName = QStringLiteral("Weaners from the river paddock");
    TestSql::exec(QStringLiteral("UPDATE SessionTable SET sessionname = ? WHERE sessionid = 2"), {longName});
    auto* reference = new SessionSelectorWidget(m_fixture->page);
    // The reference gets its width before it is filled, which is the simple order. Its first text
    // must already be shortened, or the comparison below would prove nothing.
    reference->resize(150, reference->height());
    reference->show();
    reference->initialise();
    QVERIFY2(reference->itemText(0).contains(QChar(0x2026)), qPrintable(reference->itemText(0)));

    auto* selector = new SessionSelectorWidget(m_fixture->page);
    // Here the order is reversed: filled and given a current entry with no set width, then resized
    // while hidden. The new size reaches the widget when show() delivers the pending resize event.
    selector->initialise();
    selector->setCurrentIndex(0);
    selector->resize(150, selector->height());
    selector->show();
    QCOMPARE(selector->currentIndex(), 0);
    QCOMPARE(selectorTexts(*selector), selectorTexts(*reference));
    QCOMPARE(selector->minimumWidth(), reference->minimumWidth());
    QCOMPARE(selector->width(), reference->width());
    // The full name must survive the early shortening, so widening the box brings it back.
    selector->resize(1000, selector->height());
    QCOMPARE(selector->itemText(0), longName + QStringLiteral(" (05/03/2024)"));
    delete selector;
    delete reference;
}

QTEST_MAIN(TestSessionSelector)
#include "tst_sessionselector.moc"
