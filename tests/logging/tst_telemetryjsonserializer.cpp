/*
 * Table-driven tests compare the bytes that serialize() returns for a QVariant with a literal, so
 * spacing, key order and number format are fixed along with the meaning. Each _data() slot fills a
 * table, and Qt Test runs the slot of the same base name once per row. One pair covers values with
 * a text form; the other covers values that must give an empty result, a false flag and an error
 * text.
 */
#include "logging/telemetryjsonserializer.h"

#include <QtTest>

#include <limits>

class TestTelemetryJsonSerializer : public QObject
{
    Q_OBJECT

private slots:
    void writesTheRecordShape_data();
    void writesTheRecordShape();
    void refusesWhatJsonCannotHold_data();
    void refusesWhatJsonCannotHold();
};

void TestTelemetryJsonSerializer::writesTheRecordShape_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("empty object") << QVariant(QVariantMap()) << QByteArray("{  }");
    QTest::newRow("keys in order") << QVariant(QVariantMap{{"type", "a"}, {"action", "b"}, {"data", QVariantMap()}})
                                   << QByteArray("{ \"action\" : \"b\", \"data\" : {  }, \"type\" : \"a\" }");
    // QVariantMap sorts by UTF-16 code unit, so 'B' (0x42) comes before 'b' (0x62) whatever the
    // locale.
    QTest::newRow("upper case sorts first") << QVariant(QVariantMap{{"b", 1}, {"B", 2}})
                                            << QByteArray("{ \"B\" : 2, \"b\" : 1 }");
    QTest::newRow("float without fraction") << QVariant(80.0f) << QByteArray("80.0");
    // Six significant digits, not six decimals: two before the point leave four after it.
    QTest::newRow("float six digits") << QVariant(12.3456789f) << QByteArray("12.3457");
    QTest::newRow("minus one float") << QVariant(-1.0f) << QByteArray("-1.0");
    QTest::newRow("double exponent") << QVariant(1.5e20) << QByteArray("1.5e+20");
    QTest::newRow("integer") << QVariant(42) << QByteArray("42");
    QTest::newRow("negative 64 bit") << QVariant(qint64(-5000000000)) << QByteArray("-5000000000");
    // This is 2^64 - 1. A detour through double would round it to 18446744073709551616, and a
    // signed type would make it -1.
    QTest::newRow("unsigned 64 bit") << QVariant(quint64(18446744073709551615ull))
                                     << QByteArray("18446744073709551615");
    QTest::newRow("true") << QVariant(true) << QByteArray("true");
    QTest::newRow("false") << QVariant(false) << QByteArray("false");
    QTest::newRow("invalid") << QVariant() << QByteArray("null");
    QTest::newRow("escapes") << QVariant(QStringLiteral("a\"b\\c\b\f\n\r\t"))
                             << QByteArray("\"a\\\"b\\\\c\\b\\f\\n\\r\\t\"");
    QTest::newRow("control and non-ASCII") << QVariant(QString::fromUtf8("\x01 \xc3\xa9 \xe2\x82\xac \x7f"))
                                           << QByteArray("\"\\u0001 \\u00e9 \\u20ac \x7f\"");
    QTest::newRow("list") << QVariant(QVariantList{1, "x", QVariantList()}) << QByteArray("[ 1, \"x\", [  ] ]");
    QTest::newRow("string list") << QVariant(QStringList{"a", "b"}) << QByteArray("[ \"a\", \"b\" ]");
    QTest::newRow("nested object") << QVariant(QVariantMap{{"n", QVariantMap{{"k", 1.25}}}})
                                   << QByteArray("{ \"n\" : { \"k\" : 1.25 } }");
    QTest::newRow("date as text") << QVariant(QDate(2024, 1, 31)) << QByteArray("\"2024-01-31\"");
}

void TestTelemetryJsonSerializer::writesTheRecordShape()
{
    QFETCH(QVariant, value);
    QFETCH(QByteArray, text);
    // Starts as the opposite of the expected result, so a call that leaves the flag alone fails
    // the test.
    bool ok = false;
    QString error;
    QCOMPARE(TelemetryJsonSerializer::serialize(value, &ok, &error), text);
    QVERIFY2(ok, qPrintable(error));
}

void TestTelemetryJsonSerializer::refusesWhatJsonCannotHold_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::newRow("NaN") << QVariant(std::numeric_limits<double>::quiet_NaN());
    QTest::newRow("float infinity") << QVariant(std::numeric_limits<float>::infinity());
    // "a" could be written, but one bad member must empty the whole result instead of leaving half
    // an object.
    QTest::newRow("NaN inside an object") << QVariant(QVariantMap{{"a", 1}, {"b", std::nanf("")}});
    QTest::newRow("no JSON form") << QVariant::fromValue(QSizeF(1, 2));
}

void TestTelemetryJsonSerializer::refusesWhatJsonCannotHold()
{
    QFETCH(QVariant, value);
    bool ok = true;
    QString error;
    QCOMPARE(TelemetryJsonSerializer::serialize(value, &ok, &error), QByteArray());
    QVERIFY(!ok);
    QVERIFY(!error.isEmpty());
}

QTEST_GUILESS_MAIN(TestTelemetryJsonSerializer)
#include "tst_telemetryjsonserializer.moc"
