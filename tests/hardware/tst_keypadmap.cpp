/*
 * Checks the lookup from an ADP5589 key number to a pair of Qt key code and character. The matrix
 * is taken as 11 columns wide, so a number is row x 11 + column + 1: R4 C8 is 4 x 11 + 8 + 1 = 53.
 * One test looks up chosen numbers from a table; the other walks the whole range and counts how
 * often a key code comes up, so a key that is doubled, lost or added by an edit of the map shows
 * up there. The lookup is static and needs no application object.
 */
#include "hardware/keypadmap.h"

#include <QtTest>

class TestKeyPadMap : public QObject
{
    Q_OBJECT

private slots:
    void mapsKeyNumbers_data();
    void mapsKeyNumbers();
    void everyPanelKeyOnce();
};

void TestKeyPadMap::mapsKeyNumbers_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("keycode");
    QTest::addColumn<int>("unicode");

    const int unknown = KeyPadMapEntry::kUnknownKey;
    const int none = KeyPadMapEntry::kNoCharacter;
    QTest::newRow("first: F8") << 1 << int(Qt::Key_F8) << none;
    // Enter sits on two numbers, 8 (R0 C7) and 63 (R5 C7), which is why the counting test treats
    // it apart from the other keys.
    QTest::newRow("R0 Enter") << 8 << int(Qt::Key_Enter) << none;
    QTest::newRow("R5 Enter") << 63 << int(Qt::Key_Enter) << none;
    QTest::newRow("capital A") << 13 << 0x41 << 0x41;
    QTest::newRow("R0 C8 none") << 9 << unknown << none;
    QTest::newRow("R0 C9") << 10 << unknown << none;
    QTest::newRow("R7 C10") << 88 << unknown << none;
    QTest::newRow("R4 C8 F3") << 53 << int(Qt::Key_F3) << none;
    QTest::newRow("full stop") << 30 << 0x2E << 0x2E;
    QTest::newRow("minus") << 59 << 0x2D << 0x2D;
    QTest::newRow("space") << 70 << 0x20 << 0x20;
    QTest::newRow("Shift") << 14 << int(Qt::Key_Shift) << none;
    QTest::newRow("Backspace") << 18 << int(Qt::Key_Backspace) << none;
    QTest::newRow("Down") << 52 << int(Qt::Key_Down) << none;
    QTest::newRow("Right, Left") << 73 << int(Qt::Key_Right) << none;
    QTest::newRow("Left") << 74 << int(Qt::Key_Left) << none;
    QTest::newRow("Up") << 84 << int(Qt::Key_Up) << none;
    QTest::newRow("Escape") << 83 << int(Qt::Key_Escape) << none;
    QTest::newRow("ScrollLock") << 64 << int(Qt::Key_ScrollLock) << none;
    QTest::newRow("F10") << 26 << int(Qt::Key_F10) << none;
    QTest::newRow("F11") << 75 << int(Qt::Key_F11) << none;
    QTest::newRow("F1 F9") << 85 << int(Qt::Key_F1) << none;
    QTest::newRow("F9") << 86 << int(Qt::Key_F9) << none;
    QTest::newRow("digit 3") << 82 << 0x33 << 0x33;
    // Row 3 covers 3 x 11 + 1 = 34 to 44 and gives 0 for both fields. That differs from the
    // unknown entry, so code that looks for unmapped keys has to test for both.
    QTest::newRow("R3 buzzer row") << 34 << 0 << 0;
    QTest::newRow("R3 last") << 44 << 0 << 0;
    QTest::newRow("zero") << 0 << unknown << none;
    QTest::newRow("negative") << -5 << unknown << none;
    QTest::newRow("above the matrix") << 89 << unknown << none;
    // 0x80 + 13 is 141, past the last number 88. The map does not mask the state bit off, so a
    // caller must strip it before the lookup to get the capital A of number 13.
    QTest::newRow("event byte with state") << 0x80 + 13 << unknown << none;
}

void TestKeyPadMap::mapsKeyNumbers()
{
    QFETCH(int, number);
    QFETCH(int, keycode);
    QFETCH(int, unicode);
    const KeyPadMapEntry entry = KeyPadMap::getKeyMapEntryForAdp5589(number);
    QCOMPARE(entry.m_keycode, keycode);
    QCOMPARE(entry.m_unicode, unicode);
}

// The panel: A to Z, 0 to 9, four signs and space, and the special keys,
// each on exactly one number (Enter on two); printable codes equal characters.
void TestKeyPadMap::everyPanelKeyOnce()
{
    QMap<int, int> counts;
    for (int number = 1; number <= KeyPadMap::kHighestKeyNumber; ++number) {
        const KeyPadMapEntry entry = KeyPadMap::getKeyMapEntryForAdp5589(number);
        // Unknown positions and the zero entries of row 3 are no panel keys; counted, they would
        // spoil the size check at the end.
        if (entry.m_keycode == KeyPadMapEntry::kUnknownKey || entry.m_keycode == 0)
            continue;
        ++counts[entry.m_keycode];
        // Qt's special keys have codes far above 0x100, while its codes for letters, digits and
        // signs equal the character. The limit therefore separates printable keys from those that
        // must carry no character.
        if (entry.m_keycode < 0x100)
            QCOMPARE(entry.m_unicode, entry.m_keycode);
        else
            QCOMPARE(entry.m_unicode, int(KeyPadMapEntry::kNoCharacter));
    }
    QList<int> expected;
    for (int c = 'A'; c <= 'Z'; ++c)
        expected << c;
    for (int c = '0'; c <= '9'; ++c)
        expected << c;
    expected << '.' << '/' << '-' << ' ' << Qt::Key_Shift << Qt::Key_Backspace << Qt::Key_Escape << Qt::Key_Left
             << Qt::Key_Up << Qt::Key_Right << Qt::Key_Down << Qt::Key_ScrollLock << Qt::Key_F1;
    for (int f = Qt::Key_F3; f <= Qt::Key_F11; ++f)
        expected << f;
    // A key absent from the map counts as 0, so a missing key fails here just as a doubled one
    // does.
    for (int key : qAsConst(expected))
        QVERIFY2(counts.value(key) == 1, qPrintable(QString::number(key, 16)));
    QCOMPARE(counts.value(Qt::Key_Enter), 2);
    // The list holds 26 + 10 + 4 + 9 + 9 = 58 keys, and Enter makes 59. A key code outside the
    // list, such as F2, passes the loop above but raises the size and fails here.
    QCOMPARE(counts.size(), expected.size() + 1);
}

QTEST_APPLESS_MAIN(TestKeyPadMap)
#include "tst_keypadmap.moc"
