// QUORVEL_TEST_TIMEZONES
#include "drafting/abstracttypeoperator.h"
#include "drafting/abstracttypeoperatorfactory.h"
#include "drafting/datetypeoperator.h"
#include "drafting/draftcondition.h"
#include "drafting/draftingconfigurationfactory.h"
#include "drafting/draftingrules.h"
#include "drafting/draftrule.h"
#include "drafting/generaltypeoperator.h"
#include "drafting/listofvaluestypeoperator.h"
#include "drafting/numerictypeoperator.h"
#include "settings/favouritecontainer.h"

#include "drafting_fixture.h"

#include <QDate>
#include <QDateTime>
#include <QtTest>

#include <memory>

using namespace draftingtest;
using Op = AbstractTypeOperator;
using RuleTable = DraftingRules::RuleTable;

namespace {

// Identifiers handed to each decision as its animal, weight record and session. The tests that
// want no animal or no record pass -1 instead.
constexpr long long kAnimal = 7;
constexpr long long kWeightRecord = 70;
constexpr long long kSession = 3;

// Gives the start of the day in the machine's local time zone, as decimal text of Unix seconds,
// because field values are handed over as strings. Computing it here instead of writing a literal
// keeps the date rows right in whatever zone the tests run.
QString midnight(const QDate& date)
{
    return QString::number(QDateTime(date, QTime(0, 0)).toSecsSinceEpoch());
}

} // namespace

// Draft conditions, rules and rule lists deciding a draft value, and their
// table and XML forms.
class TestDraftRules : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    // Qt Test pairs a _data slot with the slot of the same name: it runs the _data slot first to
    // fill the table, then calls the test once per row. Rename both together, or QFETCH finds no
    // columns.
    void factoryChoosesByFieldType_data();
    void factoryChoosesByFieldType();
    void conditionDecides_data();
    void conditionDecides();
    void dailyGainNeedsStableWeight_data();
    void dailyGainNeedsStableWeight();
    void animalFieldNeedsIdentifiedAnimal();
    void rulesDecide_data();
    void rulesDecide();
    void everyConditionIsEvaluated();
    void buildersAssembleRules();
    void draftValueText_data();
    void draftValueText();
    void tableFromRules();
    void tooComplicatedForTable();
    void rangeRulesRoundTripThroughTable();
    void tableHeaderMovesToValueColumn();
    void tableEdges_data();
    void tableEdges();
    void ruleElementRoundTrip();
    void favouriteNamesUserFieldByLabel();
    void favouriteLabelWithEscapesReadsBack();

private:
    // Both helpers dereference m_fixture for its field manager without a check, so they can be
    // called only between initTestCase and cleanupTestCase.
    DraftCondition condition(const QString& field, const QString& op, const QVariant& value) const;
    DraftRule rule(const QString& value, const QList<DraftCondition>& conditions) const;

    std::unique_ptr<Fixture> m_fixture;
};

// One board, database and catalogue for the whole run: no test changes them.
void TestDraftRules::initTestCase()
{
    m_fixture = std::make_unique<Fixture>();
    QVERIFY(m_fixture->isOpen());
}

void TestDraftRules::cleanupTestCase()
{
    // Ends the fixture within the run instead of leaving it to the destructor of the test object.
    m_fixture.reset();
}

// Builds a condition the way the rows describe it, incomplete ones included: operator text and
// value are set even when empty or null, so a row can test what a half-filled condition decides.
DraftCondition TestDraftRules::condition(const QString& field, const QString& op, const QVariant& value) const
{
    DraftCondition result(m_fixture->fieldManager());
    // An empty name skips setField, so the condition keeps the state it was constructed with. That
    // is how a row asks for a condition without a field.
    if (!field.isEmpty())
        result.setField(field);
    result.setOperatorText(op);
    result.setValue(value);
    return result;
}

// Builds a rule from its draft value text, such as "5 (Pen five)", which fromDraftValue splits
// into direction 5 and label "Pen five".
DraftRule TestDraftRules::rule(const QString& value, const QList<DraftCondition>& conditions) const
{
    DraftRule result(m_fixture->fieldManager());
    // Replaces the whole list instead of appending, because a new rule already carries one
    // condition without a field. Passing {} therefore gives a rule with no conditions at all,
    // which serves as a catch-all.
    result.conditions() = conditions;
    result.fromDraftValue(value);
    return result;
}

// An empty kind means that the factory must return null for that field name.
void TestDraftRules::factoryChoosesByFieldType_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("kind");

    QTest::newRow("general") << kNote << "general";
    QTest::newRow("numeric") << kWeight << "numeric";
    QTest::newRow("numeric positive") << kScore << "numeric";
    QTest::newRow("list of values") << kGrade << "list";
    QTest::newRow("date") << kChecked << "date";
    // A relational field gets the operator of the field it refers to, here a text one. The test
    // singles this row out because its operator comes back without a parent.
    QTest::newRow("relational: as its base field") << kDamBreed << "general";
    QTest::newRow("time has none") << kTimeTaken << "";
    QTest::newRow("unknown field") << "nosuchfield" << "";
    QTest::newRow("empty name") << "" << "";
}

void TestDraftRules::factoryChoosesByFieldType()
{
    QFETCH(QString, field);
    QFETCH(QString, kind);

    // Owns the operators that are created with it as parent and deletes them when the row ends. An
    // operator without a parent needs another owner, which is why one is taken below only in that
    // case; owning both ways would delete it twice.
    QObject parent;
    AbstractTypeOperator* typeOperator =
        AbstractTypeOperatorFactory::createAbstractTypeOperator(m_fixture->fieldManager(), field, &parent);
    if (kind.isEmpty()) {
        // The row ends here, since everything after this dereferences the operator.
        QVERIFY(!typeOperator);
        return;
    }
    QVERIFY(typeOperator);
    // The operator of a base field is made without a parent.
    std::unique_ptr<AbstractTypeOperator> owned(typeOperator->parent() ? nullptr : typeOperator);
    // Compared only once ownership is settled: a failing QCOMPARE returns from the function at
    // once, and the operator must still be freed then.
    QCOMPARE(typeOperator->parent(), field == kDamBreed ? nullptr : &parent);
    if (kind == QLatin1String("general")) {
        QVERIFY(dynamic_cast<GeneralTypeOperator*>(typeOperator));
        // The cast to the general class would succeed for a class derived from it as well, so the
        // specific classes are ruled out one by one.
        QVERIFY(!dynamic_cast<NumericTypeOperator*>(typeOperator));
        QVERIFY(!dynamic_cast<DateTypeOperator*>(typeOperator));
        QVERIFY(!dynamic_cast<ListOfValuesTypeOperator*>(typeOperator));
    } else if (kind == QLatin1String("numeric")) {
        QVERIFY(dynamic_cast<NumericTypeOperator*>(typeOperator));
    } else if (kind == QLatin1String("date")) {
        QVERIFY(dynamic_cast<DateTypeOperator*>(typeOperator));
    } else {
        QVERIFY(dynamic_cast<ListOfValuesTypeOperator*>(typeOperator));
    }
}

// The criterion is a QVariant so that a row can tell a null value from text. The current value is
// text, as the fields supply it.
void TestDraftRules::conditionDecides_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("op");
    QTest::addColumn<QVariant>("criterion");
    QTest::addColumn<QString>("current");
    QTest::addColumn<bool>("holds");

    const QVariant blank(Op::kBlankDataString());
    const QVariant notBlank(Op::kNotBlankDataString());
    const QVariant todayKeyword(Op::kTodayDateString());
    // ISO text, not Unix seconds: the row that uses it shows that a date field accepts this form
    // of current value too.
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    // A fixed day in the past, so that "before today" holds whenever the tests run.
    const QDate day(2024, 3, 5);

    // A condition lacking its field, operator or value counts as satisfied, so an unfilled one
    // does not block its rule. The numbers are picked to fail if they were compared: 5 is not less
    // than 1, and 500 is not less than 300.
    QTest::newRow("no field holds") << "" << kLess << QVariant("1") << "5" << true;
    QTest::newRow("empty operator holds") << kWeight << "" << QVariant("300") << "500" << true;
    QTest::newRow("null value holds") << kWeight << kLess << QVariant() << "500" << true;
    // False although both texts are equal. This agrees with the factory table, where the time
    // field gets no type operator.
    QTest::newRow("time field cannot be decided") << kTimeTaken << kEquals << QVariant("10:00") << "10:00" << false;

    // The five operators on a numeric field (the live weight).
    QTest::newRow("weight less") << kWeight << kLess << QVariant("300") << "299.5" << true;
    // Less is strict and greater includes the limit, so at a limit of 300 a weight of 299.5 is
    // less, 300 is greater, and no weight satisfies both or neither.
    QTest::newRow("weight not less") << kWeight << kLess << QVariant("300") << "300" << false;
    QTest::newRow("weight greater includes equal") << kWeight << kGreater << QVariant("300") << "300" << true;
    // Compared as numbers: the texts "300.0" and "300" differ.
    QTest::newRow("weight equals") << kWeight << kEquals << QVariant("300") << "300.0" << true;
    QTest::newRow("weight not equals") << kWeight << kNotEquals << QVariant("300") << "301" << true;
    QTest::newRow("weight contains never") << kWeight << kContains << QVariant("3") << "300" << false;
    QTest::newRow("number stored after conversion") << kWeight << kLess << QVariant(200.0) << "150" << true;
    QTest::newRow("older upper-case operator") << kWeight << "(LESS THAN)" << QVariant("300") << "100" << true;
    // An operator that is not recognised fails the condition, whereas an empty one satisfies it.
    QTest::newRow("unknown operator") << kWeight << "(about)" << QVariant("300") << "300" << false;
    // An empty weight is not read as 0, which would be less than 300 and let an unstable reading
    // pass.
    QTest::newRow("unstable weight is empty") << kWeight << kLess << QVariant("300") << "" << false;
    // The blank and not-blank keywords turn the comparison into a test for presence. Not-equals
    // inverts it, so "not equal to not-blank" holds for an empty weight just as "equal to blank"
    // does.
    QTest::newRow("empty weight is blank") << kWeight << kEquals << blank << "" << true;
    QTest::newRow("weight not blank") << kWeight << kEquals << notBlank << "12" << true;
    QTest::newRow("empty weight not not-equal to blank") << kWeight << kNotEquals << blank << "" << false;
    QTest::newRow("empty weight not-equals not-blank") << kWeight << kNotEquals << notBlank << "" << true;
    // Blank means no text at all, not "no valid number": "abc" cannot be compared as a weight, yet
    // it is not blank.
    QTest::newRow("text in a numeric field is not blank") << kWeight << kNotEquals << blank << "abc" << true;
    // Only equals and not-equals make sense with a keyword. An ordering against blank fails, even
    // for an empty weight.
    QTest::newRow("less than blank is no test") << kWeight << kLess << blank << "" << false;

    // Numeric positive.
    QTest::newRow("score less") << kScore << kLess << QVariant("5") << "4" << true;
    QTest::newRow("score text is no number") << kScore << kEquals << QVariant("4") << "four" << false;

    // General (text).
    QTest::newRow("note equals ignoring case") << kNote << kEquals << QVariant("lame") << "LAME" << true;
    QTest::newRow("note contains") << kNote << kContains << QVariant("lam") << "Lame left" << true;
    QTest::newRow("note not equals") << kNote << kNotEquals << QVariant("lame") << "sound" << true;
    // When both sides read as numbers, a text field orders them as numbers: 9 is less than 10,
    // although the text "9" sorts after "10".
    QTest::newRow("note numeric order") << kNote << kLess << QVariant("10") << "9" << true;
    // Without numbers there is no order, so this fails although "b" sorts after "a".
    QTest::newRow("note text order never") << kNote << kGreater << QVariant("a") << "b" << false;
    QTest::newRow("empty note is blank") << kNote << kEquals << blank << "" << true;
    QTest::newRow("empty note not not-blank") << kNote << kEquals << notBlank << "" << false;
    QTest::newRow("note not blank") << kNote << kNotEquals << blank << "x" << true;
    // An empty value fails not-equals against ordinary text as well. A rule that should catch
    // empty notes has to use the blank keyword.
    QTest::newRow("empty note not equal to text") << kNote << kNotEquals << QVariant("x") << "" << false;

    // List of values.
    QTest::newRow("grade equals") << kGrade << kEquals << QVariant("Prime") << "prime" << true;
    QTest::newRow("grade not equals") << kGrade << kNotEquals << QVariant("Prime") << "Choice" << true;
    // List values have neither order nor substring match: 1 is below 2 as a number and "Prime"
    // does contain "ri", yet both rows fail.
    QTest::newRow("grade less never") << kGrade << kLess << QVariant("2") << "1" << false;
    QTest::newRow("grade contains never") << kGrade << kContains << QVariant("ri") << "Prime" << false;
    QTest::newRow("empty grade is blank") << kGrade << kEquals << blank << "" << true;

    // Dates: stored as the Unix time of local midnight.
    QTest::newRow("checked before") << kChecked << kLess << QVariant("2024-03-06") << midnight(day) << true;
    // Greater is strict for dates, unlike for numbers: the day itself does not count as after the
    // day. A numeric reading with "greater or equal" would make this row true.
    QTest::newRow("checked same day not greater") << kChecked << kGreater << QVariant("2024-03-05") << midnight(day)
                                                  << false;
    QTest::newRow("checked equals day") << kChecked << kEquals << QVariant("2024-03-05") << midnight(day) << true;
    QTest::newRow("checked not equals") << kChecked << kNotEquals << QVariant("2024-03-04") << midnight(day) << true;
    QTest::newRow("checked today") << kChecked << kEquals << todayKeyword << today << true;
    QTest::newRow("checked before today") << kChecked << kLess << todayKeyword << midnight(day) << true;
    // Contains works on the written date, so "03" is found in the month of 2024-03-05.
    QTest::newRow("checked contains is text") << kChecked << kContains << QVariant("03") << "2024-03-05" << true;
    QTest::newRow("no date is blank") << kChecked << kEquals << blank << "" << true;
    QTest::newRow("no date not not-blank") << kChecked << kEquals << notBlank << "" << false;
    QTest::newRow("text in a date field") << kChecked << kEquals << QVariant("2024-03-05") << "soon" << false;
}

// Sets up a single field value and asks one condition about it, with no daily gain feature and a
// known animal, so that the outcome depends on field, operator, criterion and current value.
void TestDraftRules::conditionDecides()
{
    QFETCH(QString, field);
    QFETCH(QString, op);
    QFETCH(QVariant, criterion);
    QFETCH(QString, current);
    QFETCH(bool, holds);

    FieldValues values;
    // Stored under the row's field name, which is how the condition asks for it. For the row
    // without a field the key is empty and the value must not matter.
    values.values.insert(field, current);
    LiveWeight liveWeight;
    const DraftCondition tested = condition(field, op, criterion);
    QCOMPARE(tested.conditionSatisfied(&values, &liveWeight, nullptr, kAnimal, kWeightRecord, kSession), holds);
}

// The criterion is "less than 1.0" throughout. With the feature present the weight must be stable
// and the gain must be a usable number; without it, neither the stability nor the row's gain
// counts.
void TestDraftRules::dailyGainNeedsStableWeight_data()
{
    QTest::addColumn<bool>("stable");
    QTest::addColumn<QString>("gain");
    QTest::addColumn<bool>("withFeature");
    QTest::addColumn<bool>("holds");

    QTest::newRow("stable, gain below") << true << "0.8" << true << true;
    QTest::newRow("stable, gain above") << true << "1.2" << true << false;
    QTest::newRow("unstable") << false << "0.8" << true << false;
    QTest::newRow("empty gain") << true << "" << true << false;
    // The marker for "no result" must be treated like an empty gain and not compared as a value.
    QTest::newRow("no gain yet") << true << AbstractFeature::kInvalidValue << true << false;
    // Stable is false and the gain column says 5, which would both fail. The condition holds
    // because the record's 0.5 is compared with 1.0 instead.
    QTest::newRow("without the feature: the record's value") << false << "5" << false << true;
}

void TestDraftRules::dailyGainNeedsStableWeight()
{
    QFETCH(bool, stable);
    QFETCH(QString, gain);
    QFETCH(bool, withFeature);
    QFETCH(bool, holds);

    FieldValues values;
    // The record's value satisfies the condition by itself. Each row expecting false therefore
    // also proves that the condition did not fall back on the record while the feature was there.
    values.values.insert(kDailyGain, QStringLiteral("0.5"));
    LiveWeight liveWeight;
    liveWeight.stable = stable;
    DailyGain dailyGain;
    dailyGain.value = gain;
    const DraftCondition tested = condition(kDailyGain, kLess, QVariant("1.0"));
    QCOMPARE(tested.conditionSatisfied(&values, &liveWeight, withFeature ? &dailyGain : nullptr, kAnimal,
                                       kWeightRecord, kSession),
             holds);
}

void TestDraftRules::animalFieldNeedsIdentifiedAnimal()
{
    FieldValues values;
    values.values.insert(kBreed, QStringLiteral("Angus"));
    LiveWeight liveWeight;
    const DraftCondition breed = condition(kBreed, kEquals, QVariant("angus"));
    // Breed belongs to the animal, so the condition needs to know which animal is meant. The live
    // weight can be decided without that.
    QVERIFY(breed.requiresID());
    QVERIFY(!condition(kWeight, kLess, QVariant("1")).requiresID());

    // A known animal is enough; the missing weight record, given as -1, does not matter for an
    // animal field.
    QVERIFY(breed.conditionSatisfied(&values, &liveWeight, nullptr, kAnimal, -1, kSession));
    QVERIFY2(!breed.conditionSatisfied(&values, &liveWeight, nullptr, -1, -1, kSession), "no state machine");
    // The machine is not passed to the condition, which finds it by itself. It must therefore stay
    // alive for the checks that follow, and must not exist before the one above.
    StateMachine machine;
    // A machine in its initial state changes nothing: without an animal the condition still fails,
    // although the breed in the values matches.
    QVERIFY(!breed.conditionSatisfied(&values, &liveWeight, nullptr, -1, -1, kSession));
    // In this state an animal without an identifier is accepted, and the field value decides as
    // usual.
    machine.activeState = QStringLiteral("UnknownID");
    QVERIFY(breed.conditionSatisfied(&values, &liveWeight, nullptr, -1, -1, kSession));
    // The state only lets the comparison take place: Angus against hereford still fails.
    QVERIFY(!condition(kBreed, kEquals, QVariant("hereford"))
                 .conditionSatisfied(&values, &liveWeight, nullptr, -1, -1, kSession));
}

// Rules are asked in list order, and the first one that holds and has a draft value gives the
// answer. A null string means that no rule did.
void TestDraftRules::rulesDecide_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("weight");
    QTest::addColumn<QString>("direction");

    QTest::newRow("range: light") << "range" << "250" << "-2 ()";
    // 300 is not less than 300, so the first rule fails and the one without conditions answers.
    QTest::newRow("range: heavy falls through") << "range" << "300" << "-3 ()";
    QTest::newRow("range: unstable weight falls through") << "range" << "" << "-3 ()";
    // The first rule holds, as 100 is less than 300, but its empty draft value is no answer and
    // the search goes on.
    QTest::newRow("empty draft value passed over") << "emptyFirst" << "100" << "5 (Pen five)";
    // 900 is neither below 300 nor below 600, and there is no rule without conditions to catch it.
    QTest::newRow("no rule holds") << "noCatchAll" << "900" << QString();
    QTest::newRow("empty rule list") << "none" << "100" << QString();
    QTest::newRow("new rule list") << "new" << "100" << QString();
}

void TestDraftRules::rulesDecide()
{
    QFETCH(QString, setup);
    QFETCH(QString, weight);
    QFETCH(QString, direction);

    DraftingRules rules(m_fixture->fieldManager());
    // A new rule list may hold rules already. Clearing it makes the setup's rules the only ones;
    // the "new" setup keeps the list as constructed.
    if (setup != QLatin1String("new"))
        rules.rules().clear();
    if (setup == QLatin1String("range")) {
        rules.rules() << rule(QStringLiteral("-2 ()"), {condition(kWeight, kLess, QVariant("300"))})
                      << rule(QStringLiteral("-3 ()"), {});
    } else if (setup == QLatin1String("emptyFirst")) {
        rules.rules() << rule(QString(), {condition(kWeight, kLess, QVariant("300"))})
                      << rule(QStringLiteral("5 (Pen five)"), {condition(QString(), QString(), QVariant())});
    } else if (setup == QLatin1String("noCatchAll")) {
        rules.rules() << rule(QStringLiteral("-1 ()"), {condition(kWeight, kLess, QVariant("300"))})
                      << rule(QStringLiteral("-2 ()"), {condition(kWeight, kLess, QVariant("600"))});
    }

    FieldValues values;
    values.values.insert(kWeight, weight);
    LiveWeight liveWeight;
    const QString result = rules.draftDirection(&values, &liveWeight, nullptr, kAnimal, kWeightRecord, kSession);
    QCOMPARE(result, direction);
    // QCOMPARE takes a null and an empty string as equal, so the difference between "no answer"
    // and an empty answer needs a comparison of its own.
    QCOMPARE(result.isNull(), direction.isNull());
}

// A failing condition does not stop the others being asked.
void TestDraftRules::everyConditionIsEvaluated()
{
    FieldValues values;
    values.values.insert(kDailyGain, QStringLiteral("0.5"));
    LiveWeight liveWeight;
    liveWeight.stable = false;
    DailyGain gain;
    gain.value = QStringLiteral("0.5");
    // The weight has no entry in the values, so the first condition fails and would be enough to
    // reject the rule.
    const DraftRule tested = rule(QStringLiteral("-1 ()"), {condition(kWeight, kLess, QVariant("1")),
                                                           condition(kDailyGain, kLess, QVariant("1"))});
    QVERIFY(tested.draftDirection(&values, &liveWeight, &gain, kAnimal, kWeightRecord, kSession).isNull());
    // One call for each condition. Stopping at the first failure would leave the counter at 1.
    QCOMPARE(values.calls, 2);
    // A rule without conditions holds whatever the values are.
    QCOMPARE(rule(QStringLiteral("-1 ()"), {}).draftDirection(&values, &liveWeight, &gain, kAnimal, kWeightRecord,
                                                              kSession),
             QStringLiteral("-1 ()"));
}

// Builds rules through the chained factories and checks that the result decides like rules put
// together by hand. The build() calls made before anything is added show the starting contents.
void TestDraftRules::buildersAssembleRules()
{
    IFieldManager* fields = m_fixture->fieldManager();
    DraftingConfigurationFactory configuration(fields);
    QCOMPARE(configuration.build().rules().size(), 3);
    DraftRuleFactory rules = configuration.draftRuleFactory();
    QCOMPARE(rules.build().conditions().size(), 1);
    DraftConditionFactory conditions = configuration.draftConditionFactory();

    const DraftCondition light = conditions.newCondition().field(fields->getField(kWeight, true)).lessThan()
                                     .value(QStringLiteral("300")).build();
    const DraftCondition noted = conditions.newCondition().field(fields->getField(kNote, true)).notEqualTo()
                                     .blank().build();
    QCOMPARE(noted.operatorText(), kNotEquals);
    QCOMPARE(noted.value(), QVariant(Op::kBlankDataString()));
    // A condition can be built without a field, which is enough to see the keyword that each
    // builder method stores.
    QCOMPARE(conditions.newCondition().equalTo().notBlank().build().value(), QVariant(Op::kNotBlankDataString()));
    QCOMPARE(conditions.newCondition().greaterThan().today().build().value(), QVariant(Op::kTodayDateString()));

    // Rules are asked in the order they are added, so the one without conditions comes last.
    // newConfiguration() starts from an empty list: the result has two rules, not the default
    // three plus two.
    const DraftingRules built = configuration.newConfiguration()
                                    .addRule(rules.newRule().direction("-2").label("Light").addCondition(light)
                                                 .addCondition(noted).build())
                                    .addRule(rules.newRule().direction("-3").build())
                                    .build();
    QCOMPARE(built.rules().size(), 2);
    QVERIFY(built.rules().at(1).conditions().isEmpty());

    FieldValues values;
    // 250 is less than 300 and the note is not blank, so both conditions of the first rule hold.
    // Its direction and label are joined to "-2 (Light)".
    values.values = {{kWeight, QStringLiteral("250")}, {kNote, QStringLiteral("lame")}};
    LiveWeight liveWeight;
    QCOMPARE(built.draftDirection(&values, &liveWeight, nullptr, kAnimal, kWeightRecord, kSession),
             QStringLiteral("-2 (Light)"));
    // With the note empty the second condition fails. Conditions are joined by "and", so the
    // matching weight does not save the rule and the next one answers.
    values.values.insert(kNote, QString());
    QCOMPARE(built.draftDirection(&values, &liveWeight, nullptr, kAnimal, kWeightRecord, kSession),
             QStringLiteral("-3 ()"));
}

void TestDraftRules::draftValueText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("direction");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("value");

    QTest::newRow("empty") << "" << "" << "" << "";
    QTest::newRow("right, empty label") << "-3 ()" << "-3" << "" << "-3 ()";
    // The brackets may be missing when read but are written back, so "-3" becomes "-3 ()".
    QTest::newRow("code alone") << "-3" << "-3" << "" << "-3 ()";
    // Only the outer pair of brackets is taken off, so a label may contain brackets itself.
    QTest::newRow("pen with label") << "4 (Cull (old))" << "4" << "Cull (old)" << "4 (Cull (old))";
    // The text before the first blank is the direction, here nothing. The label alone still gives
    // a value; the value is empty in the row where both parts are.
    QTest::newRow("leading blank: no direction") << " (x)" << "" << "x" << " (x)";
}

void TestDraftRules::draftValueText()
{
    QFETCH(QString, text);
    QFETCH(QString, direction);
    QFETCH(QString, label);
    QFETCH(QString, value);

    DraftRule tested(m_fixture->fieldManager());
    // A new rule starts with one condition that has no field, and parsing the draft value does not
    // touch it.
    QCOMPARE(tested.conditions().size(), 1);
    QVERIFY(!tested.conditions().first().field());
    tested.fromDraftValue(text);
    QCOMPARE(tested.direction(), direction);
    QCOMPARE(tested.label(), label);
    QCOMPARE(tested.draftValue(), value);
}

// The table has the field names in row 0, the operators in row 1 and one row per rule after that.
// The first four columns hold conditions and the last holds the draft value, headed "Pen" or
// "Arrow" depending on the argument.
void TestDraftRules::tableFromRules()
{
    DraftingRules rules(m_fixture->fieldManager());
    rules.rules().clear();
    // The second rule names the weight without operator or value. It shares the existing column
    // and leaves its cell empty.
    rules.rules() << rule(QStringLiteral("1 (Light)"), {condition(kWeight, kLess, QVariant("300"))})
                  << rule(QStringLiteral("2 ()"), {condition(kWeight, QString(), QVariant())});
    const RuleTable table = rules.asVectorVector(false);
    QCOMPARE(table.size(), 4);
    QCOMPARE(table.at(0), (QVector<QString>{kWeight, "", "", "", "Pen"}));
    QCOMPARE(table.at(1), (QVector<QString>{kLess, "", "", "", ""}));
    QCOMPARE(table.at(2), (QVector<QString>{"300", "", "", "", "1 (Light)"}));
    QCOMPARE(table.at(3), (QVector<QString>{"", "", "", "", "2 ()"}));
    QCOMPARE(rules.asVectorVector(true).at(0).last(), QStringLiteral("Arrow"));

    DraftingRules multi(m_fixture->fieldManager());
    multi.rules().clear();
    multi.rules() << rule(QStringLiteral("-1 ()"), {condition(kBreed, kEquals, QVariant("Angus")),
                                                    condition(kWeight, kGreater, QVariant("400"))})
                  << rule(QStringLiteral("-2 ()"), {condition(kWeight, kLess, QVariant("200"))});
    // A condition goes to the column of its field, not to its position in the rule: the weight is
    // the second condition of the first rule and the only one of the second, and both land in
    // column 1.
    const RuleTable multiTable = multi.asVectorVector(true);
    QCOMPARE(multiTable.at(0), (QVector<QString>{kBreed, kWeight, "", "", "Arrow"}));
    // There is one operator cell per column. The weight is used with greater and then with less,
    // and the later rule's operator stands, so a rule list survives the table only if it uses one
    // operator for each field.
    QCOMPARE(multiTable.at(1), (QVector<QString>{kEquals, kLess, "", "", ""}));
    QCOMPARE(multiTable.at(2), (QVector<QString>{"Angus", "400", "", "", "-1 ()"}));
    QCOMPARE(multiTable.at(3), (QVector<QString>{"", "200", "", "", "-2 ()"}));
}

// Covers both limits of the four condition columns: too many conditions in one rule, and too many
// different fields across the rules.
void TestDraftRules::tooComplicatedForTable()
{
    DraftingRules rules(m_fixture->fieldManager());
    rules.rules().clear();
    QList<DraftCondition> five;
    for (int i = 0; i < 5; ++i)
        five << condition(kWeight, kLess, QVariant(QString::number(i)));
    rules.rules() << rule(QStringLiteral("-1 ()"), five);
    rules.rules() << rule(QStringLiteral("-2 ()"), {condition(kWeight, kLess, QVariant("1")),
                                                    condition(kScore, kLess, QVariant("2")),
                                                    condition(kNote, kEquals, QVariant("x")),
                                                    condition(kGrade, kEquals, QVariant("A"))});
    // The four columns are taken by the fields of the second rule, so the date finds none and is
    // left out, while the weight still goes to its own column.
    rules.rules() << rule(QStringLiteral("-3 ()"), {condition(kChecked, kEquals, QVariant("2024-01-01")),
                                                    condition(kWeight, kLess, QVariant("9"))});
    const RuleTable table = rules.asVectorVector(true);
    // The row of the rule with five conditions stays in place but empty, draft value included, so
    // the rows below keep their positions.
    QCOMPARE(table.at(2), QVector<QString>(5));
    QCOMPARE(table.at(0), (QVector<QString>{kWeight, kScore, kNote, kGrade, "Arrow"}));
    QCOMPARE(table.at(4), (QVector<QString>{"9", "", "", "", "-3 ()"}));
}

// One field with one operator is the form that the table can hold completely, so the rules must
// come back unchanged apart from the type of their values.
void TestDraftRules::rangeRulesRoundTripThroughTable()
{
    DraftingRules rules(m_fixture->fieldManager());
    rules.rules().clear();
    rules.rules() << rule(QStringLiteral("-1 ()"), {condition(kWeight, kLess, QVariant(200))})
                  << rule(QStringLiteral("-2 ()"), {condition(kWeight, kLess, QVariant(300))})
                  << rule(QStringLiteral("-3 ()"), {});

    DraftingRules copy(m_fixture->fieldManager());
    // Assigning a table replaces whatever rules the list had, hence exactly three afterwards.
    copy = rules.asVectorVector(true);
    QCOMPARE(copy.rules().size(), 3);
    for (int i = 0; i < 2; ++i) {
        const DraftRule& converted = copy.rules().at(i);
        QCOMPARE(converted.draftValue(), rules.rules().at(i).draftValue());
        QCOMPARE(converted.conditions().size(), 1);
        QCOMPARE(converted.conditions().first().field()->name(), kWeight);
        QCOMPARE(converted.conditions().first().operatorText(), kLess);
        // The criteria went in as integers and come back as the text of the cells: "200" for i = 0
        // and "300" for i = 1.
        QCOMPARE(converted.conditions().first().value(), QVariant(QString::number((i + 2) * 100)));
    }
    // A row with empty condition cells becomes a rule without conditions, so the catch-all keeps
    // its meaning.
    QVERIFY(copy.rules().at(2).conditions().isEmpty());
    QCOMPARE(copy.rules().at(2).draftValue(), QStringLiteral("-3 ()"));
}

void TestDraftRules::tableHeaderMovesToValueColumn()
{
    // The field is named above column 0, but the only value stands in column 1, whose header is
    // empty. The field must be applied to the column that has the value, giving "weight less than
    // 300".
    const RuleTable table{{kWeight, "", "", "", "Arrow"},
                          {kLess, kLess, "", "", ""},
                          {"", "300", "", "", "-1 ()"},
                          {"", "", "", "", "-2 ()"}};
    DraftingRules rules(m_fixture->fieldManager());
    rules = table;
    QCOMPARE(rules.rules().size(), 2);
    QCOMPARE(rules.rules().at(0).conditions().size(), 1);
    QCOMPARE(rules.rules().at(0).conditions().first().field()->name(), kWeight);
    QCOMPARE(rules.rules().at(0).conditions().first().value(), QVariant("300"));
    QVERIFY(rules.rules().at(1).conditions().isEmpty());

    // A header whose column is empty everywhere never reaches the draft values.
    const RuleTable catchAllOnly{{kWeight, "", "", "", "Arrow"}, {"", "", "", "", ""}, {"", "", "", "", "-3 ()"}};
    // The same list is assigned again: the two earlier rules must be gone, not followed by a
    // third.
    rules = catchAllOnly;
    QCOMPARE(rules.rules().size(), 1);
    QVERIFY(rules.rules().first().conditions().isEmpty());
    QCOMPARE(rules.rules().first().draftValue(), QStringLiteral("-3 ()"));
}

// Malformed tables must neither crash nor yield partial rules. The number is the count of rules
// expected after the conversion.
void TestDraftRules::tableEdges_data()
{
    QTest::addColumn<RuleTable>("table");
    QTest::addColumn<int>("rules");

    QTest::newRow("empty table") << RuleTable{} << 0;
    QTest::newRow("header only") << RuleTable{{kWeight, "Arrow"}} << 0;
    // Three header cells against two operator cells: the whole table is refused.
    QTest::newRow("more fields than operators") << RuleTable{{kWeight, kScore, "Arrow"}, {kLess, ""}, {"1", "-1 ()"}}
                                                << 0;
    QTest::newRow("rule row of another length") << RuleTable{{kWeight, "Arrow"}, {kLess, ""}, {"1", "", "-1 ()"}}
                                                << 0;
    // The opposite mismatch, one header cell against two operator cells, is accepted and the rule
    // is kept.
    QTest::newRow("fewer fields than operators") << RuleTable{{kWeight}, {kLess, ""}, {"1", "-1 ()"}} << 1;
    // Only the condition on the unknown field is dropped; the rule itself remains.
    QTest::newRow("unknown field ignored") << RuleTable{{"nosuch", "", "", "", "Pen"},
                                                        {kLess, "", "", "", ""},
                                                        {"5", "", "", "", "1 ()"}}
                                           << 1;
}

void TestDraftRules::tableEdges()
{
    QFETCH(RuleTable, table);
    QFETCH(int, rules);

    DraftingRules tested(m_fixture->fieldManager());
    tested = table;
    QCOMPARE(tested.rules().size(), rules);
    // A condition without a field would count as satisfied, so none may be left behind by a header
    // that names no known field.
    for (const DraftRule& converted : tested.rules()) {
        for (const DraftCondition& c : converted.conditions())
            QVERIFY(c.field());
    }
}

void TestDraftRules::ruleElementRoundTrip()
{
    // Three kinds of condition go through the element: a complete one, one with nothing set and
    // one with the blank keyword as its value.
    const DraftRule original = rule(QStringLiteral("-4 (Cull & sell)"),
                                    {condition(kWeight, kLess, QVariant("250")), condition(QString(), QString(), QVariant()),
                                     condition(kNote, kEquals, QVariant(Op::kBlankDataString()))});
    QDomDocument document;
    QDomElement parent = document.createElement(QStringLiteral("root"));
    document.appendChild(parent);
    // Saving uses a copy, so the original remains the reference for the comparison after loading.
    DraftRule saved = original;
    QVERIFY(saved.save(parent, document, false));

    const QDomElement element = parent.firstChildElement(QStringLiteral("DraftRule"));
    QCOMPARE(element.attribute(QStringLiteral("version")), QStringLiteral("0"));
    QCOMPARE(element.attribute(QStringLiteral("direction")), QStringLiteral("-4"));
    // Written escaped, as the reader unescapes it.
    QCOMPARE(element.attribute(QStringLiteral("label")), QStringLiteral("Cull &amp sell"));
    const QDomElement first = element.firstChildElement(QStringLiteral("DraftCondition"));
    QCOMPARE(first.attribute(QStringLiteral("field")), kWeight);
    QCOMPARE(first.attribute(QStringLiteral("operator")), kLess);
    QCOMPARE(first.attribute(QStringLiteral("value")), QStringLiteral("250"));
    const QDomElement blank = first.nextSiblingElement(QStringLiteral("DraftCondition"));
    QCOMPARE(blank.attribute(QStringLiteral("field")), QString());
    // attribute() returns an empty string for a missing attribute too, so only hasAttribute()
    // proves that the empty operator was written.
    QVERIFY(blank.hasAttribute(QStringLiteral("operator")));

    // The braces matter: with round brackets this line would declare a function instead of
    // creating an object.
    FavouriteContainer scratch{QString()};
    DraftRule loaded(m_fixture->fieldManager());
    QVERIFY(loaded.load(&scratch, element, false));
    QCOMPARE(loaded.draftValue(), original.draftValue());
    // The loaded conditions replace the one that a new rule starts with; otherwise there would be
    // four.
    QCOMPARE(loaded.conditions().size(), 3);
    QCOMPARE(loaded.conditions().at(0).field()->name(), kWeight);
    QCOMPARE(loaded.conditions().at(0).value(), QVariant("250"));
    QVERIFY(!loaded.conditions().at(1).field());
    // The empty value comes back as null, not as empty text, so the condition still counts as
    // unfilled and is satisfied.
    QVERIFY(loaded.conditions().at(1).value().isNull());
    QCOMPARE(loaded.conditions().at(2).value(), QVariant(Op::kBlankDataString()));
}

// The last argument of save and load selects the favourite form. There a user field is written by
// its label, while a built-in field keeps its name.
void TestDraftRules::favouriteNamesUserFieldByLabel()
{
    DraftCondition userField = condition(kNote, kEquals, QVariant("lame"));
    QDomDocument document;
    QDomElement parent = document.createElement(QStringLiteral("root"));
    document.appendChild(parent);
    QVERIFY(userField.save(parent, document, true));
    DraftCondition builtIn = condition(kWeight, kLess, QVariant("1"));
    QVERIFY(builtIn.save(parent, document, true));
    const QDomElement first = parent.firstChildElement();
    QCOMPARE(first.attribute(QStringLiteral("field")), QStringLiteral("Note"));
    QCOMPARE(first.nextSiblingElement().attribute(QStringLiteral("field")), kWeight);

    // On a unit where no field has the name, the favourite finds it by label.
    QDomElement moved = first.cloneNode().toElement();
    FavouriteContainer scratch{QString()};
    DraftCondition loaded(m_fixture->fieldManager());
    QVERIFY(loaded.load(&scratch, moved, true));
    QVERIFY(loaded.field());
    QCOMPARE(loaded.field()->name(), kNote);

    // Without the favourite form the label is not looked up. Loading still succeeds, and the
    // condition is left without a field.
    DraftCondition notFavourite(m_fixture->fieldManager());
    QVERIFY(notFavourite.load(&scratch, moved, false));
    QVERIFY(!notFavourite.field());
}

void TestDraftRules::favouriteLabelWithEscapesReadsBack()
{
    // A catalogue of its own, so that the shared one keeps its labels.
    const QString label = QStringLiteral("No^^te, a&amp;b");
    // Done before the catalogue is created, which picks up the label that is stored at that
    // moment.
    QVERIFY(Fixture::relabel(kScore, label));
    FieldAttributeTableModel catalogue(nullptr);
    // The manager is given a pointer to the catalogue, so the catalogue is declared first and is
    // destroyed last.
    FieldManager manager(nullptr, &catalogue);
    DraftCondition userField(&manager);
    userField.setField(kScore);
    QCOMPARE(userField.field()->shortLabel(), label);

    QDomDocument document;
    QDomElement parent = document.createElement(QStringLiteral("root"));
    document.appendChild(parent);
    QVERIFY(userField.save(parent, document, true));
    QDomDocument reread;
    // Goes through real XML text, so the escaping done by the XML writer and parser is applied on
    // top of that of the label itself.
    QVERIFY(reread.setContent(document.toString()));
    FavouriteContainer scratch{QString()};
    DraftCondition loaded(&manager);
    QVERIFY(loaded.load(&scratch, reread.documentElement().firstChildElement(), true));
    // The field is already resolved here. Setting the label back before the last checks keeps a
    // failure in them from leaving the changed label to other tests.
    QVERIFY(Fixture::relabel(kScore, QStringLiteral("Score")));
    QVERIFY(loaded.field());
    QCOMPARE(loaded.field()->name(), kScore);
}

// Runs with a QCoreApplication, so the tests must not create widgets. The moc output is included
// below because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestDraftRules)
#include "tst_draftrules.moc"
