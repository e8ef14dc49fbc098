// QUORVEL_TEST_TIMEZONES
// The keypad time editor: digits over "hh:mm" with the colon skipped, a
// fifth digit dropped, Backspace zeroing, Escape restoring, an invalid time
// refused with the stored time shown again, and in the 12-hour form the half
// of the day kept from the stored time; the AM/PM selector beside it.

#include "customwidgets/ampmselector.h"
#include "customwidgets/customtimeedit.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"

#include "editors_fixture.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// Plain digits as themselves; '<' Backspace, 'L'/'R' arrows, 'E' Escape,
// '\n' Return.
void timeEditType(QWidget* widget, const QString& script)
{
    // Capital L, R and E stand for keys, so a script cannot type those letters. The clicks go
    // straight to the widget passed in, so the editor need not be shown or hold the focus.
    for (const QChar c : script) {
        if (c == QLatin1Char('<'))
            QTest::keyClick(widget, Qt::Key_Backspace);
        else if (c == QLatin1Char('L'))
            QTest::keyClick(widget, Qt::Key_Left);
        else if (c == QLatin1Char('R'))
            QTest::keyClick(widget, Qt::Key_Right);
        else if (c == QLatin1Char('E'))
            QTest::keyClick(widget, Qt::Key_Escape);
        else if (c == QLatin1Char('\n'))
            QTest::keyClick(widget, Qt::Key_Return);
        else
            QTest::keyClick(widget, c.toLatin1());
    }
}

} // namespace

// The checks keep apart what the editor displays, what time() returns and which signals it has
// sent. Typed digits change the display at once, but the stored time changes only when Return
// accepts them, so a test that looks at one of these alone would miss a digit stored too early or
// a refusal left on display.
class TestTimeEdit : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void typing_data();
    void typing();
    void twelveHourKeepsTheHalfOfTheDay();
    void amPm_data();
    void amPm();
    void emptyDisplayRefusesItsDigits();
    void settingFromText();
    void selector();

private:
    // Held for one test or one data row. The editors are locals of the test functions, so they are
    // destroyed before cleanup() releases the fixture.
    std::unique_ptr<EditorsFixture> m_fixture;
};

// Qt Test runs this before each data row too. A failed check here makes it skip the test function,
// so no test runs on a fixture that did not open.
void TestTimeEdit::init()
{
    m_fixture = std::make_unique<EditorsFixture>();
    QVERIFY(m_fixture->isOpen());
    // Puts every test in the 24-hour form first; the tests of the 12-hour form switch it off
    // before they construct their editor.
    m_fixture->app()->regionalSettingsModel()->setTime24(true);
}

void TestTimeEdit::cleanup()
{
    m_fixture.reset();
}

// A digit overwrites the one at the cursor and leaves the rest: over 14:30, "0" gives 04:30 and
// "9" gives 09:30. The stored column stays at the start time in each row that does not commit a
// different, valid time.
void TestTimeEdit::typing_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("cursorAfter"); // -1: the edit has ended
    QTest::addColumn<QTime>("stored");
    QTest::addColumn<int>("changed");
    QTest::addColumn<int>("invalid");
    QTest::addColumn<int>("escaped");

    // The editor starts at 14:30 in the 24-hour form.
    const QTime start(14, 30);
    QTest::newRow("colon skipped after the hours") << "09" << "09:30" << 3 << start << 0 << 0 << 0;
    QTest::newRow("four digits committed") << "0915\n" << "09:15" << -1 << QTime(9, 15) << 1 << 0 << 0;
    QTest::newRow("a fifth digit dropped") << "09151" << "09:15" << 5 << start << 0 << 0 << 0;
    // After "091" the display is 09:10 with the cursor at 4. Backspace writes 0 at position 3 and
    // leaves the cursor there; nothing is removed, so the text keeps its five characters.
    QTest::newRow("backspace zeroes the digit before") << "091<" << "09:00" << 3 << start << 0 << 0 << 0;
    // After "09" the cursor is at 3, past the colon. Backspace steps over the colon and zeroes the
    // 9 at position 1.
    QTest::newRow("backspace over the colon") << "09<" << "00:30" << 1 << start << 0 << 0 << 0;
    // From 3 the two Lefts go to 1 and 0, and "7" makes 79:30 with the cursor at 1. The two Rights
    // go to 3 and 4, and "5" makes 79:35. Hours of 79 may stand while typing, as the range counts
    // only on Return.
    QTest::newRow("left and right skip the colon") << "09LL7RR5" << "79:35" << 5 << start << 0 << 0 << 0;
    // Return finds 25:30, which is no time of day: invalidData is sent once, the edit ends and
    // 14:30 comes back.
    QTest::newRow("25 hours refused") << "25\n" << "14:30" << -1 << start << 0 << 1 << 0;
    QTest::newRow("an unchanged time emits nothing") << "14\n" << "14:30" << -1 << start << 0 << 0 << 0;
    QTest::newRow("escape restores") << "0915E" << "14:30" << -1 << start << 0 << 0 << 1;
}

void TestTimeEdit::typing()
{
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    QFETCH(int, cursorAfter);
    QFETCH(QTime, stored);
    QFETCH(int, changed);
    QFETCH(int, invalid);
    QFETCH(int, escaped);

    CustomTimeEdit edit(nullptr);
    QCOMPARE(edit.format(), QStringLiteral("hh:mm"));
    edit.setTime(QTime(14, 30));
    // The call names QLineEdit so that the check reads the line edit's own characters.
    QCOMPARE(edit.QLineEdit::text(), QStringLiteral("14:30"));
    // The spies are attached after setTime, so setting the start time is not counted.
    QSignalSpy changedSpy(&edit, &CustomTimeEdit::timeChanged);
    QSignalSpy invalidSpy(&edit, &CustomTimeEdit::invalidData);
    QSignalSpy escapedSpy(&edit, &CustomTimeEdit::escapedEditing);
    QSignalSpy returnSpy(&edit, &QLineEdit::returnPressed);

    timeEditType(&edit, keys);
    QCOMPARE(edit.QLineEdit::text(), shown);
    if (cursorAfter >= 0) {
        QVERIFY(edit.editingEnabled());
        QCOMPARE(edit.cursorPosition(), cursorAfter);
    } else {
        QVERIFY(!edit.editingEnabled());
    }
    QCOMPARE(edit.time(), stored);
    QCOMPARE(changedSpy.count(), changed);
    // The first signal is read only when one is expected.
    if (changed)
        QCOMPARE(changedSpy.at(0).at(0).toTime(), stored);
    QCOMPARE(invalidSpy.count(), invalid);
    QCOMPARE(escapedSpy.count(), escaped);
    // returnPressed comes once for a script ending in Return, also when the time was refused or
    // unchanged, so it does not by itself mean that there is a new time.
    QCOMPARE(returnSpy.count(), keys.endsWith(QLatin1Char('\n')) ? 1 : 0);
}

void TestTimeEdit::twelveHourKeepsTheHalfOfTheDay()
{
    m_fixture->app()->regionalSettingsModel()->setTime24(false);
    CustomTimeEdit edit(nullptr);
    // The format carries the "ap" part, but the display holds only the five characters of the
    // time; the half of the day shows elsewhere.
    QCOMPARE(edit.format(), QStringLiteral("hh:mm ap"));
    QCOMPARE(edit.maxDisplayLen(), 5);
    edit.setTime(QTime(14, 30));
    QCOMPARE(edit.QLineEdit::text(), QStringLiteral("02:30"));
    QSignalSpy changedSpy(&edit, &CustomTimeEdit::timeChanged);

    // The stored 14:30 is in the afternoon, so 09:30 typed over 02:30 is read as 9 + 12 hours,
    // 21:30.
    timeEditType(&edit, QStringLiteral("0930\n"));
    QCOMPARE(edit.time(), QTime(21, 30));
    QCOMPARE(edit.QLineEdit::text(), QStringLiteral("09:30"));
    QCOMPARE(changedSpy.count(), 1);

    // The selector turns it into the morning.
    edit.eh_apChanged(0);
    QCOMPARE(edit.time(), QTime(9, 30));
    QCOMPARE(changedSpy.count(), 2);
    QCOMPARE(changedSpy.at(1).at(0).toTime(), QTime(9, 30));
    // Choosing the half the time is already in sends no second signal.
    edit.eh_apChanged(0);
    QCOMPARE(changedSpy.count(), 2);

    // A morning stays a morning; 13 o'clock is no 12-hour time.
    timeEditType(&edit, QStringLiteral("1115\n"));
    QCOMPARE(edit.time(), QTime(11, 15));
    QSignalSpy invalidSpy(&edit, &CustomTimeEdit::invalidData);
    // The two digits make 13:15 of 11:15, which the 12-hour form refuses although the 24-hour form
    // would take it.
    timeEditType(&edit, QStringLiteral("13\n"));
    QCOMPARE(invalidSpy.count(), 1);
    QCOMPARE(edit.time(), QTime(11, 15));
    QCOMPARE(edit.QLineEdit::text(), QStringLiteral("11:15"));

    // The format follows the regional choice again.
    m_fixture->app()->regionalSettingsModel()->setTime24(true);
    // The test changes the model first and then tells the existing editor. 11:15 reads the same in
    // both forms, so the format is checked as well.
    edit.setTime24(true);
    QCOMPARE(edit.QLineEdit::text(), QStringLiteral("11:15"));
    QCOMPARE(edit.format(), QStringLiteral("hh:mm"));
}

void TestTimeEdit::amPm_data()
{
    QTest::addColumn<QTime>("start");
    QTest::addColumn<int>("ap");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QTime>("after");

    // setAP takes 0 for am and 1 for pm and returns whether the stored time changed.
    QTest::newRow("afternoon stays afternoon") << QTime(13, 0) << 1 << false << QTime(13, 0);
    QTest::newRow("just after midnight stays morning") << QTime(0, 15) << 0 << false << QTime(0, 15);
    // Hour 12 belongs to pm and hour 0 to am, so the change takes 12 hours off, 12 to 0, and keeps
    // the minutes and seconds.
    QTest::newRow("noon to midnight") << QTime(12, 5, 7) << 0 << true << QTime(0, 5, 7);
    QTest::newRow("midnight to noon") << QTime(0, 0) << 1 << true << QTime(12, 0);
    QTest::newRow("evening to morning") << QTime(23, 59) << 0 << true << QTime(11, 59);
}

void TestTimeEdit::amPm()
{
    QFETCH(QTime, start);
    QFETCH(int, ap);
    QFETCH(bool, changed);
    QFETCH(QTime, after);

    CustomTimeEdit edit(nullptr);
    edit.setTime(start);
    QCOMPARE(edit.setAP(ap), changed);
    QCOMPARE(edit.time(), after);
}

void TestTimeEdit::emptyDisplayRefusesItsDigits()
{
    CustomTimeEdit edit(nullptr);
    edit.setTime(QTime(8, 5));
    // An empty text blanks the display but leaves the stored time, which is what a refused entry
    // falls back to.
    edit.setTime(QString());
    QCOMPARE(edit.QLineEdit::text(), QString());
    QCOMPARE(edit.time(), QTime(8, 5));
    QSignalSpy invalidSpy(&edit, &CustomTimeEdit::invalidData);
    // With the display blank there is no colon to type over, so the digits stand as 0915 and
    // Return refuses them.
    timeEditType(&edit, QStringLiteral("0915"));
    QCOMPARE(edit.QLineEdit::text(), QStringLiteral("0915"));
    QTest::keyClick(&edit, Qt::Key_Return);
    QCOMPARE(invalidSpy.count(), 1);
    QCOMPARE(edit.QLineEdit::text(), QStringLiteral("08:05"));
    QCOMPARE(edit.time(), QTime(8, 5));
}

void TestTimeEdit::settingFromText()
{
    CustomTimeEdit edit(nullptr);
    edit.setTime(QStringLiteral("07:45"));
    QCOMPARE(edit.time(), QTime(7, 45));
    edit.setTime(QStringLiteral("7.45"));
    QCOMPARE(edit.time(), QTime(7, 45));
    // Hours end at 23, so this text is refused and both the time and the display stay as they
    // were.
    edit.setTime(QStringLiteral("24:00"));
    QCOMPARE(edit.time(), QTime(7, 45));
    QCOMPARE(edit.QLineEdit::text(), QStringLiteral("07:45"));
    // Display mode: Left and Right do nothing, Backspace empties the display.
    QTest::keyClick(&edit, Qt::Key_Right);
    QVERIFY(!edit.editingEnabled());
    // Only the display is emptied; time() still returns 07:45.
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QCOMPARE(edit.QLineEdit::text(), QString());
    QCOMPARE(edit.time(), QTime(7, 45));
    // Wide enough for the time and no more than 10 pixels beyond it.
    QCOMPARE(edit.width(), QFontMetrics(edit.font()).horizontalAdvance(QStringLiteral("10:55")) + 10);
}

void TestTimeEdit::selector()
{
    AmPmSelector selector(nullptr);
    QCOMPARE(selector.count(), 2);
    // The order of the items matters: their index is passed on unchanged as the editor's am/pm
    // value.
    QCOMPARE(selector.itemText(0), QStringLiteral("am"));
    QCOMPARE(selector.itemText(1), QStringLiteral("pm"));

    // The page keeps the editor in step with the selector.
    m_fixture->app()->regionalSettingsModel()->setTime24(false);
    CustomTimeEdit edit(nullptr);
    edit.setTime(QTime(9, 10));
    // QOverload picks the signal that carries the index, which is the argument eh_apChanged takes.
    QObject::connect(&selector, QOverload<int>::of(&QComboBox::currentIndexChanged), &edit,
                     &CustomTimeEdit::eh_apChanged);
    // Starting from index 0 makes the next call a real change; a combo box sends no signal when
    // its index stays the same.
    selector.setCurrentIndex(0);
    selector.setCurrentIndex(1);
    QCOMPARE(edit.time(), QTime(21, 10));
    QCOMPARE(edit.QLineEdit::text(), QStringLiteral("09:10"));
}

QTEST_MAIN(TestTimeEdit)
#include "tst_timeedit.moc"
