/*
 * Checks the two DraftingPresenterHelper functions that translate a direction between arrow code
 * and pen number. Each has its own table of values, and a label in brackets must come through
 * unchanged. Codes without a counterpart fall back to the first pen or arrow, so the functions are
 * not exact inverses; the rows with pen 3 are also translated back.
 */
#include "mvp/draftingsetupwizard/draftingpresenterhelper.h"

#include <QtTest>

// Switching a setup between arrows and pens: only the code of a labelled
// direction changes.
class TestPensAndArrows : public QObject
{
    Q_OBJECT

private slots:
    void arrowToPen_data();
    void arrowToPen();
    void penToArrow_data();
    void penToArrow();
};

void TestPensAndArrows::arrowToPen_data()
{
    QTest::addColumn<QString>("arrow");
    QTest::addColumn<QString>("pen");

    QTest::newRow("top left") << "-4" << "4";
    QTest::newRow("right keeps its empty label") << "-3 ()" << "3 ()";
    QTest::newRow("right keeps its label") << "-3 (Heavy)" << "3 (Heavy)";
    QTest::newRow("stop") << "S" << "1";
    QTest::newRow("stop keeps its label") << "S (Cull)" << "1 (Cull)";
    // A pen number is no arrow code and falls back to "1", so running the translation twice loses
    // the direction.
    QTest::newRow("already a pen") << "7" << "1";
    QTest::newRow("empty") << "" << "1";
}

void TestPensAndArrows::arrowToPen()
{
    QFETCH(QString, arrow);
    QFETCH(QString, pen);

    QCOMPARE(DraftingPresenterHelper::translateArrowToValidPenNumberString(arrow), pen);
}

void TestPensAndArrows::penToArrow_data()
{
    QTest::addColumn<QString>("pen");
    QTest::addColumn<QString>("arrow");

    QTest::newRow("pen 5") << "5" << "-5";
    QTest::newRow("pen 3 keeps its label") << "3 (Heavy)" << "-3 (Heavy)";
    QTest::newRow("pen 3 keeps its empty label") << "3 ()" << "-3 ()";
    QTest::newRow("pen 7 has no arrow") << "7" << "-1";
    QTest::newRow("pen 9 keeps its label") << "9 (Sale)" << "-1 (Sale)";
    QTest::newRow("stop") << "S" << "-1";
}

void TestPensAndArrows::penToArrow()
{
    QFETCH(QString, pen);
    QFETCH(QString, arrow);

    QCOMPARE(DraftingPresenterHelper::translatePenNumberToValidArrowString(pen), arrow);
    // "3 (Heavy)" becomes "-3 (Heavy)" and returns. Pen "7" could not: it becomes "-1", which
    // leads to pen "1".
    if (pen.startsWith(QLatin1String("3")))
        QCOMPARE(DraftingPresenterHelper::translateArrowToValidPenNumberString(arrow), pen);
}

QTEST_GUILESS_MAIN(TestPensAndArrows)
#include "tst_pensandarrows.moc"
