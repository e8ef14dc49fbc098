// The drafting rule list and the conditions of one rule: the conditions
// table (model, editors per cell, Enter and digit keys, shown values), the
// rule list (numbers, directions, descriptions, moves and deletes, the
// commands' enabled states) and the rule editor's write-back into the setup.

#include "contextaction/actionobject.h"
#include "contextaction/draftingrulecontextactions.h"
#include "drafting/draftingconfiguration.h"
#include "mvp/draftingsetupsummary/conditiontableview.h"
#include "mvp/draftingsetupsummary/draftruletabledelegate.h"
#include "mvp/draftingsetupsummary/draftruletablemodel.h"
#include "mvp/draftingsetupsummary/editdraftingrulepresenter.h"
#include "mvp/draftingsetupsummary/ieditdraftingruleview.h"
#include "mvp/draftingsetupsummary/ruledraftingsetuptablemodel.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "security/roletablemodel.h"
#include "security/usertablemodel.h"
#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"

#include "drafting_fixture.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace draftingtest;

namespace {

// A date field that initTestCase() writes into the field catalogue itself. Its values are Unix
// times, while kChecked holds ISO dates.
const QString kSlaughter = QStringLiteral("earliestdomesticslaughterdate");
// Private-use characters that start a condition's line in a description: kMark for a condition
// with operator and value, kUnset for a field that has neither.
const QString kMark = QString(QChar(0xE442));
const QString kUnset = QString(QChar(0xE240));

// Weight (numeric), grade (list A, B, C), a date and a note (text).
QList<AdvancedDraftingSetupCriteriaTypeInfo> ruleCriteria()
{
    return {{kWeight, 1, {}, {kLess, kGreater, kEquals}},
            {kGrade, 2, {"A", "B", "C"}, {kEquals, QStringLiteral("(Not equals to)")}},
            {kChecked, 3, {}, {kLess, kEquals}},
            {kNote, 0, {}, {kEquals, kContains}}};
}

// Plain strings, so that rows of test data can hold conditions. An empty field name stands for a
// condition without a field.
struct Condition
{
    QString field;
    QString op;
    QString value;
};

} // namespace

// Needed because descriptions_data() has a column of QList<Condition>. The macro must stand at
// global scope, which is why the unnamed namespace is closed before it and opened again after it.
Q_DECLARE_METATYPE(Condition)

namespace {

// One condition on the table, with its delegate and view.
struct ConditionsUnderTest
{
    ConditionsUnderTest(IFieldManager* fields, IRegionalSettingsModel* regional, const Condition& condition)
        : model(ruleWith(fields, {condition}))
        , view(nullptr)
        , delegate(new DraftRuleTableDelegate(fields, regional, &model, ruleCriteria(), &view))
    {
        view.setItemDelegate(delegate);
        view.setModel(&model);
        view.resize(600, 200);
        view.show();
    }

    // Static, so that tests can build a rule without a table around it.
    static DraftRule ruleWith(IFieldManager* fields, const QList<Condition>& conditions)
    {
        DraftRule rule(fields);
        // A new rule can bring an empty condition along, as newRule() does in
        // ruleListMovesAndDeletes(). Without the clear() it would stand before the conditions
        // asked for, and an empty list could not give a rule without conditions.
        rule.conditions().clear();
        for (const Condition& c : conditions) {
            DraftCondition condition = rule.newDraftCondition();
            // For an empty name setField() is not called, so the condition has no field, like a
            // row that was just inserted.
            if (!c.field.isEmpty())
                condition.setField(c.field);
            condition.setOperatorText(c.op);
            condition.setValue(c.value);
            rule.conditions() << condition;
        }
        return rule;
    }

    // Looks through all widgets of the name and not just the first, because a closed editor and a
    // new one can exist side by side when a test opens a cell twice, as editorsStoreTheirValues()
    // does.
    QWidget* editor(const QString& name) const
    {
        // A closed editor lingers until the event loop deletes it.
        for (QWidget* found : view.findChildren<QWidget*>(name)) {
            if (found->isVisible())
                return found;
        }
        return nullptr;
    }

    // The delegate is given the addresses of the model and the view, so both must be declared, and
    // with that built, before it.
    DraftRuleTableModel model;
    ConditionTableView view;
    DraftRuleTableDelegate* delegate;
};

// Reads the entries' data, which are the values to be stored, and not their texts.
QStringList comboItems(const QComboBox* box)
{
    QStringList data;
    for (int i = 0; i < box->count(); ++i)
        data << box->itemData(i).toString();
    return data;
}

// The rule editor's screen as the presenter sees it.
class EditorView : public IEditDraftingRuleView
{
public:
    void setDraftDirection(const QString& code) override { direction = code; }
    QString draftDirection() const override { return direction; }
    void setDraftLabel(const QString& text) override { label = text; }
    QString draftLabel() const override { return label; }
    void setUsesArrows(bool on) override { arrows = on; }
    int currentCondition() const override { return current; }
    void setTableModel(DraftRuleTableModel* m) override { model = m; }
    // Keeps the row as the current condition, which is how a test sees that "Add Row" has moved on
    // to the new row.
    void focusRule(int row) override { current = row; }

    // Tests play the user by writing these members. No signal goes with that, so a test has to
    // call the presenter's eh_ functions itself where a real screen would report the change.
    QString direction;
    QString label;
    bool arrows = true;
    // -1 means that no condition is current, and "Remove" is then off.
    int current = -1;
    DraftRuleTableModel* model = nullptr;
};

} // namespace

class TestRuleConditions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void conditionsModel();
    void conditionsRowsInsertedAndRemoved();
    void enterOpensTheCellsEditor_data();
    void enterOpensTheCellsEditor();
    void otherKeysClearTheKeywordValues();
    void digitKeys_data();
    void digitKeys();
    void editorsStoreTheirValues();
    void shownValues_data();
    void shownValues();

    void directionTexts_data();
    void directionTexts();
    void descriptions_data();
    void descriptions();
    void ruleListRoles();
    void ruleListMovesAndDeletes();
    void ruleCommandsEnabled_data();
    void ruleCommandsEnabled();

    void editorWritesBack_data();
    void editorWritesBack();
    void editorWithoutRuleWritesNothing_data();
    void editorWithoutRuleWritesNothing();

private:
    // Declared first and so destroyed last, after the models that were built on its field manager.
    std::unique_ptr<Fixture> m_fixture;
    std::unique_ptr<QObject> m_styles;
    std::unique_ptr<RegionalSettingsModel> m_regional;
    // Behind the permission check of the editor's keys.
    std::unique_ptr<RoleTableModel> m_roles;
    std::unique_ptr<UserTableModel> m_users;
};

void TestRuleConditions::initTestCase()
{
    m_fixture = std::make_unique<Fixture>();
    QVERIFY(m_fixture->isOpen());
    // The earliest slaughter date keeps a Unix time.
    QSqlQuery query;
    // Table and column names come in through arg() because SQL cannot bind identifiers; the six
    // values are bound. OR REPLACE lets the insert succeed even if a row with the same key is
    // there.
    query.prepare(QStringLiteral("INSERT OR REPLACE INTO %1 (%2, %3, %4, %5, %6, %7) VALUES (?, ?, ?, ?, ?, ?)")
                      .arg(Database::kFieldAttributeTableName, IFieldAttributeTable::kFieldNameColumnName,
                           IFieldAttributeTable::kLabelNameColumnName, IFieldAttributeTable::kLocationColumnName,
                           IFieldAttributeTable::kFieldTypeColumnName, IFieldAttributeTable::kIsIDColumnName,
                           IFieldAttributeTable::kIsDeletedFlagColumnName));
    // The order must match the columns above: field name, label, table, type, and then false for
    // both the ID flag and the deleted flag.
    for (const QString& value : {kSlaughter, QStringLiteral("WHP Date"), Database::kAnimalTableName,
                                 IFieldAttributeTable::kDateFieldType, IFieldAttributeTable::kFalseStr,
                                 IFieldAttributeTable::kFalseStr})
        query.addBindValue(value);
    QVERIFY2(query.exec(), qPrintable(query.lastError().text()));
    // Has the field manager read the catalogue again, so that it knows the row just inserted. The
    // next check makes sure of that and of the date type, on which the later conversions depend.
    static_cast<FieldManager*>(m_fixture->fieldManager())->reloadFromCatalogue();
    QCOMPARE(m_fixture->fieldManager()->getField(kSlaughter, true)->type(), FieldType::Date);
    IFieldManager* fields = m_fixture->app()->fieldManager();
    m_roles.reset(RoleTableModel::Initialise(nullptr, fields, Database::m_instance->m_roleTablePublisher));
    m_users.reset(UserTableModel::Initialise(nullptr, fields, Database::m_instance->m_userTablePublisher));
    m_styles = std::make_unique<QObject>();
    FontFactory::Initialise(m_styles.get());
    StyleAttributeLibrary::Initialise(m_styles.get());
    m_regional = std::make_unique<RegionalSettingsModel>(nullptr);
    // A fixed format, so that expected texts such as "03-04-2026" do not depend on the settings of
    // the machine.
    m_regional->setDateFormat(RegionalSettingsModel::kUSDateFormat);
    QCOMPARE(m_regional->customDateFormat(), RegionalSettingsModel::kUSDateFormat);
}

void TestRuleConditions::cleanupTestCase()
{
    // The fixture goes last because the role and user models were built on its field manager and
    // database.
    m_regional.reset();
    m_users.reset();
    m_roles.reset();
    m_styles.reset();
    m_fixture.reset();
}

void TestRuleConditions::conditionsModel()
{
    IFieldManager* fields = m_fixture->fieldManager();
    // The columns are field, operator and value. The second row, {}, is a condition without a
    // field.
    DraftRuleTableModel model(ConditionsUnderTest::ruleWith(fields, {{kWeight, kLess, "300"}, {}}));
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.columnCount(), 3);
    QCOMPARE(model.data(model.index(0, 0)).toString(), fields->getField(kWeight, true)->shortLabel());
    QCOMPARE(model.data(model.index(0, 1)).toString(), kLess);
    QCOMPARE(model.data(model.index(0, 2)).toString(), QStringLiteral("300"));
    // Qt::UserRole gives the name of the row's field even when the value column is asked, while
    // column 0 displays the short label.
    QCOMPARE(model.data(model.index(0, 2), Qt::UserRole).toString(), kWeight);
    QVERIFY(!model.data(model.index(1, 0)).isValid());
    QVERIFY(!model.data(model.index(1, 1), Qt::UserRole).isValid());
    QVERIFY(!model.data(model.index(0, 0), Qt::EditRole).isValid());
    QVERIFY(model.flags(model.index(1, 2)) & Qt::ItemIsEditable);
    QCOMPARE(model.flags(model.index(2, 0)), Qt::NoItemFlags);

    // A new field keeps the row's operator and value.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // The field goes in by its name although the cell shows a label. The kept operator kLess is
    // not among those ruleCriteria() lists for the grade, so the model does not check the two
    // against each other.
    QVERIFY(model.setData(model.index(0, 0), kGrade, Qt::DisplayRole));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(model.rule().conditions().at(0).field()->name(), kGrade);
    QCOMPARE(model.rule().conditions().at(0).operatorText(), kLess);
    QCOMPARE(model.rule().conditions().at(0).value().toString(), QStringLiteral("300"));
    QVERIFY(model.setData(model.index(1, 1), kEquals, Qt::DisplayRole));
    QVERIFY(model.setData(model.index(1, 2), QStringLiteral("B"), Qt::DisplayRole));
    QCOMPARE(model.rule().conditions().at(1).operatorText(), kEquals);
    QCOMPARE(model.rule().conditions().at(1).value().toString(), QStringLiteral("B"));
    QVERIFY(!model.setData(model.index(1, 2), QStringLiteral("C"), Qt::EditRole));
    QVERIFY(!model.setData(model.index(5, 2), QStringLiteral("C"), Qt::DisplayRole));
    // One signal for each of the three accepted writes. The two refused ones, with the wrong role
    // and with row 5 of a table of two rows, add none.
    QCOMPARE(changed.count(), 3);
}

void TestRuleConditions::conditionsRowsInsertedAndRemoved()
{
    IFieldManager* fields = m_fixture->fieldManager();
    DraftRuleTableModel model(ConditionsUnderTest::ruleWith(fields, {{kWeight, kLess, "300"}}));
    // Row 1 equals the row count, so this appends two empty conditions after the weight.
    QVERIFY(model.insertRows(1, 2));
    QCOMPARE(model.rowCount(), 3);
    QVERIFY(!model.rule().conditions().at(2).field());
    // A negative row is taken as the front: the new condition lands in row 0 and the weight moves
    // to row 1, which makes four rows.
    QVERIFY(model.insertRows(-4, 1));
    QVERIFY(!model.rule().conditions().at(0).field());
    QCOMPARE(model.rule().conditions().at(1).field()->name(), kWeight);
    // Takes out the weight itself, so the three rows that stay have no field.
    QVERIFY(model.removeRows(1, 1));
    QCOMPARE(model.rowCount(), 3);
    QVERIFY(!model.rule().conditions().at(1).field());
    // Rows past the end are left alone; no current condition removes none.
    QVERIFY(model.removeRows(2, 5));
    // Five rows were asked for from row 2 on, but only row 2 existed, so three rows become two.
    QCOMPARE(model.rowCount(), 2);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QVERIFY(!model.removeRows(-1, 1));
    QCOMPARE(removed.count(), 0);
    QCOMPARE(model.rowCount(), 2);
}

void TestRuleConditions::enterOpensTheCellsEditor_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("op");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QStringList>("entries"); // a drop-down's data
    QTest::addColumn<QString>("current");     // its current entry's data

    const QStringList criteria{"", kWeight, kGrade, kChecked, kNote};
    // The drop-down does not preselect the field already set: its current data is empty although
    // the condition is on the weight.
    QTest::newRow("field: the criteria after an empty entry")
        << kWeight << kLess << "300" << 0 << "dropDown" << criteria << "";
    QTest::newRow("operator: the field's operators") << kGrade << kEquals << "A" << 1 << "dropDown"
                                                      << QStringList{kEquals, "(Not equals to)"} << kEquals;
    // Without a field there are no operators to offer, so Enter opens nothing. The empty editor
    // name tells the test to expect that.
    QTest::newRow("operator without a field: none") << "" << "" << "" << 1 << "" << QStringList() << "";
    QTest::newRow("value without a field: typed") << "" << "" << "x" << 2 << "lineEdit" << QStringList() << "";
    // This list has no empty entry in front, unlike the list cell of the multi-criteria table, so
    // "A" is the first value here.
    QTest::newRow("list, equals: values and the blanks")
        << kGrade << kEquals << "B" << 2 << "dropDown" << QStringList{"A", "B", "C", "(Blank)", "(Not blank)"}
        << "B";
    // A numeric field has no list of its own. The stored 300 is added so that it can be shown as
    // the current entry beside the keywords.
    QTest::newRow("numeric, equals: the stored value and the blanks")
        << kWeight << kEquals << "300" << 2 << "dropDown" << QStringList{"300", "(Blank)", "(Not blank)"} << "300";
    QTest::newRow("numeric, less than: typed") << kWeight << kLess << "300" << 2 << "lineEdit" << QStringList() << "";
    // "(Today)" is offered for a date with less than as well as with equals; the two blanks come
    // with equals alone.
    QTest::newRow("date, less than: the stored date and today")
        << kChecked << kLess << "2026-03-04" << 2 << "dropDown" << QStringList{"2026-03-04", "(Today)"}
        << "2026-03-04";
    // The stored value is itself a keyword here, so it is not added a second time in front.
    QTest::newRow("date, equals: the blanks before today")
        << kChecked << kEquals << "(Today)" << 2 << "dropDown" << QStringList{"(Blank)", "(Not blank)", "(Today)"}
        << "(Today)";
}

void TestRuleConditions::enterOpensTheCellsEditor()
{
    QFETCH(QString, field);
    QFETCH(QString, op);
    QFETCH(QString, value);
    QFETCH(int, column);
    QFETCH(QString, editor);
    QFETCH(QStringList, entries);
    QFETCH(QString, current);
    ConditionsUnderTest table(m_fixture->fieldManager(), m_regional.get(), {field, op, value});
    table.view.setCurrentIndex(table.model.index(0, column));
    QTest::keyClick(&table.view, Qt::Key_Return);
    // An empty editor name means that Enter must open neither kind of editor, and there is nothing
    // more to compare.
    if (editor.isEmpty()) {
        QVERIFY(!table.editor(QStringLiteral("dropDown")) && !table.editor(QStringLiteral("lineEdit")));
        return;
    }
    QWidget* opened = table.editor(editor);
    QVERIFY2(opened, qPrintable(editor));
    if (auto* box = qobject_cast<QComboBox*>(opened)) {
        QCOMPARE(comboItems(box), entries);
        QCOMPARE(box->currentData().toString(), current);
        // Its list opens at once.
        QTRY_VERIFY(box->view()->isVisible());
    } else {
        QCOMPARE(qobject_cast<QLineEdit*>(opened)->text(), value);
    }
    // The request for keyword values that came with Enter is used up by this one opening. If it
    // stayed on, a date cell opened later in another way would get the drop-down and not the date
    // editor.
    QVERIFY(!table.delegate->specialValuesShown());
}

void TestRuleConditions::otherKeysClearTheKeywordValues()
{
    ConditionsUnderTest table(m_fixture->fieldManager(), m_regional.get(), {kChecked, kLess, "2026-03-04"});
    // Switches the request on by hand, as if it were left over. The Right key must clear it
    // although the key only moves the focus from the operator to the value.
    table.delegate->showContextMenu(true);
    table.view.setCurrentIndex(table.model.index(0, 1));
    QTest::keyClick(&table.view, Qt::Key_Right);
    QVERIFY(!table.delegate->specialValuesShown());
    // Opened without Enter, a date cell takes the date editor.
    QStyleOptionViewItem option;
    // Created without a parent, so the unique_ptr has to delete it.
    std::unique_ptr<QWidget> editor(table.delegate->createEditor(nullptr, option, table.model.index(0, 2)));
    QVERIFY(editor);
    QCOMPARE(editor->objectName(), QStringLiteral("dateEdit"));
}

void TestRuleConditions::digitKeys_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("handled");
    QTest::addColumn<QString>("value");

    QTest::newRow("2 picks the second value") << kGrade << 2 << int(Qt::Key_2) << true << "B";
    // Digits count from 1 through the criterion's own values A, B and C. The keywords are not
    // counted, so 4 picks nothing although the drop-down goes on with "(Blank)". The key still
    // counts as handled.
    QTest::newRow("past the list: handled, unchanged") << kGrade << 2 << int(Qt::Key_4) << true << "A";
    // Counting starts at 1, so 0 has no place in it. It is reported as not handled, unlike a digit
    // past the end.
    QTest::newRow("0 is not a value") << kGrade << 2 << int(Qt::Key_0) << false << "A";
    QTest::newRow("a field without a list") << kWeight << 2 << int(Qt::Key_2) << false << "A";
    // Digits act on the value column alone, even where the field has a list.
    QTest::newRow("the field cell leaves digits alone") << kGrade << 0 << int(Qt::Key_2) << false << "A";
    QTest::newRow("the operator cell leaves digits alone") << kGrade << 1 << int(Qt::Key_2) << false << "A";
}

void TestRuleConditions::digitKeys()
{
    QFETCH(QString, field);
    QFETCH(int, column);
    QFETCH(int, key);
    QFETCH(bool, handled);
    QFETCH(QString, value);
    ConditionsUnderTest table(m_fixture->fieldManager(), m_regional.get(), {field, kEquals, "A"});
    // Asks the delegate directly first, because only this call tells whether the key was handled.
    QCOMPARE(table.delegate->processKeyPressOnIndex(table.model.index(0, column), Qt::Key(key)), handled);
    QCOMPARE(table.model.rule().conditions().at(0).value().toString(), value);
    // Through the table, without an editor.
    if (handled) {
        // The direct call above may already have written "B". Going back to "A" makes sure that a
        // key press without effect is noticed.
        table.model.setData(table.model.index(0, 2), QStringLiteral("A"), Qt::DisplayRole);
        table.view.setCurrentIndex(table.model.index(0, column));
        QTest::keyClick(&table.view, Qt::Key(key));
        QCOMPARE(table.model.rule().conditions().at(0).value().toString(), value);
        // A handled digit must not reach the table's own key handling as well, which could open an
        // editor over the new value.
        QVERIFY(!table.editor(QStringLiteral("dropDown")) && !table.editor(QStringLiteral("lineEdit")));
    }
}

void TestRuleConditions::editorsStoreTheirValues()
{
    ConditionsUnderTest table(m_fixture->fieldManager(), m_regional.get(), {kGrade, kEquals, "A"});
    table.view.setCurrentIndex(table.model.index(0, 2));
    QTest::keyClick(&table.view, Qt::Key_Return);
    auto* box = qobject_cast<QComboBox*>(table.editor(QStringLiteral("dropDown")));
    QVERIFY(box);
    // Escape in the list closes it without storing.
    QTRY_VERIFY(box->view()->isVisible());
    // The key goes to the open list and not to the box, since an open popup is what receives the
    // keys.
    QTest::keyClick(box->view(), Qt::Key_Escape);
    // Polls with the event loop running, because the editor need not be gone at the moment the key
    // press returns.
    QTRY_VERIFY(!table.editor(QStringLiteral("dropDown")));
    QCOMPARE(table.model.rule().conditions().at(0).value().toString(), QStringLiteral("A"));
    // A chosen entry is stored at once.
    QTest::keyClick(&table.view, Qt::Key_Return);
    // Looked up again because the earlier pointer belongs to the closed editor, which the event
    // loop deletes.
    box = qobject_cast<QComboBox*>(table.editor(QStringLiteral("dropDown")));
    QVERIFY(box);
    // Stands for a choice in the list. No Enter and no change of focus follow, so the value must
    // be stored by the index change itself.
    box->setCurrentIndex(box->findData(QStringLiteral("(Not blank)")));
    QCOMPARE(table.model.rule().conditions().at(0).value().toString(), QStringLiteral("(Not blank)"));

    // The slaughter date is stored as the local midnight's Unix time.
    ConditionsUnderTest slaughter(m_fixture->fieldManager(), m_regional.get(), {kSlaughter, kLess, ""});
    QStyleOptionViewItem option;
    const QModelIndex cell = slaughter.model.index(0, 2);
    // Created directly, without Enter, so the date cell gives a date editor and not the drop-down
    // with "(Today)".
    std::unique_ptr<QWidget> editor(slaughter.delegate->createEditor(nullptr, option, cell));
    QCOMPARE(editor->objectName(), QStringLiteral("dateEdit"));
    qobject_cast<QDateEdit*>(editor.get())->setDate(QDate(2026, 3, 4));
    slaughter.delegate->setModelData(editor.get(), &slaughter.model, cell);
    // QDateTime works in local time here, so the expected number is worked out on the spot: a
    // constant would hold in one time zone only.
    QCOMPARE(slaughter.model.rule().conditions().at(0).value().toString(),
             QString::number(QDateTime(QDate(2026, 3, 4), QTime(0, 0)).toSecsSinceEpoch()));
    // Other dates as ISO dates.
    ConditionsUnderTest checked(m_fixture->fieldManager(), m_regional.get(), {kChecked, kLess, ""});
    // The replaced editor of the first table is deleted by reset(). Field type and operator are
    // the same as before, so the field alone makes the difference in what is stored.
    editor.reset(checked.delegate->createEditor(nullptr, option, checked.model.index(0, 2)));
    qobject_cast<QDateEdit*>(editor.get())->setDate(QDate(2026, 3, 4));
    checked.delegate->setModelData(editor.get(), &checked.model, checked.model.index(0, 2));
    QCOMPARE(checked.model.rule().conditions().at(0).value().toString(), QStringLiteral("2026-03-04"));
}

void TestRuleConditions::shownValues_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("shown");

    // Midnight in local time, the same form in which editorsStoreTheirValues() finds a slaughter
    // date stored.
    const qint64 midnight = QDateTime(QDate(2026, 3, 4), QTime(0, 0)).toSecsSinceEpoch();
    // The format puts the month before the day, so 4 March 2026 reads "03-04-2026". The row below
    // shows that a time of day is dropped.
    QTest::newRow("ISO date in the regional format") << kChecked << "2026-03-04" << "03-04-2026";
    QTest::newRow("ISO date-time in the regional format") << kChecked << "2026-03-04T10:00:00" << "03-04-2026";
    QTest::newRow("today as stored") << kChecked << "(Today)" << "(Today)";
    // A text that cannot be read as a date is shown unchanged and not as an empty or invalid date.
    QTest::newRow("no date as stored") << kChecked << "soon" << "soon";
    QTest::newRow("slaughter date from its Unix time") << kSlaughter << QString::number(midnight) << "03-04-2026";
    // For this field only a number is converted, so even a well-formed ISO date stays as it is.
    QTest::newRow("slaughter date that is no number") << kSlaughter << "2026-03-04" << "2026-03-04";
    // The field decides about the conversion, not the look of the value: the same kind of number
    // is turned into a date for the slaughter date above.
    QTest::newRow("a number is no date") << kWeight << "300" << "300";
}

void TestRuleConditions::shownValues()
{
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(QString, shown);
    const FieldPtr found = m_fixture->fieldManager()->getField(field, true);
    QVERIFY(found);
    QCOMPARE(DraftRuleTableDelegate::displayValue(found, value, m_regional->customDateFormat()), shown);
}

void TestRuleConditions::directionTexts_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("text");
    // Only a pen gets a word in front: "3" becomes "Pen 3", while the arrow "-4" and the "0" come
    // back as their codes.
    QTest::newRow("pen") << "3" << "Pen 3";
    QTest::newRow("stop") << "S" << "STOP";
    QTest::newRow("arrow as its code") << "-4" << "-4";
    QTest::newRow("none as its code") << "0" << "0";
    // Stands for a rule that was not given a direction yet; ruleListRoles() finds the same "?" for
    // its first rule.
    QTest::newRow("empty") << "" << "?";
}

void TestRuleConditions::directionTexts()
{
    QFETCH(QString, code);
    QFETCH(QString, text);
    QCOMPARE(RuleDraftingSetupTableModel::directionText(code), text);
}

void TestRuleConditions::descriptions_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QList<Condition>>("conditions");
    QTest::addColumn<QString>("description");

    const QString wt = QStringLiteral("Weight");
    const qint64 midnight = QDateTime(QDate(2026, 3, 4), QTime(0, 0)).toSecsSinceEpoch();
    // The blank belongs to the fixed text and not to the label, so it stays in front when there is
    // no label. {{}} is one condition without a field and reads the same as no condition at all.
    QTest::newRow("a new rule") << "" << QList<Condition>{{}} << " matches all animals";
    QTest::newRow("no conditions") << "" << QList<Condition>{} << " matches all animals";
    QTest::newRow("label only") << "Heavy" << QList<Condition>{{}} << "(Heavy) matches all animals";
    // A range's last way, switched to rules: an operator and no value.
    QTest::newRow("no value: the catch-all") << "Heavy" << QList<Condition>{{kWeight, kLess, ""}}
                                             << "(Heavy) matches all animals";
    // A condition with an operator but no value gets no line. The grade alone is listed, and the
    // text no longer says that all animals match.
    QTest::newRow("no value beside a value") << "" << QList<Condition>{{kWeight, kLess, ""}, {kGrade, kEquals, "A"}}
                                             << "\n" + kMark + " Grade is A";
    // Each condition starts with a line break and its mark, so the label has the first line to
    // itself. Without a label that first line is empty.
    QTest::newRow("greater than") << "Heavy" << QList<Condition>{{kWeight, kGreater, "400"}}
                                  << "(Heavy)\n" + kMark + " " + wt + " is greater than 400";
    // Here the operator is missing too. Such a condition is not dropped like one that lacks just
    // its value, but listed with kUnset as still to be set up.
    QTest::newRow("not configured") << "" << QList<Condition>{{kWeight, "", ""}}
                                    << "\n" + kUnset + " " + wt + " selected, but not configured";
    // A keyword loses its brackets in the text: "(Blank)" is stored and "Blank" is read.
    QTest::newRow("equals, a keyword") << "" << QList<Condition>{{kGrade, kEquals, "(Blank)"}}
                                       << "\n" + kMark + " Grade is Blank";
    QTest::newRow("contains") << "" << QList<Condition>{{kNote, kContains, "lame"}}
                              << "\n" + kMark + " Note contains lame";
    // The condition without a field is left out before the lines are joined, so three conditions
    // give two lines and a single ", and" between them.
    QTest::newRow("two conditions, one without a field")
        << "" << QList<Condition>{{kWeight, kLess, "300"}, {}, {kGrade, kEquals, "A"}}
        << "\n" + kMark + " " + wt + " is less than 300, and\n" + kMark + " Grade is A";
    QTest::newRow("date") << "" << QList<Condition>{{kChecked, kLess, "2026-03-04"}}
                          << "\n" + kMark + " Checked is less than 03-04-2026";
    QTest::newRow("today") << "" << QList<Condition>{{kChecked, kLess, "(Today)"}}
                           << "\n" + kMark + " Checked is less than Today";
    QTest::newRow("slaughter date") << "" << QList<Condition>{{kSlaughter, kLess, QString::number(midnight)}}
                                    << "\n" + kMark + " WHP Date is less than 03-04-2026";
    // Not a number, so it is not taken for a Unix time. It stays text and loses its brackets like
    // other keywords.
    QTest::newRow("slaughter date, no number") << "" << QList<Condition>{{kSlaughter, kLess, "(Today)"}}
                                               << "\n" + kMark + " WHP Date is less than Today";
}

void TestRuleConditions::descriptions()
{
    QFETCH(QString, label);
    QFETCH(QList<Condition>, conditions);
    QFETCH(QString, description);
    IFieldManager* fields = m_fixture->fieldManager();
    DraftingRules rules(fields);
    // A new DraftingRules has rules of its own; ruleListMovesAndDeletes() labels three of them.
    // They are cleared so that the rule under test is row 0.
    rules.rules().clear();
    DraftRule rule = ConditionsUnderTest::ruleWith(fields, conditions);
    rule.setLabel(label);
    rules.rules() << rule;
    RuleDraftingSetupTableModel model(rules, m_regional.get(), nullptr);
    QCOMPARE(model.data(model.index(0, 2)).toString(), description);
    // A row as high as its lines plus the padding.
    RuleDraftingSetupTableModelDelegate delegate(nullptr);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 300, 10);
    // One line more than there are line breaks: "\n", the mark and "Grade is A" count as two
    // lines, the first of them empty. Only breaks in the text count, not wrapping at the width of
    // 300.
    const int lines = description.count(QLatin1Char('\n')) + 1;
    QCOMPARE(delegate.sizeHint(option, model.index(0, 2)).height(), lines * option.fontMetrics.height() + 10);
}

void TestRuleConditions::ruleListRoles()
{
    IFieldManager* fields = m_fixture->fieldManager();
    DraftingRules rules(fields);
    rules.rules().clear();
    // Just the second rule has a condition on the breed, which is what sets its Qt::UserRole apart
    // from the first rule's below.
    rules.rules() << ConditionsUnderTest::ruleWith(fields, {{kWeight, kLess, "300"}})
                  << ConditionsUnderTest::ruleWith(fields, {{kWeight, kLess, "300"}, {kBreed, kEquals, "x"}});
    rules.rules()[1].setDirection(QStringLiteral("4"));
    RuleDraftingSetupTableModel model(rules, m_regional.get(), nullptr);
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.columnCount(), 3);
    // A rule's number is a single character, counted up from U+E192 for the first rule.
    // visibleText() turns it into plain text, so the second rule reads "2.".
    QCOMPARE(model.data(model.index(0, 0)).toString(), QString(QChar(0xE192)));
    QCOMPARE(model.data(model.index(1, 0)).toString(), QString(QChar(0xE193)));
    QCOMPARE(RuleDraftingSetupTableModelDelegate::visibleText(model.data(model.index(1, 0)).toString()),
             QStringLiteral("2."));
    QCOMPARE(model.data(model.index(0, 1)).toString(), QStringLiteral("?"));
    QCOMPARE(model.data(model.index(1, 1)).toString(), QStringLiteral("Pen 4"));
    // An animal-table field needs the animal's ID, in every column.
    for (int column = 0; column < 3; ++column) {
        QCOMPARE(model.data(model.index(0, column), Qt::UserRole).toBool(), false);
        QCOMPARE(model.data(model.index(1, column), Qt::UserRole).toBool(), true);
    }
    // The model gives a size for the direction column but none for the description, whose height
    // comes from the delegate, see descriptions().
    QVERIFY(model.data(model.index(0, 1), Qt::SizeHintRole).toSize().isValid());
    QVERIFY(!model.data(model.index(0, 2), Qt::SizeHintRole).isValid());
    QVERIFY(!model.data(model.index(2, 0)).isValid());
    QVERIFY(!model.data(model.index(0, 0), Qt::ToolTipRole).isValid());
    // Rules can be selected in this list but not edited in place.
    QVERIFY(!(model.flags(model.index(0, 2)) & Qt::ItemIsEditable));
    QVERIFY(model.flags(model.index(0, 2)) & Qt::ItemIsSelectable);
}

void TestRuleConditions::ruleListMovesAndDeletes()
{
    IFieldManager* fields = m_fixture->fieldManager();
    DraftingRules rules(fields);
    // Relies on the three rules that a new DraftingRules holds. The labels 0, 1 and 2 make the
    // order readable.
    for (int i = 0; i < 3; ++i)
        rules.rules()[i].setLabel(QString::number(i));
    // Joins the labels in list order, with "_" for a rule without one. It captures the rules by
    // reference, and the checks below rely on the model working on that same object, so each call
    // shows the order of the moment.
    const auto labels = [&rules]() {
        QString text;
        for (const DraftRule& rule : rules.rules())
            text += rule.label().isEmpty() ? QStringLiteral("_") : rule.label();
        return text;
    };
    RuleDraftingSetupTableModel model(rules, m_regional.get(), nullptr);
    QSignalSpy moved(&model, &QAbstractItemModel::rowsMoved);
    // The first rule cannot go up, the last cannot go down and rule 7 does not exist. Such calls
    // must change nothing and send no signal.
    model.moveUp(0);
    model.moveDown(2);
    model.moveUp(7);
    QCOMPARE(labels(), QStringLiteral("012"));
    QCOMPARE(moved.count(), 0);
    // Swaps places 2 and 1, so 012 becomes 021. Moving place 0 down then swaps 0 and 2 and gives
    // 201.
    model.moveUp(2);
    QCOMPARE(labels(), QStringLiteral("021"));
    model.moveDown(0);
    QCOMPARE(labels(), QStringLiteral("201"));
    QCOMPARE(moved.count(), 2);
    // 3 is the number of rules and so one past the last index. Both it and -1 are ignored.
    model.deleteRule(3);
    model.deleteRule(-1);
    QCOMPARE(labels(), QStringLiteral("201"));
    model.deleteRule(1);
    QCOMPARE(labels(), QStringLiteral("21"));
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    // The new rule goes to the end and its index is returned, which is 2 behind the two rules that
    // are left.
    QCOMPARE(model.newRule(), 2);
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(labels(), QStringLiteral("21_"));
    QCOMPARE(rules.rules().last().conditions().size(), 1);
    QCOMPARE(model.data(model.index(2, 2)).toString(), QStringLiteral(" matches all animals"));
}

void TestRuleConditions::ruleCommandsEnabled_data()
{
    QTest::addColumn<int>("rules");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("deleteOn");
    QTest::addColumn<bool>("upOn");
    QTest::addColumn<bool>("downOn");

    // Deleting needs a rule, moving up needs an index above 0 and moving down an index before the
    // last. A single rule is first and last at once, so it can be deleted but not moved.
    QTest::newRow("no rule") << 0 << -1 << false << false << false;
    QTest::newRow("first of three") << 3 << 0 << true << false << true;
    QTest::newRow("middle of three") << 3 << 1 << true << true << true;
    QTest::newRow("last of three") << 3 << 2 << true << true << false;
    QTest::newRow("the only rule") << 1 << 0 << true << false << false;
}

void TestRuleConditions::ruleCommandsEnabled()
{
    QFETCH(int, rules);
    QFETCH(int, index);
    QFETCH(bool, deleteOn);
    QFETCH(bool, upOn);
    QFETCH(bool, downOn);
    DraftingRules list(m_fixture->fieldManager());
    // Cuts the initial rules down to the number wanted. No rules are added, so a row cannot ask
    // for more than the three there are.
    while (list.rules().size() > rules)
        list.rules().removeLast();
    RuleDraftingSetupTableModel model(list, m_regional.get(), nullptr);
    DeleteDraftingRuleContextAction remove(&model);
    MoveDraftRuleContextAction up(&model, true);
    MoveDraftRuleContextAction down(&model, false);
    // The delete command starts on rule 0 when there is one, while the move command holds no rule
    // until setRuleIndex() is called.
    QCOMPARE(remove.ruleIndex(), rules > 0 ? 0 : -1);
    QCOMPARE(up.ruleIndex(), -1);
    remove.setRuleIndex(index);
    up.setRuleIndex(index);
    down.setRuleIndex(index);
    QCOMPARE(remove.actionImpl()->isEnabled(), deleteOn);
    QCOMPARE(up.actionImpl()->isEnabled(), upOn);
    QCOMPARE(down.actionImpl()->isEnabled(), downOn);
    QCOMPARE(up.optionCategoryStr(), QStringLiteral("Move Rule"));
    // An index outside the list keeps the held one.
    remove.setRuleIndex(rules + 2);
    QCOMPARE(remove.ruleIndex(), index);

    // Pressed while enabled, a move swaps the rule with its neighbour.
    if (upOn) {
        // The label marks the rule, so that it can be recognised one place further up.
        list.rules()[index].setLabel(QStringLiteral("moved"));
        up.actionImpl()->trigger();
        QCOMPARE(list.rules().at(index - 1).label(), QStringLiteral("moved"));
    }
    // The command still holds its index after the move and deletes whichever rule stands there
    // now, so only the number of rules is compared.
    if (deleteOn) {
        remove.actionImpl()->trigger();
        QCOMPARE(list.rules().size(), rules - 1);
    }
}

void TestRuleConditions::editorWritesBack_data()
{
    QTest::addColumn<QString>("stored");    // the rule's direction in the setup
    QTest::addColumn<QString>("shown");     // what the visible chooser holds
    QTest::addColumn<QString>("written");   // after a change of the conditions

    // A direction in the chooser wins over the stored one: "-3" replaces "-2".
    QTest::newRow("the chosen arrow") << "-2" << "-3" << "-3";
    // The chooser is empty because it cannot show this code, not because the user cleared it.
    // Writing that back would lose pen 4.
    QTest::newRow("a pen the arrows lack stays") << "4" << "" << "4";
    QTest::newRow("a new rule stays without direction") << "" << "" << "";
}

void TestRuleConditions::editorWritesBack()
{
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QFETCH(QString, written);
    DraftingConfiguration configuration(m_fixture->fieldManager(), nullptr);
    // A reference into the configuration, so the checks below see at once what the presenter
    // writes back.
    QList<DraftRule>& rules = configuration.draftingRules().rules();
    // The second rule is the one edited, so that rule 0 can show at the end that its neighbours
    // were left alone.
    rules[1] = ConditionsUnderTest::ruleWith(m_fixture->fieldManager(), {{kWeight, kLess, "300"}});
    rules[1].setDirection(stored);
    rules[1].setLabel(QStringLiteral("Old"));
    EditorView view;
    EditDraftingRulePresenter presenter(&view, configuration, 1, nullptr);
    presenter.initializeView();
    QCOMPARE(view.direction, stored);
    QCOMPARE(view.label, QStringLiteral("Old"));
    // The pointer starts as null in EditorView, so this shows that initializeView() has handed the
    // conditions over; the lines below use it.
    QVERIFY(view.model);
    QCOMPARE(view.model->rowCount(), 1);
    // Without a current condition "Remove" is off.
    QVERIFY(!presenter.removeAction()->actionImpl()->isEnabled());

    // Setting these two members tells the presenter nothing. The change of the value below is what
    // makes it store direction, label and conditions together.
    view.direction = shown;
    view.label = QStringLiteral("New");
    view.model->setData(view.model->index(0, 2), QStringLiteral("350"), Qt::DisplayRole);
    QCOMPARE(rules.at(1).direction(), written);
    QCOMPARE(rules.at(1).label(), QStringLiteral("New"));
    QCOMPARE(rules.at(1).conditions().at(0).value().toString(), QStringLiteral("350"));
    // A chooser with nothing chosen never blanks the direction.
    presenter.eh_draftDirectionChanged();
    QCOMPARE(rules.at(1).direction(), written);

    // "Add Row" appends an empty condition and makes it current; "Remove"
    // takes it away again, and each change reaches the setup.
    presenter.addAction()->actionImpl()->trigger();
    QCOMPARE(rules.at(1).conditions().size(), 2);
    QCOMPARE(view.current, 1);
    // EditorView does not report a new current row by itself. The presenter sets the state of
    // "Remove" when it is told.
    presenter.eh_currentConditionChanged();
    QVERIFY(presenter.removeAction()->actionImpl()->isEnabled());
    // Row 0, the weight, is made current without telling the presenter, so "Remove" has to read
    // the current row when it is triggered. The appended condition is the one that stays, hence no
    // field below.
    view.current = 0;
    presenter.removeAction()->actionImpl()->trigger();
    QCOMPARE(rules.at(1).conditions().size(), 1);
    QVERIFY(!rules.at(1).conditions().at(0).field());
    // The other rules are untouched.
    QCOMPARE(rules.at(0).conditions().size(), 1);
    QVERIFY(rules.at(0).label().isEmpty());
}

void TestRuleConditions::editorWithoutRuleWritesNothing_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("no rule") << -1;
    // A new configuration has rules 0 to 2, so 3 is the first index without a rule.
    QTest::newRow("past the end") << 3;
}

void TestRuleConditions::editorWithoutRuleWritesNothing()
{
    QFETCH(int, index);
    DraftingConfiguration configuration(m_fixture->fieldManager(), nullptr);
    // The XML of the whole configuration is compared, so a write that went to another rule would
    // show up too.
    const QString before = configuration.toXML();
    EditorView view;
    // There is no rule at this index, so the presenter works on one of its own. The screen can be
    // used as usual, but changes have no place to go to.
    EditDraftingRulePresenter presenter(&view, configuration, index, nullptr);
    presenter.initializeView();
    // A fresh rule with one empty condition.
    QCOMPARE(view.model->rowCount(), 1);
    QVERIFY(view.direction.isEmpty());
    view.direction = QStringLiteral("-1");
    view.label = QStringLiteral("X");
    // The three ways to make a change are all tried: direction, label and a condition. In
    // editorWritesBack() the last of them stores the whole rule.
    presenter.eh_draftDirectionChanged();
    presenter.eh_draftLabelChanged();
    view.model->setData(view.model->index(0, 0), kWeight, Qt::DisplayRole);
    QCOMPARE(configuration.toXML(), before);
}

QTEST_MAIN(TestRuleConditions)
#include "tst_ruleconditions.moc"
