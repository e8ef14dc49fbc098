/*
 * Checks the small helpers around the weighing engine: sums over a ring buffer, number formatting,
 * the auto-range table, the resolution codes and texts, and readings of the on-chip converter.
 * Most cases are data rows of an input and its expected result. The converter readings come from
 * files in the test board's directory, which the tests write or leave out to produce good, bad and
 * absent values.
 */
#include "testboard.h"
#include "weighscale/resolution.h"
#include "weighscale/weighscaleprivate/wsp_autores.h"
#include "weighscale/weighscaleprivate/wsp_math.h"
#include "weighscale/weighscaleprivate/wsp_mulacc.h"
#include "weighscale/weighscaleprivate/wsp_tscadc.h"

#include <QtTest>

using namespace WeighScalePortPrivate;

class TestEngineSupport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void mulaccWrapsAroundTheRing();
    void ultoaPadsToTenCharacters_data();
    void ultoaPadsToTenCharacters();
    void autoRangeLimits_data();
    void autoRangeLimits();
    void resolutionCodes_data();
    void resolutionCodes();
    void resolutionStrings();
    void decimalPlaces_data();
    void decimalPlaces();
    void onChipAdcReadings_data();
    void onChipAdcReadings();
    void onChipAdcMedian();

private:
    TestBoard m_board;
};

void TestEngineSupport::initTestCase()
{
    QVERIFY(m_board.isValid());
}

void TestEngineSupport::mulaccWrapsAroundTheRing()
{
    const unsigned short coefficients[] = {1, 10, 100};
    const unsigned short buffer[] = {5, 6, 7, 8};
    // Three products starting at index 3 of a ring of 4: the index goes 3, 0, 1, which gives 8 +
    // 50 + 600 = 658.
    QCOMPARE(MULACC_Engine(3, coefficients, 3, buffer, 4), quint64(8 * 1 + 5 * 10 + 6 * 100));
    // With no products to sum the result is 0, whatever the start index.
    QCOMPARE(MULACC_Engine(0, coefficients, 3, buffer, 4), quint64(0));
    const quint32 wide[] = {100000, 2, 3};
    // The 32-bit form takes values beyond 65535: indexes 2 and 0 give 3 + 1000000.
    QCOMPARE(MULACC_Engine_Int32(2, coefficients, 2, wide, 3), quint64(3 + 100000 * 10));
}

void TestEngineSupport::ultoaPadsToTenCharacters_data()
{
    QTest::addColumn<QString>("fill");
    QTest::addColumn<QString>("expected");
    QTest::newRow("zero fill") << "0" << "0000000042";
    QTest::newRow("blank fill") << " " << "        42";
}

void TestEngineSupport::ultoaPadsToTenCharacters()
{
    QFETCH(QString, fill);
    QFETCH(QString, expected);
    // Ten characters and the terminating zero.
    char buffer[11];
    QCOMPARE(MATH_ultoa(42, buffer, fill.at(0).toLatin1()), 10);
    QCOMPARE(QString::fromLatin1(buffer), expected);
}

void TestEngineSupport::autoRangeLimits_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QList<int>>("limits");
    QTest::newRow("0.1 (1 series)") << 18 << QList<int>({500, 1000, 2000, 5000, 10000, 20000});
    QTest::newRow("0.002 (2 series)") << 13 << QList<int>({500, 1000, 2500, 5000, 10000, 25000});
    QTest::newRow("0.5 (5 series)") << 20 << QList<int>({400, 1000, 2000, 4000, 10000, 20000});
}

void TestEngineSupport::autoRangeLimits()
{
    QFETCH(int, code);
    QFETCH(QList<int>, limits);
    const quint16* row = AUTORES_Get(quint8(code));
    QList<int> actual;
    for (int i = 0; i < AUTORES_NumberOfLimits; ++i)
        actual << row[i];
    QCOMPARE(actual, limits);
}

void TestEngineSupport::resolutionCodes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<double>("number");
    QTest::addColumn<QString>("text");
    // Codes 6 to 30 are valid. On either side of them the number is 0 and the text is empty, which
    // is how a caller can tell.
    QTest::newRow("below the range") << 5 << 0.0 << QString();
    QTest::newRow("first") << 6 << 0.00001 << "0.00001";
    QTest::newRow("one unit") << 21 << 1.0 << "1";
    QTest::newRow("0.1") << 18 << 0.1 << "0.1";
    QTest::newRow("top is 501") << 30 << 501.0 << "501";
    QTest::newRow("above the range") << 31 << 0.0 << QString();
}

void TestEngineSupport::resolutionCodes()
{
    QFETCH(int, code);
    QFETCH(double, number);
    QFETCH(QString, text);
    const auto resolutionCode = static_cast<Resolution::ResolutionCode>(code);
    QCOMPARE(Resolution::resolutionEnumToNumber(resolutionCode), number);
    QCOMPARE(Resolution::resolutionEnumToStr(resolutionCode), text);
}

void TestEngineSupport::resolutionStrings()
{
    const QStringList texts = Resolution::createResolutionStrings(Resolution::Res0_001, Resolution::Res20);
    // Both ends are included. From 0.001 to 20 in steps of 1, 2 and 5 there are four full decades
    // of three, then 10 and 20: 14 texts.
    QCOMPARE(texts.size(), 14);
    QCOMPARE(texts.first(), QStringLiteral("0.001"));
    QCOMPARE(texts.last(), QStringLiteral("20"));
    // Equal ends give that one text, not an empty list.
    QCOMPARE(Resolution::createResolutionStrings(Resolution::Res5, Resolution::Res5), QStringList({"5"}));
}

void TestEngineSupport::decimalPlaces_data()
{
    QTest::addColumn<double>("resolution");
    QTest::addColumn<int>("places");
    QTest::newRow("500") << 500.0 << 0;
    QTest::newRow("0.5") << 0.5 << 1;
    QTest::newRow("0.02") << 0.02 << 2;
    QTest::newRow("0.005") << 0.005 << 3;
    QTest::newRow("0.0001") << 0.0001 << 4;
    // 0.00001 has a resolution code but no decimal places here. The 0 for an invalid value is the
    // same as for a whole number such as 500, so the result alone does not tell them apart.
    QTest::newRow("0.00001 is invalid") << 0.00001 << 0;
    QTest::newRow("0.3 is invalid") << 0.3 << 0;
}

void TestEngineSupport::decimalPlaces()
{
    QFETCH(double, resolution);
    QFETCH(int, places);
    QCOMPARE(Resolution::determineDecimalPlaces(resolution), places);
}

void TestEngineSupport::onChipAdcReadings_data()
{
    // Files written for one row are still there for the next, so each row has a channel of its
    // own; the missing-file row needs one that no other row writes.
    QTest::addColumn<int>("channel");
    QTest::addColumn<QByteArray>("contents"); // empty: no file
    QTest::addColumn<int>("expected");
    QTest::newRow("full scale with line feed") << 1 << QByteArray("4095\n") << 4095;
    // 4095 is the highest 12-bit value. A number outside the range gives -2, while -1 stands for
    // no reading at all.
    QTest::newRow("above full scale") << 2 << QByteArray("4096\n") << -2;
    QTest::newRow("below -1") << 3 << QByteArray("-7\n") << -2;
    QTest::newRow("missing file") << 7 << QByteArray() << -1;
    // The file holds just a line feed: it exists but has no number in it, and counts as no reading
    // rather than as 0.
    QTest::newRow("empty file is no reading") << 6 << QByteArray("\n") << -1;
    // Channel 7 above is valid but has no file; 8 is past the last channel. Both give -1.
    QTest::newRow("channel out of range") << 8 << QByteArray() << -1;
}

void TestEngineSupport::onChipAdcReadings()
{
    QFETCH(int, channel);
    QFETCH(QByteArray, contents);
    QFETCH(int, expected);
    if (!contents.isEmpty())
        QVERIFY(m_board.writeFile(TscAdc::channelFilename(channel), contents));
    QCOMPARE(TscAdc::readAdc(channel), expected);
}

void TestEngineSupport::onChipAdcMedian()
{
    QVERIFY(m_board.writeFile(TscAdc::channelFilename(0), "3000\n"));
    // The file does not change between readings, so the median equals the single value.
    QCOMPARE(TscAdc::readMedianAdc(0), 3000);
    QVERIFY(QFile::remove(m_board.path(TscAdc::channelFilename(0))));
    // With the file gone every reading fails, and the median passes on the -1 instead of an older
    // value.
    QCOMPARE(TscAdc::readMedianAdc(0), -1);
}

QTEST_GUILESS_MAIN(TestEngineSupport)
#include "tst_enginesupport.moc"
