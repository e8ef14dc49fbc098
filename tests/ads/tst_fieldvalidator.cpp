/*
 * Checks FieldValidator::validate(), which takes a map of column names and values and gives one
 * answer for the whole map. A table tries single columns with single values to fix what each
 * accepts, and a second test mixes good and bad entries in one map. No unit or database is
 * prepared for either.
 */
#include "ads/fieldvalidator.h"

#include <QtTest>

class TestFieldValidator : public QObject
{
    Q_OBJECT
private slots:
    void validate_data();
    void validate();
    void stopsAtAnyBadEntry();
};

void TestFieldValidator::validate_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("valid");

    // Whether an empty text is valid depends on the column: weight, labelname and timestamp take
    // it, while the ids, maxinputlen and dosage do not.
    QTest::newRow("weight empty") << "weight" << QVariant(QString()) << true;
    QTest::newRow("weight abc") << "weight" << QVariant(QStringLiteral("abc")) << false;
    QTest::newRow("weight 12.5") << "weight" << QVariant(QStringLiteral("12.5")) << true;
    QTest::newRow("sessionid empty") << "sessionid" << QVariant(QString()) << false;
    QTest::newRow("drugid empty") << "drugid" << QVariant(QString()) << false;
    QTest::newRow("maxinputlen empty") << "maxinputlen" << QVariant(QString()) << false;
    // Integer columns want plain decimal digits: 12 passes, but 12.0 and 0x10 fail although their
    // values are whole numbers.
    QTest::newRow("sessionid 12.0") << "sessionid" << QVariant(QStringLiteral("12.0")) << false;
    QTest::newRow("sessionid 12") << "sessionid" << QVariant(QStringLiteral("12")) << true;
    QTest::newRow("weightid 0x10") << "weightid" << QVariant(QStringLiteral("0x10")) << false;
    QTest::newRow("dosage 2") << "dosage" << QVariant(QStringLiteral("2")) << true;
    QTest::newRow("dosage empty") << "dosage" << QVariant(QString()) << false;
    QTest::newRow("sessionaverage x") << "sessionaverage" << QVariant(QStringLiteral("x")) << false;
    // The value -1 has to pass, because the sessions processor stores it as animalid when it
    // cannot settle a record's animal.
    QTest::newRow("animalid -1 number") << "animalid" << QVariant(qint64(-1)) << true;
    QTest::newRow("actualMaxDataWidth") << "actualMaxDataWidth" << QVariant(QStringLiteral("wide")) << false;
    QTest::newRow("exportslaughter") << "exportslaughterwithholdingdays" << QVariant(QStringLiteral("3d")) << false;
    // This column and the two below hold text, so no number is asked of them.
    QTest::newRow("eid anything") << "eid" << QVariant(QStringLiteral("not a number")) << true;
    QTest::newRow("labelname empty") << "labelname" << QVariant(QString()) << true;
    QTest::newRow("custom column") << "atf0001" << QVariant(QStringLiteral("??")) << true;
    // A real number is a finite decimal number.
    QTest::newRow("weight NaN") << "weight" << QVariant(QStringLiteral("NaN")) << false;
    QTest::newRow("weight nan") << "weight" << QVariant(QStringLiteral("nan")) << false;
    QTest::newRow("weight inf") << "weight" << QVariant(QStringLiteral("inf")) << false;
    QTest::newRow("weight -Infinity") << "weight" << QVariant(QStringLiteral("-Infinity")) << false;
    // The limit is that of a float, about 3.4e38: 1e39 would still fit a double.
    QTest::newRow("weight past a float") << "weight" << QVariant(QStringLiteral("1e39")) << false;
    QTest::newRow("weight -0.5e2") << "weight" << QVariant(QStringLiteral("-0.5e2")) << true;
    // Values that are numbers already are held to the same rule as texts.
    QTest::newRow("weight number NaN") << "weight" << QVariant(qQNaN()) << false;
    QTest::newRow("weight number infinite") << "weight" << QVariant(qInf()) << false;
    QTest::newRow("dosage inf") << "dosage" << QVariant(QStringLiteral("inf")) << false;
    QTest::newRow("sessiontotal nan") << "sessiontotal" << QVariant(QStringLiteral("nan")) << false;
    // A time of day as the processor writes it, or none.
    QTest::newRow("timestamp 10:20:30") << "timestamp" << QVariant(QStringLiteral("10:20:30")) << true;
    QTest::newRow("timestamp empty") << "timestamp" << QVariant(QString()) << true;
    // The shape of a time is not enough, since hour 25 and minute 99 are out of range.
    QTest::newRow("timestamp 25:99:00") << "timestamp" << QVariant(QStringLiteral("25:99:00")) << false;
    QTest::newRow("timestamp noon") << "timestamp" << QVariant(QStringLiteral("noon")) << false;
}

void TestFieldValidator::validate()
{
    QFETCH(QString, column);
    QFETCH(QVariant, value);
    QFETCH(bool, valid);
    QCOMPARE(FieldValidator::validate(AVMap{{column, value}}), valid);
}

void TestFieldValidator::stopsAtAnyBadEntry()
{
    // An empty map has no entry that could fail, so it is valid.
    QVERIFY(FieldValidator::validate(AVMap()));
    const AVMap map{{"eid", "982"}, {"sessionid", "4"}, {"weight", ""}, {"weightid", "x"}};
    QVERIFY(!FieldValidator::validate(map));
    // Only weightid changes, from x to 7, and the answer turns. That clears the other entries, the
    // empty weight included, of having caused the refusal.
    AVMap good = map;
    good.insert("weightid", "7");
    QVERIFY(FieldValidator::validate(good));
}

QTEST_GUILESS_MAIN(TestFieldValidator)
#include "tst_fieldvalidator.moc"
