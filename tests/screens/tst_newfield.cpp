// The new-field wizard reached with "New" on the show/hide list, driven by
// keys on a real database: the name checks, the page order with and without
// history, the confirmation texts, Finish making the column (or reopening a
// deleted field of the same label), the custom-field limit before and after
// opening, and the new row current back on the list. Also the adding-field
// presenter's per-table label numbers.

#include "customwidgets/customcheckbox.h"
#include "customwidgets/customlineedit.h"
#include "customwidgets/customtableview.h"
#include "database/ifieldattributetable.h"
#include "field/fieldutils.h"
#include "field/historicfield.h"
#include "field/historicfieldwidget.h"
#include "layoutstrategy/createnewfieldscreenlayoutstrategy.h"
#include "mvp/addingfielddialog/addingfielddialogpresenter.h"
#include "mvp/addingfielddialog/iaddingfielddialogview.h"
#include "mvp/createnewfield/createnewfieldpresenter.h"
#include "mvp/createnewfield/createnewfieldwidget.h"
#include "windowwidgets/errorpopup.h"

#include <QLabel>
#include <QStackedWidget>
#include <QStandardItemModel>

#include "screens_fieldunit.h"

namespace {

using F = IFieldAttributeTable;

// Stands in for the dialog and gives the presenter a fixed table number, which may also be one
// that has no table.
class FixedTableView : public IAddingFieldDialogView
{
public:
    explicit FixedTableView(int type) : m_type(type) {}
    int tableType() const override { return m_type; }
    int m_type;
};

// The wizard's choices of the second page, by its check box.
enum NewFieldUse { UseWeighing, UseAnimal, UseHistory };

// Adds the wizard to the show/hide list's test window. The page and its fields are looked up by
// object name on each call and not kept, because the wizard can be deleted and made again while a
// test runs.
class NewFieldUnit : public ShowHideUnit
{
public:
    using ShowHideUnit::ShowHideUnit;

    // F4 is "New" on the list. The checks stop only this helper when they fail, so a test goes on
    // to its own steps after a failed opening.
    void openWizard()
    {
        openShowHide();
        press(Qt::Key_F4);
        QVERIFY(IsOnScreen<CreateNewFieldScreenLayoutStrategy>());
        QVERIFY(wizard());
    }

    CreateNewFieldWidget* wizard() const { return pageOf<CreateNewFieldWidget>(); }

    // Gives null when no child has the name and type. The wizard must be on screen, as its page is
    // used without a check.
    template <class T>
    T* child(const char* name) const
    {
        return wizard()->findChild<T*>(QLatin1String(name));
    }

    // Compared with the Page values of ICreateNewFieldView, so the pages in the stack have to
    // stand in the order of that enumeration.
    int shownPage() const { return wizard()->findChild<QStackedWidget*>(QStringLiteral("m_stackedWidget"))->currentIndex(); }
    QString message() const { return child<QLabel>("m_page1MsgLabel")->text(); }
    QString title() const { return screensShownTitle(window.get()); }

    // The keys go straight to the editor, and Return ends the editing so that the name counts as
    // entered.
    void typeName(const QString& name)
    {
        CustomLineEdit* edit = child<CustomLineEdit>("m_page1FieldNameLineEdit");
        edit->setFocus();
        QTest::keyClicks(edit, name);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    // Focus on the box, Return checks it.
    void choose(const char* box)
    {
        auto* found = child<CustomCheckBox>(box);
        QVERIFY(found);
        found->setFocus();
        QTest::keyClick(found, Qt::Key_Return);
        QVERIFY(found->isChecked());
    }

    void chooseUse(NewFieldUse use)
    {
        choose(use == UseWeighing ? "m_page2WeightFieldCheckBox"
                                  : use == UseAnimal ? "m_page2AnimalFieldCheckBox" : "m_page2HistoryFieldCheckBox");
    }

    // Reads the label from the catalogue by column, so it also works for deleted fields, whose
    // labels the tests look at too.
    QString labelOf(const QString& column) const { return db->fat()->getAttribute(column, F::kLabelNameColumnName); }
};

// The title's two parts as the bar shows them, run together.
QString wizardTitle(int step)
{
    return QStringLiteral("Choose new information to collectStep %1 of 4").arg(step);
}

// A kind without a case of its own, KindText among them, gets the general box. The tests do not
// ask for a box with a history field, whose third page is a different one.
const char* kindBox(int kind)
{
    switch (kind) {
    case ICreateNewFieldView::KindNumber: return "m_page3NumberCheckBox";
    case ICreateNewFieldView::KindDate: return "m_page3DateCheckBox";
    case ICreateNewFieldView::KindAnimalId: return "m_page3IdCheckBox";
    case ICreateNewFieldView::KindList: return "m_page3ListOfValuesCheckBox";
    default: return "m_page3GeneralCheckBox";
    }
}

// Fills the device's custom fields up to its limit with catalogue rows.
void fillCustomFieldLimit(IFieldAttributeTable* fat)
{
    int n = 9000;
    // Goes on until no more fields are allowed, so the limit is not written down here. If a row
    // cannot be added, the check returns from the function; without that the loop would not end.
    while (fieldutils::canCreateNewFields())
        QVERIFY(fat->addField({{F::kFieldNameColumnName, QStringLiteral("wtf%1").arg(n++)},
                               {F::kLocationColumnName, QStringLiteral("WeightTable")}}));
}

} // namespace

// Each test makes its own NewFieldUnit on the stack, so the window and database go with it and no
// shared set-up is needed. Most of the tests walk the wizard with its keys: F8 for Next and
// Finish, F7 for Prev, F6 for Cancel.
class TestNewField : public QObject
{
    Q_OBJECT

private slots:
    void addingFieldTables_data();
    void addingFieldTables();
    void nameChecks_data();
    void nameChecks();
    void pageOrder_data();
    void pageOrder();
    void confirmationTexts_data();
    void confirmationTexts();
    void finishMakesField_data();
    void finishMakesField();
    void finishReopensDeleted_data();
    void finishReopensDeleted();
    void listOfValuesTable();
    void entriesKeptAcrossScreens();
    void limitBeforeOpening();
    void finishWithoutField_data();
    void finishWithoutField();
};

void TestNewField::addingFieldTables_data()
{
    QTest::addColumn<int>("table");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("location");
    // One weight field is made first: the animal table's numbers go on alone.
    QTest::newRow("animal") << 0 << QStringLiteral("Animal Field 1") << QStringLiteral("AnimalTable");
    QTest::newRow("weight") << 1 << QStringLiteral("Weighing Field 2") << QStringLiteral("WeightTable");
    // A table number that is neither animal nor weight. The empty label tells the test to expect
    // no field.
    QTest::newRow("unknown") << 2 << QString() << QString();
}

// Uses the presenter directly, without the wizard. The first request makes a weighing field, and
// the second, for the row's table, shows whether the numbering is kept per table.
void TestNewField::addingFieldTables()
{
    QFETCH(int, table);
    QFETCH(QString, label);
    QFETCH(QString, location);
    NewFieldUnit unit;
    QVERIFY(unit.db->isOpen());
    FixedTableView weightView(1);
    AddingFieldDialogPresenter first(&weightView, nullptr);
    QVERIFY(!first.addingFieldRequestFromView().isEmpty());
    const QString settings = QDir::current().absoluteFilePath(QuorvelApp::kCurrentSettingsFile);
    // Removed after the first request, so that a file found later can only come from the second
    // one.
    QFile::remove(settings);

    FixedTableView view(table);
    AddingFieldDialogPresenter presenter(&view, nullptr);
    const QString column = presenter.addingFieldRequestFromView();
    if (label.isEmpty()) {
        QVERIFY(column.isEmpty());
        // A refused table leaves nothing behind: no column name and no saved settings.
        QVERIFY(!QFile::exists(settings));
        return;
    }
    QCOMPARE(unit.labelOf(column), label);
    QCOMPARE(unit.db->fat()->getAttribute(column, F::kLocationColumnName), location);
    QVERIFY(unit.formShows(column));
    QVERIFY(QFile::exists(settings));
}

// An empty "typed" means that the name is left alone, and an empty message that the wizard moves
// on.
void TestNewField::nameChecks_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    // The editor still holds its hint text in this row, and that text must not be taken for a
    // name.
    QTest::newRow("untouched") << QString() << QStringLiteral("Please type in a name");
    QTest::newRow("blanks") << QStringLiteral("   ") << QStringLiteral("The name is blank. Please type in a name");
    // The test adds "coat" to the animal table and "score_old" to the weight table. "Coat" shows
    // that case is ignored, and "Score" that a label is also taken when it differs only by the
    // "_old" at its end.
    QTest::newRow("other case") << QStringLiteral("Coat") << QStringLiteral("\"Coat\" already exists. Please type in another name");
    QTest::newRow("without _old") << QStringLiteral("Score")
                                  << QStringLiteral("\"Score\" already exists. Please type in another name");
    QTest::newRow("free") << QStringLiteral("Tail") << QString();
}

// A refused name keeps the wizard on its first page with the reason in red; a free one leads to
// the second page, whose title repeats the name.
void TestNewField::nameChecks()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    NewFieldUnit unit;
    QVERIFY(unit.db->isOpen());
    QVERIFY(unit.addField(FieldLocation::AnimalTable, QStringLiteral("coat")));
    QVERIFY(unit.addField(FieldLocation::WeightTable, QStringLiteral("score_old")));
    unit.openWizard();
    QCOMPARE(unit.message(), QStringLiteral("There are four steps, press Next to progress"));
    // The hint is the editor's real text and not a placeholder, so text() returns it.
    QCOMPARE(unit.child<CustomLineEdit>("m_page1FieldNameLineEdit")->text(), QStringLiteral("Type to enter name"));
    if (!typed.isEmpty())
        unit.typeName(typed);
    unit.press(Qt::Key_F8);
    if (message.isEmpty()) {
        QCOMPARE(unit.shownPage(), int(ICreateNewFieldView::Page2));
        QCOMPARE(unit.child<QLabel>("page2TitleLabel")->text(), QStringLiteral("Will \"%1\" typically change?").arg(typed));
        return;
    }
    QCOMPARE(unit.shownPage(), int(ICreateNewFieldView::Page1));
    QCOMPARE(unit.message(), message);
    QVERIFY(unit.child<QLabel>("m_page1MsgLabel")->styleSheet().startsWith(QLatin1String("color: red")));
    // The first key in the name puts the line back.
    unit.typeName(QStringLiteral("x"));
    QCOMPARE(unit.message(), QStringLiteral("There are four steps, press Next to progress"));
    QVERIFY(unit.child<QLabel>("m_page1MsgLabel")->styleSheet().startsWith(QLatin1String("color: black")));
}

// Only a history field goes to Page3H; weighing and animal fields share Page3. Both ways are taken
// at both panel sizes.
void TestNewField::pageOrder_data()
{
    QTest::addColumn<int>("panel");
    QTest::addColumn<int>("use");
    QTest::addColumn<int>("thirdPage");
    QTest::newRow("weighing 800x480") << int(LcdDisplay::Screen800by480) << int(UseWeighing) << int(ICreateNewFieldView::Page3);
    QTest::newRow("history 800x480") << int(LcdDisplay::Screen800by480) << int(UseHistory) << int(ICreateNewFieldView::Page3H);
    QTest::newRow("animal 1024x600") << int(LcdDisplay::Screen1024by600) << int(UseAnimal) << int(ICreateNewFieldView::Page3);
    QTest::newRow("history 1024x600") << int(LcdDisplay::Screen1024by600) << int(UseHistory) << int(ICreateNewFieldView::Page3H);
}

// Walks forward through the four steps and back again, comparing page, title and keys on the way.
void TestNewField::pageOrder()
{
    QFETCH(int, panel);
    QFETCH(int, use);
    QFETCH(int, thirdPage);
    NewFieldUnit unit{LcdDisplay::ScreenType(panel)};
    QVERIFY(unit.db->isOpen());
    unit.openWizard();
    QCOMPARE(unit.title(), wizardTitle(1));
    // The bars separate the keys F4 to F8 in order. F4 and F5 are empty here, F6 is Cancel, F7 is
    // empty because there is no earlier page, and F8 is Next.
    QCOMPARE(unit.keys(), QStringLiteral("||Cancel||Next \u25B6+"));
    // Escape on the first page leaves the wizard to the framework: it stays
    // on this page until then.
    unit.typeName(QStringLiteral("Tail"));
    unit.press(Qt::Key_F8);
    QCOMPARE(unit.shownPage(), int(ICreateNewFieldView::Page2));
    QCOMPARE(unit.keys(), QStringLiteral("||Cancel|\u25C0 Prev|Next \u25B6+"));
    QCOMPARE(unit.title(), wizardTitle(2));
    unit.chooseUse(NewFieldUse(use));
    unit.press(Qt::Key_F8);
    QCOMPARE(unit.shownPage(), thirdPage);
    // Page3 and Page3H both count as step 3 of 4, so the step in the title is not simply the
    // page's index.
    QCOMPARE(unit.title(), wizardTitle(3));
    // The ID choice is offered only for an animal field.
    if (thirdPage == ICreateNewFieldView::Page3)
        QCOMPARE(unit.child<CustomCheckBox>("m_page3IdCheckBox")->isVisible(), use == UseAnimal);
    // No kind has been picked, and Next still goes on: the third page can be passed with what it
    // starts with.
    unit.press(Qt::Key_F8);
    QCOMPARE(unit.shownPage(), int(ICreateNewFieldView::Page4));
    QCOMPARE(unit.keys(), QStringLiteral("||Cancel|\u25C0 Prev|Finish+"));
    QCOMPARE(unit.title(), wizardTitle(4));
    // Prev (and Escape) go back the same way.
    unit.press(Qt::Key_F7);
    QCOMPARE(unit.shownPage(), thirdPage);
    unit.press(Qt::Key_Escape);
    QCOMPARE(unit.shownPage(), int(ICreateNewFieldView::Page2));
    unit.press(Qt::Key_Escape);
    QCOMPARE(unit.shownPage(), int(ICreateNewFieldView::Page1));
    QVERIFY(IsOnScreen<CreateNewFieldScreenLayoutStrategy>());
    QCOMPARE(unit.keys(), QStringLiteral("||Cancel||Next \u25B6+"));
    // Cancel leaves without a field.
    const int fields = unit.db->fat()->getAllOpenFields(QStringLiteral("AnimalTable"), true).size();
    unit.press(Qt::Key_F6);
    QTRY_VERIFY(IsOnScreen<DataFieldShowHideSetupLayoutStratagy>());
    QCOMPARE(unit.db->fat()->getAllOpenFields(QStringLiteral("AnimalTable"), true).size(), fields);
}

void TestNewField::confirmationTexts_data()
{
    QTest::addColumn<int>("use");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    // The closing sentence common to all the kinds of field.
    const QString weigh = QStringLiteral("\"Tail\" will automatically be added to the weigh screen.");
    QTest::newRow("weighing number") << int(UseWeighing) << int(ICreateNewFieldView::KindNumber)
        << QStringLiteral("I want to record \"Tail\" and keep a history for each animal.<br>\"Tail\" will be a number.<br>") + weigh;
    QTest::newRow("animal date") << int(UseAnimal) << int(ICreateNewFieldView::KindDate)
        << QStringLiteral("I want to record \"Tail\" as animal lifetime information.<br>\"Tail\" will be a date.<br>") + weigh;
    // An ID has no sentence about its kind: "as an animal ID" takes the place of the lifetime
    // wording and of the "will be" line.
    QTest::newRow("animal id") << int(UseAnimal) << int(ICreateNewFieldView::KindAnimalId)
        << QStringLiteral("I want to record \"Tail\" as an animal ID.<br>") + weigh;
    QTest::newRow("weighing text") << int(UseWeighing) << int(ICreateNewFieldView::KindText)
        << QStringLiteral("I want to record \"Tail\" and keep a history for each animal.<br>\"Tail\" will be any text or a mix of text and numbers.<br>") + weigh;
    QTest::newRow("animal list") << int(UseAnimal) << int(ICreateNewFieldView::KindList)
        << QStringLiteral("I want to record \"Tail\" as animal lifetime information.<br>\"Tail\" will be selected from a list.<br>") + weigh;
    QTest::newRow("history, most recent") << int(UseHistory) << int(ICreateNewFieldView::KindHistoric)
        << QStringLiteral("I want to record and view \"Tail\" for each animal, based on \"Body score\", from the most recent record.<br><br>") + weigh;
}

void TestNewField::confirmationTexts()
{
    QFETCH(int, use);
    QFETCH(int, kind);
    QFETCH(QString, text);
    NewFieldUnit unit;
    QVERIFY(unit.db->isOpen());
    // The only weight field a history view can look back at here.
    QVERIFY(unit.addField(FieldLocation::WeightTable, QStringLiteral("Body score")));
    unit.openWizard();
    unit.typeName(QStringLiteral("Tail"));
    unit.press(Qt::Key_F8);
    // The ID is picked on an animal field's page before the use changes.
    unit.chooseUse(NewFieldUse(use));
    unit.press(Qt::Key_F8);
    // A history field has no kind to pick. Its search starts at HistoricField::Last, which the
    // confirmation words as "from the most recent record".
    if (use != UseHistory)
        unit.choose(kindBox(kind));
    else
        QCOMPARE(unit.wizard()->historicFieldWidget()->getHistorySearchType(), HistoricField::Last);
    unit.press(Qt::Key_F8);
    QCOMPARE(unit.child<QLabel>("m_page4ConfirmationLabel")->text(), text);
}

// The type is given as the string the catalogue stores, made with the program's own conversion, so
// the rows do not depend on its spelling.
void TestNewField::finishMakesField_data()
{
    QTest::addColumn<int>("use");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("backToWeighing");
    QTest::addColumn<QString>("location");
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("id");
    QTest::newRow("weighing number") << int(UseWeighing) << int(ICreateNewFieldView::KindNumber) << false
                                     << QStringLiteral("WeightTable") << Field::fieldTypeToFATString(FieldType::Numeric) << false;
    QTest::newRow("animal date") << int(UseAnimal) << int(ICreateNewFieldView::KindDate) << false
                                 << QStringLiteral("AnimalTable") << Field::fieldTypeToFATString(FieldType::Date) << false;
    // The ID chosen first keeps its check while hidden: an animal ID field.
    QTest::newRow("id, then weighing") << int(UseAnimal) << int(ICreateNewFieldView::KindAnimalId) << true
                                       << QStringLiteral("AnimalTable") << Field::fieldTypeToFATString(FieldType::General) << true;
    // A history field is filed under the weight table, like the field it looks back at.
    QTest::newRow("history") << int(UseHistory) << int(ICreateNewFieldView::KindHistoric) << false
                             << QStringLiteral("WeightTable") << Field::fieldTypeToFATString(FieldType::Historic) << false;
}

// Follows a finished field through the places it has to reach: the field manager, the catalogue,
// the form, the saved settings, the database table and the list.
void TestNewField::finishMakesField()
{
    QFETCH(int, use);
    QFETCH(int, kind);
    QFETCH(bool, backToWeighing);
    QFETCH(QString, location);
    QFETCH(QString, type);
    QFETCH(bool, id);
    NewFieldUnit unit;
    QVERIFY(unit.db->isOpen());
    const FieldPtr score = unit.addField(FieldLocation::WeightTable, QStringLiteral("Body score"));
    QVERIFY(score);
    unit.openWizard();
    unit.typeName(QStringLiteral("Tail"));
    unit.press(Qt::Key_F8);
    unit.chooseUse(NewFieldUse(use));
    unit.press(Qt::Key_F8);
    if (use != UseHistory)
        unit.choose(kindBox(kind));
    // Back to the second page, the use changed to weighing, then forward again. The ID box is now
    // hidden, but it was checked before and still decides the result, as the confirmation page
    // already says.
    if (backToWeighing) {
        unit.press(Qt::Key_F7);
        unit.chooseUse(UseWeighing);
        unit.press(Qt::Key_F8);
        QVERIFY(!unit.child<CustomCheckBox>("m_page3IdCheckBox")->isVisible());
    }
    unit.press(Qt::Key_F8);
    if (backToWeighing)
        QVERIFY(unit.child<QLabel>("m_page4ConfirmationLabel")->text().contains(QLatin1String("as an animal ID")));
    const QString settings = QDir::current().absoluteFilePath(QuorvelApp::kCurrentSettingsFile);
    // Removed right before Finish, so that its return shows that Finish saved the settings.
    QFile::remove(settings);
    unit.press(Qt::Key_F8);
    QTRY_VERIFY(IsOnScreen<DataFieldShowHideSetupLayoutStratagy>());

    // The wizard does not tell the test the column it made, so the field is found by its label and
    // the column is read from it.
    const FieldPtr made = unit.db->app()->fieldManager()->getFieldByLabel(QStringLiteral("Tail"));
    QVERIFY(made);
    const QString column = made->dbColumn();
    QVERIFY(fieldutils::isCustomFieldName(column));
    QCOMPARE(unit.db->fat()->getAttribute(column, F::kLocationColumnName), location);
    QCOMPARE(unit.db->fat()->getAttribute(column, F::kFieldTypeColumnName), type);
    QCOMPARE(made->isIDType(), id);
    QVERIFY(unit.formShows(column));
    QVERIFY(QFile::exists(settings));
    if (use == UseHistory) {
        // The field has to be of the historic class and not just carry the type, and it must point
        // at "Body score", the weight field added at the start.
        auto* historic = dynamic_cast<HistoricField*>(made.data());
        QVERIFY(historic);
        QVERIFY(historic->baseField());
        QCOMPARE(historic->baseField()->dbColumn(), score->dbColumn());
    }
    // A real column of its table.
    const QString table = location == QLatin1String("WeightTable") ? QStringLiteral("WeightTable") : QStringLiteral("AnimalTable");
    // The catalogue row alone does not prove a column: this SELECT fails if the table was not
    // given one.
    QVERIFY(TestSql::exec(QStringLiteral("SELECT %1 FROM %2").arg(column, table), {}));
    // Back on the list, the new row is current.
    QTRY_VERIFY(unit.page());
    QTRY_COMPARE(unit.page()->currentTableRowIndex(), unit.model()->rowIndex(column));
}

void TestNewField::finishReopensDeleted_data()
{
    QTest::addColumn<int>("use");
    QTest::addColumn<bool>("reopened");
    QTest::newRow("weighing field reopens the weight column") << int(UseWeighing) << true;
    QTest::newRow("animal field makes a new column") << int(UseAnimal) << false;
}

// Sets up two deleted weight fields whose labels differ only in case, then makes "Tail" with the
// wizard. A weighing field can take over one of the old columns; an animal field belongs to
// another table and needs a new one.
void TestNewField::finishReopensDeleted()
{
    QFETCH(int, use);
    QFETCH(bool, reopened);
    NewFieldUnit unit;
    QVERIFY(unit.db->isOpen());
    const FieldPtr first = unit.addField(FieldLocation::WeightTable, QStringLiteral("Tail"));
    QVERIFY(first);
    QVERIFY(unit.db->fat()->disableOneTrait(first->dbColumn()));
    // Deleting the field only marks it in the catalogue: the column is still there and takes the
    // value 7, which is looked for after the reopening.
    QVERIFY(TestSql::exec(QStringLiteral("INSERT INTO WeightTable (sessionid, weight, %1) VALUES (1, 50, '7')").arg(first->dbColumn()), {}));
    // The label is free again because the first field is deleted, so a second one can be added and
    // deleted in turn.
    const FieldPtr second = unit.addField(FieldLocation::WeightTable, QStringLiteral("tail"));
    QVERIFY(second);
    QVERIFY(unit.db->fat()->disableOneTrait(second->dbColumn()));
    // Keeps later reads from being answered with entries cached before the two deletions.
    unit.db->fat()->clearCache();

    unit.openWizard();
    unit.typeName(QStringLiteral("Tail"));
    unit.press(Qt::Key_F8);
    // The labels of deleted fields do not block a name, so the wizard moves on.
    QCOMPARE(unit.shownPage(), int(ICreateNewFieldView::Page2));
    unit.chooseUse(NewFieldUse(use));
    // Next, Next and Finish, with the kind left as the page offers it.
    unit.press(Qt::Key_F8);
    unit.press(Qt::Key_F8);
    unit.press(Qt::Key_F8);
    QTRY_VERIFY(IsOnScreen<DataFieldShowHideSetupLayoutStratagy>());

    const FieldPtr made = unit.db->app()->fieldManager()->getFieldByLabel(QStringLiteral("Tail"));
    QVERIFY(made);
    if (reopened) {
        // Of the two candidates the one made first is reopened. The other gets "_old" added, so
        // that only one field goes by the label.
        QCOMPARE(made->dbColumn(), first->dbColumn());
        QVERIFY(!unit.db->fat()->isDeletedField(first->dbColumn()));
        // Its values are kept.
        QCOMPARE(TestSql::value(QStringLiteral("SELECT %1 FROM WeightTable").arg(first->dbColumn()), {}).toString(),
                 QStringLiteral("7"));
        QCOMPARE(unit.labelOf(second->dbColumn()), QStringLiteral("tail_old"));
    } else {
        // Neither weight column is used, so both deleted fields are renamed. Each keeps the case
        // of its label: "Tail_old" and "tail_old".
        QVERIFY(made->dbColumn() != first->dbColumn() && made->dbColumn() != second->dbColumn());
        QCOMPARE(unit.db->fat()->getAttribute(made->dbColumn(), F::kLocationColumnName), QStringLiteral("AnimalTable"));
        QCOMPARE(unit.labelOf(first->dbColumn()), QStringLiteral("Tail_old"));
        QCOMPARE(unit.labelOf(second->dbColumn()), QStringLiteral("tail_old"));
    }
}

// The table of values is shown only while the list kind is chosen, but its entries outlast a
// change of kind.
void TestNewField::listOfValuesTable()
{
    NewFieldUnit unit;
    QVERIFY(unit.db->isOpen());
    unit.openWizard();
    unit.typeName(QStringLiteral("Tail"));
    unit.press(Qt::Key_F8);
    unit.chooseUse(UseAnimal);
    unit.press(Qt::Key_F8);
    auto* table = unit.child<CustomTableView>("m_page3ListOfValuesTableView");
    QVERIFY(!table->isVisible());
    unit.choose(kindBox(ICreateNewFieldView::KindList));
    QVERIFY(table->isVisible());
    QCOMPARE(table->model()->rowCount(), 30);
    // The focus may be on the table itself or on an editor opened inside it, so both are accepted.
    QTRY_VERIFY(table->hasFocus() || table->isAncestorOf(QApplication::focusWidget()));
    QCOMPARE(table->currentIndex(), table->model()->index(0, 0));
    // Values with a gap between them, one with blanks around it.
    QVERIFY(table->model()->setData(table->model()->index(0, 0), QStringLiteral("Short")));
    QVERIFY(table->model()->setData(table->model()->index(3, 0), QStringLiteral(" Long ")));
    // Away to another kind and back: this hides the table and must not clear what was entered.
    unit.choose(kindBox(ICreateNewFieldView::KindNumber));
    QVERIFY(!table->isVisible());
    unit.choose(kindBox(ICreateNewFieldView::KindList));
    // Rows 0 and 3 were filled, so the empty rows between them are left out and two values remain
    // in order. The blanks around " Long " are kept as typed, here and in the finished field.
    QCOMPARE(unit.wizard()->listOfValues(), (QList<QString>{QStringLiteral("Short"), QStringLiteral(" Long ")}));
    unit.press(Qt::Key_F8);
    unit.press(Qt::Key_F8);
    QTRY_VERIFY(IsOnScreen<DataFieldShowHideSetupLayoutStratagy>());
    const FieldPtr made = unit.db->app()->fieldManager()->getFieldByLabel(QStringLiteral("Tail"));
    QVERIFY(made);
    QCOMPARE(made->listOfValues(), (QStringList{QStringLiteral("Short"), QStringLiteral(" Long ")}));
}

// Another screen over the wizard and back: the page is made again from its
// memento, on the same step with the same entries.
void TestNewField::entriesKeptAcrossScreens()
{
    NewFieldUnit unit;
    QVERIFY(unit.db->isOpen());
    unit.openWizard();
    unit.typeName(QStringLiteral("Tail"));
    unit.press(Qt::Key_F8);
    unit.chooseUse(UseAnimal);
    unit.press(Qt::Key_F8);
    unit.choose(kindBox(ICreateNewFieldView::KindList));
    auto* table = unit.child<CustomTableView>("m_page3ListOfValuesTableView");
    QVERIFY(table->model()->setData(table->model()->index(0, 0), QStringLiteral("Short")));
    // Kept as a QPointer because the old page may be deleted. It then turns null, so a new page at
    // the same address is not mistaken for the old one in the comparison below.
    const QPointer<CreateNewFieldWidget> first = unit.wizard();
    unit.window->pushNewLayoutStrategy(new DataFieldShowHideSetupLayoutStratagy(unit.window.get(), nullptr));
    QTRY_VERIFY(IsOnScreen<DataFieldShowHideSetupLayoutStratagy>());
    unit.window->popSavedLayoutStrategy(1);
    QTRY_VERIFY(IsOnScreen<CreateNewFieldScreenLayoutStrategy>());
    // Waits until a different page is there. The table pointer taken above belongs to the old page
    // and is not used from here on.
    QTRY_VERIFY(unit.wizard() && unit.wizard() != first);
    QCOMPARE(unit.shownPage(), int(ICreateNewFieldView::Page3));
    QCOMPARE(unit.wizard()->labelName(), QStringLiteral("Tail"));
    QVERIFY(unit.child<CustomCheckBox>("m_page2AnimalFieldCheckBox")->isChecked());
    QCOMPARE(unit.wizard()->fieldType(), ICreateNewFieldView::KindList);
    QCOMPARE(unit.wizard()->listOfValues(), QList<QString>{QStringLiteral("Short")});
    QCOMPARE(unit.keys(), QStringLiteral("||Cancel|\u25C0 Prev|Next \u25B6+"));
}

// The limit is reached before "New" is pressed, so the wizard opens but cannot be used: no Next
// key, an empty name line without its hint, and no way to focus it.
void TestNewField::limitBeforeOpening()
{
    NewFieldUnit unit;
    QVERIFY(unit.db->isOpen());
    fillCustomFieldLimit(unit.db->fat());
    // The wizard opens and says why it cannot go on.
    unit.openWizard();
    QTRY_VERIFY(unit.wizard());
    QCOMPARE(unit.message(), CanNotCreateNewFieldsWarningText());
    QCOMPARE(unit.keys(), QStringLiteral("||Cancel||"));
    QVERIFY(unit.child<CustomLineEdit>("m_page1FieldNameLineEdit")->text().isEmpty());
    QCOMPARE(unit.child<CustomLineEdit>("m_page1FieldNameLineEdit")->focusPolicy(), Qt::NoFocus);
}

// Each row is a condition that did not hold when the name was checked and arises while the wizard
// stands on its last page.
void TestNewField::finishWithoutField_data()
{
    QTest::addColumn<bool>("limit");
    QTest::addColumn<QString>("error");
    QTest::newRow("limit reached meanwhile") << true
        << QStringLiteral("You have reached the maximum number of custom fields allowed. The field was not made.");
    QTest::newRow("label taken meanwhile") << false << QStringLiteral("\"Tail\" already exists. The field was not made.");
}

// Finish has to check again what the first page checked, because the fields can change in between.
// A refusal shows its reason in a popup and leaves settings and fields as they were.
void TestNewField::finishWithoutField()
{
    QFETCH(bool, limit);
    QFETCH(QString, error);
    NewFieldUnit unit;
    QVERIFY(unit.db->isOpen());
    unit.openWizard();
    unit.typeName(QStringLiteral("Tail"));
    unit.press(Qt::Key_F8);
    // The second and third pages are passed without a choice, so the wizard reaches the last page
    // with the use and kind it starts with.
    unit.press(Qt::Key_F8);
    unit.press(Qt::Key_F8);
    QCOMPARE(unit.keys(), QStringLiteral("||Cancel|\u25C0 Prev|Finish+"));
    // The other case adds "tail" to the animal table, so the label counts as taken whatever its
    // case.
    if (limit)
        fillCustomFieldLimit(unit.db->fat());
    else
        QVERIFY(unit.addField(FieldLocation::AnimalTable, QStringLiteral("tail")));
    // Counted after the rows above were added, as filling up the limit puts its own rows in the
    // weight table.
    const int weightFields = unit.db->fat()->getAllOpenFields(QStringLiteral("WeightTable"), true).size();
    const QString settings = QDir::current().absoluteFilePath(QuorvelApp::kCurrentSettingsFile);
    QFile::remove(settings);
    unit.press(Qt::Key_F8);
    QTRY_VERIFY(unit.window->findChild<ErrorPopup*>());
    auto* popup = unit.window->findChild<ErrorPopupDialogWidget*>();
    QVERIFY(popup);
    QCOMPARE(popup->label()->text(), error);
    // No file after Finish means that the refused attempt saved nothing.
    QVERIFY(!QFile::exists(settings));
    QCOMPARE(unit.db->fat()->getAllOpenFields(QStringLiteral("WeightTable"), true).size(), weightFields);
}

QTEST_MAIN(TestNewField)
#include "tst_newfield.moc"
