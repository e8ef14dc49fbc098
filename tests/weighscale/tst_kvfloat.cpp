/*
 * Builds numbers from counts, a resolution code and a type, passes them to the engine's FLOAT_ and
 * FLOATF_ functions and compares the resulting fields or text exactly. The data rows rely on one
 * scale: codes climb through 1, 2, 5 and repeat ten times larger every three codes, with 18 for
 * 0.1, 21 for 1 and 24 for 10. In the rows, type 7 holds quarters of a step and type 5 whole
 * steps. Several functions change the number in place, so each check starts from a fresh one.
 */
#include "testboard.h"
#include "weighscale/weighscaleprivate/wsp_kv_float.h"

#include <QtTest>

using namespace WeighScalePortPrivate;

namespace {

// The fields are set after FLOAT_Initialize() so that the arguments stand whatever it wrote.
// GroupMinimumFineSteps stays 0 because a value above FineSteps counts as broken, as
// checkRepairsBrokenNumbers() shows.
tFloat kvNumber(qint32 counts, quint8 code, quint8 type, quint8 fineSteps = 0, bool autoRange = false)
{
    tFloat f{};
    FLOAT_Initialize(&f, type);
    f.Counts = counts;
    f.ResolutionCode = code;
    f.FineSteps = fineSteps;
    f.GroupMinimumFineSteps = 0;
    f.AutoRange = autoRange ? 1 : 0;
    return f;
}

// bufferSize is what the engine is told and must not exceed the 32 bytes here. The buffer starts
// zeroed, so it reads as an empty string if nothing is written.
QString kvText(const tFloat& f, int width = 8, int bufferSize = 16)
{
    char buffer[32] = {};
    FLOATF_FloatToString(&f, width, buffer, bufferSize);
    return QString::fromLatin1(buffer);
}

} // namespace

// The engine's fixed-point weight numbers: steps between resolution codes,
// rounding to the displayed step, conversion from real values, no-value
// markers and text.
class TestKvFloat : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_board.isValid()); }

    void twiceFactor_data();
    void twiceFactor();
    void changeResolution_data();
    void changeResolution();
    void autoRange_data();
    void autoRange();
    void realToQuarterDivisions_data();
    void realToQuarterDivisions();
    void checkRepairsBrokenNumbers();
    void noValueAndText_data();
    void noValueAndText();
    void textThatDoesNotFitIsEmpty();

private:
    TestBoard m_board;
};

// The factor is doubled so that the ratio 2.5 between steps of 2 and 5 stays a whole number, 5.
// Steps of 0.1 and 0.5 are 5 apart and give 10; 0.5 and 2 are 4 apart and give 8.
void TestKvFloat::twiceFactor_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<quint32>("factor");
    QTest::newRow("equal") << 21 << 21 << 2u;
    QTest::newRow("1 to 2") << 21 << 22 << 4u;
    QTest::newRow("2 to 5") << 22 << 23 << 5u;
    QTest::newRow("5 to 10") << 23 << 24 << 4u;
    QTest::newRow("ten, up") << 12 << 15 << 20u;
    // The same factor comes back in either direction, so it does not tell whether to multiply or
    // divide; that follows from comparing the codes.
    QTest::newRow("ten, down (symmetric)") << 15 << 12 << 20u;
    QTest::newRow("three decades") << 9 << 21 << 20000u;
    QTest::newRow("fine step of 0.5 kg") << 18 << 20 << 10u;
    QTest::newRow("fine step of 2") << 20 << 22 << 8u;
}

void TestKvFloat::twiceFactor()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(quint32, factor);
    QCOMPARE(FLOAT_GetTwiceFactorBetweenResolutions(quint8(a), quint8(b)), factor);
}

// The value and result columns are long because FLOAT_ChangeWeightsResolution() takes a pointer to
// long, and the literals need their L to match the column type.
void TestKvFloat::changeResolution_data()
{
    QTest::addColumn<long>("value");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<long>("result");
    QTest::newRow("finer") << 1234L << 15 << 12 << 12340L;
    // 12345 x 2 / 20 is 1234.5, and the half is dropped rather than rounded, unlike in
    // FLOAT_AutoRange().
    QTest::newRow("coarser truncates") << 12345L << 12 << 15 << 1234L;
    QTest::newRow("coarser truncates toward zero") << -12345L << 12 << 15 << -1234L;
    QTest::newRow("same code") << 77L << 18 << 18 << 77L;
    // From steps of 2 to steps of 5 the doubled factor is 5: 10 x 2 / 5 = 4, both meaning 20.
    QTest::newRow("2.5 ratio") << 10L << 22 << 23 << 4L;
}

void TestKvFloat::changeResolution()
{
    QFETCH(long, value);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(long, result);
    FLOAT_ChangeWeightsResolution(&value, quint8(from), quint8(to));
    QCOMPARE(value, result);
}

// The step column is the displayed step in quarter counts of the original code, so 4 means that
// the step is unchanged.
void TestKvFloat::autoRange_data()
{
    QTest::addColumn<int>("counts");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("fineSteps");
    QTest::addColumn<bool>("autoRange");
    QTest::addColumn<bool>("keep");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("resultCounts");
    QTest::addColumn<int>("resultCode");
    // 10 quarter counts are 2.5 steps: halves round away from zero.
    QTest::newRow("2.5 steps round up") << 10 << 21 << 7 << 0 << false << false << 4 << 3 << 21;
    QTest::newRow("-2.5 steps round down") << -10 << 21 << 7 << 0 << false << false << 4 << -3 << 21;
    // 10 quarters round to 3 steps as before, but are handed back as 3 x 4 = 12 quarters.
    QTest::newRow("kept in quarters") << 10 << 21 << 7 << 0 << false << true << 4 << 12 << 21;
    // Two fine steps lead from code 18 to 20, a step five times larger, or 20 quarters. 41 / 20
    // rounds to 2 at the new code.
    QTest::newRow("fine steps choose the step") << 41 << 18 << 7 << 2 << false << false << 20 << 2 << 20;
    // 49 / 20 rounds to 2, and 2 x 20 = 40 quarters; keeping the quarters also keeps code 18.
    QTest::newRow("fine step kept in quarters") << 49 << 18 << 7 << 2 << false << true << 20 << 40 << 18;
    // Code 18 (mod 3 = 0): thresholds 500, 1000, 2000 ... steps.
    QTest::newRow("999 steps: one threshold passed") << 999 * 4 << 18 << 7 << 0 << true << false << 8 << 500 << 19;
    // Reaching a threshold counts as passing it: 1000 steps pass 500 and 1000 and move two codes,
    // to 4000 / 20 = 200. With 999 steps one is passed, and 3996 / 8 = 499.5 rounds to 500.
    QTest::newRow("1000 steps: two thresholds") << 1000 * 4 << 18 << 7 << 0 << true << false << 20 << 200 << 20;
    // The thresholds alone would move one code, the fine steps ask for three, and the larger move
    // applies: 3996 / 40 = 99.9 rounds to 100 at code 21.
    QTest::newRow("fine steps above the table win") << 999 * 4 << 18 << 7 << 3 << true << false << 40 << 100 << 21;
    // Whole steps are first taken as quarters: 7 x 4 = 28, and 28 / 8 = 3.5 rounds to 4 at code
    // 22.
    QTest::newRow("whole steps, type 5") << 7 << 21 << 5 << 1 << false << false << 8 << 4 << 22;
}

void TestKvFloat::autoRange()
{
    QFETCH(int, counts);
    QFETCH(int, code);
    QFETCH(int, type);
    QFETCH(int, fineSteps);
    QFETCH(bool, autoRange);
    QFETCH(bool, keep);
    QFETCH(int, step);
    QFETCH(int, resultCounts);
    QFETCH(int, resultCode);
    tFloat f = kvNumber(counts, quint8(code), quint8(type), quint8(fineSteps), autoRange);
    QCOMPARE(int(FLOAT_AutoRange(&f, keep)), step);
    QCOMPARE(int(f.Counts), resultCounts);
    QCOMPARE(int(f.ResolutionCode), resultCode);
    // Without keep the counts are whole displayed steps, so the type has to change with them or
    // they would be read as quarters.
    QCOMPARE(int(f.Type), keep ? type : int(eSignedLong));
}

// The result is value / step x 4, rounded: -0.125 at 0.1 is -1.25 steps or -5 quarters. The last
// row would need 4 x 10^12 quarters, more than 32 bits hold, and yields the no-value marker.
void TestKvFloat::realToQuarterDivisions_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<int>("code");
    QTest::addColumn<qint32>("quarters");
    QTest::newRow("1.0 at 0.1") << 1.0f << 18 << 40;
    QTest::newRow("1.0 at 10 (0.4 rounds to 0)") << 1.0f << 24 << 0;
    QTest::newRow("-0.125 at 0.1") << -0.125f << 18 << -5;
    QTest::newRow("12.5 at 0.1") << 12.5f << 18 << 500;
    QTest::newRow("2.5 at 0.5") << 2.5f << 20 << 20;
    QTest::newRow("out of range") << 1e9f << 12 << FLOAT_NoValueLong;
}

void TestKvFloat::realToQuarterDivisions()
{
    QFETCH(float, value);
    QFETCH(int, code);
    QFETCH(qint32, quarters);
    QCOMPARE(FLOATF_RealToQuarterDivisions(value, quint8(code)), quarters);
}

// FLOAT_Check() returns 0 and leaves the counts alone when the number is sound, and returns 1
// after a repair.
void TestKvFloat::checkRepairsBrokenNumbers()
{
    tFloat sound = kvNumber(5, 18, eSignedLongQuarter, 2);
    QCOMPARE(FLOAT_Check(&sound, eSignedLongQuarter), quint8(0));
    QCOMPARE(int(sound.Counts), 5);

    // Code 30 is out of range: it is replaced by 21 and the counts are cleared, since they mean
    // nothing without their step.
    tFloat badCode = kvNumber(5, 30, eSignedLongQuarter);
    badCode.Reserved = 1;
    QCOMPARE(FLOAT_Check(&badCode, eSignedLongQuarter), quint8(1));
    QCOMPARE(int(badCode.ResolutionCode), 21);
    QCOMPARE(int(badCode.Counts), 0);
    QCOMPARE(int(badCode.Reserved), 1); // the top flag survives

    tFloat wrongType = kvNumber(5, 18, eUnsignedShort);
    QCOMPARE(FLOAT_Check(&wrongType, eSignedLongQuarter), quint8(1));
    QCOMPARE(int(wrongType.Type), int(eSignedLongQuarter));

    tFloat groupAboveFine = kvNumber(5, 18, eSignedLongQuarter, 1);
    groupAboveFine.GroupMinimumFineSteps = 2;
    QCOMPARE(FLOAT_Check(&groupAboveFine, eSignedLongQuarter), quint8(1));
}

void TestKvFloat::noValueAndText_data()
{
    QTest::addColumn<int>("counts");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    QTest::newRow("-308.5 hundredths round to -3.09") << -1234 << 15 << 7 << "-3.09";
    QTest::newRow("whole kilograms") << 1234 << 21 << 5 << "1234";
    QTest::newRow("tens append a zero") << 12 << 24 << 5 << "120";
    QTest::newRow("below one keeps a leading zero") << 5 << 18 << 5 << "0.5";
    QTest::newRow("two series doubles") << 3 << 19 << 5 << "0.6";
    // A quarter of a step below zero rounds to 0, and the minus sign must go with it.
    QTest::newRow("zero has no sign") << -1 << 21 << 7 << "0";
    QTest::newRow("no value prints dashes") << qint32(0x80000000) << 21 << 7 << "--------";
}

void TestKvFloat::textThatDoesNotFitIsEmpty()
{
    const tFloat f = kvNumber(1234, 21, eSignedLong);
    // Four digits and the terminator fill the 5 bytes exactly. The width of 2 is a minimum and
    // does not cut the text.
    QCOMPARE(kvText(f, 2, 5), QStringLiteral("1234"));
    QCOMPARE(kvText(f, 2, 4), QString()); // no room for the terminator
}

void TestKvFloat::noValueAndText()
{
    QFETCH(int, counts);
    QFETCH(int, code);
    QFETCH(int, type);
    QFETCH(QString, text);
    const tFloat f = kvNumber(counts, quint8(code), quint8(type));
    // The marker depends on the type: the most negative 32-bit value for the types in the rows,
    // 65535 for the unsigned short below.
    QCOMPARE(FLOATF_IsNoValue(&f), counts == qint32(0x80000000));
    QCOMPARE(kvText(f), text);
    tFloat marked = kvNumber(0, 21, eUnsignedShort);
    FLOATF_SetToNoValue(&marked);
    QCOMPARE(int(marked.Counts), 65535);
    QVERIFY(FLOATF_IsNoValue(&marked));
}

QTEST_GUILESS_MAIN(TestKvFloat)
#include "tst_kvfloat.moc"
