/*
 * Checks three static functions of DraftingPresenterHelper against tables of expected results. Qt
 * Test pairs each slot with the slot of the same name ending in _data and runs it once per row of
 * that table. One fixture serves the whole run, so what a row changes in the application's own
 * drafting model is still there for the next row. The summary rows avoid this with a model of
 * their own, while the precision rows write to the shared model and therefore replace its rules
 * each time.
 */
#include "drafting_fixture.h"

#include "drafting/direction.h"
#include "drafting/draftcondition.h"
#include "drafting/draftrule.h"
#include "mvp/draftingsetup/draftingsetupmodel.h"
#include "mvp/draftingsetup/draftingsetupmodelwithoutsaving.h"
#include "mvp/draftingsetupwizard/draftingpresenterhelper.h"

#include <QtTest>

#include <memory>

using namespace draftingtest;

// The summary paragraph of a drafting setup, the check of a typed pen number
// and the decimals of range limits.
class TestDraftingSummary : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls these two once around the whole run, not around each row.
    void initTestCase();
    void cleanupTestCase();

    void summary_data();
    void summary();
    void penNumber_data();
    void penNumber();
    void weightPrecision_data();
    void weightPrecision();

private:
    // Replaces the model's rules with count rules whose first condition is on the given field. A
    // count of 3 gives the draft values "-1 ()", "-2 ()" and "-3 ()"; a count of 0 leaves the list
    // empty.
    static void setRulesOn(DraftingSetupModel& model, const QString& field, int count)
    {
        // Must stay a reference: with a copy, the model would keep its old rules.
        QList<DraftRule>& rules = model.draftingRules().rules();
        rules.clear();
        for (int i = 0; i < count; ++i) {
            DraftRule rule = model.draftingRules().newDraftRule();
            rule.fromDraftValue(QStringLiteral("-%1 ()").arg(i + 1));
            // Relies on a new rule already having a condition, as first() must not be called on an
            // empty list.
            rule.conditions().first().setField(field);
            // The list stores a copy, so the rule has to be complete before it is appended.
            rules << rule;
        }
    }

    std::unique_ptr<Fixture> m_fixture;
};

void TestDraftingSummary::initTestCase()
{
    m_fixture = std::make_unique<Fixture>();
    // If this fails, Qt Test skips the test functions, so they can use app() without checking the
    // fixture again.
    QVERIFY(m_fixture->isOpen());
}

void TestDraftingSummary::cleanupTestCase()
{
    m_fixture.reset();
}

void TestDraftingSummary::summary_data()
{
    QTest::addColumn<bool>("enabled");
    // The enum values travel as int and are cast back in summary(). The type given here must match
    // the one in QFETCH.
    QTest::addColumn<int>("visualisation");
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("arrows");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("timeout");
    QTest::addColumn<QString>("noId");
    QTest::addColumn<QString>("expected");

    using C = IDraftingConfiguration;
    const QString offText =
        QStringLiteral("Drafting turned off. Press button below to step through drafting configuration.");
    const QString noIdArrow = QStringLiteral("If no ID received animal will be drafted to ");
    // Arrows, mode and time-out are all set here, yet only the fixed text is expected: the
    // disabled state overrides them.
    QTest::newRow("off") << false << int(C::DRAFTING_SIMPLE) << kWeight << true << int(C::DRAFTING_AUTO_WITH_ID)
                         << true << "-2" << offText;
    // "3 ways" comes from the three rules that summary() sets up. Manual mode leaves the "-2"
    // direction out of the text.
    QTest::newRow("weight, pens, manual")
        << true << int(C::DRAFTING_SIMPLE) << kWeight << false << int(C::DRAFTING_MANUAL) << false << "-2"
        << QStringLiteral("Drafting 3 ways by weight. Showing draft direction as pens. "
                          "Wait until record key is pressed.");
    QTest::newRow("Breed, arrows, ID with time-out")
        << true << int(C::DRAFTING_SIMPLE) << kBreed << true << int(C::DRAFTING_AUTO_WITH_ID) << true << "-2"
        << QStringLiteral("Drafting 3 ways by \"Breed\". Showing draft direction as arrows. "
                          "Wait for ID for 5.0 seconds. ")
               + noIdArrow + QStringLiteral("<img src=\":/images/leftArrow.png\">");
    // With pens the direction appears as it is, so "4" becomes "pen 4"; with arrows, "-2" becomes
    // an image tag.
    QTest::newRow("Breed, pens, ID with time-out")
        << true << int(C::DRAFTING_SIMPLE) << kBreed << false << int(C::DRAFTING_AUTO_WITH_ID) << true << "4"
        << QStringLiteral("Drafting 3 ways by \"Breed\". Showing draft direction as pens. "
                          "Wait for ID for 5.0 seconds. If no ID received animal will be drafted to pen 4");
    QTest::newRow("stop has an empty image")
        << true << int(C::DRAFTING_SIMPLE) << kDailyGain << true << int(C::DRAFTING_AUTO_WITH_ID) << true << "S"
        << QStringLiteral("Drafting 3 ways by average daily gain. Showing draft direction as arrows. "
                          "Wait for ID for 5.0 seconds. ")
               + noIdArrow + QStringLiteral("<img src=\"\">");
    // The multi mode names no field, although the rules are on weight. Without a time-out, the
    // sentence about a missing ID is dropped too.
    QTest::newRow("ID without time-out")
        << true << int(C::DRAFTING_MULTI) << kWeight << true << int(C::DRAFTING_AUTO_WITH_ID) << false << "-2"
        << QStringLiteral("Drafting 3 ways by multiple criteria. Showing draft direction as arrows. "
                          "Wait until ID received.");
    // The time-out mode waits for the ID whatever the flag says.
    QTest::newRow("ID time-out mode, arrows")
        << true << int(C::DRAFTING_SIMPLE) << kWeight << true << int(C::DRAFTING_AUTO_WITH_ID_TIMEOUT) << false << "-3"
        << QStringLiteral("Drafting 3 ways by weight. Showing draft direction as arrows. "
                          "Wait for ID for 5.0 seconds. ")
               + noIdArrow + QStringLiteral("<img src=\":/images/rightArrow.png\">");
    QTest::newRow("ID time-out mode, pens")
        << true << int(C::DRAFTING_SIMPLE) << kWeight << false << int(C::DRAFTING_AUTO_WITH_ID_TIMEOUT) << true << "2"
        << QStringLiteral("Drafting 3 ways by weight. Showing draft direction as pens. "
                          "Wait for ID for 5.0 seconds. If no ID received animal will be drafted to pen 2");
    // The expected text ends in a space, which counts because the strings are compared exactly.
    QTest::newRow("no ID mode ends after the first sentence")
        << true << int(C::DRAFTING_RULES) << kWeight << true << int(C::DRAFTING_AUTO_NO_ID) << true << "-2"
        << QStringLiteral("Drafting 3 ways by rules. Showing draft direction as arrows. ");
}

void TestDraftingSummary::summary()
{
    QFETCH(bool, enabled);
    QFETCH(int, visualisation);
    QFETCH(QString, field);
    QFETCH(bool, arrows);
    QFETCH(int, mode);
    QFETCH(bool, timeout);
    QFETCH(QString, noId);
    QFETCH(QString, expected);

    // A new model for each row keeps settings from leaking into the next one.
    DraftingSetupModelWithoutSaving model(m_fixture->app()->fieldManager(), nullptr);
    setRulesOn(model, field, 3);
    model.setDraftingEnabled(enabled);
    model.setDraftingVisualisation(IDraftingConfiguration::DraftVisualisation(visualisation));
    model.setUsesArrows(arrows);
    model.setDraftingMode(IDraftingConfiguration::DraftMode(mode));
    model.setNoEIDDirection(noId);
    // "ignored" is in none of the expected texts, so a row fails if the last argument reaches the
    // summary. The 5.0 is what appears as "5.0 seconds".
    QCOMPARE(DraftingPresenterHelper::createSummaryMsg(&model, timeout, 5.0, QStringLiteral("ignored")), expected);
    QCOMPARE(DraftingPresenterHelper::createSummaryMsg(nullptr, timeout, 5.0, QString()), QString());
}

// Valid are the single digits 1 to 9 and a capital S; the rows test both edges, with 0 and 10 just
// outside.
void TestDraftingSummary::penNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("1") << "1" << true;
    QTest::newRow("9") << "9" << true;
    QTest::newRow("S") << "S" << true;
    QTest::newRow("10") << "10" << false;
    QTest::newRow("0") << "0" << false;
    QTest::newRow("-1") << "-1" << false;
    QTest::newRow("lower-case s") << "s" << false;
    QTest::newRow("empty") << "" << false;
}

void TestDraftingSummary::penNumber()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QCOMPARE(DraftingPresenterHelper::isValidBasicDraftingPenNumber(text), valid);
}

void TestDraftingSummary::weightPrecision_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("rules");
    QTest::addColumn<int>("decimals");
    QTest::newRow("daily gain") << kDailyGain << 2 << 2;
    QTest::newRow("weight") << kWeight << 2 << 1;
    QTest::newRow("date field") << kChecked << 2 << 0;
    QTest::newRow("general field") << kNote << 2 << 1;
    // The same field gives 0 decimals with two rules, so this row shows that an empty rule list
    // falls back to 1.
    QTest::newRow("no rules") << kChecked << 0 << 1;
}

void TestDraftingSummary::weightPrecision()
{
    QFETCH(QString, field);
    QFETCH(int, rules);
    QFETCH(int, decimals);
    // determineWeightPrecision() takes no model, so the rules must go into the application's own
    // one before the call.
    setRulesOn(*m_fixture->app()->draftingSetupModel(), field, rules);
    QCOMPARE(DraftingPresenterHelper::determineWeightPrecision(), decimals);
}

QTEST_GUILESS_MAIN(TestDraftingSummary)
#include "tst_draftingsummary.moc"
