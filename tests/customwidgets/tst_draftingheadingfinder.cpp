// The heading under which the context menu offers a combo box of the
// multi-criteria drafting table: "Draft" for the direction column,
// "Criteria" and "Operation" for the first two rows, otherwise the long
// label of the column's criterion field (a real field of a real database).

#include "customwidgets/abstractcomboboxheadingfinder.h"
#include "customwidgets/customcombobox.h"
#include "database/animaltablemodel.h"
#include "field/field.h"
#include "field/ifieldmanager.h"
#include "mvp/draftingsetupwizard/advanceddraftingsetuptablemodel.h"

#include "editors_fixture.h"

#include <QSignalSpy>
#include <QtTest>

// Checks the heading a finder gives for a cell of the drafting table, and the rules of the table
// model it reads. Row 0 holds criterion names, row 1 operators and the rows from 2 on the ways;
// column 4 holds directions. Headings are asked for through a combo box that owns the finder, as
// the menu does. The fixture's open database supplies the field whose label is compared.
class TestDraftingHeadingFinder : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void headings_data();
    void headings();
    void noModel();
    void tableModelCriteria();

private:
    std::unique_ptr<EditorsFixture> m_fixture;
};

void TestDraftingHeadingFinder::init()
{
    m_fixture = std::make_unique<EditorsFixture>();
    QVERIFY(m_fixture->isOpen());
}

void TestDraftingHeadingFinder::cleanup()
{
    m_fixture.reset();
}

void TestDraftingHeadingFinder::headings_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    // Qt Test calls this function before init(), when no fixture exists yet, so the label cannot
    // be looked up here and a marker stands in for it.
    QTest::addColumn<QString>("heading"); // "@vid": the VID field's long label

    // Cell (0, 4) is in both the name row and the direction column; the column decides.
    QTest::newRow("direction column, name row") << 0 << 4 << "Draft";
    QTest::newRow("direction column, a way") << 3 << 4 << "Draft";
    QTest::newRow("name row") << 0 << 1 << "Criteria";
    QTest::newRow("operator row") << 1 << 0 << "Operation";
    QTest::newRow("a way of the VID column") << 2 << 0 << "@vid";
    // Only column 0 is given a criterion in headings(), so column 2 has no field to take a label
    // from.
    QTest::newRow("a way of an unused column") << 2 << 2 << "";
}

void TestDraftingHeadingFinder::headings()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, heading);

    AdvancedDraftingSetupCriteriaTypeInfo vid;
    vid.name = AnimalTableModel::kVIDColumnName;
    vid.possibleOperators = QStringList{QStringLiteral("="), QStringLiteral("!=")};
    AdvancedDraftingSetupTableModel model({vid}, 3, nullptr);
    // Writing a name into row 0 is what assigns a criterion to that column.
    QVERIFY(model.setData(model.index(0, 0), vid.name, Qt::DisplayRole));
    QCOMPARE(model.criteriaName(0), vid.name);

    if (heading == QLatin1String("@vid")) {
        heading = m_fixture->app()->fieldManager()->getField(vid.name, true)->longLabel();
        // An empty label would let a finder that returns nothing pass this row.
        QVERIFY(!heading.isEmpty());
    }
    // The box owns its finder; the menu's heading comes from the box.
    CustomComboBox box(new AdvancedDraftingSetupTableComboBoxHeadingFinder(&model, row, column, nullptr), nullptr, 0,
                       false, false, false, false, 6);
    QCOMPARE(box.headingNameStr(), heading);
}

void TestDraftingHeadingFinder::noModel()
{
    // The same cell gives "Draft" when there is a model, so the empty heading here comes from the
    // missing model alone.
    AdvancedDraftingSetupTableComboBoxHeadingFinder finder(nullptr, 0, 4, nullptr);
    QCOMPARE(finder.headingNameStr(), QString());
}

void TestDraftingHeadingFinder::tableModelCriteria()
{
    AdvancedDraftingSetupCriteriaTypeInfo vid;
    vid.name = AnimalTableModel::kVIDColumnName;
    vid.possibleOperators = QStringList{QStringLiteral(">"), QStringLiteral("<")};
    AdvancedDraftingSetupTableModel model({vid}, 3, nullptr);
    // Row 0, row 1 and three ways.
    QCOMPARE(model.rowCount(), 5);
    QCOMPARE(model.columnCount(), 5);
    QCOMPARE(model.maxNCriteria(), 3);
    // An operator can be edited only once its column has a criterion; the direction column has no
    // operator at all.
    QVERIFY(!(model.flags(model.index(1, 1)) & Qt::ItemIsEditable));
    QVERIFY(!(model.flags(model.index(1, 4)) & Qt::ItemIsEditable));

    // Puts a value under column 1 first, so that the clearing caused by the new name can be seen.
    // The spy is made afterwards and does not count this change.
    model.setCriteriaValue(0, 1, QStringLiteral("old"));
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QVERIFY(model.setData(model.index(0, 1), vid.name, Qt::DisplayRole));
    QCOMPARE(model.criteriaValue(0, 1), QString());
    // The first of the possible operators becomes the default, here ">" out of ">" and "<".
    QCOMPARE(model.criteriaNumericOperatorString(1), QStringLiteral(">"));
    // One signal spans the column from row 0 to row 4, because the name, the operator and the
    // values below it change together.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex(), model.index(0, 1));
    QCOMPARE(changed.at(0).at(1).toModelIndex(), model.index(4, 1));
    QVERIFY(model.flags(model.index(1, 1)) & Qt::ItemIsEditable);
    // The same name again changes nothing; an empty one clears the column.
    QVERIFY(model.setData(model.index(0, 1), vid.name, Qt::DisplayRole));
    // Setting the same name still returns true, but sends no signal, so the count stays at 1.
    QCOMPARE(changed.count(), 1);
    QVERIFY(model.setData(model.index(0, 1), QString(), Qt::DisplayRole));
    QCOMPARE(model.criteriaName(1), QString());

    // The heading switches the directions between arrows and pens.
    QCOMPARE(model.data(model.index(0, 4)).toString(), QStringLiteral("Arrow"));
    // Directions are stored as text, a code that may be followed by a note in brackets; a minus
    // sign marks an arrow.
    QVERIFY(model.setData(model.index(2, 4), QStringLiteral("-2"), Qt::DisplayRole));
    QVERIFY(model.setData(model.index(3, 4), QStringLiteral("-4 (Lambs)"), Qt::DisplayRole));
    QVERIFY(model.setData(model.index(0, 4), QStringLiteral("Pen"), Qt::DisplayRole));
    // Changing the heading to "Pen" drops the minus sign from each way: "-2" becomes "2", and "-4
    // (Lambs)" becomes "4 (Lambs)" with its note kept.
    QCOMPARE(model.data(model.index(2, 4)).toString(), QStringLiteral("2"));
    QCOMPARE(model.data(model.index(3, 4)).toString(), QStringLiteral("4 (Lambs)"));
    // "Gate" is neither of the two headings used above, and setData() reports the refusal by
    // returning false.
    QVERIFY(!model.setData(model.index(0, 4), QStringLiteral("Gate"), Qt::DisplayRole));
}

QTEST_MAIN(TestDraftingHeadingFinder)
#include "tst_draftingheadingfinder.moc"
