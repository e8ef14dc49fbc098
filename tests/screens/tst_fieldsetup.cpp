// The setup of one field, opened with "Modify" from the show/hide list:
// built-in fields read-only, a custom field's four types and what a type
// change resets, the list of values with gaps round trip and a comma
// refused, the display sizes reaching the weighing screen's form, the ID
// page; and the presenter's repeat and auto-increment rules.

#include "customwidgets/customcheckbox.h"
#include "customwidgets/customcombobox.h"
#include "customwidgets/customlineedit.h"
#include "customwidgets/customtableview.h"
#include "customwidgets/customtextedit.h"
#include "database/ifieldattributetable.h"
#include "field/historicfield.h"
#include "field/historicfieldwidget.h"
#include "fieldsetup/fieldsettingsmodel.h"
#include "layoutstrategy/fieldsetuplayoutstrategy.h"
#include "mvp/fieldsetup/individualfieldsetuppresenter.h"
#include "mvp/fieldsetup/individualfieldsetupwidget.h"
#include "namingservice/inamingservice.h"
#include "statemachine/isessionstatemachine.h"

#include "screens_fieldunit.h"

#include <QStackedWidget>
#include <QStandardItemModel>

namespace {

// Opens the field's setup from the show/hide list with Modify.
IndividualFieldSetupWidget* fieldSetupOpen(ShowHideUnit& unit, const QString& name)
{
    // Goes the way a user does: the show/hide list, the field's row, then F6 for Modify. A missing
    // row or a screen that did not open gives null, so callers check the result with QVERIFY
    // before using it.
    unit.openShowHide();
    if (!unit.goToRow(name))
        return nullptr;
    unit.press(Qt::Key_F6);
    if (!IsOnScreen<FieldSetupLayoutStrategy>())
        return nullptr;
    return unit.pageOf<IndividualFieldSetupWidget>();
}

// The pointer is tested in the loop condition, so a missing selector gives an empty list and the
// comparison fails with a readable message instead of a crash.
QStringList fieldSetupItems(const QComboBox* box)
{
    QStringList items;
    for (int i = 0; box && i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

// A view that only holds what the presenter writes, for the rules that need
// no page.
class FieldSetupFakeView : public IIndividualFieldSetupView
{
public:
    // The field the view claims to show. Set it to the field's column name before the presenter is
    // asked to change anything.
    QString column;
    // This and autoInc record what the presenter last wrote to the view, so a test can tell a
    // change in the table from one that also reached the screen.
    bool repeat = false;
    bool autoInc = false;
    // Goes both ways: the presenter reads the starting value from it and writes the accepted value
    // back.
    QString baseValue;

    QString dbColumnName() const override { return column; }
    QString labelName() const override { return QString(); }
    // Setters with an empty body drop what the presenter writes, and their getters return fixed
    // neutral values. A test that needs one of these settings has to store it in a member first,
    // as is done for repeat.
    void setLabelName(const QString&) override {}
    FieldSetupType fieldType() const override { return General; }
    void setFieldType(FieldSetupType) override {}
    QList<QString> listOfValues() const override { return {}; }
    void setListOfValues(const QList<QString>&) override {}
    void setRepeat(bool on) override { repeat = on; }
    void setAutoInc(bool on) override { autoInc = on; }
    void setDuplicatesAllowed(bool) override {}
    void setMandatory(bool) override {}
    void setAffixValue(const QString&) override {}
    AffixType affixType() override { return None; }
    void setAffixType(AffixType) override {}
    QString description() const override { return QString(); }
    void setDescription(const QString&) override {}
    IFieldSettingsModel::DisplaySize displaySize() override { return IFieldSettingsModel::Normal; }
    void setDisplaySize(IFieldSettingsModel::DisplaySize) override {}
    QSharedPointer<Field> historicBaseField() override { return {}; }
    void setHistoricBaseField(QSharedPointer<Field>) override {}
    HistoricField::BASEFIELD_SOURCE historicBaseFieldSource() override { return HistoricField::Last; }
    void setHistoricBaseFieldSource(HistoricField::BASEFIELD_SOURCE) override {}
    qint64 historicSessionId() override { return 0; }
    void setHistoricSessionId(qint64) override {}
    QDate historicFromDate() override { return {}; }
    void setHistoricFromDate(QDate) override {}
    QDate historicToDate() override { return {}; }
    void setHistoricToDate(QDate) override {}
    QString autoIncrementBaseValue() override { return baseValue; }
    void setAutoIncrementBaseValue(const QString& text) override { baseValue = text; }
    // Messages are dropped, so a refused value shows in these tests by the base value staying as
    // it was.
    void showBubble(const QString&, const QString&, const QColor&) override {}
    void hideBubble() override {}
};

} // namespace

// Most tests drive the real page and then look in the field attribute table, the settings or the
// field object for the result. repeatAndAutoIncExclude and baseValueWithAffix call the presenter
// directly with the fake view instead.
class TestFieldSetup : public QObject
{
    Q_OBJECT

private slots:
    void builtInFieldReadOnly_data();
    void builtInFieldReadOnly();
    void customFieldTypes();
    void typeChangeResets();
    void listOfValuesWithGaps();
    void commaRefused();
    void displaySizeReachesTheForm();
    void dateFieldTwoSizes();
    void repeatAndAutoIncExclude();
    void idPage();
    void baseValueWithAffix_data();
    void baseValueWithAffix();
    void historicFieldSettings();
};

void TestFieldSetup::builtInFieldReadOnly_data()
{
    QTest::addColumn<int>("panel");
    QTest::newRow("800x480") << int(LcdDisplay::Screen800by480);
    QTest::newRow("1024x600") << int(LcdDisplay::Screen1024by600);
}

void TestFieldSetup::builtInFieldReadOnly()
{
    QFETCH(int, panel);
    ShowHideUnit unit{LcdDisplay::ScreenType(panel)};
    QVERIFY(unit.db->isOpen());
    // "breed" is a built-in list field, so one field covers both the fixed name and type and the
    // page with the values.
    IndividualFieldSetupWidget* page = fieldSetupOpen(unit, QStringLiteral("breed"));
    QVERIFY(page);
    QCOMPARE(page->dbColumnName(), QStringLiteral("breed"));
    // For a built-in field the name editor and the type selector are not there at all, so null is
    // expected, not a disabled widget.
    QVERIFY(!page->nameEditor());
    QVERIFY(!page->typeSelector());
    QCOMPARE(screensShownTitle(unit.window.get()).contains(QLatin1String("breed")), true);
    QTRY_VERIFY(page->descriptionEditor()->hasFocus());
    QCOMPARE(fieldSetupItems(page->displaySizeSelector()), (QStringList{"Normal", "Large", "Extra Large"}));
    // The list of values page of the built-in list field.
    QCOMPARE(page->typePages()->currentIndex(), int(IIndividualFieldSetupView::ListOfValues));
    // The table offers 30 rows whatever number of values is stored; listOfValuesWithGaps relies on
    // the same size.
    QCOMPARE(page->listModel()->rowCount(), 30);
    unit.press(Qt::Key_Escape);
    QTRY_VERIFY(IsOnScreen<DataFieldShowHideSetupLayoutStratagy>());
}

void TestFieldSetup::customFieldTypes()
{
    ShowHideUnit unit;
    QVERIFY(unit.db->isOpen());
    // The text given here is the label. name() is the key for the attribute table and for finding
    // the row, and it stays valid when the label is changed further down.
    const FieldPtr colour = unit.addField(FieldLocation::AnimalTable, QStringLiteral("Colour"));
    QVERIFY(colour);
    IndividualFieldSetupWidget* page = fieldSetupOpen(unit, colour->name());
    QVERIFY(page);
    QVERIFY(page->nameEditor());
    QCOMPARE(page->nameEditor()->text(), QStringLiteral("Colour"));
    QCOMPARE(fieldSetupItems(page->typeSelector()), (QStringList{"General", "Numeric only", "List of values", "Date"}));
    QCOMPARE(page->typePages()->currentIndex(), int(IIndividualFieldSetupView::General));
    // Choosing a type switches the page at once and retypes the field.
    page->typeSelector()->setCurrentIndex(2);
    QCOMPARE(page->typePages()->currentIndex(), int(IIndividualFieldSetupView::ListOfValues));
    // Read from the table while the page is still open, which shows that the type is stored on
    // selection and not on leaving the screen.
    QCOMPARE(unit.db->fat()->getAttribute(colour->name(), IFieldAttributeTable::kFieldTypeColumnName),
             Field::fieldTypeToFATString(FieldType::List));
    page->typeSelector()->setCurrentIndex(3);
    QCOMPARE(page->typePages()->currentIndex(), int(IIndividualFieldSetupView::Date));
    // A renamed field keeps its new label; a label in use is refused.
    page->nameEditor()->setFocus();
    page->nameEditor()->selectAll();
    QTest::keyClicks(page->nameEditor(), QStringLiteral("Coat"));
    // Return ends the edit, after which the new label is expected in the table under the unchanged
    // column name.
    QTest::keyClick(page->nameEditor(), Qt::Key_Return);
    QCOMPARE(unit.db->fat()->getAttribute(colour->name(), IFieldAttributeTable::kLabelNameColumnName),
             QStringLiteral("Coat"));
}

void TestFieldSetup::typeChangeResets()
{
    ShowHideUnit unit;
    QVERIFY(unit.db->isOpen());
    const FieldPtr colour = unit.addField(FieldLocation::AnimalTable, QStringLiteral("Colour"));
    IFieldAttributeTable* fat = unit.db->fat();
    colour->setDescription(QStringLiteral("Coat colour"));
    // Repeat, duplicates, description and values are all set before the page opens. Each check
    // after the type change then compares with something that was really there, not with a
    // default.
    QVERIFY(fat->setAttribute(colour->name(), IFieldAttributeTable::kIsRepeatColumnName, IFieldAttributeTable::kTrueStr));
    QVERIFY(fat->setAttribute(colour->name(), IFieldAttributeTable::kDuplicatesAllowedColumnName,
                              IFieldAttributeTable::kTrueStr));
    colour->setListOfValues({QStringLiteral("Red"), QStringLiteral("Black")});
    IndividualFieldSetupWidget* page = fieldSetupOpen(unit, colour->name());
    QVERIFY(page);
    // Makes sure the page did load the repeat flag; otherwise finding the box unchecked later
    // would prove nothing.
    QVERIFY(page->generalRepeatBox() && page->generalRepeatBox()->isChecked());
    page->typeSelector()->setCurrentIndex(1);
    // Changing to "Numeric only" clears repeat, in the table and on the page, and the list of
    // values. Duplicates allowed, the description and the label are kept.
    QVERIFY(!fat->isRepeatField(colour->name()));
    QVERIFY(!page->generalRepeatBox()->isChecked());
    QVERIFY(fat->isDuplicatesAllowedField(colour->name()));
    QCOMPARE(fat->getAttribute(colour->name(), IFieldAttributeTable::kListOfValuesColumnName), QString());
    QCOMPARE(fat->getAttribute(colour->name(), IFieldAttributeTable::kDescriptionColumnName), QStringLiteral("Coat colour"));
    QCOMPARE(fat->getAttribute(colour->name(), IFieldAttributeTable::kLabelNameColumnName), QStringLiteral("Colour"));
}

void TestFieldSetup::listOfValuesWithGaps()
{
    ShowHideUnit unit;
    QVERIFY(unit.db->isOpen());
    FieldPtr colour = unit.addField(FieldLocation::AnimalTable, QStringLiteral("Colour"));
    // The variable takes over the field returned by the type change, so the rest of the test works
    // with the list field and not with the one it was made from.
    colour = unit.db->app()->fieldManager()->changeFieldType(colour, FieldType::List);
    IndividualFieldSetupWidget* page = fieldSetupOpen(unit, colour->name());
    QVERIFY(page);
    QCOMPARE(page->typePages()->currentIndex(), int(IIndividualFieldSetupView::ListOfValues));
    // Rows 0 and 2 are filled and row 1 is left empty on purpose, to make the gap.
    page->listModel()->setData(page->listModel()->index(0, 0), QStringLiteral("A"));
    page->listModel()->setData(page->listModel()->index(2, 0), QStringLiteral("C"));
    QCOMPARE(page->listOfValues().size(), 30);
    // The page gives all 30 rows, but the stored text ends at the last value. The empty row
    // between A and C is kept as ",,", and the 27 empty rows after C are dropped.
    QCOMPARE(unit.db->fat()->getAttribute(colour->name(), IFieldAttributeTable::kListOfValuesColumnName),
             QStringLiteral("A,,C"));
    // Leaving and opening the field again gives a page that has to read the stored text, which is
    // the second half of the round trip.
    unit.press(Qt::Key_Escape);
    QTRY_VERIFY(IsOnScreen<DataFieldShowHideSetupLayoutStratagy>());
    QTRY_VERIFY(unit.page());
    QVERIFY(unit.goToRow(colour->name()));
    unit.press(Qt::Key_F6);
    page = unit.pageOf<IndividualFieldSetupWidget>();
    QVERIFY(page);
    // The gap is back in its place, so C is still the third value. The fourth entry is one of the
    // empty rows that fill the list up again.
    QCOMPARE(page->listOfValues().mid(0, 4), (QList<QString>{"A", "", "C", ""}));
}

// The values are stored as one text with commas between them, so a value containing a comma would
// come back as two: "ab,cd" as "ab" and "cd". The editor drops the comma as it is typed and keeps
// the rest.
void TestFieldSetup::commaRefused()
{
    ShowHideUnit unit;
    QVERIFY(unit.db->isOpen());
    FieldPtr colour = unit.addField(FieldLocation::AnimalTable, QStringLiteral("Colour"));
    colour = unit.db->app()->fieldManager()->changeFieldType(colour, FieldType::List);
    IndividualFieldSetupWidget* page = fieldSetupOpen(unit, colour->name());
    QVERIFY(page);
    CustomTableView* table = page->listTable();
    table->setFocus();
    table->setCurrentIndex(page->listModel()->index(0, 0));
    table->edit(page->listModel()->index(0, 0));
    // Editing a cell opens an editor that takes the focus, which is how the test gets hold of it.
    QWidget* editor = QApplication::focusWidget();
    QVERIFY(qobject_cast<CustomLineEdit*>(editor));
    QTest::keyClicks(editor, QStringLiteral("ab,cd"));
    // Compared in lower case, so the check is about the comma and not about the case the editor
    // gives the letters.
    QCOMPARE(qobject_cast<CustomLineEdit*>(editor)->text().toLower(), QStringLiteral("abcd"));
    QTest::keyClick(editor, Qt::Key_Return);
    // The value goes from the editor through the model to the table, so the result is waited for.
    QTRY_COMPARE(unit.db->fat()->getAttribute(colour->name(), IFieldAttributeTable::kListOfValuesColumnName).toLower(),
                 QStringLiteral("abcd"));
}

void TestFieldSetup::displaySizeReachesTheForm()
{
    ShowHideUnit unit;
    QVERIFY(unit.db->isOpen());
    IndividualFieldSetupWidget* page = fieldSetupOpen(unit, QStringLiteral("breed"));
    QVERIFY(page);
    page->displaySizeSelector()->setFocus();
    // Index 2 is "Extra Large" in the order checked in builtInFieldReadOnly. The settings model
    // has the new size at once, before the screen is left.
    page->displaySizeSelector()->setCurrentIndex(2);
    QCOMPARE(FieldSettingsModel::instance()->getFieldDisplaySize(QStringLiteral("breed")),
             FieldSettingsModel::ExtraLarge);
    // Removed first, so that a file found after Escape must have been written by leaving the
    // screen.
    QFile::remove(QDir::current().absoluteFilePath(QuorvelApp::kCurrentSettingsFile));
    // Leaving the screen writes the size into the current settings.
    unit.press(Qt::Key_Escape);
    QTRY_VERIFY(IsOnScreen<DataFieldShowHideSetupLayoutStratagy>());
    QTRY_VERIFY(QFile::exists(QDir::current().absoluteFilePath(QuorvelApp::kCurrentSettingsFile)));
    QFile file(QDir::current().absoluteFilePath(QuorvelApp::kCurrentSettingsFile));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Reads the raw text, which fixes both the key, the column name, and the spelling of the size
    // in the file.
    QVERIFY(file.readAll().contains("<value key=\"breed\">extra_large</value>"));
}

void TestFieldSetup::dateFieldTwoSizes()
{
    ShowHideUnit unit;
    QVERIFY(unit.db->isOpen());
    IndividualFieldSetupWidget* page = fieldSetupOpen(unit, QStringLiteral("dob"));
    QVERIFY(page);
    // A date field stops at "Large"; the third size that "breed" offers is missing.
    QCOMPARE(fieldSetupItems(page->displaySizeSelector()), (QStringList{"Normal", "Large"}));
}

void TestFieldSetup::repeatAndAutoIncExclude()
{
    ShowHideUnit unit;
    QVERIFY(unit.db->isOpen());
    const FieldPtr tag = unit.addField(FieldLocation::AnimalTable, QStringLiteral("Tag"));
    const FieldPtr other = unit.addField(FieldLocation::AnimalTable, QStringLiteral("Other"));
    IFieldAttributeTable* fat = unit.db->fat();
    // Another field starts with auto-increment on, written directly to the table, so that there is
    // something for the rule to take away.
    QVERIFY(fat->setAttribute(other->name(), IFieldAttributeTable::kIsAutoIncColumnName, IFieldAttributeTable::kTrueStr));
    FieldSetupFakeView view;
    view.column = tag->name();
    IndividualFieldSetupPresenter presenter(&view, nullptr);
    // The presenter is called as the page would call it after a click; the fake view itself sends
    // nothing.
    presenter.repeatChangedFromView(tag->name(), true);
    QVERIFY(fat->isRepeatField(tag->name()));
    // Auto-increment takes repeat off, and from every other field.
    presenter.autoIncChangedFromView(tag->name(), true);
    QVERIFY(fat->isAutoIncField(tag->name()));
    QVERIFY(!fat->isAutoIncField(other->name()));
    QVERIFY(!fat->isRepeatField(tag->name()));
    QVERIFY(!view.repeat);
    // At most one field may count up. The list must hold just this field, so "Other" has lost the
    // setting.
    QCOMPARE(fat->getAutoIncFields(), QStringList{tag->name()});
    // Repeat takes auto-increment off.
    view.autoInc = true;
    // The fake view was set to true by hand just before, so finding it false afterwards proves
    // that the presenter wrote to the view as well as to the table.
    presenter.repeatChangedFromView(tag->name(), true);
    QVERIFY(!fat->isAutoIncField(tag->name()));
    QVERIFY(!view.autoInc);
}

void TestFieldSetup::idPage()
{
    ShowHideUnit unit;
    QVERIFY(unit.db->isOpen());
    // Created only when none is active, because an earlier test in the same process may have left
    // one.
    if (!INamingService::isActive())
        createT<INamingService>(QCoreApplication::instance());
    SM::ISessionStateMachine::Initialise(unit.db->parent());
    const FieldPtr tag = unit.addField(FieldLocation::AnimalTable, QStringLiteral("Tag"));
    // The ID flag is set before the page opens, since it decides which page is shown and whether
    // name and type can be edited.
    tag->setIDType(true);
    unit.db->layouts()->setFieldVisible(tag, true);
    IndividualFieldSetupWidget* page = fieldSetupOpen(unit, tag->name());
    QVERIFY(page);
    // An ID field: fixed name and type, the ID page with its settings.
    QVERIFY(!page->nameEditor());
    QVERIFY(!page->typeSelector());
    QCOMPARE(page->typePages()->currentIndex(), int(IIndividualFieldSetupView::ID));
    QVERIFY(page->autoIncBox());
    // isHidden() asks about the widget's own state, whatever its parents do, so the result does
    // not depend on the window being on screen.
    QVERIFY(page->baseValueEditor()->isHidden());
    page->autoIncBox()->setChecked(true);
    // The base value has a meaning only while the field counts up, so its editor comes and goes
    // with the box. Switching off also disables it, as checked below.
    QVERIFY(!page->baseValueEditor()->isHidden());
    QVERIFY(unit.db->fat()->isAutoIncField(tag->name()));
    page->autoIncBox()->setChecked(false);
    QVERIFY(page->baseValueEditor()->isHidden());
    QVERIFY(!page->baseValueEditor()->isEnabled());
    // The affix text shows only with a kind chosen.
    QVERIFY(page->affixEditor()->isHidden());
    // The enum value is used as the index, so the items of the selector have to stay in the order
    // of the affix enum.
    page->affixSelector()->setCurrentIndex(IIndividualFieldSetupView::Prefix);
    QVERIFY(!page->affixEditor()->isHidden());
    page->affixSelector()->setCurrentIndex(IIndividualFieldSetupView::None);
    QVERIFY(page->affixEditor()->isHidden());
}

// The affix is added once: with prefix NZ, "25" becomes "NZ25", while "NZ25" stays as typed and
// does not become "NZNZ25". A suffix goes to the end, "25B". A text without a digit has nothing to
// count up, so "abc" is refused and the earlier 7 stays.
void TestFieldSetup::baseValueWithAffix_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("held");
    QTest::newRow("prefix added") << "NZ" << "" << "25" << "NZ25";
    QTest::newRow("prefix already typed") << "NZ" << "" << "NZ25" << "NZ25";
    QTest::newRow("suffix added") << "" << "B" << "25" << "25B";
    QTest::newRow("no digit refused") << "" << "" << "abc" << "7";
}

void TestFieldSetup::baseValueWithAffix()
{
    QFETCH(QString, prefix);
    QFETCH(QString, suffix);
    QFETCH(QString, typed);
    QFETCH(QString, held);
    ShowHideUnit unit;
    QVERIFY(unit.db->isOpen());
    if (!INamingService::isActive())
        createT<INamingService>(QCoreApplication::instance());
    SM::ISessionStateMachine::Initialise(unit.db->parent());
    SM::ISessionStateMachine* machine = SM::ISessionStateMachine::instance();
    const FieldPtr tag = unit.addField(FieldLocation::AnimalTable, QStringLiteral("Tag"));
    tag->setIDType(true);
    FieldSetupFakeView view;
    view.column = tag->name();
    // The value held before anything is typed, and so the one to which the refused row must
    // return.
    view.baseValue = QStringLiteral("7");
    IndividualFieldSetupPresenter presenter(&view, nullptr);
    presenter.autoIncChangedFromView(tag->name(), true);
    // Switching auto-increment on passes the view's base value to the state machine, where the
    // next lines follow it.
    QCOMPARE(machine->getAutoIncData(tag->name()).toString(), QStringLiteral("7"));
    // Picks the kind from the row: a prefix wins if there is one, then a suffix, and with both
    // empty the text is empty and the kind None. The affix is set before the base value because
    // the typed text is completed with it.
    presenter.affixChangedFromView(tag->name(), prefix.isEmpty() ? suffix : prefix,
                                   prefix.isEmpty() ? (suffix.isEmpty() ? IIndividualFieldSetupView::None
                                                                        : IIndividualFieldSetupView::Suffix)
                                                    : IIndividualFieldSetupView::Prefix);
    presenter.autoIncBaseValueChangedFromView(tag->name(), typed);
    QCOMPARE(machine->getAutoIncData(tag->name()).toString(), held);
    // The view must show what the machine holds, so an added affix or a refusal is seen by the
    // user too.
    QCOMPARE(view.baseValue, held);
}

// main() needs just the class declaration, so a slot may be defined below it. The .moc include
// stays at the end of the file.
QTEST_MAIN(TestFieldSetup)
// A historic field's page shows where its values come from and writes each
// change to the field.
void TestFieldSetup::historicFieldSettings()
{
    ShowHideUnit unit;
    QVERIFY(unit.db->isOpen());
    IFieldManager* manager = unit.db->app()->fieldManager();
    // Three fields with three roles: the first source of the values, the source chosen later on
    // the page, and the one turned into the historic field.
    const FieldPtr score = unit.addField(FieldLocation::WeightTable, QStringLiteral("Body score"));
    const FieldPtr girth = unit.addField(FieldLocation::WeightTable, QStringLiteral("Girth"));
    const FieldPtr made = unit.addField(FieldLocation::WeightTable, QStringLiteral("Last score"));
    QVERIFY(score && girth && made);
    // From here on the returned field is used, not the one it was made from. The cast below gives
    // a plain pointer into it, so field has to stay in scope as long as historic is used.
    const FieldPtr field = manager->changeFieldType(made, FieldType::Historic);
    auto* historic = dynamic_cast<HistoricField*>(field.data());
    QVERIFY(historic);
    historic->setBaseField(score);
    // Source and dates are set on the field before the page opens, so the page has to show values
    // it read and not its own defaults.
    historic->setBaseFieldSource(HistoricField::DateRange);
    historic->setFromDate(QDate(2025, 1, 2));
    historic->setToDate(QDate(2025, 6, 30));
    unit.db->layouts()->setFieldVisible(field, true);

    IndividualFieldSetupWidget* page = fieldSetupOpen(unit, field->name());
    QVERIFY(page);
    QCOMPARE(page->typePages()->currentIndex(), int(IIndividualFieldSetupView::Previous));
    HistoricFieldWidget* settings = page->historicFieldWidget();
    QVERIFY(settings);
    QVERIFY(settings->isVisible());
    // The source field is identified by its database column, not by its label.
    QCOMPARE(settings->getHistoryDataField(), score->dbColumn());
    QCOMPARE(settings->getHistorySearchType(), HistoricField::DateRange);
    QCOMPARE(settings->getStartDate(), QDate(2025, 1, 2));
    QCOMPARE(settings->getEndDate(), QDate(2025, 6, 30));
    // The combo boxes are found by object name, so renaming them in the widget makes this lookup
    // return null.
    auto* fields = settings->findChild<CustomComboBox*>(QStringLiteral("m_availableDataField"));
    QVERIFY(fields);
    // Its own column is not offered.
    QCOMPARE(fields->findData(field->dbColumn()), -1);
    // Chosen by column and not by position, so the order of the entries does not matter. Changing
    // the index writes the new source to the field at once, which the next line reads back.
    fields->setCurrentIndex(fields->findData(girth->dbColumn()));
    QCOMPARE(historic->baseField()->dbColumn(), girth->dbColumn());
    auto* sources = settings->findChild<CustomComboBox*>(QStringLiteral("m_historyTypeComboBox"));
    // The entries carry the enum value as an int, so the search has to use the same type.
    sources->setCurrentIndex(sources->findData(int(HistoricField::Last)));
    QCOMPARE(historic->baseFieldSource(), HistoricField::Last);
}

#include "tst_fieldsetup.moc"
