/*
 * Pins down how a weight and its resolution become text: the resolution sets the fewest decimals
 * shown, and a finer value adds more, up to five. Qt Test runs convertDoubleToString() once for
 * each row of the _data slot, so the column names and types there must match the QFETCH lines.
 */
#include "misc/weightformatter.h"

#include <QtTest>

class TestWeightFormatter : public QObject
{
    Q_OBJECT

private slots:
    void convertDoubleToString_data();
    void convertDoubleToString();
};

void TestWeightFormatter::convertDoubleToString_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("resolution");
    QTest::addColumn<QString>("text");
    QTest::newRow("value as resolution") << 12.5 << 0.5 << "12.5";
    QTest::newRow("value finer than resolution") << 12.25 << 0.5 << "12.25";
    QTest::newRow("whole value, half resolution") << 12.0 << 0.5 << "12.0";
    QTest::newRow("whole value, whole resolution") << 12.0 << 1.0 << "12";
    QTest::newRow("resolution 0.01") << 12.0 << 0.01 << "12.00";
    // Rounded to five decimals this is 12.00000, and the zeros go because resolution 1.0 asks for
    // no decimals.
    QTest::newRow("beyond five decimals dropped") << 12.000004 << 1.0 << "12";
    QTest::newRow("fifth decimal kept") << 12.00001 << 1.0 << "12.00001";
    QTest::newRow("negative keeps decimals") << -2.5 << 0.5 << "-2.5";
    QTest::newRow("negative fifth decimal") << -0.00001 << 1.0 << "-0.00001";
    QTest::newRow("resolution 0.00001") << 1.0 << 0.00001 << "1.00000";
    QTest::newRow("resolution 0.0001") << 1.0 << 0.0001 << "1.0000";
    QTest::newRow("resolution 0.001") << 1.0 << 0.001 << "1.000";
    QTest::newRow("resolution 0.05") << 1.0 << 0.05 << "1.00";
    // 0.6 asks for no decimals although 0.5 asks for one.
    QTest::newRow("resolution 0.6 is whole") << 1.0 << 0.6 << "1";
    QTest::newRow("resolution 0.2") << 0.4 << 0.2 << "0.4";
    QTest::newRow("binary fraction 0.1") << 0.1 << 1.0 << "0.1";
    QTest::newRow("zero") << 0.0 << 0.1 << "0.0";
    // Times 100000, for five decimals, this is 2,147,400,000, just below the signed 32-bit limit
    // of 2,147,483,647.
    QTest::newRow("largest supported") << 21474.0 << 1.0 << "21474";
}

void TestWeightFormatter::convertDoubleToString()
{
    QFETCH(double, value);
    QFETCH(double, resolution);
    QFETCH(QString, text);
    QCOMPARE(WeightFormatter::convertDoubleToString(value, resolution), text);
}

QTEST_GUILESS_MAIN(TestWeightFormatter)
#include "tst_weightformatter.moc"
