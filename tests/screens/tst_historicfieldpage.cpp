// QUORVEL_TEST_TIMEZONES
// The history view settings page on a real database: the weight fields it
// offers and leaves out, the date range the recorded sessions give, and
// which changes it reports.

#include "customwidgets/customcombobox.h"
#include "customwidgets/customdateedit.h"
#include "customwidgets/sessionselectorwidget.h"
#include "database/sessiontablemodel.h"
#include "field/historicfieldwidget.h"

#include <QSignalSpy>
#include <QStackedWidget>

#include "screens_fieldunit.h"

namespace {

// Adds the session table model to the database that ShowHideUnit supplies. Each test declares its
// unit before its page, so the page is destroyed first and doesn't outlive the model or the
// database.
class HistoricPageUnit : public ShowHideUnit
{
public:
    HistoricPageUnit()
    {
        QuorvelApp* app = db->app();
        sessions = SessionTableModel::Initialise(app->fieldManager(), app->featureModel(), db->parent());
    }

    ~HistoricPageUnit()
    {
        // This body runs before the base class is torn down, so the database is still there while
        // the model is deleted. The static pointer has to be cleared as well, or it would keep the
        // address of a deleted model into the next data row.
        delete sessions;
        SessionTableModel::_instance = nullptr;
    }

    // The column name is written into the statement because an SQL placeholder can stand only for
    // a value; the date and the session id are bound. Midnight is taken in local time: in a zone
    // two hours ahead of UTC, 5 January is stored as 22:00 UTC on 4 January.
    static bool setSessionDate(qint64 session, const QString& column, const QDate& date)
    {
        // Stored as the Unix time of local midnight.
        return TestSql::exec(QStringLiteral("UPDATE SessionTable SET %1 = ? WHERE sessionid = ?").arg(column),
                             {QDateTime(date, QTime(0, 0)).toSecsSinceEpoch(), session});
    }

    // Owned by the unit and deleted in its destructor.
    SessionTableModel* sessions = nullptr;
};

// Gives one "label=column" string per row, so that a single contains() proves that a label and a
// column belong to the same entry, which separate checks of the two would not.
QStringList historicEntries(const QComboBox* box)
{
    QStringList entries;
    for (int i = 0; i < box->count(); ++i)
        entries << box->itemText(i) + QLatin1Char('=') + box->itemData(i).toString();
    return entries;
}

} // namespace

class TestHistoricFieldPage : public QObject
{
    Q_OBJECT

private slots:
    void baseFields();
    void dateRange_data();
    void dateRange();
    void signalsOfChanges_data();
    void signalsOfChanges();
};

void TestHistoricFieldPage::baseFields()
{
    HistoricPageUnit unit;
    QVERIFY(unit.db->isOpen());
    const FieldPtr score = unit.addField(FieldLocation::WeightTable, QStringLiteral("Body score"));
    const FieldPtr own = unit.addField(FieldLocation::WeightTable, QStringLiteral("Scanning"));
    const FieldPtr coat = unit.addField(FieldLocation::AnimalTable, QStringLiteral("Coat"));
    QVERIFY(score && own && coat);
    // The page is told that it edits "Scanning". All three fields exist by now, so the list can be
    // read straight after construction.
    HistoricFieldWidget page(nullptr, own->dbColumn());
    auto* box = page.findChild<CustomComboBox*>(QStringLiteral("m_availableDataField"));
    QVERIFY(box);
    const QStringList entries = historicEntries(box);
    QVERIFY2(entries.contains(QStringLiteral("Body score=") + score->dbColumn()), qPrintable(entries.join('\n')));
    // Its own column, animal fields and the calculated previous values are
    // left out.
    QStringList offered;
    // Only the item data is collected here, so the exclusions are tested by column name and do not
    // depend on labels.
    for (int i = 0; i < box->count(); ++i)
        offered << box->itemData(i).toString();
    QVERIFY(!offered.contains(own->dbColumn()));
    QVERIFY(!offered.contains(coat->dbColumn()));
    for (const QString& excluded : HistoricFieldWidget::excludedBaseColumns())
        QVERIFY2(!offered.contains(excluded), qPrintable(excluded));
    // Sorted by label; the first one selected.
    QStringList labels;
    for (int i = 0; i < box->count(); ++i)
        labels << box->itemText(i);
    QStringList sorted = labels;
    // QString's operator< compares code units without regard to locale or case folding, so "Zinc"
    // sorts before "apple". The page's list has to follow this same order.
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(labels, sorted);
    QCOMPARE(page.getHistoryDataField(), box->itemData(0).toString());
    // Without a column of its own, the field itself is offered.
    HistoricFieldWidget wizardPage(nullptr, QString());
    // findData() gives -1 for a missing entry and 0 for the first row, hence the comparison with
    // >= 0.
    QCOMPARE(wizardPage.findChild<CustomComboBox*>(QStringLiteral("m_availableDataField"))->findData(own->dbColumn()) >= 0,
             true);
    // Choosing a field by its column; an unknown one changes nothing.
    page.setHistoryDataField(score->dbColumn());
    QCOMPARE(page.getHistoryDataField(), score->dbColumn());
    // The field set just before must survive the unknown column: neither an empty choice nor a
    // jump to another row would pass.
    page.setHistoryDataField(QStringLiteral("nosuchcolumn"));
    QCOMPARE(page.getHistoryDataField(), score->dbColumn());
    page.setLabel(QStringLiteral("Tail"));
    auto* sources = page.findChild<CustomComboBox*>(QStringLiteral("m_historyTypeComboBox"));
    // The source text names the chosen base field, "Body score", and not the label "Tail" that was
    // set on the page just before.
    QCOMPARE(sources->itemText(0), QStringLiteral("Animals last \"Body score\" record"));
    QCOMPARE(sources->count(), 3);
}

void TestHistoricFieldPage::dateRange_data()
{
    // Position in each list selects the session: the first entry is for session id 1, the second
    // for id 2. An invalid QDate means that the date is not written.
    QTest::addColumn<QList<QDate>>("starts");
    QTest::addColumn<QList<QDate>>("ends");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    const QDate today = QDate::currentDate();
    // The start is the earliest of 10 March and 5 January, the end the latest of 1 April and 6
    // January. The range thus takes its start from session 2 and its end from session 1, so
    // reading a single session would fail.
    QTest::newRow("two sessions") << QList<QDate>{QDate(2026, 3, 10), QDate(2026, 1, 5)}
                                  << QList<QDate>{QDate(2026, 4, 1), QDate(2026, 1, 6)} << QDate(2026, 1, 5)
                                  << QDate(2026, 4, 1);
    // Session 1 has no start, and this must not count as an early date: 31 December 2025 is the
    // only candidate. With no end stored at all, the range runs up to today.
    QTest::newRow("one start, no end") << QList<QDate>{QDate(), QDate(2025, 12, 31)} << QList<QDate>{QDate(), QDate()}
                                       << QDate(2025, 12, 31) << today;
    QTest::newRow("no dates") << QList<QDate>{QDate(), QDate()} << QList<QDate>{QDate(), QDate()} << today << today;
}

void TestHistoricFieldPage::dateRange()
{
    QFETCH(QList<QDate>, starts);
    QFETCH(QList<QDate>, ends);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    HistoricPageUnit unit;
    QVERIFY(unit.db->isOpen());
    // The database must already hold sessions 1 and 2, since an UPDATE that matches no row is not
    // an SQL error and would go unnoticed here.
    for (int i = 0; i < 2; ++i) {
        if (starts.at(i).isValid())
            QVERIFY(unit.setSessionDate(i + 1, SessionTableModel::kSessionStartDateColumnName, starts.at(i)));
        if (ends.at(i).isValid())
            QVERIFY(unit.setSessionDate(i + 1, SessionTableModel::kSessionEndDateColumnName, ends.at(i)));
    }
    // Built only after the dates are stored, because the test reads the range that the page finds
    // at construction.
    HistoricFieldWidget page(nullptr, QString());
    QCOMPARE(page.getStartDate(), from);
    QCOMPARE(page.getEndDate(), to);
}

void TestHistoricFieldPage::signalsOfChanges_data()
{
    // The emitted column holds one digit per signal, each the number of times it fired. The shown
    // page is the stack's index afterwards: 0 for the session source, 1 for the date range, 2 for
    // the last record.
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("emitted");
    QTest::addColumn<int>("shownPage");
    // Emitted: data field, search type, session, start, end.
    QTest::newRow("user picks a field") << QStringLiteral("field") << QStringLiteral("10000") << 2;
    // The source list is rebuilt for the new field and the kept choice is
    // reported again.
    QTest::newRow("user picks a session source, then a field") << QStringLiteral("source") << QStringLiteral("12000")
                                                                << 0;
    // Setting the source from code is reported just as a user's choice is, whereas setting the
    // session or the dates from code is silent.
    QTest::newRow("program sets the date range source") << QStringLiteral("setRange") << QStringLiteral("01000") << 1;
    // The source stays at the last record in this row, so the stack stays on page 2 although the
    // session has changed.
    QTest::newRow("user picks a session") << QStringLiteral("session") << QStringLiteral("00100") << 2;
    QTest::newRow("program sets a session") << QStringLiteral("setSession") << QStringLiteral("00000") << 2;
    QTest::newRow("user edits the start date") << QStringLiteral("start") << QStringLiteral("00010") << 2;
    QTest::newRow("user edits the end date") << QStringLiteral("end") << QStringLiteral("00001") << 2;
    QTest::newRow("program sets the dates") << QStringLiteral("setDates") << QStringLiteral("00000") << 2;
}

void TestHistoricFieldPage::signalsOfChanges()
{
    QFETCH(QString, change);
    QFETCH(QString, emitted);
    QFETCH(int, shownPage);
    HistoricPageUnit unit;
    QVERIFY(unit.db->isOpen());
    // The field rows switch between index 0 and 1, so the list needs at least two entries.
    QVERIFY(unit.addField(FieldLocation::WeightTable, QStringLiteral("Body score")));
    HistoricFieldWidget page(nullptr, QString());
    auto* fields = page.findChild<CustomComboBox*>(QStringLiteral("m_availableDataField"));
    auto* sources = page.findChild<CustomComboBox*>(QStringLiteral("m_historyTypeComboBox"));
    auto* sessions = page.findChild<SessionSelectorWidget*>();
    auto* stack = page.findChild<QStackedWidget*>(QStringLiteral("HistoricFieldSettings"));
    auto* start = page.findChild<CustomDateEdit*>(QStringLiteral("HistoricStartDate"));
    auto* end = page.findChild<CustomDateEdit*>(QStringLiteral("HistoricEndDate"));
    // findChild() gives null when no child has the name or type, so all six pointers are checked
    // before the first use.
    QVERIFY(fields && sources && sessions && stack && start && end);
    // With two sessions and the second one current, choosing index 0 further down is a real
    // change.
    QCOMPARE(sessions->count(), 2);
    // The second session is chosen at the start, silently.
    QCOMPARE(sessions->currentIndex(), 1);
    QCOMPARE(page.getHistorySearchType(), HistoricField::Last);
    QCOMPARE(stack->currentIndex(), 2);

    // QSignalSpy cannot be copied, so the list holds shared pointers. The spies start only now,
    // which keeps signals from the page's construction out of the counts.
    QList<std::shared_ptr<QSignalSpy>> spies;
    // The order here fixes the order of the digits in the emitted column. The braced list compiles
    // only while all five signals have the same member pointer type; one with other parameters
    // needs a spy of its own.
    for (auto signal : {&HistoricFieldWidget::dataFieldChanged, &HistoricFieldWidget::searchTypeChanged,
                        &HistoricFieldWidget::sessionIdChanged, &HistoricFieldWidget::startDateChanged,
                        &HistoricFieldWidget::endDateChanged})
        spies << std::make_shared<QSignalSpy>(&page, signal);

    if (change == QLatin1String("field")) {
        // Moves to whichever of the first two rows is not current, since choosing the current row
        // again would change nothing.
        fields->setCurrentIndex(fields->currentIndex() == 0 ? 1 : 0);
    } else if (change == QLatin1String("source")) {
        // Index 1 is the session source. This reports the search type once; the field change below
        // reports the field once and the type again, which gives "12000".
        sources->setCurrentIndex(1);
        QCOMPARE(page.getHistorySearchType(), HistoricField::Session);
        // A new base field keeps the chosen source.
        fields->setCurrentIndex(fields->currentIndex() == 0 ? 1 : 0);
        QCOMPARE(page.getHistorySearchType(), HistoricField::Session);
    } else if (change == QLatin1String("setRange")) {
        page.setHistorySearchType(HistoricField::DateRange);
    } else if (change == QLatin1String("session")) {
        sessions->setCurrentIndex(0);
    } else if (change == QLatin1String("setSession")) {
        // Takes the id of the session that is not current, so the getter cannot pass on its
        // starting value.
        page.setHistorySearchSessionId(sessions->itemData(0).toLongLong());
        QCOMPARE(page.getHistorySearchSessionId(), sessions->itemData(0).toLongLong());
    } else if (change == QLatin1String("start") || change == QLatin1String("end")) {
        CustomDateEdit* edit = change == QLatin1String("start") ? start : end;
        const QDate before = edit->date();
        edit->setFocus();
        // Return starts the edit, a new date is entered, Return ends it.
        QTest::keyClick(edit, Qt::Key_Return);
        // Makes sure that the first Return opened the edit; otherwise the second one would open it
        // instead of ending it. The whole sequence must be reported exactly once.
        QVERIFY(edit->editingEnabled());
        edit->setDate(QDate(2024, 2, 29));
        QTest::keyClick(edit, Qt::Key_Return);
        // Shows that the edit took the new date, so the signal count belongs to a real change.
        QVERIFY2(edit->date() != before, qPrintable(edit->date().toString(Qt::ISODate)));
    } else if (change == QLatin1String("setDates")) {
        page.setStartDate(QDate(2024, 2, 1));
        page.setEndDate(QDate(2024, 3, 1));
        QCOMPARE(page.getStartDate(), QDate(2024, 2, 1));
        QCOMPARE(page.getEndDate(), QDate(2024, 3, 1));
    }
    QString counts;
    // A signal fired ten times or more would add a second digit and so still fail the comparison.
    for (const auto& spy : spies)
        counts += QString::number(spy->count());
    QCOMPARE(counts, emitted);
    QCOMPARE(stack->currentIndex(), shownPage);
}

// The test class has Q_OBJECT and is defined in a .cpp file, so moc's output has to be included
// after it; without that the program would not link.
QTEST_MAIN(TestHistoricFieldPage)
#include "tst_historicfieldpage.moc"
