// QUORVEL_TEST_TIMEZONES
#include "drafting/abstracttypeoperator.h"
#include "drafting/direction.h"
#include "features/ifeaturesmodel.h"
#include "mvp/draftingsetup/draftingsetupmodel.h"
#include "mvp/draftingsetup/draftingsetupmodelwithoutsaving.h"
#include "settings/favouriteclient.h"

#include "drafting_fixture.h"

#include <QDate>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

#include <memory>

using namespace draftingtest;
using RuleTable = DraftingSetupModel::RuleTable;

namespace {
}

// The live drafting setup in the operator's terms: ways, draft-by criterion,
// directions and the rule table, with a change signal.
class TestDraftingSetupModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void announcesEveryChange();
    void silentCopyAnnouncesNothing();
    void ways();
    void setNWayDrafting_data();
    void setNWayDrafting();
    void newWaysTakeDistinctDirections_data();
    void newWaysTakeDistinctDirections();
    void setDraftBy();
    void kindOfSetup_data();
    void kindOfSetup();
    void criteriaAndValues();
    void todayInDateCriterion();
    void directionsFromTable();
    void offeredDirections();
    void itemModelHelpers();
    void debugOutputOfTable();
    void applicationHoldsTheLiveSetup();
    void deletedFieldLeavesTheRules_data();
    void deletedFieldLeavesTheRules();

private:
    // Ranges on the weight: limits for all ways but the last.
    void setRanges(DraftingSetupModel& model, const QStringList& values, const QStringList& limits) const;

    std::unique_ptr<Fixture> m_fixture;
};

// One board, database and catalogue for the whole run: no test changes them.
void TestDraftingSetupModel::initTestCase()
{
    // Most tests build their own setup model from this fixture's field manager, so the edits they
    // make stay out of the application's live setup.
    m_fixture = std::make_unique<Fixture>();
    QVERIFY(m_fixture->isOpen());
}

void TestDraftingSetupModel::cleanupTestCase()
{
    m_fixture.reset();
}

void TestDraftingSetupModel::setRanges(DraftingSetupModel& model, const QStringList& values,
                                       const QStringList& limits) const
{
    // The reference reaches into the model's own rules, so the list is rebuilt in place. A new
    // rule is handed out without being added, hence the append at the end of each round.
    QList<DraftRule>& rules = model.draftingRules().rules();
    rules.clear();
    for (int i = 0; i < values.size(); ++i) {
        DraftRule rule = model.draftingRules().newDraftRule();
        rule.fromDraftValue(values.at(i));
        DraftCondition& condition = rule.conditions().first();
        condition.setField(kWeight);
        // A way beyond the limits keeps the weight as its field but has no operator or value, so
        // it takes the rest. With values -1, -2, -3 and limits 200, 300, the first two get "less
        // than" and the third stays open. Passing as many limits as values leaves no open way.
        if (i < limits.size()) {
            condition.setOperatorText(kLess);
            condition.setValue(limits.at(i));
        }
        rules << rule;
    }
}

void TestDraftingSetupModel::announcesEveryChange()
{
    DraftingSetupModel model(m_fixture->fieldManager(), nullptr);
    QSignalSpy changed(&model, &DraftingSetupModel::draftingCriteriaChanged);
    model.setDraftingEnabled(true);
    QCOMPARE(changed.count(), 1);
    model.setDraftBy(kWeight);
    QCOMPARE(changed.count(), 2);
    // Choosing the criterion already in use is no change and sends nothing; the same holds below
    // for an unchanged number of ways.
    model.setDraftBy(kWeight);
    QCOMPARE(changed.count(), 2);
    model.setNWayDrafting(4, false);
    QCOMPARE(changed.count(), 3);
    model.setNWayDrafting(4, false);
    QCOMPARE(changed.count(), 3);
    // Loading a table announces a change even when it is the model's own table read back, unlike
    // the setters above, which compare first.
    model.fromVectorVector(model.asVectorVector());
    QCOMPARE(changed.count(), 4);
    model.setSingleFieldDrafting();
    QCOMPARE(changed.count(), 5);
    // Switching to single-field drafting announced a change but kept the four ways.
    QCOMPARE(model.draftingRules().rules().size(), 4);
}

void TestDraftingSetupModel::silentCopyAnnouncesNothing()
{
    DraftingSetupModelWithoutSaving model(m_fixture->fieldManager(), nullptr);
    QSignalSpy changed(&model, &DraftingSetupModel::draftingCriteriaChanged);
    // The signal of the base configuration is watched separately: across the four calls it still
    // fires once, while the criteria signal that listeners of the live setup depend on stays
    // quiet.
    QSignalSpy configurationChanged(&model, &DraftingConfiguration::changed);
    model.setDraftBy(kScore);
    model.setNWayDrafting(5, true);
    model.fromVectorVector(model.asVectorVector());
    model.setDraftingEnabled(true);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(configurationChanged.count(), 1);
    // Proves the silent model really took the edits; without this check, a model that ignored
    // every call would pass too.
    QCOMPARE(model.nWayDrafting(), 5);
}

void TestDraftingSetupModel::ways()
{
    DraftingSetupModel model(m_fixture->fieldManager(), nullptr);
    setRanges(model, {QStringLiteral("-2 (Light)"), QStringLiteral("-3 ()")}, {QStringLiteral("300")});
    QCOMPARE(model.nWayDrafting(), 2);
    // The bare direction is cut from the draft value, so "-2 (Light)" gives "-2" and the empty
    // label of "-3 ()" disappears as well.
    QCOMPARE(model.allRangeDirections(), (QVector<QString>{"-2", "-3"}));
    QCOMPARE(model.nThRangeDirection(0), QStringLiteral("-2"));
    // An index past the last way falls back to the last way instead of failing, and here the text
    // comes back with its label part, "-3 ()".
    QCOMPARE(model.nThRangeDirection(5), QStringLiteral("-3 ()"));
    QCOMPARE(model.nThRangeDirectionAndLabel(0), QStringLiteral("-2 (Light)"));
    QCOMPARE(model.nThRangeDirectionAndLabel(2), QStringLiteral("-3 ()"));
    QCOMPARE(model.mapDirectionStringToDirectionWithLabelString(QStringLiteral("-2")), QStringLiteral("-2 (Light)"));
    // A direction that no way uses is returned as it came, without a label.
    QCOMPARE(model.mapDirectionStringToDirectionWithLabelString(QStringLiteral("-5")), QStringLiteral("-5"));

    QStringList eleven;
    // The remainder keeps the directions within 1 to 9: the tenth way is 1 again and the eleventh
    // is 2.
    for (int i = 0; i < 11; ++i)
        eleven << QStringLiteral("%1 ()").arg(i % 9 + 1);
    setRanges(model, eleven, {});
    QCOMPARE(model.draftingRules().rules().size(), 11);
    // The list keeps all eleven rules, but the reported number of ways stops at ten. Code that
    // walks the rules must not take this number as the size of the list.
    QCOMPARE(model.nWayDrafting(), 10);
}

void TestDraftingSetupModel::setNWayDrafting_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("ways");
    QTest::addColumn<bool>("clearFirst");
    QTest::addColumn<QStringList>("directions");
    QTest::addColumn<bool>("signalled");

    // Growing from several ways repeats the direction and label of the last one, so "-3 (c)"
    // appears twice.
    QTest::newRow("three to four") << 3 << 4 << false << QStringList{"-1 (a)", "-2 (b)", "-3 (c)", "-3 (c)"} << true;
    QTest::newRow("six to four") << 6 << 4 << false << QStringList{"-1 (a)", "-2 (b)", "-3 (c)", "-4 (d)"} << true;
    // Growing from a single way is different: the added ways get free directions with empty labels
    // in place of copies of "-1 (a)".
    QTest::newRow("one to three") << 1 << 3 << false << QStringList{"-1 (a)", "-2 ()", "-3 ()"} << true;
    QTest::newRow("same count") << 3 << 3 << false << QStringList{"-1 (a)", "-2 (b)", "-3 (c)"} << false;
    // Clearing first drops the old labels too, so two fresh ways start from the first arrow again.
    QTest::newRow("fresh rules") << 3 << 2 << true << QStringList{"-1 ()", "-2 ()"} << true;
    QTest::newRow("none") << 3 << 0 << false << QStringList{} << true;
}

void TestDraftingSetupModel::setNWayDrafting()
{
    QFETCH(int, before);
    QFETCH(int, ways);
    QFETCH(bool, clearFirst);
    QFETCH(QStringList, directions);
    QFETCH(bool, signalled);

    const QStringList all{"-1 (a)", "-2 (b)", "-3 (c)", "-4 (d)", "-5 (e)", "S (f)"};
    const QStringList limits{"100", "200", "300", "400", "500", "600"};
    DraftingSetupModel model(m_fixture->fieldManager(), nullptr);
    // Each way gets a limit here, the last one included. Shrinking from six to four must then
    // actively open the fourth way, which starts with "less than 400".
    setRanges(model, all.mid(0, before), limits.mid(0, before));
    QSignalSpy changed(&model, &DraftingSetupModel::draftingCriteriaChanged);
    model.setNWayDrafting(ways, clearFirst);

    QCOMPARE(changed.count(), signalled ? 1 : 0);
    // Read only after the change, straight from the model, so the checks see the stored rules and
    // not a copy.
    const QList<DraftRule>& rules = model.draftingRules().rules();
    QCOMPARE(rules.size(), directions.size());
    for (int i = 0; i < rules.size(); ++i) {
        QCOMPARE(rules.at(i).draftValue(), directions.at(i));
        QCOMPARE(rules.at(i).conditions().size(), 1);
    }
    // Nothing changed, or no way is left to look at; asking an empty list for its last element
    // isn't allowed.
    if (!signalled || rules.isEmpty())
        return;
    const DraftCondition& last = rules.last().conditions().first();
    // From six to four, the fourth way loses its operator and its 400 but keeps the weight as its
    // field, and the first way keeps its limit of 100.
    if (ways < before && !clearFirst) {
        // The last way kept takes the rest.
        QVERIFY(last.operatorText().isEmpty());
        QVERIFY(last.value().isNull());
        QCOMPARE(last.field()->name(), kWeight);
        QCOMPARE(rules.first().conditions().first().value(), QVariant("100"));
    } else if (ways > before) {
        // An added way has one condition with no field yet, so it doesn't inherit the criterion of
        // the ways before it.
        QVERIFY(!last.field());
    }
}

// New ways never go without a direction: each takes the first arrow (or pen)
// no other way has, in order.
void TestDraftingSetupModel::newWaysTakeDistinctDirections_data()
{
    QTest::addColumn<bool>("arrows");
    QTest::addColumn<QString>("first"); // the one way before, if any
    QTest::addColumn<int>("ways");
    QTest::addColumn<QStringList>("directions");
    QTest::newRow("three arrows") << true << "" << 3 << QStringList{"-1", "-2", "-3"};
    QTest::newRow("three pens") << false << "" << 3 << QStringList{"1", "2", "3"};
    // There are five arrows to hand out, and Stop isn't among them. With seven ways the sixth and
    // seventh start over at -1 and -2.
    QTest::newRow("past the arrows they repeat")
        << true << "" << 7 << QStringList{"-1", "-2", "-3", "-4", "-5", "-1", "-2"};
    // The way that was there keeps -2, so the search for free arrows gives -1 to the second way
    // and skips to -3 for the third.
    QTest::newRow("one way kept, the others free") << true << "-2 (a)" << 3 << QStringList{"-2", "-1", "-3"};
}

void TestDraftingSetupModel::newWaysTakeDistinctDirections()
{
    QFETCH(bool, arrows);
    QFETCH(QString, first);
    QFETCH(int, ways);
    QFETCH(QStringList, directions);
    DraftingSetupModel model(m_fixture->fieldManager(), nullptr);
    // Must be set before the ways are made, because the new ways take their directions from the
    // arrows or the pens according to this setting.
    model.setUsesArrows(arrows);
    // An empty text means there is no way to keep and all are made fresh. Otherwise one way is put
    // in first and the count is raised around it.
    if (first.isEmpty()) {
        model.setNWayDrafting(ways, true);
    } else {
        setRanges(model, {first}, {});
        model.setNWayDrafting(ways, false);
    }
    QStringList shown;
    for (const DraftRule& rule : model.draftingRules().rules())
        shown << rule.direction();
    QCOMPARE(shown, directions);
}

void TestDraftingSetupModel::setDraftBy()
{
    DraftingSetupModel model(m_fixture->fieldManager(), nullptr);
    QCOMPARE(model.draftBy(), QString());
    setRanges(model, {QStringLiteral("-1 ()"), QStringLiteral("-2 ()"), QStringLiteral("-3 ()")},
              {QStringLiteral("200"), QStringLiteral("300")});
    // A rule with no condition at all doesn't hide the criterion: it is still read from the other
    // rules.
    model.draftingRules().rules()[2].conditions().clear();
    QCOMPARE(model.draftBy(), kWeight);

    QSignalSpy changed(&model, &DraftingSetupModel::draftingCriteriaChanged);
    model.setDraftBy(kDailyGain);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(model.draftBy(), kDailyGain);
    const QList<DraftRule>& rules = model.draftingRules().rules();
    // Changing the criterion renames the field in every rule and gives the emptied third rule a
    // condition again, so each ends up with exactly one.
    for (const DraftRule& rule : rules) {
        QCOMPARE(rule.conditions().size(), 1);
        QCOMPARE(rule.conditions().first().field()->name(), kDailyGain);
    }
    // Limits survive the change of field: the 300 set for the weight is now compared with the
    // daily gain, so its meaning changes with the criterion.
    QCOMPARE(rules.at(1).conditions().first().value(), QVariant("300"));
    QVERIFY(model.isValidDraftByOption(kDailyGain));
    // Options are matched by field name, and the capitalised "Weight" isn't one.
    QVERIFY(!model.isValidDraftByOption(QStringLiteral("Weight")));
}

void TestDraftingSetupModel::kindOfSetup_data()
{
    QTest::addColumn<int>("visualisation");
    QTest::addColumn<QString>("draftBy");
    QTest::addColumn<bool>("single");
    QTest::addColumn<bool>("multi");
    QTest::addColumn<bool>("byWeight");

    QTest::newRow("ranges on weight") << int(DraftingConfiguration::DRAFTING_SIMPLE) << kWeight << false << false
                                      << true;
    // Daily gain is drafted by ranges just like the weight and counts as a weight criterion, so it
    // isn't single-field drafting.
    QTest::newRow("ranges on daily gain") << int(DraftingConfiguration::DRAFTING_SIMPLE) << kDailyGain << false
                                          << false << true;
    QTest::newRow("single field") << int(DraftingConfiguration::DRAFTING_SIMPLE) << kGrade << true << false << false;
    // With no criterion chosen, the simple view counts as single-field drafting and so uses the
    // rule table.
    QTest::newRow("no criterion") << int(DraftingConfiguration::DRAFTING_SIMPLE) << "" << true << false << false;
    // The view decides here: multi-criteria drafting stays so with the weight as its criterion,
    // and the weight test is true at the same time.
    QTest::newRow("multi-criteria") << int(DraftingConfiguration::DRAFTING_MULTI) << kWeight << false << true << true;
    QTest::newRow("rules") << int(DraftingConfiguration::DRAFTING_RULES) << kScore << false << false << false;
}

void TestDraftingSetupModel::kindOfSetup()
{
    QFETCH(int, visualisation);
    QFETCH(QString, draftBy);
    QFETCH(bool, single);
    QFETCH(bool, multi);
    QFETCH(bool, byWeight);

    DraftingSetupModel model(m_fixture->fieldManager(), nullptr);
    model.setDraftingVisualisation(static_cast<DraftingConfiguration::DraftVisualisation>(visualisation));
    // An empty criterion is left unset on the model instead of being passed on, so this row sees
    // the rules of a new setup.
    if (!draftBy.isEmpty())
        model.setDraftBy(draftBy);
    QCOMPARE(model.isSingleFieldDrafting(), single);
    QCOMPARE(model.isMultiDrafting(), multi);
    QCOMPARE(model.isDraftingUsingRuleTable(), single || multi);
    QCOMPARE(model.isDraftByWeightCriteria(), byWeight);
}

void TestDraftingSetupModel::criteriaAndValues()
{
    DraftingSetupModel model(m_fixture->fieldManager(), nullptr);
    setRanges(model, {QStringLiteral("-1 (Light)"), QStringLiteral("-2 ()"), QStringLiteral("-3 ()")},
              {QStringLiteral("300"), QStringLiteral("400")});
    const RuleTable table = model.draftingRuleTable();
    QCOMPARE(table, model.asVectorVector());
    QCOMPARE(table, model.asVecVecStr());
    QCOMPARE(table.size(), 5);
    // The table has four criterion columns, padded with empty texts, and a fifth for the
    // direction. The first row names the fields and says arrow or pen, the second holds the
    // operators, and each way follows with its values and draft value. Three ways therefore give
    // five rows.
    QCOMPARE(table.at(0), (QVector<QString>{kWeight, "", "", "", "Arrow"}));
    QCOMPARE(table.at(1), (QVector<QString>{kLess, "", "", "", ""}));
    QCOMPARE(table.at(2), (QVector<QString>{"300", "", "", "", "-1 (Light)"}));
    QCOMPARE(table.at(3), (QVector<QString>{"400", "", "", "", "-2 ()"}));
    // The open last way shows as an empty value in the weight column but keeps its direction.
    QCOMPARE(table.at(4), (QVector<QString>{"", "", "", "", "-3 ()"}));

    QList<AbstractTypeOperator::OperatorType> operators;
    // The operators come back through the pointer, one for each column in step with the names; the
    // padded columns get the undefined operator.
    QCOMPARE(model.draftingRuleTableCriteriaList(&operators), (QStringList{kWeight, "", "", ""}));
    QCOMPARE(operators, (QList<AbstractTypeOperator::OperatorType>{AbstractTypeOperator::LessThan,
                                                                   AbstractTypeOperator::UndefinedOperator,
                                                                   AbstractTypeOperator::UndefinedOperator,
                                                                   AbstractTypeOperator::UndefinedOperator}));
    QCOMPARE(model.draftingRuleTableCriteriaValuesList(kWeight), (QStringList{"300", "400", ""}));
    // A field that heads no column gives an empty list, which differs from a column with empty
    // values.
    QCOMPARE(model.draftingRuleTableCriteriaValuesList(kNote), QStringList());
    QCOMPARE(model.draftingRuleTableDirectionList(), (QStringList{"-1 (Light)", "-2 ()", "-3 ()"}));

    // Rule rows without a draft value give neither values nor directions.
    model.draftingRules().rules()[1].fromDraftValue(QString());
    QCOMPARE(model.draftingRuleTableCriteriaValuesList(kWeight), (QStringList{"300", ""}));
    QCOMPARE(model.draftingRuleTableDirectionList(), (QStringList{"-1 (Light)", "-3 ()"}));

    model.draftingRules().rules().clear();
    operators = {AbstractTypeOperator::Contains};
    // Even without rules the four columns are reported, all empty, so callers can rely on the
    // width.
    QCOMPARE(model.draftingRuleTableCriteriaList(&operators), (QStringList{"", "", "", ""}));
}

void TestDraftingSetupModel::todayInDateCriterion()
{
    DraftingSetupModel model(m_fixture->fieldManager(), nullptr);
    // Today is stored as a token, not as a date. Reading the criterion values turns it into the
    // current date, while a fixed date such as 2024-01-01 passes through unchanged.
    model.fromVectorVector(RuleTable{{kChecked, "", "", "", "Pen"},
                                     {kLess, "", "", "", ""},
                                     {AbstractTypeOperator::kTodayDateString(), "", "", "", "1 ()"},
                                     {"2024-01-01", "", "", "", "2 ()"}});
    QCOMPARE(model.draftingRuleTableCriteriaValuesList(kChecked),
             (QStringList{QDate::currentDate().toString(Qt::ISODate), "2024-01-01"}));
    // Reading the values must not write the date back: the condition keeps the token, so the rule
    // moves along with the calendar.
    QCOMPARE(model.draftingRules().rules().first().conditions().first().value(),
             QVariant(AbstractTypeOperator::kTodayDateString()));
}

void TestDraftingSetupModel::directionsFromTable()
{
    QCOMPARE(DraftingSetupModel::translateDraftingRuleTableToDirectionList({}), QStringList());
    // The first two rows are headings, so a table that stops there has no directions, and the
    // "Pen" in the corner isn't taken for one.
    QCOMPARE(DraftingSetupModel::translateDraftingRuleTableToDirectionList({{"a", "Pen"}, {"", ""}}), QStringList());
    // The direction is read from the last column, whatever the width: two columns here, five in
    // the model. The row for value 2 has an empty direction and is skipped.
    QCOMPARE(DraftingSetupModel::translateDraftingRuleTableToDirectionList(
                 {{"a", "Pen"}, {"", ""}, {"1", "3 ()"}, {"2", ""}, {"", "S ()"}}),
             (QStringList{"3 ()", "S ()"}));
}

void TestDraftingSetupModel::deletedFieldLeavesTheRules_data()
{
    QTest::addColumn<int>("visualisation");
    QTest::addColumn<QString>("deleted");
    QTest::addColumn<QVector<QString>>("criteriaAfter");
    QTest::addColumn<bool>("enabledAfter");
    // Multi-criteria rules on the grade and the weight.
    QTest::newRow("one of two criteria") << int(DraftingConfiguration::DRAFTING_MULTI) << kGrade
                                         << QVector<QString>{kWeight, "", "", "", "Arrow"} << true;
    QTest::newRow("a field no rule uses") << int(DraftingConfiguration::DRAFTING_MULTI) << kNote
                                          << QVector<QString>{kGrade, kWeight, "", "", "Arrow"} << true;
    // Drafting by the grade alone stops, and no rule keeps it.
    QTest::newRow("the single field") << int(DraftingConfiguration::DRAFTING_SIMPLE) << kGrade
                                      << QVector<QString>{"", "", "", "", "Arrow"} << false;
    // Single-field drafting is switched off only when the deleted field is the one drafted by;
    // losing the score leaves a setup on the grade alone.
    QTest::newRow("another field than the single one") << int(DraftingConfiguration::DRAFTING_SIMPLE) << kScore
                                                        << QVector<QString>{kGrade, "", "", "", "Arrow"} << true;
}

void TestDraftingSetupModel::deletedFieldLeavesTheRules()
{
    QFETCH(int, visualisation);
    QFETCH(QString, deleted);
    QFETCH(QVector<QString>, criteriaAfter);
    QFETCH(bool, enabledAfter);
    DraftingSetupModel model(m_fixture->fieldManager(), nullptr);
    const bool multi = visualisation == int(DraftingConfiguration::DRAFTING_MULTI);
    // Both tables have two ways. The multi-criteria one pairs a grade, which has no operator, with
    // a weight limit of 300 on its first way only.
    model.fromVectorVector(multi ? RuleTable{{kGrade, kWeight, "", "", "Arrow"},
                                             {"", kLess, "", "", ""},
                                             {"A", "300", "", "", "-1 (Light)"},
                                             {"B", "", "", "", "-2 ()"}}
                                 : RuleTable{{kGrade, "", "", "", "Arrow"},
                                             {"", "", "", "", ""},
                                             {"A", "", "", "", "-1 ()"},
                                             {"B", "", "", "", "-2 ()"}});
    model.setDraftingVisualisation(static_cast<DraftingConfiguration::DraftVisualisation>(visualisation));
    model.setDraftingEnabled(true);
    // Taken before the removal and compared at the end with the expected row, to tell whether the
    // row was meant to send a signal.
    const QVector<QString> criteriaBefore = model.draftingRuleTable().at(0);
    // Created after the table, view and enabled flag are set, so the signals of the preparation
    // aren't counted.
    QSignalSpy changed(&model, &DraftingSetupModel::draftingCriteriaChanged);
    model.removeFieldFromAllDraftingRuleTablesAndDisableDraftingIfSingleFieldDrafting(deleted);
    QCOMPARE(model.draftingRuleTable().at(0), criteriaAfter);
    QCOMPARE(model.isDraftingEnabled(), enabledAfter);
    // The ways and their directions stay.
    const QStringList directions = multi ? QStringList{"-1 (Light)", "-2 ()"} : QStringList{"-1 ()", "-2 ()"};
    QCOMPARE(model.draftingRuleTableDirectionList(), directions);
    // A condition may stay behind without a field, as in the single-field case; what may not
    // remain is a reference to the deleted one.
    for (const DraftRule& rule : model.draftingRules().rules()) {
        for (const DraftCondition& condition : rule.conditions())
            QVERIFY(!condition.field() || condition.field()->name() != deleted);
    }
    // Announced only when something changed.
    QCOMPARE(changed.isEmpty(), criteriaAfter == criteriaBefore);
}

void TestDraftingSetupModel::offeredDirections()
{
    // Stop closes both lists: five arrows make six entries, and the pens 1 to 9 make ten.
    QCOMPARE(DraftingSetupModel::draftingDirections(true), (QStringList{"-1", "-2", "-3", "-4", "-5", "Stop"}));
    const QStringList pens = DraftingSetupModel::draftingDirections(false);
    QCOMPARE(pens.size(), 10);
    QCOMPARE(pens.first(), QStringLiteral("1"));
    QCOMPARE(pens.at(8), QStringLiteral("9"));
    QCOMPARE(pens.last(), QStringLiteral("Stop"));
}

void TestDraftingSetupModel::itemModelHelpers()
{
    QStandardItemModel model(2, 3);
    model.setData(model.index(0, 0), QStringLiteral("weight"));
    model.setData(model.index(1, 2), 42);
    QVector<QVector<QString>> table{{"kept"}};
    // The rows are appended, so what the table already held stays in front. Cells without data
    // become empty texts, and the number 42 is turned into text.
    QAbstractItemModelToVVS(model, table);
    QCOMPARE(table, (QVector<QVector<QString>>{{"kept"}, {"weight", "", ""}, {"", "", "42"}}));

    // Cells outside the model are refused (and logged); the rest still go in.
    QStandardItemModel target(2, 2);
    // The target keeps its two by two size: "c" lies past the last column and the row with "f"
    // past the last row. A short or long row doesn't stop the others from being written.
    VVSToQAbstractItemModel({{"a", "b", "c"}, {"d", "e"}, {"f"}}, target);
    QCOMPARE(target.rowCount(), 2);
    QCOMPARE(target.columnCount(), 2);
    QCOMPARE(target.data(target.index(1, 1)).toString(), QStringLiteral("e"));
    QCOMPARE(target.data(target.index(0, 1)).toString(), QStringLiteral("b"));
    QCOMPARE(target.data(target.index(1, 0)).toString(), QStringLiteral("d"));
}

void TestDraftingSetupModel::debugOutputOfTable()
{
    QString text;
    // The stream is a temporary that ends with this statement, so its output is complete in the
    // text before the comparison.
    QDebug(&text) << QVector<QVector<QString>>{{"weight", "Arrow"}, {"", ""}};
    QCOMPARE(text, QStringLiteral("\n QVector(\"weight\", \"Arrow\")\nQVector(\"\", \"\")\n "));
}

// The application object makes the live setup once and keeps it in the
// settings document, after the favourites and before the features.
void TestDraftingSetupModel::applicationHoldsTheLiveSetup()
{
    QuorvelApp* app = m_fixture->app();
    DraftingSetupModel* live = app->draftingSetupModel();
    QVERIFY(live);
    // A second request must hand back the same object, since other parts hold on to the live setup
    // and its signals.
    QCOMPARE(app->draftingSetupModel(), live);
    QCOMPARE(live->parent(), app->parent());

    QStringList roots;
    for (FavouriteClient* client : app->favouriteClients())
        roots << client->rootNode();
    const int drafting = roots.indexOf(QStringLiteral("DraftingSetupModel"));
    // The order in the settings document follows this list, so the neighbour is checked exactly.
    // If both names were missing, the search would give -1 on the left and 0 on the right, and the
    // check would fail.
    QCOMPARE(drafting, roots.indexOf(QStringLiteral("Favourites")) + 1);
    QVERIFY(roots.indexOf(QStringLiteral("features")) > drafting);

    live->setDraftingEnabled(true);
    live->setUsesArrows(false);
    live->setNWayDrafting(2, true);
    live->draftingRules().rules().first().fromDraftValue(QStringLiteral("7 (Keep)"));
    QVERIFY(app->saveCurrentSettings());
    // Changes the enabled flag and the number of ways after saving, so the values found below can
    // only have come from the restored settings.
    live->setDraftingEnabled(false);
    live->setNWayDrafting(5, true);
    QVERIFY(app->restoreCurrentSettings());
    // The same object is read again after the restore, which shows that the settings are loaded
    // into the live setup and pointers to it stay usable.
    QVERIFY(live->isDraftingEnabled());
    QVERIFY(!live->usesArrows());
    QCOMPARE(live->nWayDrafting(), 2);
    QCOMPARE(live->nThRangeDirectionAndLabel(0), QStringLiteral("7 (Keep)"));
    QCOMPARE(app->featureModel()->getMaxDraftingWays(), 10);

    // An automatic drafter's code reads under the live setup.
    bool ok = false;
    // With pens in use the code 3 stays "3"; once arrows are switched on, the same code means
    // "-3". The result depends on the live setup at the time of the call.
    QCOMPARE(Direction::mapAutoDrafterStringToDirectionString(QStringLiteral("3"), &ok), QStringLiteral("3"));
    QVERIFY(ok);
    live->setUsesArrows(true);
    QCOMPARE(Direction::mapAutoDrafterStringToDirectionString(QStringLiteral("3"), &ok), QStringLiteral("-3"));
    // There is no seventh arrow, so the code can't be mapped: the result is a null string and the
    // flag turns false. Callers must check one of them before using the direction.
    QVERIFY(Direction::mapAutoDrafterStringToDirectionString(QStringLiteral("7"), &ok).isNull());
    QVERIFY(!ok);
}

QTEST_MAIN(TestDraftingSetupModel)
#include "tst_draftingsetupmodel.moc"
