// QUORVEL_TEST_TIMEZONES
// The keypad date editor: digits over the regional mask with separators
// skipped, Backspace zeroing, Escape restoring, an invalid date refused with
// the old date shown again, and the no-date marker read as an empty date.

#include "customwidgets/customdateedit.h"
#include "customwidgets/customlineedit.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"

#include "editors_fixture.h"
#include "testboard.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// Sends a script to the widget one key at a time: '<' is Backspace, L, R and E are Left, Right and
// Escape, a newline is Return, and other characters go out as themselves. "L1RR7" is therefore
// Left, 1, Right, Right, 7. Capital L, R and E cannot be typed as text this way.
void dateEditType(QWidget* widget, const QString& script)
{
    for (int i = 0; i < script.size(); ++i) {
        const QChar c = script.at(i);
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

// Drives a CustomDateEdit with key clicks and compares three things that can differ during an
// edit: the inner text, the date held by the editor and the signals sent. Each test, and each row
// of typing(), runs between its own init() and cleanup().
class TestDateEdit : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void emptyEditor();
    void typing_data();
    void typing();
    void typingIntoEmptyStartsFromToday();
    void settingFromText();

private:
    std::unique_ptr<EditorsFixture> m_fixture;
};

void TestDateEdit::init()
{
    m_fixture = std::make_unique<EditorsFixture>();
    QVERIFY(m_fixture->isOpen());
    // The expected texts below are written as dd/MM/yyyy literals, so a different regional format
    // stops the test here and not in a confusing comparison later.
    QCOMPARE(m_fixture->app()->regionalSettingsModel()->customDateFormat(), QStringLiteral("dd/MM/yyyy"));
}

void TestDateEdit::cleanup()
{
    // Without this, the assignment in init() would build the next fixture while the old one was
    // still alive.
    m_fixture.reset();
}

void TestDateEdit::emptyEditor()
{
    CustomDateEdit edit(nullptr, QString());
    QCOMPARE(edit.displayFormat(), QStringLiteral("dd/MM/yyyy"));
    // Two day digits, two month digits, four year digits and two separators.
    QCOMPARE(edit.maxDisplayLength(), 10);
    QVERIFY(edit.date().isNull());
    QCOMPARE(edit.isoDateStr(), QString());
    QCOMPARE(edit.customDateStr(), QString());
    QVERIFY(!edit.editingEnabled());
    edit.grab();
    // The qualified call reads the text QLineEdit itself holds, whatever the inner class may
    // declare under the same name. It comes after grab() so that a paint has already happened.
    QCOMPARE(edit.innerLineEdit()->QLineEdit::text(), QString());
}

void TestDateEdit::typing_data()
{
    // Positions count characters of the mask: the day is at 0 and 1, the month at 3 and 4, the
    // year from 6 to 9, with separators at 2 and 5.
    QTest::addColumn<int>("cursor"); // where the edit starts, after Return
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown"); // the inner text at the end
    // A value of -1 means the edit must be over by then, so typing() checks the mode and not the
    // cursor.
    QTest::addColumn<int>("cursorAfter");
    // The held date, which stays 2023-06-15 until a valid edit is committed, whatever the inner
    // text shows.
    QTest::addColumn<QString>("iso");
    QTest::addColumn<int>("edited");
    QTest::addColumn<int>("invalid");

    // The editor starts at 15/06/2023.
    QTest::newRow("digits over the day") << 0 << "2" << "25/06/2023" << 1 << "2023-06-15" << 0 << 0;
    // The 1 typed at the separator lands on position 3 and turns 06 into 16. Month 16 may stand
    // while typing, because the date is only judged on commit.
    QTest::newRow("separator skipped") << 2 << "1" << "15/16/2023" << 4 << "2023-06-15" << 0 << 0;
    QTest::newRow("a digit at the end dropped") << 10 << "9" << "15/06/2023" << 10 << "2023-06-15" << 0 << 0;
    QTest::newRow("backspace after the month's second digit") << 5 << "<" << "15/00/2023" << 4 << "2023-06-15" << 0
                                                               << 0;
    // From position 3 the separator at 2 is passed over and the 5 at position 1 becomes 0, so the
    // day reads 10.
    QTest::newRow("backspace after a separator zeroes the day") << 3 << "<" << "10/06/2023" << 1 << "2023-06-15" << 0
                                                                << 0;
    // With nothing to the left, the digit under the cursor is zeroed instead and the cursor stays
    // at 0.
    QTest::newRow("backspace at the start") << 0 << "<" << "05/06/2023" << 0 << "2023-06-15" << 0 << 0;
    // Left goes from 3 to 1, the 1 replaces the 5, the two Rights reach 4, and the 7 replaces the
    // 6.
    QTest::newRow("left and right skip separators") << 3 << "L1RR7" << "11/07/2023" << 5 << "2023-06-15" << 0 << 0;
    QTest::newRow("a typed date committed") << 0 << "2107\n" << "21/07/2023" << -1 << "2023-07-21" << 1 << 0;
    QTest::newRow("an unchanged date emits nothing") << 0 << "15\n" << "15/06/2023" << -1 << "2023-06-15" << 0 << 0;
    // The digits make 31/02/2023. Return still ends the edit, but with invalidData in place of
    // dateEdited.
    QTest::newRow("31 February refused") << 0 << "3102\n" << "15/06/2023" << -1 << "2023-06-15" << 0 << 1;
    QTest::newRow("escape restores") << 0 << "3102E" << "15/06/2023" << -1 << "2023-06-15" << 0 << 0;
}

void TestDateEdit::typing()
{
    QFETCH(int, cursor);
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    QFETCH(int, cursorAfter);
    QFETCH(QString, iso);
    QFETCH(int, edited);
    QFETCH(int, invalid);

    CustomDateEdit edit(nullptr, QString());
    edit.setISODate(QStringLiteral("2023-06-15"));
    // The spies are attached after the starting date is set, so they count only what the keys
    // cause.
    QSignalSpy editedSpy(&edit, &CustomDateEdit::dateEdited);
    QSignalSpy invalidSpy(&edit, &CustomDateEdit::invalidData);
    // Return opens the edit here; the same key inside a row's script commits it.
    QTest::keyClick(&edit, Qt::Key_Return);
    QVERIFY(edit.editingEnabled());
    edit.innerLineEdit()->setCursorPosition(cursor);
    dateEditType(&edit, keys);
    QCOMPARE(edit.innerLineEdit()->QLineEdit::text(), shown);
    if (cursorAfter >= 0)
        QCOMPARE(edit.innerLineEdit()->cursorPosition(), cursorAfter);
    else
        QVERIFY(!edit.editingEnabled());
    QCOMPARE(edit.isoDateStr(), iso);
    QCOMPARE(editedSpy.count(), edited);
    // The signal's argument can be read only if a signal came; at(0) on an empty spy would be out
    // of range.
    if (edited)
        QCOMPARE(editedSpy.at(0).at(0).toDate(), QDate::fromString(iso, Qt::ISODate));
    QCOMPARE(invalidSpy.count(), invalid);
}

void TestDateEdit::typingIntoEmptyStartsFromToday()
{
    // Today as the board's clock has it, set far from the PC's.
    TestBoard board;
    const QDate today(2031, 3, 4);
    QString error;
    QVERIFY2(board.setClock(QDateTime(today, QTime(12, 0)), &error), qPrintable(error));
    CustomDateEdit edit(nullptr, QString());
    // The first digit both opens the edit and overwrites the first character of today's date.
    QTest::keyClick(&edit, Qt::Key_7);
    QVERIFY(edit.editingEnabled());
    QString expected = today.toString(QStringLiteral("dd/MM/yyyy"));
    // 04/03/2031 becomes 74/03/2031, which is no date but may be shown until the edit ends.
    expected[0] = QLatin1Char('7');
    QCOMPARE(edit.innerLineEdit()->QLineEdit::text(), expected);
    QTest::keyClick(&edit, Qt::Key_Escape);
    QVERIFY(!edit.editingEnabled());
    // Today was only a starting point for the edit, so Escape must bring back the empty date.
    QVERIFY(edit.date().isNull());
    edit.grab();
    QCOMPARE(edit.innerLineEdit()->QLineEdit::text(), QString());

    // Left and Right do nothing in display mode; Return edits from today.
    QTest::keyClick(&edit, Qt::Key_Right);
    QVERIFY(!edit.editingEnabled());
    QTest::keyClick(&edit, Qt::Key_Return);
    // date() already gives today although nothing has been typed or committed.
    QCOMPARE(edit.date(), today);
}

void TestDateEdit::settingFromText()
{
    CustomDateEdit edit(nullptr, QString());
    edit.setISODate(QStringLiteral("2024-02-29"));
    QCOMPARE(edit.customDateStr(), QStringLiteral("29/02/2024"));
    // 2024 is a leap year, so the 29th was accepted, but 30 February does not exist and leaves the
    // earlier date in place.
    edit.setISODate(QStringLiteral("2024-02-30"));
    QCOMPARE(edit.isoDateStr(), QStringLiteral("2024-02-29"));
    // Not ISO: tried as a regional date.
    edit.setISODate(QStringLiteral("01/03/2024"));
    // Read day first: 1 March, not 3 January.
    QCOMPARE(edit.isoDateStr(), QStringLiteral("2024-03-01"));
    // Empty text leaves the date alone here, whereas setISODate() with an empty string, further
    // down, clears it.
    edit.setCustomDate(QString());
    QCOMPARE(edit.isoDateStr(), QStringLiteral("2024-03-01"));
    edit.setCustomDate(QStringLiteral("31/04/2024"));
    QCOMPARE(edit.isoDateStr(), QStringLiteral("2024-03-01"));
    edit.setISODate(QString());
    QVERIFY(edit.date().isNull());
    QCOMPARE(edit.isoDateStr(), QString());
}

QTEST_MAIN(TestDateEdit)
#include "tst_dateedit.moc"
