#include "scp/crc16.h"

#include <QtTest>

class TestCrc16 : public QObject
{
    Q_OBJECT
private slots:
    void table();
    void crcOfText_data();
    void crcOfText();
    void checkSumOfText_data();
    void checkSumOfText();
    void hexDigits_data();
    void hexDigits();
    void hexWordOverflow();
};

void TestCrc16::table()
{
    QCOMPARE(Crc16::crc16Table[0], quint16(0x0000));
    QCOMPARE(Crc16::crc16Table[1], quint16(0xC0C1));
    QCOMPARE(Crc16::crc16Table[0x80], quint16(0xA001));
    QCOMPARE(Crc16::crc16Table[255], quint16(0x4040));
    // Entry i is the CRC of the single byte i.
    for (int i = 0; i < 256; ++i) {
        quint16 crc = 0;
        Crc16::crc16Accumulate(static_cast<char>(i), &crc);
        QCOMPARE(crc, Crc16::crc16Table[static_cast<size_t>(i)]);
    }
}

void TestCrc16::crcOfText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("crc");
    QTest::newRow("empty") << QString() << QStringLiteral("0000");
    QTest::newRow("check value of CRC-16/ARC") << QStringLiteral("123456789") << QStringLiteral("BB3D");
    QTest::newRow("request {VW") << QStringLiteral("{VW") << QStringLiteral("470E");
    QTest::newRow("reply [2.1e") << QStringLiteral("[2.1e") << QStringLiteral("C7DE");
    QTest::newRow("leading zeros kept") << QStringLiteral("\x01") << QStringLiteral("C0C1");
    QTest::newRow("latin-1 byte") << QStringLiteral("\u00e9") << Crc16::crc16AccumulateStringToString(QStringLiteral("\u00e9"));
}

void TestCrc16::crcOfText()
{
    QFETCH(QString, text);
    QFETCH(QString, crc);
    QCOMPARE(Crc16::crc16AccumulateStringToString(text), crc);
    QCOMPARE(Crc16::crc16AccumulateString(text), static_cast<quint16>(crc.toUInt(nullptr, 16)));
}

void TestCrc16::checkSumOfText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("sum");
    QTest::newRow("empty") << QString() << QStringLiteral("00");
    QTest::newRow("request {VW wraps past 0xFF") << QStringLiteral("{VW") << QStringLiteral("28");
    QTest::newRow("reply [2.1e") << QStringLiteral("[2.1e") << QStringLiteral("51");
    QTest::newRow("one digit padded") << QStringLiteral("\x05") << QStringLiteral("05");
    QTest::newRow("latin-1 high byte") << QStringLiteral("\u00ff\u0002") << QStringLiteral("01");
}

void TestCrc16::checkSumOfText()
{
    QFETCH(QString, text);
    QFETCH(QString, sum);
    QCOMPARE(Crc16::checkSumAccumulateString(text), sum);
}

void TestCrc16::hexDigits_data()
{
    QTest::addColumn<char>("character");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("value");
    QTest::newRow("0") << '0' << true << 0;
    QTest::newRow("9") << '9' << true << 9;
    QTest::newRow("a") << 'a' << true << 10;
    QTest::newRow("f") << 'f' << true << 15;
    QTest::newRow("A") << 'A' << true << 10;
    QTest::newRow("F") << 'F' << true << 15;
    QTest::newRow("g") << 'g' << false << int('g');
    QTest::newRow("G") << 'G' << false << int('G');
    QTest::newRow("slash before 0") << '/' << false << int('/');
    QTest::newRow("colon after 9") << ':' << false << int(':');
    QTest::newRow("at before A") << '@' << false << int('@');
    QTest::newRow("brace") << '}' << false << int('}');
}

void TestCrc16::hexDigits()
{
    QFETCH(char, character);
    QFETCH(bool, accepted);
    QFETCH(int, value);
    unsigned char c = static_cast<unsigned char>(character);
    QCOMPARE(Crc16::changeHexCharacterToValue(&c), accepted);
    QCOMPARE(int(c), value);

    quint16 word = 0x12;
    QCOMPARE(Crc16::accumulateHexWord(static_cast<unsigned char>(character), &word), accepted);
    QCOMPARE(word, accepted ? quint16(0x120 + value) : quint16(0x12));
}

void TestCrc16::hexWordOverflow()
{
    quint16 word = 0;
    for (const char c : QByteArrayLiteral("FFF"))
        QVERIFY(Crc16::accumulateHexWord(static_cast<unsigned char>(c), &word));
    QVERIFY(Crc16::accumulateHexWord('F', &word));
    QCOMPARE(word, quint16(0xFFFF));
    QVERIFY(!Crc16::accumulateHexWord('0', &word));
    QCOMPARE(word, quint16(0xFFFF));

    word = 0x1000;
    QVERIFY(!Crc16::accumulateHexWord('0', &word));
    word = 0x0FFF;
    QVERIFY(Crc16::accumulateHexWord('0', &word));
    QCOMPARE(word, quint16(0xFFF0));
}

QTEST_GUILESS_MAIN(TestCrc16)
#include "tst_crc16.moc"
