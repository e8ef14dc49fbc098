/*
 * Checks the sort order that RowOrderKeys gives a column's values. Texts are compared pairwise
 * against the collation function, which serves as the reference, so no expected order is written
 * down for them. Mixed rows of NULLs, integers, reals and texts are instead sorted as a whole, in
 * both directions, and checked against a fixed list of keys.
 */
#include "database/roworderkeys.h"

#include "database/alphanumericcollation.h"

#include <QtTest>

namespace {

// Reduces the collation's result to -1, 0 or 1. The result of compareTexts() is not reduced, so it
// has to be exactly one of these three.
int rowOrderTestSign(int value)
{
    return value < 0 ? -1 : (value > 0 ? 1 : 0);
}

} // namespace

class TestRowOrderKeys : public QObject
{
    Q_OBJECT

private slots:
    void textsCompareAsTheCollation_data();
    void textsCompareAsTheCollation();
    void numbersBeforeTextsNullsLast_data();
    void numbersBeforeTextsNullsLast();
};

void TestRowOrderKeys::textsCompareAsTheCollation_data()
{
    // Every text of a group against every other, both ways.
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("numbers") << QStringList{"10", "9", "-3", "-", "2.5", ".5", "1.2.3", "", "007", "7"};
    QTest::newRow("heads and tails") << QStringList{"Pen2", "pen10", "PEN1", "pen 2", "pen", "Pe", "pen-1", "x-1",
                                                    "b01", "b1", "b1.5", "a", "A", "ab", "aB9"};
    // The literals are split before the digit because a hex escape takes in every hex digit that
    // follows: "\xa41" would be read as one number.
    QTest::newRow("beyond ASCII") << QStringList{QString::fromUtf8("\xc3\x84" "1"), QString::fromUtf8("\xc3\xa4" "1"),
                                                 QString::fromUtf8("\xc3\xa9t\xc3\xa9"), "z1", "Z2"};
}

void TestRowOrderKeys::textsCompareAsTheCollation()
{
    QFETCH(QStringList, texts);
    for (const QString& first : texts) {
        // The inner loop runs over the whole list again, so a text also meets itself, where the
        // result is 0, and each pair is met in both orders.
        for (const QString& second : texts) {
            // The byte arrays must outlive the pointers taken from them below. Sizes are in bytes,
            // not characters: an accented letter here counts as two.
            const QByteArray a = first.toUtf8();
            const QByteArray b = second.toUtf8();
            const auto* bytesA = reinterpret_cast<const unsigned char*>(a.constData());
            const auto* bytesB = reinterpret_cast<const unsigned char*>(b.constData());
            const int expected = rowOrderTestSign(AlphaNumericCollation::alpha_numeric_mixed_case_insensitive_compare(
                nullptr, a.size(), bytesA, b.size(), bytesB));
            QVERIFY2(RowOrderKeys::compareTexts(bytesA, a.size(), bytesB, b.size()) == expected,
                     qPrintable(QStringLiteral("\"%1\" against \"%2\"").arg(first, second)));
        }
    }
}

void TestRowOrderKeys::numbersBeforeTextsNullsLast_data()
{
    QTest::addColumn<bool>("descending");
    QTest::addColumn<QList<qint64>>("keys");
    // Keys 1 to 8 hold: NULL, "b", 2 (integer), 1.5, "a", 2.0, NULL, 9007199254740993 (integer).
    QTest::newRow("ascending") << false << QList<qint64>{4, 3, 6, 8, 5, 2, 1, 7};
    // NULLs stay last in both directions. The integer 2 and the real 2.0 are equal, so their keys
    // decide, and these turn with the direction: 3, 6 ascending but 6, 3 descending, just as the
    // NULLs go from 1, 7 to 7, 1.
    QTest::newRow("descending") << true << QList<qint64>{2, 5, 8, 6, 3, 4, 7, 1};
}

void TestRowOrderKeys::numbersBeforeTextsNullsLast()
{
    QFETCH(bool, descending);
    QFETCH(QList<qint64>, keys);
    RowOrderKeys rows;
    rows.addNull(1);
    rows.addText(2, reinterpret_cast<const unsigned char*>("b"), 1);
    rows.addInteger(3, 2);
    rows.addReal(4, 1.5);
    rows.addText(5, reinterpret_cast<const unsigned char*>("a"), 1);
    rows.addReal(6, 2.0);
    rows.addNull(7);
    // Above 2^53, where a double cannot tell it from its neighbour: integers
    // and reals are compared exactly, as SQLite compares them.
    rows.addInteger(8, 9007199254740993LL);
    QList<qint64> sorted;
    // order() gives positions counted from 0 in the order of adding. Adding one yields the key
    // only because the keys above are added as 1 to 8 without a gap.
    for (const quint32 position : rows.order(descending))
        sorted << qint64(position) + 1;
    QCOMPARE(sorted, keys);
}

QTEST_GUILESS_MAIN(TestRowOrderKeys)
#include "tst_roworderkeys.moc"
