/*
 * Checks the DraftingModel helpers that take a draft value apart and put one together. One table
 * of values drives the split, where the list of parts and the two single getters must agree.
 * Another drives the build through both overloads. The last case feeds a built value back into the
 * getters, which shows that the two directions fit each other.
 */
#include "drafting/draftingmodel.h"

#include <QtTest>

// Splitting and building draft values: a code alone or "code (label)".
class TestDraftValues : public QObject
{
    Q_OBJECT

private slots:
    void splits_data();
    void splits();
    void buildsFromDirectionAndLabel_data();
    void buildsFromDirectionAndLabel();
    void roundTrip();
};

void TestDraftValues::splits_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("direction");
    QTest::addColumn<QString>("label");

    QTest::newRow("arrow with label") << "-3 (Heavy)" << "-3" << "Heavy";
    QTest::newRow("stop alone") << "S" << "S" << "";
    QTest::newRow("pen alone") << "7" << "7" << "";
    QTest::newRow("empty value") << "" << "" << "";
    QTest::newRow("empty label keeps brackets") << "-1 ()" << "-1" << "";
    QTest::newRow("nested brackets stay in the label") << "-2 (No IDs (late))" << "-2" << "No IDs (late)";
    QTest::newRow("label runs to the last bracket") << "4 (a) (b)" << "4" << "a) (b";
    QTest::newRow("several blanks before the label") << "-5   (Top right)" << "-5" << "Top right";
    // Without brackets the text after the first blank is lost: "-4 extra" gives the direction "-4"
    // and no label.
    QTest::newRow("no brackets: all direction") << "-4 extra" << "-4" << "";
    // The direction ends at the first blank, so a blank in front leaves it empty, and "(x)" is
    // then not read as a label either.
    QTest::newRow("leading blank: empty direction") << " -3 (x)" << "" << "";
    QTest::newRow("unknown marker") << "ABSTRACT_FEATURE_INVALID_VALUE" << "ABSTRACT_FEATURE_INVALID_VALUE" << "";
}

void TestDraftValues::splits()
{
    QFETCH(QString, value);
    QFETCH(QString, direction);
    QFETCH(QString, label);

    const QStringList parts = DraftingModel::directionParts(value);
    // QVERIFY returns from the test when it fails, so the at() calls below never meet a list that
    // is too short. More than two parts are allowed.
    QVERIFY(parts.size() >= 2);
    QCOMPARE(parts.at(0), direction);
    QCOMPARE(parts.at(1), label);
    QCOMPARE(DraftingModel::direction(value), direction);
    QCOMPARE(DraftingModel::label(value), label);
}

void TestDraftValues::buildsFromDirectionAndLabel_data()
{
    QTest::addColumn<QStringList>("parts");
    QTest::addColumn<QString>("value");

    QTest::newRow("direction and label") << QStringList{"-2", "No IDs"} << "-2 (No IDs)";
    QTest::newRow("empty label") << QStringList{"-1", ""} << "-1 ()";
    QTest::newRow("one entry") << QStringList{"3"} << "3 ()";
    QTest::newRow("no entries") << QStringList{} << " ()";
    QTest::newRow("extra entries ignored") << QStringList{"S", "Stop", "more"} << "S (Stop)";
    // With chained arg() calls a "%1" that came in with one argument would be filled by the next
    // one; the label has to come out as it went in.
    QTest::newRow("placeholder text in the label") << QStringList{"-3", "%1"} << "-3 (%1)";
}

void TestDraftValues::buildsFromDirectionAndLabel()
{
    QFETCH(QStringList, parts);
    QFETCH(QString, value);

    QCOMPARE(DraftingModel::valueFromDirectionAndLabel(parts), value);
    // value() gives an empty string past the end of the list, so the rows with one entry or none
    // can go through the two-argument overload as well: {"3"} becomes "3" and "", and both
    // overloads give "3 ()".
    QCOMPARE(DraftingModel::valueFromDirectionAndLabel(parts.value(0), parts.value(1)), value);
}

void TestDraftValues::roundTrip()
{
    const QString value = DraftingModel::valueFromDirectionAndLabel(QStringLiteral("-1"), QString());
    QCOMPARE(value, QStringLiteral("-1 ()"));
    QCOMPARE(DraftingModel::direction(value), QStringLiteral("-1"));
    QCOMPARE(DraftingModel::label(value), QString());
}

QTEST_GUILESS_MAIN(TestDraftValues)
#include "tst_draftvalues.moc"
