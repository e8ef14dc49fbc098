// The multi-criteria drafting table as a table model: its layout, which
// cells may be edited and what they offer, a criterion change, the switch
// between arrows and pens, filling from a rule table, and the kinds of the
// fields that may be criteria.

#include "mvp/draftingsetup/draftingsetupmodel.h"
#include "mvp/draftingsetupwizard/advanceddraftingsetuptablemodel.h"
#include "mvp/draftingsetupwizard/draftingpresenterhelper.h"

#include "security/roletablemodel.h"
#include "security/usertablemodel.h"

#include "drafting_fixture.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace draftingtest;
using RuleTable = QVector<QVector<QString>>;

namespace {


// Three criteria by hand: numeric, list of values and text.
QList<AdvancedDraftingSetupCriteriaTypeInfo> handCriteria()
{
    // Kind 1 is numeric, 2 a list of values and 0 text, the same numbers that criteriaKinds()
    // expects. The order of the operators counts: a newly chosen weight starts with kLess, the
    // first in its list, as criterionChange() checks.
    AdvancedDraftingSetupCriteriaTypeInfo weight{kWeight, 1, {}, {kLess, kGreater, kEquals}};
    AdvancedDraftingSetupCriteriaTypeInfo grade{kGrade, 2, {"A", "B", "C"}, {kEquals}};
    AdvancedDraftingSetupCriteriaTypeInfo note{kNote, 0, {}, {kEquals}};
    return {weight, grade, note};
}

// Reads the display role. An invalid value and an empty string both come back as an empty QString,
// so layout() asks isValid() itself where the two must be told apart.
QString cell(const QAbstractItemModel& model, int row, int column)
{
    return model.data(model.index(row, column)).toString();
}

} // namespace

class TestMultiCriteriaTable : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void layout();
    void editableCells_data();
    void editableCells();
    void offeredValues_data();
    void offeredValues();
    void criterionChange();
    void sameCriterionChangesNothing();
    void operatorAndWayCells();
    void arrowsAndPens_data();
    void arrowsAndPens();
    void otherRolesGiveNothing();
    void filledFromRuleTable();
    void unknownCriterionLeavesColumnUnused();
    void criteriaKinds_data();
    void criteriaKinds();
    void tableOfLiveSetup();

private:
    // Members are destroyed in reverse order, so the two table models go before the fixture even
    // if cleanupTestCase() has not reset them.
    std::unique_ptr<Fixture> m_fixture;
    std::unique_ptr<RoleTableModel> m_roles;
    std::unique_ptr<UserTableModel> m_users;
};

void TestMultiCriteriaTable::initTestCase()
{
    // The fixture comes first because both models below take its field manager. If the QVERIFY
    // fails, QtTest runs none of the test functions, so they can rely on an open fixture.
    m_fixture = std::make_unique<Fixture>();
    QVERIFY(m_fixture->isOpen());
    // The offered criteria depend on whether user log-on is in force.
    m_roles.reset(RoleTableModel::Initialise(nullptr, m_fixture->fieldManager(),
                                             Database::m_instance->m_roleTablePublisher));
    m_users.reset(UserTableModel::Initialise(nullptr, m_fixture->fieldManager(),
                                             Database::m_instance->m_userTablePublisher));
}

void TestMultiCriteriaTable::cleanupTestCase()
{
    // The models were built on the fixture's field manager, so they have to go before it.
    m_users.reset();
    m_roles.reset();
    m_fixture.reset();
}

void TestMultiCriteriaTable::layout()
{
    // Row 0 names the criteria, row 1 holds the operators and way n sits in row n + 2, so three
    // ways give five rows. Columns 0 to 3 take criteria and column 4 the direction.
    AdvancedDraftingSetupTableModel model(handCriteria(), 3, nullptr);
    QCOMPARE(model.rowCount(), 5);
    QCOMPARE(model.columnCount(), 5);
    // Does not count the four criterion columns. It is also 3 in tableOfLiveSetup(), which
    // likewise has three ways.
    QCOMPARE(model.maxNCriteria(), 3);
    QCOMPARE(cell(model, 0, 4), QStringLiteral("Arrow"));
    QVERIFY(!model.data(model.index(1, 4)).isValid());
    // A column without a criterion and a direction that was never set both answer with an invalid
    // value.
    QVERIFY(!model.data(model.index(0, 0)).isValid());
    QVERIFY(!model.data(model.index(2, 4)).isValid());
    // A fresh way's value is the empty string, not nothing.
    QVERIFY(model.data(model.index(2, 0)).isValid());
    // Row 5 is one past the last row (0 to 4), and data() has to answer it with nothing.
    QVERIFY(!model.data(model.index(5, 0)).isValid());
}

void TestMultiCriteriaTable::editableCells_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("editable");

    QTest::newRow("criterion name") << 0 << 2 << true;
    QTest::newRow("heading") << 0 << 4 << false;
    QTest::newRow("operator of a column in use") << 1 << 0 << true;
    // Whether an operator may be edited depends on its column: the test puts a criterion on column
    // 0 alone, so (1, 0) is editable and (1, 1) is not.
    QTest::newRow("operator of an unused column") << 1 << 1 << false;
    QTest::newRow("operator row, direction column") << 1 << 4 << false;
    // Column 3 has no criterion either, yet its way cell may be edited, unlike an operator cell.
    QTest::newRow("way value") << 2 << 3 << true;
    QTest::newRow("way direction") << 3 << 4 << true;
}

void TestMultiCriteriaTable::editableCells()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(bool, editable);
    AdvancedDraftingSetupTableModel model(handCriteria(), 2, nullptr);
    // This model is written through Qt::DisplayRole; operatorAndWayCells() shows that Qt::EditRole
    // is refused.
    model.setData(model.index(0, 0), kWeight, Qt::DisplayRole);
    const Qt::ItemFlags flags = model.flags(model.index(row, column));
    QCOMPARE(bool(flags & Qt::ItemIsEditable), editable);
    // These two hold for every row of the data alike: a cell that cannot be edited, such as the
    // heading, still stays enabled, and being editable does not make a cell selectable.
    QVERIFY(flags & Qt::ItemIsEnabled);
    QVERIFY(!(flags & Qt::ItemIsSelectable));
}

void TestMultiCriteriaTable::offeredValues_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("arrows");
    QTest::addColumn<QStringList>("offered");

    // The empty entry in front lets the user clear a column; criterionChange() writes the same
    // empty name to do so.
    const QStringList criteria{"", kWeight, kGrade, kNote};
    QTest::newRow("criterion names") << 0 << 3 << true << criteria;
    QTest::newRow("operators of the weight") << 1 << 0 << true << QStringList{kLess, kGreater, kEquals};
    QTest::newRow("numeric way cell: none") << 2 << 0 << true << QStringList();
    // A list criterion brings its own values, again behind an empty entry. Numeric and text cells
    // offer nothing because their values are typed.
    QTest::newRow("list way cell") << 2 << 1 << true << QStringList{"", "A", "B", "C"};
    QTest::newRow("text way cell: none") << 2 << 2 << true << QStringList();
    QTest::newRow("arrows") << 2 << 4 << true << QStringList{"-1", "-2", "-3", "-4", "-5", "S"};
    // The model still has its arrow heading here. The flag passed to
    // listOfPossibleValuesWhenEdited() picks the pens, not the state of the model.
    QTest::newRow("pens") << 2 << 4 << false
                          << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "S"};
    QTest::newRow("heading: none") << 0 << 4 << true << QStringList();
}

void TestMultiCriteriaTable::offeredValues()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(bool, arrows);
    QFETCH(QStringList, offered);
    AdvancedDraftingSetupTableModel model(handCriteria(), 1, nullptr);
    // The names go to the columns by position, so columns 0 to 2 are in use and column 3 is free.
    // Its name cell offers the criteria all the same.
    model.setCurrentCriteriaNames({kWeight, kGrade, kNote});
    const QModelIndex index = model.index(row, column);
    // The two answers must agree: a cell claims to have a list exactly when the list it gives is
    // not empty.
    QCOMPARE(model.hasListOfPossibleValuesWhenEdited(index), !offered.isEmpty());
    QCOMPARE(model.listOfPossibleValuesWhenEdited(index, arrows), offered);
}

void TestMultiCriteriaTable::criterionChange()
{
    AdvancedDraftingSetupTableModel model(handCriteria(), 3, nullptr);
    model.setCurrentCriteriaNames({kGrade, kNote});
    // Puts x0, x1 and x2 into column 1, so that the criterion change below has values to clear.
    for (int way = 0; way < 3; ++way)
        model.setCriteriaValue(way, 1, QStringLiteral("x%1").arg(way));
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // The old operator and values belong to the old criterion. The change from note to weight
    // therefore sets the first operator of the weight, kLess, and empties the column in each way.
    QVERIFY(model.setData(model.index(0, 1), kWeight, Qt::DisplayRole));
    QCOMPARE(model.criteriaName(1), kWeight);
    QCOMPARE(model.criteriaNumericOperatorString(1), kLess);
    for (int way = 0; way < 3; ++way)
        QCOMPARE(model.criteriaValue(way, 1), QString());
    // One signal covers the whole column, from row 0 down to row 4 (three ways plus two), although
    // name, operator and three values have changed.
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex(), model.index(0, 1));
    QCOMPARE(changed.at(0).at(1).toModelIndex(), model.index(4, 1));
    // The empty name clears the column.
    QVERIFY(model.setData(model.index(0, 1), QString(""), Qt::DisplayRole));
    QCOMPARE(model.criteriaName(1), QString());
    // Along with the name the column loses its link to a criterion and its operator, so it counts
    // as unused again.
    QVERIFY(!model.isCriteriaTypeIndexValid(1));
    QCOMPARE(model.criteriaNumericOperatorString(1), QString());
}

void TestMultiCriteriaTable::sameCriterionChangesNothing()
{
    AdvancedDraftingSetupTableModel model(handCriteria(), 2, nullptr);
    model.setCurrentCriteriaNames({kWeight});
    model.setData(model.index(1, 0), kGreater, Qt::DisplayRole);
    model.setData(model.index(2, 0), QStringLiteral("300"), Qt::DisplayRole);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // Setting the same name succeeds but must not run the reset seen in criterionChange(), which
    // would put the operator back to kLess and empty the 300.
    QVERIFY(model.setData(model.index(0, 0), kWeight, Qt::DisplayRole));
    QCOMPARE(changed.size(), 0);
    QCOMPARE(model.criteriaNumericOperatorString(0), kGreater);
    QCOMPARE(model.criteriaValue(0, 0), QStringLiteral("300"));
}

void TestMultiCriteriaTable::operatorAndWayCells()
{
    AdvancedDraftingSetupTableModel model(handCriteria(), 2, nullptr);
    model.setCurrentCriteriaNames({kWeight});
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QVERIFY(model.setData(model.index(1, 0), kGreater, Qt::DisplayRole));
    QVERIFY(model.setData(model.index(3, 0), QStringLiteral("250"), Qt::DisplayRole));
    QVERIFY(model.setData(model.index(3, 4), QStringLiteral("-2 (Heavy)"), Qt::DisplayRole));
    // The same text again is no change.
    QVERIFY(model.setData(model.index(3, 0), QStringLiteral("250"), Qt::DisplayRole));
    // Three real changes give three signals: the operator, the value and the direction of way 1,
    // which is row 3. The repeated 250 returns true but sends none.
    QCOMPARE(changed.size(), 3);
    QCOMPARE(cell(model, 1, 0), kGreater);
    QCOMPARE(model.criteriaValue(1, 0), QStringLiteral("250"));
    QCOMPARE(model.criteriaArrowOrPenNumber(1), QStringLiteral("-2 (Heavy)"));
    // Two refusals: a role other than Qt::DisplayRole, and a heading that is neither the arrow nor
    // the pen text.
    QVERIFY(!model.setData(model.index(3, 0), QStringLiteral("1"), Qt::EditRole));
    QVERIFY(!model.setData(model.index(0, 4), QStringLiteral("Heading"), Qt::DisplayRole));
}

void TestMultiCriteriaTable::arrowsAndPens_data()
{
    QTest::addColumn<QStringList>("arrows");
    QTest::addColumn<QStringList>("pens");
    QTest::addColumn<QStringList>("arrowsAgain");

    QTest::newRow("codes and labels") << QStringList{"-2", "-4 (Lambs)"} << QStringList{"2", "4 (Lambs)"}
                                      << QStringList{"-2", "-4 (Lambs)"};
    // Switching back does not restore a stop: "S" turns into pen "1", and pen "1" comes back as
    // "-1". "-5" survives both switches.
    QTest::newRow("stop") << QStringList{"S", "-5"} << QStringList{"1", "5"} << QStringList{"-1", "-5"};
}

void TestMultiCriteriaTable::arrowsAndPens()
{
    QFETCH(QStringList, arrows);
    QFETCH(QStringList, pens);
    QFETCH(QStringList, arrowsAgain);
    AdvancedDraftingSetupTableModel model(handCriteria(), arrows.size(), nullptr);
    for (int way = 0; way < arrows.size(); ++way)
        model.setData(model.index(way + 2, 4), arrows.at(way), Qt::DisplayRole);
    // Writing the heading is the switch itself: within this one setData() the model converts the
    // directions already stored, and directionDisplay() goes to 1 for pens.
    QVERIFY(model.setData(model.index(0, 4), AdvancedDraftingSetupTableModel::kPenHeadingString(), Qt::DisplayRole));
    QCOMPARE(cell(model, 0, 4), QStringLiteral("Pen"));
    QCOMPARE(model.directionDisplay(), 1);
    for (int way = 0; way < pens.size(); ++way)
        QCOMPARE(model.criteriaArrowOrPenNumber(way), pens.at(way));
    QVERIFY(model.setData(model.index(0, 4), AdvancedDraftingSetupTableModel::kArrowHeadingString(),
                          Qt::DisplayRole));
    for (int way = 0; way < arrowsAgain.size(); ++way)
        QCOMPARE(model.criteriaArrowOrPenNumber(way), arrowsAgain.at(way));
}

void TestMultiCriteriaTable::otherRolesGiveNothing()
{
    AdvancedDraftingSetupTableModel model(handCriteria(), 2, nullptr);
    // Criteria and a direction are set first, so that an empty answer comes from the role and not
    // from an empty table.
    model.setCurrentCriteriaNames({kWeight, kGrade});
    model.setCriteriaArrowOrPenNumber(0, QStringLiteral("-1"));
    for (int row = 0; row < model.rowCount(); ++row) {
        for (int column = 0; column < model.columnCount(); ++column)
            QVERIFY(!model.data(model.index(row, column), Qt::EditRole).isValid());
    }
}

void TestMultiCriteriaTable::filledFromRuleTable()
{
    const RuleTable table{{kWeight, kGrade, "", "", "Pen"},
                          {kGreater, kEquals, "", "", ""},
                          {"300", "A", "", "", "3 (Heavy A)"},
                          {"", "B", "", "", "7"}};
    // Built with two ways to match the two rows below the operators.
    AdvancedDraftingSetupTableModel model(handCriteria(), 2, nullptr);
    VVSToQAbstractItemModel(table, model);
    RuleTable back;
    QAbstractItemModelToVVS(model, back);
    // Filling must not convert the directions it stores, although the heading "Pen" comes in with
    // them. An arrow-to-pen translation of "7" would give "1", as tst_pensandarrows.cpp shows, and
    // the tables would differ.
    QCOMPARE(back, table);
    QCOMPARE(model.directionDisplay(), 1);
}

void TestMultiCriteriaTable::unknownCriterionLeavesColumnUnused()
{
    const RuleTable table{{kWeight, "gone_field", "", "", "Arrow"},
                          {kLess, kEquals, "", "", ""},
                          {"300", "x", "", "", "-1"}};
    AdvancedDraftingSetupTableModel model(handCriteria(), 1, nullptr);
    VVSToQAbstractItemModel(table, model);
    // The name is not among handCriteria(), so it reads back as empty. The column is unused but
    // not wiped, in contrast to the empty name in criterionChange(), which clears the operator as
    // well.
    QCOMPARE(cell(model, 0, 1), QString());
    QVERIFY(!model.isCriteriaTypeIndexValid(1));
    // Its operator and value stay readable.
    QCOMPARE(model.criteriaNumericOperatorString(1), kEquals);
    QCOMPARE(model.criteriaValue(0, 1), QStringLiteral("x"));
}

void TestMultiCriteriaTable::criteriaKinds_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("kind");

    QTest::newRow("numeric") << kWeight << 1;
    QTest::newRow("general text") << kNote << 0;
    QTest::newRow("list of values") << kGrade << 2;
    QTest::newRow("date") << kChecked << 3;
    QTest::newRow("positive numeric counts as text") << kScore << 0;
    QTest::newRow("time counts as text") << kTimeTaken << 0;
    // Kind 0 is also the fallback, so a name that no field has is treated as text and does not
    // fail.
    QTest::newRow("no such field") << QStringLiteral("no_field") << 0;
}

void TestMultiCriteriaTable::criteriaKinds()
{
    QFETCH(QString, name);
    QFETCH(int, kind);
    QCOMPARE(DraftingPresenterHelper::advancedDraftingSetupCriteriaType(name), kind);
}

void TestMultiCriteriaTable::tableOfLiveSetup()
{
    // Here the criteria come from the fixture's fields and not from handCriteria().
    DraftingSetupModel setup(m_fixture->fieldManager(), nullptr);
    const RuleTable table{{kWeight, "", "", "", "Arrow"},
                          {kLess, "", "", "", ""},
                          {"300", "", "", "", "-2 (Light)"},
                          {"", "", "", "", "-3 ()"},
                          {"", "", "", "", "S"}};
    setup.fromVectorVector(table);
    QObject parent;
    AdvancedDraftingSetupTableModel* model = DraftingPresenterHelper::createDraftingSetupTableModel(&setup, &parent);
    // The parent passed in owns the model, so the test does not delete it.
    QCOMPARE(model->parent(), &parent);
    QCOMPARE(model->maxNCriteria(), 3);
    QCOMPARE(model->criteriaName(0), kWeight);
    QCOMPARE(model->criteriaNumericOperatorString(0), kLess);
    QCOMPARE(model->criteriaValue(0, 0), QStringLiteral("300"));
    QCOMPARE(model->criteriaArrowOrPenNumber(0), QStringLiteral("-2 (Light)"));
    // "S" went in and "S ()" comes out: the way through the setup adds the brackets of an empty
    // label. "-2 (Light)" has its label already and is unchanged.
    QCOMPARE(model->criteriaArrowOrPenNumber(2), QStringLiteral("S ()"));
    // Where the weight stands depends on the fields offered, so the test asks that it is found and
    // not for a certain index.
    const int weight = model->findCriteriaIndexWithName(kWeight);
    QVERIFY(weight >= 0);
    QVERIFY(model->possibleOperatorString(0).contains(kLess));
}

QTEST_MAIN(TestMultiCriteriaTable)
#include "tst_multicriteriatable.moc"
