// The session summary (page 20) in the real main window: reached from the
// home screen and the weighing screen's soft keys, the statistics rows with
// decimals by the session's resolution, the session picked in the selector
// becoming the one every session screen shows, the note written once and
// only when changed, a session made elsewhere joining the selector, and the
// weight histogram beside the form following the session picked.
// QUORVEL_TEST_TIMEZONES
#include "animals/animaldetailsformwidget.h"
#include "customwidgets/customtextedit.h"
#include "customwidgets/sessionselectorwidget.h"
#include "database/databasetableeventpublisher.h"
#include "database/sessionsummarymodel.h"
#include "layoutstrategy/homescreenlayoutstrategy.h"
#include "customwidgets/customhistogram.h"
#include "layoutstrategy/sessionsummaryscreenlayoutstrategy.h"
#include "mvp/currentsession/currentsessionmodel.h"
#include "mvp/sessionsummary/sessionsummarybasepagewidget.h"
#include "mvp/sessionsummary/sessionsummarypresenter.h"
#include "mvp/sessionsummary/sessionsummarywidget.h"
#include "mvp/weighthistogram/weighthistogramwidget.h"

#include "../screens/screens_fixture.h"
#include "../screens/screens_keys.h"
#include "../sessiontable/sessiontable_fixture.h"

#include <QSignalSpy>
#include <QtTest>

#include <qwt_plot_histogram.h>

namespace {
// The height of the column holding the weight; -1 without such a column.
double histogramCountAt(const SessionSummaryWidget* widget, double weight)
{
    // The pointer is tested in the loop condition, so a chart without a histogram item skips the
    // loop and ends in the -1 below.
    const QwtPlotHistogram* columns = widget->weightHistogram()->chart()->histogram();
    for (size_t i = 0; columns && i < columns->dataSize(); ++i) {
        const QwtIntervalSample sample = columns->sample(int(i));
        // The range is half open, so a weight on the border of two columns belongs to the upper
        // one. With columns 400 to 410 and 410 to 420, a weight of 410 gives the height of the
        // second.
        if (weight >= sample.interval.minValue() && weight < sample.interval.maxValue())
            return sample.value;
    }
    // A column that exists but is empty gives 0, so -1 tells the caller that no column covers the
    // weight at all.
    return -1;
}

// Adds up the column heights, which gives the number of weights drawn when each weight is counted
// in one column. Without a histogram the sum stays 0, so a comparison with the expected count
// fails instead of crashing.
double histogramTotal(const SessionSummaryWidget* widget)
{
    const QwtPlotHistogram* columns = widget->weightHistogram()->chart()->histogram();
    double total = 0;
    for (size_t i = 0; columns && i < columns->dataSize(); ++i)
        total += columns->sample(int(i)).value;
    return total;
}
} // namespace

// Qt Test calls init() and cleanup() around each data row, so no row sees the sessions, notes or
// last viewed session of another. Tests that need another panel call makeUnit() again and drop the
// unit init() made.
class TestSessionSummary : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void reachedWithKeys_data();
    void reachedWithKeys();
    void decimalsFollowTheResolution_data();
    void decimalsFollowTheResolution();
    void pickedSessionIsTheLastViewed();
    void recordsWithoutWeightsShowNoAverage();
    void noteWrittenOnceWhenChanged_data();
    void noteWrittenOnceWhenChanged();
    void sessionMadeElsewhereJoinsTheSelector();
    void histogramFollowsTheSession_data();
    void histogramFollowsTheSession();

private:
    // Pushes the summary screen straight onto the window, without going through the home screen's
    // keys. Returns null when the page is not found, so callers check the result before using it.
    SessionSummaryWidget* open();
    void makeUnit(LcdDisplay::ScreenType panel);

    std::unique_ptr<SessionTableFixture> m_fixture;
};

void TestSessionSummary::makeUnit(LcdDisplay::ScreenType panel)
{
    // The old unit has to be gone before the new one is built. A plain assignment would build the
    // new one first, and the old destructor would then delete the shared EID port model instance
    // and reset the history model while the new unit is using them.
    m_fixture.reset();
    m_fixture = std::make_unique<SessionTableFixture>(panel);
    const qint64 animal = ModelsFixture::addAnimal(QStringLiteral("982000000000001"));
    // Session 1 gets the weights 410 and 401, so its count is 2 and its average (410 + 401) / 2 =
    // 405.5. Session 2 gets the single weight 300. The expected values in the tests below rest on
    // these three records.
    ModelsFixture::addRecord(animal, 1, 410.0);
    ModelsFixture::addRecord(-1, 1, 401.0);
    ModelsFixture::addRecord(-1, 2, 300.0);
}

void TestSessionSummary::init()
{
    makeUnit(LcdDisplay::Screen800by480);
}

void TestSessionSummary::cleanup()
{
    m_fixture.reset();
}

SessionSummaryWidget* TestSessionSummary::open()
{
    m_fixture->window()->pushNewLayoutStrategy(new SessionSummaryScreenLayoutStrategy(m_fixture->window(), nullptr));
    auto* page = m_fixture->page<SessionSummaryBasePageWidget>();
    return page ? page->widget() : nullptr;
}

void TestSessionSummary::reachedWithKeys_data()
{
    // The panel travels as an int and is cast back in the test, so the enum needs no meta-type of
    // its own for QFETCH.
    QTest::addColumn<int>("panel");
    QTest::newRow("800x480") << int(LcdDisplay::Screen800by480);
    QTest::newRow("1024x600") << int(LcdDisplay::Screen1024by600);
}

void TestSessionSummary::reachedWithKeys()
{
    QFETCH(int, panel);
    makeUnit(LcdDisplay::ScreenType(panel));
    // Taken after makeUnit(), because the window of the unit made by init() no longer exists by
    // then.
    MainWindow* window = m_fixture->window();
    window->pushNewLayoutStrategy(new HomeScreenLayoutStrategy(window, nullptr));
    m_fixture->press(Qt::Key_F6); // "View Sessions"
    QTRY_VERIFY(m_fixture->page<SessionSummaryBasePageWidget>());
    QCOMPARE(screensShownTitle(window), QStringLiteral("Session > Summary"));
    QCOMPARE(screensShownKeys(window), QStringLiteral("Summary*|Statistics|Session Animals|All Sessions|Options"));
    SessionSummaryWidget* widget = m_fixture->page<SessionSummaryBasePageWidget>()->widget();
    // With no session viewed yet the current one is shown.
    QCOMPARE(widget->sessionSelector()->currentData().toLongLong(), qint64(1));
    QCOMPARE(widget->itemValue(QStringLiteral("sessioncount")), QStringLiteral("2"));
    QVERIFY(widget->statForm()->isVisible());
    // The form's geometry is in its parent's coordinates, so this checks that the last row still
    // fits the page at the height of both panels.
    QVERIFY(widget->statForm()->geometry().bottom() <= widget->height());
    saveShot(window, QStringLiteral("sessionsummary"));
    // The session keys go round the session screens.
    m_fixture->press(Qt::Key_F5);
    // The title is waited for before the next key. Sent too early, F4 would reach the summary
    // screen and not the statistics screen it is meant to leave.
    QTRY_COMPARE(screensShownTitle(window), QStringLiteral("Session > Statistics"));
    m_fixture->press(Qt::Key_F4);
    QTRY_COMPARE(screensShownTitle(window), QStringLiteral("Session > Summary"));
}

void TestSessionSummary::decimalsFollowTheResolution_data()
{
    QTest::addColumn<QVariant>("resolution");
    QTest::addColumn<QString>("average");
    QTest::addColumn<QString>("count");
    // The average is 405.5 in each row and just the number of decimals changes. 0.01 gives
    // "405.50" and 0.5 gives "405.5", while a resolution of 1, which needs no decimals, still
    // shows one. The count is a whole number and stays "2" throughout.
    QTest::newRow("0.01: two decimals") << QVariant(0.01) << "405.50" << "2";
    QTest::newRow("0.5: one decimal") << QVariant(0.5) << "405.5" << "2";
    QTest::newRow("1: never fewer than one") << QVariant(1.0) << "405.5" << "2";
}

void TestSessionSummary::decimalsFollowTheResolution()
{
    QFETCH(QVariant, resolution);
    QFETCH(QString, average);
    QFETCH(QString, count);
    // Stored before the page is opened, so the rows are formatted with this resolution from the
    // start.
    QVERIFY(TestSql::exec(QStringLiteral("UPDATE SessionTable SET sessionresolution = ? WHERE sessionid = 1"),
                          {resolution}));
    SessionSummaryWidget* widget = open();
    QVERIFY(widget);
    QCOMPARE(widget->itemValue(QStringLiteral("sessionaverage")), average);
    QCOMPARE(widget->itemValue(QStringLiteral("sessioncount")), count);
    // Pins the order of the first five rows; rows after them may change without failing this test.
    QCOMPARE(widget->itemNames().mid(0, 5), (QStringList{"sessioncount", "sessionaverage", "sessionmax", "sessionmin",
                                                         "sessiontotal"}));
}

void TestSessionSummary::pickedSessionIsTheLastViewed()
{
    SessionSummaryWidget* widget = open();
    QVERIFY(widget);
    SessionSelectorWidget* selector = widget->sessionSelector();
    // The selector is searched by session id, because an entry's position need not equal its id.
    // The id is wrapped as a qint64, the type the other checks read back from the entry.
    const int other = selector->findData(QVariant(qint64(2)), Qt::UserRole);
    QVERIFY(other >= 0);
    // Picked with keys: the selector has the focus on arrival.
    QTRY_VERIFY(selector->hasFocus());
    selector->setCurrentIndex(other);
    // Compared without waiting, so the selector's change has to reach the model and the statistics
    // within the setCurrentIndex() call.
    QCOMPARE(SessionTableModel::_instance->lastViewedSession(), qint64(2));
    QCOMPARE(widget->itemValue(QStringLiteral("sessioncount")), QStringLiteral("1"));
    // The next visit opens on it.
    m_fixture->window()->popSavedLayoutStrategy(1);
    // The pointer is fetched anew, since the first widget belongs to the screen just popped. The
    // current session is still 1, so finding 2 here shows that the last viewed session takes
    // precedence.
    widget = open();
    QVERIFY(widget);
    QCOMPARE(widget->sessionSelector()->currentData().toLongLong(), qint64(2));
}

// A session whose records hold no weight has no average, minimum or maximum
// to show; its count and total stay.
void TestSessionSummary::recordsWithoutWeightsShowNoAverage()
{
    QVERIFY(TestSql::exec(QStringLiteral("INSERT INTO SessionTable (sessionid, sessionname) VALUES (3, 'Tags')")));
    // The weight argument is left out, so these records count towards the session but hold nothing
    // to average.
    ModelsFixture::addRecord(-1, 3);
    ModelsFixture::addRecord(-1, 3);
    // Without this the page would open on the current session 1, whose records do have weights.
    SessionTableModel::_instance->setLastViewedSession(3);
    SessionSummaryWidget* widget = open();
    QVERIFY(widget);
    QCOMPARE(widget->sessionSelector()->currentData().toLongLong(), qint64(3));
    QCOMPARE(widget->itemValue(QStringLiteral("sessioncount")), QStringLiteral("2"));
    for (const char* item : {"sessionaverage", "sessionmin", "sessionmax"})
        QCOMPARE(widget->itemValue(QLatin1String(item)), QString());
    // The sum of no weights is shown as zero with the usual one decimal, unlike the three values
    // above, which are left empty.
    QCOMPARE(widget->itemValue(QStringLiteral("sessiontotal")), QStringLiteral("0.0"));
}

void TestSessionSummary::noteWrittenOnceWhenChanged_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("writes");
    // The second column is the expected number of writes and also selects the text expected in the
    // table: 1 means the typed text, 0 means the old one. The "unchanged" row does edit the field,
    // deleting the note and typing it again, so it is the final text that must be compared and not
    // whether keys were pressed.
    QTest::newRow("changed") << "Wet day" << 1;
    QTest::newRow("unchanged") << "Old note" << 0;
}

void TestSessionSummary::noteWrittenOnceWhenChanged()
{
    QFETCH(QString, typed);
    QFETCH(int, writes);
    QVERIFY(TestSql::exec(QStringLiteral("UPDATE SessionTable SET sessionnote = 'Old note' WHERE sessionid = 1")));
    SessionSummaryWidget* widget = open();
    QVERIFY(widget);
    QCOMPARE(widget->notesEditor()->toPlainText(), QStringLiteral("Old note"));
    // The spy starts after the page is open and before the first key, so updates made by opening
    // the screen are left out of the count.
    QSignalSpy updates(Database::m_instance->m_sessionTablePublisher, &DatabaseTableEventPublisher::rowUpdated);
    widget->notesEditor()->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(widget->notesEditor()->hasFocus());
    m_fixture->press(Qt::Key_Return); // edit mode, the cursor at the end
    QVERIFY(widget->notesEditor()->isEditing());
    // Eight Backspaces for the eight characters of "Old note". They empty the field only if the
    // cursor starts at the end of the text.
    for (int i = 0; i < QStringLiteral("Old note").size(); ++i)
        QTest::keyClick(widget->notesEditor(), Qt::Key_Backspace);
    QTest::keyClicks(widget->notesEditor(), typed);
    QTest::keyClick(widget->notesEditor(), Qt::Key_Return); // done
    QVERIFY(!widget->notesEditor()->isEditing());
    int noteWrites = 0;
    for (const QList<QVariant>& update : qAsConst(updates)) {
        // The signal's second argument is the list of columns changed. Updates of the session row
        // that do not touch the note are passed over, so they cannot spoil the count.
        if (update.at(1).value<QList<QString>>().contains(QStringLiteral("sessionnote")))
            ++noteWrites;
    }
    QCOMPARE(noteWrites, writes);
    QCOMPARE(TestSql::value(QStringLiteral("SELECT sessionnote FROM SessionTable WHERE sessionid = 1")).toString(),
             writes ? typed : QStringLiteral("Old note"));
}

void TestSessionSummary::sessionMadeElsewhereJoinsTheSelector()
{
    SessionSummaryWidget* widget = open();
    QVERIFY(widget);
    const int before = widget->sessionSelector()->count();
    // Made through the model while the summary is on screen, so the selector has to learn of it
    // from outside. The checks that follow do not wait, so the entry must be there when this call
    // returns.
    const qint64 id = CurrentSessionModel::_instance->createNewSessionAndSetToCurrentSession(QStringLiteral("Rams"),
                                                                                            QString(), -1);
    QVERIFY(id > 0);
    QCOMPARE(widget->sessionSelector()->count(), before + 1);
    QCOMPARE(widget->sessionSelector()->currentData().toLongLong(), id);
    // Only the start of the text is compared, up to the opening bracket; what the brackets hold is
    // left open.
    QVERIFY2(widget->sessionSelector()->currentText().startsWith(QStringLiteral("Rams (")),
             qPrintable(widget->sessionSelector()->currentText()));
}

void TestSessionSummary::histogramFollowsTheSession_data()
{
    // Shares the two panels with the other test, so the column must keep the name "panel" that
    // both tests fetch.
    reachedWithKeys_data();
}

void TestSessionSummary::histogramFollowsTheSession()
{
    QFETCH(int, panel);
    makeUnit(LcdDisplay::ScreenType(panel));
    MainWindow* window = m_fixture->window();
    window->pushNewLayoutStrategy(new HomeScreenLayoutStrategy(window, nullptr));
    m_fixture->press(Qt::Key_F6); // "View Sessions"
    QTRY_VERIFY(m_fixture->page<SessionSummaryBasePageWidget>());
    SessionSummaryWidget* widget = m_fixture->page<SessionSummaryBasePageWidget>()->widget();
    QVERIFY(widget->weightHistogram());
    QTRY_VERIFY(widget->weightHistogram()->isVisible());
    // Beside the form, level with it, wide enough to read and on the page.
    const QRect form = widget->statForm()->geometry();
    const QRect chart = widget->weightHistogram()->geometry();
    QVERIFY2(chart.left() > form.right(),
             qPrintable(QStringLiteral("form ends %1, chart starts %2").arg(form.right()).arg(chart.left())));
    QCOMPARE(chart.top(), form.top());
    // QRect's right() and bottom() name the last pixel inside, so strictly less than the page's
    // size means fully on it. On a page 800 wide the chart may end at 799 at most.
    QVERIFY(chart.right() < widget->width());
    QVERIFY(chart.bottom() < widget->height());
    // Integer division: a page 800 wide asks for at least 266 pixels.
    QVERIFY2(chart.width() >= widget->width() / 3, qPrintable(QString::number(chart.width())));
    QVERIFY(form.width() >= widget->statForm()->minimumSizeHint().width());
    // The current session's two weights.
    QCOMPARE(histogramTotal(widget), 2.0);
    QCOMPARE(histogramCountAt(widget, 401.0), 1.0);
    QCOMPARE(histogramCountAt(widget, 410.0), 1.0);
    saveShot(window, QStringLiteral("sessionsummary-histogram"));

    // Picked with its digit in the selector: the other session's one weight.
    SessionSelectorWidget* selector = widget->sessionSelector();
    QTRY_VERIFY(selector->hasFocus());
    const int other = selector->findData(QVariant(qint64(2)), Qt::UserRole);
    // One key press can pick no more than entry 9, so the index must be a single digit.
    QVERIFY(other >= 0 && other <= 9);
    // Qt numbers the digit keys in sequence, so adding the index to Key_0 gives the key: index 1
    // presses Key_1.
    m_fixture->press(Qt::Key(Qt::Key_0 + other));
    QCOMPARE(selector->currentData().toLongLong(), qint64(2));
    QCOMPARE(histogramTotal(widget), 1.0);
    QCOMPARE(histogramCountAt(widget, 300.0), 1.0);
    // The expected value is -1 and not 0: the columns themselves must be laid out afresh for the
    // new session, not just emptied.
    QCOMPARE(histogramCountAt(widget, 401.0), -1.0);

    // A weight recorded in the session on screen is counted at once.
    const qint64 recorded = ModelsFixture::addRecord(-1, 2, 301.0);
    // The event is raised by hand once the row is in the table, so a listener that queries the
    // record by its id finds it.
    Database::m_instance->m_weightTablePublisher->raiseRowInserted(recorded);
    QCOMPARE(histogramTotal(widget), 2.0);
    // At least 1 and not exactly 1, because 300 and 301 may fall into the same column, which then
    // stands at 2.
    QVERIFY(histogramCountAt(widget, 301.0) >= 1.0);
    saveShot(window, QStringLiteral("sessionsummary-histogram-other"));
}

QTEST_MAIN(TestSessionSummary)
#include "tst_sessionsummary.moc"
