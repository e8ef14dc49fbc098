/*
 * Drives a real data-entry form with key presses and presenter calls and checks what its rows,
 * focus and signals do. Every test gets its form from makeForm(), which hands the field lists to
 * the facade singleton before it creates the widget. The tests then address rows by their position
 * in editorWidgets(), counting on the order of the names passed in, with the ID first. The facade,
 * the field display sizes, the application mode and the ID prefix are shared by the whole process,
 * so cleanup() or the test itself puts them back before the next test starts.
 */
#include "weighingscreen_fixture.h"

#include "database/animaltablemodel.h"
#include "database/weighttablemodel.h"
#include "fieldsetup/fieldsettingsmodel.h"
#include "mvp/generalsetup/generalsetupmodel.h"
#include "statemachine/isessionstatemachine.h"
#include "style/styleattributelibrary.h"
#include "weighingscreen/dataentryformwidget.h"
#include "weighingscreen/dataentrypresenter.h"
#include "weighingscreen/dataentrypresenterfacade.h"
#include "weighingscreen/editableliveweightwidget.h"
#include "mvp/liveweight/liveweightfilter.h"
#include "mvp/liveweight/liveweightmodel.h"
#include "weighingscreen/fieldheightinfo.h"
#include "weighingscreen/formfielditem.h"
#include "mementos/abstractbasepagememento.h"

#include <QShortcut>
#include <QSignalSpy>
#include <QVBoxLayout>

namespace {

const QString kFormVid = AnimalTableModel::kVIDColumnName;
const QString kFormEid = AnimalTableModel::kEIDColumnName;
const QString kFormNotes = WeightTableModel::kAnimalNotesColumnName;
const QString kFormGroupCount = WeightTableModel::kGroupCountColumnName;

// Keeps the order of the names, which the tests rely on when they pick an editor by index.
QList<QSharedPointer<Field> > formFieldsNamed(const QStringList& names)
{
    QList<QSharedPointer<Field> > list;
    for (const QString& name : names)
        list << WeighingScreenFixture::fields()->getField(name, true);
    return list;
}

} // namespace

// The data-entry form with its presenter: rows by category, sizes, the Enter
// walk, values written through the presenter's gate, the group count, the
// shortcuts and the focused field kept by the memento.
class TestDataEntryForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void rowsGroupedByCategoryWithSeparators();
    void fieldOfNoCategoryGetsNoRow();
    void displaySizeGivesFontAndHeight_data();
    void displaySizeGivesFontAndHeight();
    void enterWalksIdAndOrdinaryRows();
    void groupCountBelowOneIsOne_data();
    void groupCountBelowOneIsOne();
    void shortcutsOnTheMainFormOnly();
    void gateProtectsTypedIdAndShowsDashes_data();
    void gateProtectsTypedIdAndShowsDashes();
    void endOfAnimalClearsAnimalRowsOnly();
    void idPaddedToItsPrefix_data();
    void idPaddedToItsPrefix();
    void mementoKeepsFocusedField();
    void weightRowShowsLiveWeightAndTakesATypedOne();

private:
    DataEntryFormWidget* makeForm(const QStringList& names, bool isMainForm = true);

    WeighingScreenFixture m_fixture;
    QWidget* m_host = nullptr;
};

void TestDataEntryForm::initTestCase()
{
    QVERIFY(m_fixture.start(false));
}

void TestDataEntryForm::cleanupTestCase()
{
    m_fixture.stop();
}

void TestDataEntryForm::cleanup()
{
    // Qt Test calls this after each data row, also after a failed one, so the resets are reached
    // even when a check has returned early. The display size is changed by
    // displaySizeGivesFontAndHeight() and the application mode by enterWalksIdAndOrdinaryRows().
    // The pointer goes back to null because makeForm() deletes whatever it holds.
    delete m_host;
    m_host = nullptr;
    DataEntryPresenterFacade::instance()->detachAllDataEntryPresenters();
    FieldSettingsModel::instance()->clearFieldDisplaySizes();
    Singleton<QuorvelApp>::instance().generalSetupModel()->setApplicationMode(IGeneralSetupModel::APPLICATION_LIVESTOCK);
}

// Builds a new form for the named fields in a host window of its own. The host owns the form, so
// the next call or cleanup() deletes both, and editors taken from an earlier form must not be used
// after that.
DataEntryFormWidget* TestDataEntryForm::makeForm(const QStringList& names, bool isMainForm)
{
    DataEntryPresenterFacade* facade = DataEntryPresenterFacade::instance();
    facade->detachAllDataEntryPresenters();
    // One of the two lists is always empty: the names go into the first for the main form and into
    // the second for the auxiliary one, and the last argument is true for the auxiliary case.
    facade->updateFieldLists(isMainForm ? formFieldsNamed(names) : QList<QSharedPointer<Field> >(),
                             isMainForm ? QList<QSharedPointer<Field> >() : formFieldsNamed(names), !isMainForm);
    delete m_host;
    m_host = new QWidget;
    auto* layout = new QVBoxLayout(m_host);
    // An auxiliary form is never alone in the host: a main form is put above it, and the auxiliary
    // one is returned.
    if (!isMainForm)
        layout->addWidget(new DataEntryFormWidget(true, m_host));
    auto* form = new DataEntryFormWidget(isMainForm, m_host);
    layout->addWidget(form);
    m_host->resize(400, 700);
    m_host->show();
    // QApplication::focusWidget() reports a widget of the active window only, so the focus checks
    // in the tests would time out without this.
    QApplication::setActiveWindow(m_host);
    return form;
}

void TestDataEntryForm::rowsGroupedByCategoryWithSeparators()
{
    // value(0) gives a null string when a category has no field, and the check below stops the
    // test then instead of building a form with a nameless row.
    const QStringList names = {kFormVid, kFormNotes, WeighingScreenFixture::namesOfCategory(2, 1).value(0),
                               WeighingScreenFixture::namesOfCategory(3, 1).value(0),
                               WeighingScreenFixture::namesOfCategory(4, 1).value(0)};
    QVERIFY(!names.contains(QString()));
    DataEntryFormWidget* form = makeForm(names);
    QStringList kinds;
    for (AbstractDataEntryFormItem* row : form->formItems())
        kinds << (qobject_cast<DataEntryFormSeparationLine*>(row) ? QStringLiteral("line") : QStringLiteral("row"));
    // Five fields of five different categories give five rows with a line between each pair, nine
    // items in all.
    QCOMPARE(kinds, QStringList({"row", "line", "row", "line", "row", "line", "row", "line", "row"}));
    // Separators count as form items but have no editor or label. The end of the Enter region is
    // counted without them too: the notes row is item 2 of formItems() but has index 1 there.
    QCOMPARE(form->editorWidgets().size(), names.size());
    QCOMPARE(form->labels().size(), names.size());
    // The Enter region ends with the last ID or ordinary row.
    QCOMPARE(form->endOfEnterKeyJumpRegion(), 1);
    // Clearing takes the separators away with the rows, and the Enter region's end becomes -1, as
    // no row is left to jump to.
    form->clearAllFields();
    QVERIFY(form->formItems().isEmpty());
    QVERIFY(form->editorWidgets().isEmpty());
    QVERIFY(form->labels().isEmpty());
    QCOMPARE(form->endOfEnterKeyJumpRegion(), -1);
}

void TestDataEntryForm::fieldOfNoCategoryGetsNoRow()
{
    QString uncategorised;
    for (const QSharedPointer<Field>& field : WeighingScreenFixture::fields()->getFields()) {
        // A category of -1 marks a field that belongs to none. The loop does not stop at a match,
        // so the last suitable field is the one used.
        if (field && field->category() == -1 && !field->shortLabel().isEmpty() && !field->dbColumn().isEmpty())
            uncategorised = field->name();
    }
    if (uncategorised.isEmpty())
        QSKIP("no field without a category on this board");
    DataEntryFormWidget* form = makeForm({kFormVid, uncategorised});
    // Two fields were asked for and only the VID row exists. There is no separator either,
    // otherwise formItems() would hold more than one item.
    QCOMPARE(form->editorWidgets().size(), 1);
    QCOMPARE(form->formItems().size(), 1);
    // Nothing of the refused row is left over the form.
    QVERIFY(!form->findChild<QWidget*>(uncategorised));
}

void TestDataEntryForm::displaySizeGivesFontAndHeight_data()
{
    // The sizes travel as int, so the enum needs no metatype declaration to be used in the table.
    QTest::addColumn<int>("size");
    QTest::newRow("normal") << int(FieldSettingsModel::Normal);
    QTest::newRow("large") << int(FieldSettingsModel::Large);
    QTest::newRow("extra large") << int(FieldSettingsModel::ExtraLarge);
}

void TestDataEntryForm::displaySizeGivesFontAndHeight()
{
    QFETCH(int, size);
    // Set before the form is built, and for the notes field alone, so the ID row can serve as the
    // comparison below.
    FieldSettingsModel::instance()->setFieldDisplaySize(kFormNotes, FieldSettingsModel::DisplaySize(size));
    DataEntryFormWidget* form = makeForm({kFormVid, kFormNotes});
    const AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current();
    // The literals 1 and 2 stand for Large and ExtraLarge here, so this choice depends on the enum
    // keeping those values. Any other size expects the ordinary height.
    const int expected = size == 1   ? style->dataEntryFormBigEditorWidgetHeight()
                         : size == 2 ? style->dataEntryFormExtraLargeEditorWidgetHeight()
                                     : style->dataEntryFormEditorWidgetHeight();
    QWidget* notes = form->editorWidgets().at(1);
    // Equal minimum and maximum mean the height is fixed and the layout cannot stretch the row.
    QCOMPARE(notes->minimumHeight(), expected);
    QCOMPARE(notes->maximumHeight(), expected);
    QCOMPARE(form->editorWidgets().at(0)->maximumHeight(), style->dataEntryFormEditorWidgetHeight());
    // The field height calculation counts the same rows as big.
    const FieldHeightInfo info({kFormVid, kFormNotes});
    // Both lookups fall back to a default, so a field that the map does not hold reads as size 0
    // rather than failing.
    QCOMPARE(info.bigFieldMap.value(1).value(0, 0), size);
}

void TestDataEntryForm::enterWalksIdAndOrdinaryRows()
{
    const QString calculated = WeighingScreenFixture::namesOfCategory(2, 1).value(0);
    DataEntryFormWidget* form = makeForm({kFormVid, kFormEid, kFormNotes, calculated});
    QSignalSpy toOtherForm(form->presenter(), &DataEntryPresenter::changeFocusToAnotherFormRequest);
    QWidget* vid = form->editorWidgets().at(0);
    QWidget* notes = form->editorWidgets().at(2);
    vid->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), vid);
    // Typing starts an edit; Return commits it and moves on.
    QTest::keyClicks(vid, QStringLiteral("7"));
    QTest::keyClick(vid, Qt::Key_Return);
    // The EID row is passed over.
    QTRY_COMPARE(QApplication::focusWidget(), notes);
    QTest::keyClicks(notes, QStringLiteral("a"));
    QTest::keyClick(notes, Qt::Key_Return);
    // A calculated row follows: the focus stays, no hand-over.
    QCOMPARE(QApplication::focusWidget(), notes);
    QCOMPARE(toOtherForm.count(), 0);

    // Without a calculated row the notes row is the last one, and Return on it asks for the focus
    // to move to the other form. The editors fetched above died with the first form, as did the
    // use of its spy.
    form = makeForm({kFormVid, kFormNotes});
    QSignalSpy handOver(form->presenter(), &DataEntryPresenter::changeFocusToAnotherFormRequest);
    form->editorWidgets().at(1)->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), form->editorWidgets().at(1));
    QTest::keyClicks(form->editorWidgets().at(1), QStringLiteral("b"));
    QTest::keyClick(form->editorWidgets().at(1), Qt::Key_Return);
    QCOMPARE(handOver.count(), 1);

    // In this mode the same key presses make no further request, so the count stays at 1.
    Singleton<QuorvelApp>::instance().generalSetupModel()->setApplicationMode(IGeneralSetupModel::APPLICATION_BANANAS);
    QTest::keyClicks(form->editorWidgets().at(1), QStringLiteral("c"));
    QTest::keyClick(form->editorWidgets().at(1), Qt::Key_Return);
    QCOMPARE(handOver.count(), 1);
}

void TestDataEntryForm::groupCountBelowOneIsOne_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("sent");
    // Zero, a negative number and text that is no number all go out as 1, while 2 passes
    // unchanged.
    QTest::newRow("zero") << "0" << "1";
    QTest::newRow("negative") << "-3" << "1";
    QTest::newRow("not a number") << "abc" << "1";
    QTest::newRow("two") << "2" << "2";
}

void TestDataEntryForm::groupCountBelowOneIsOne()
{
    QFETCH(QString, typed);
    QFETCH(QString, sent);
    DataEntryFormWidget* form = makeForm({kFormVid, kFormGroupCount});
    // Listens at the facade, where the value arrives after correction, as field name and then
    // value.
    QSignalSpy data(DataEntryPresenterFacade::instance(), &DataEntryPresenterFacade::userData);
    auto* editor = qobject_cast<CustomLineEdit*>(form->editorWidgets().at(1));
    QVERIFY(editor);
    editor->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), editor);
    QTest::keyClicks(editor, typed);
    QTest::keyClick(editor, Qt::Key_Return);
    // Waits for the signal instead of expecting it at once, and the last emission is read in case
    // committing produced more than one.
    QTRY_VERIFY(!data.isEmpty());
    QCOMPARE(data.last().at(0).toString(), kFormGroupCount);
    QCOMPARE(data.last().at(1).toString(), sent);
}

void TestDataEntryForm::shortcutsOnTheMainFormOnly()
{
    // This form is deleted by the second makeForm() below, so its checks have to come first.
    DataEntryFormWidget* aux = makeForm({kFormNotes}, false);
    QVERIFY(aux->findChildren<QShortcut*>().isEmpty());
    QCOMPARE(int(aux->pageType()), int(BasePage::AuxDataEntryFormPage));
    DataEntryFormWidget* mainForm = makeForm({kFormVid, kFormNotes});
    // The search is recursive and the number exact: adding or removing a shortcut anywhere under
    // the form means changing it here.
    QCOMPARE(mainForm->findChildren<QShortcut*>().size(), 13);
    QSignalSpy riox(DataEntryPresenterFacade::instance(), &DataEntryPresenterFacade::RIOx);
    mainForm->editorWidgets().at(0)->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), mainForm->editorWidgets().at(0));
    QTest::keyClick(mainForm->editorWidgets().at(0), Qt::Key_F5, Qt::ControlModifier);
    QCOMPARE(riox.count(), 1);
    QCOMPARE(riox.first().at(0).toString(), QStringLiteral("1"));
}

void TestDataEntryForm::gateProtectsTypedIdAndShowsDashes_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("typing");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("shown");
    // With "12" typed and still being edited, the incoming "V9" is held back. The same value is
    // taken when nobody is typing. 30 February is no date and shows as dashes, while 28 February
    // is shown as it came.
    QTest::newRow("ID being typed keeps its text") << kFormVid << true << "V9" << "12";
    QTest::newRow("ID not being typed takes the value") << kFormVid << false << "V9" << "V9";
    QTest::newRow("invalid slaughter date") << "earliestdomesticslaughterdate" << false << "2024-02-30" << "---";
    QTest::newRow("valid slaughter date") << "earliestdomesticslaughterdate" << false << "2024-02-28"
                                          << "2024-02-28";
}

void TestDataEntryForm::gateProtectsTypedIdAndShowsDashes()
{
    QFETCH(QString, field);
    QFETCH(bool, typing);
    QFETCH(QString, value);
    QFETCH(QString, shown);
    // When the field under test is the ID itself, notes fills the second place, so the ID is not
    // listed twice and editor 0 is the ID in each case.
    DataEntryFormWidget* form = makeForm({kFormVid, field == kFormVid ? kFormNotes : field});
    auto* vid = qobject_cast<CustomLineEdit*>(form->editorWidgets().at(0));
    if (typing) {
        vid->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), vid);
        QTest::keyClicks(vid, QStringLiteral("12"));
        QVERIFY(vid->isEditing());
    }
    // Goes through the presenter on purpose of the check: form->setFieldText(), used by other
    // tests, writes to the form directly.
    form->presenter()->setViewFieldText(field, value);
    QCOMPARE(form->fieldText(field), shown);
}

void TestDataEntryForm::endOfAnimalClearsAnimalRowsOnly()
{
    const QString session = WeighingScreenFixture::namesOfCategory(3, 1).value(0);
    DataEntryFormWidget* form = makeForm({kFormVid, WeightTableModel::kWeightColumnName, kFormNotes, session});
    // Every row gets the same text, so whatever is empty afterwards was cleared by the signal.
    for (const QString& name : {kFormVid, WeightTableModel::kWeightColumnName, kFormNotes, session})
        form->setFieldText(name, QStringLiteral("x"));
    // The focus starts away from the ID row, otherwise its return there at the end would prove
    // nothing.
    form->editorWidgets().at(2)->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), form->editorWidgets().at(2));
    emit DataEntryPresenterFacade::instance()->endOfAnimal(1);
    QCOMPARE(form->fieldText(kFormVid), QString());
    QCOMPARE(form->fieldText(kFormNotes), QString());
    QCOMPARE(form->fieldText(WeightTableModel::kWeightColumnName), QStringLiteral("x"));
    QCOMPARE(form->fieldText(session), QStringLiteral("x"));
    // Ready for the next animal's ID.
    QTRY_COMPARE(QApplication::focusWidget(), form->editorWidgets().at(0));
}

void TestDataEntryForm::idPaddedToItsPrefix_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // The letters before the zeros are the kernel and the zeros give the width of the number. For
    // "AB000" that is "AB" and three digits, so the 0005 of "AB0005" becomes 005, and 12345,
    // already longer, stays whole.
    QTest::newRow("zeros padded down") << "AB000" << "AB0005" << "AB005";
    QTest::newRow("long number kept") << "AB000" << "AB12345" << "AB12345";
    QTest::newRow("other letters get the kernel") << "AB000" << "CD123456" << "ABCD123456";
    // An empty result means updatePrefix() wrote nothing: "AB1" has three characters against the
    // five of the prefix, and the field was emptied beforehand.
    QTest::newRow("shorter than the prefix left alone") << "AB000" << "AB1" << "";
    QTest::newRow("one character never padded") << "AB000" << "7" << "";
    // The dot does not match the X, so "AXB5" counts as foreign text and gets the kernel "A.B" in
    // front. Read as a pattern, the dot would have matched.
    QTest::newRow("prefix is literal text, not a pattern") << "A.B0" << "AXB5" << "A.BAXB5";
    QTest::newRow("pattern characters match themselves") << "A.B0" << "A.B5" << "A.B5";
    QTest::newRow("no zeros: matching text kept") << "(12" << "(1234" << "(1234";
}

void TestDataEntryForm::idPaddedToItsPrefix()
{
    QFETCH(QString, prefix);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    SM::ISessionStateMachine* machine = SM::ISessionStateMachine::instance();
    // The prefix belongs to the shared state machine. It is put back before the final QCOMPARE,
    // because a failing comparison returns at once and would leave the test prefix in place.
    const AVMap before = machine->getAllPrefixData();
    machine->setPrefixData({{kFormVid, prefix}});
    DataEntryFormWidget* form = makeForm({kFormVid, kFormNotes});
    form->setFieldText(kFormVid, QString());
    form->presenter()->updatePrefix(kFormVid, typed);
    machine->setPrefixData({{kFormVid, before.value(kFormVid).toString()}});
    QCOMPARE(form->fieldText(kFormVid), shown);
}

void TestDataEntryForm::mementoKeepsFocusedField()
{
    DataEntryFormWidget* form = makeForm({kFormVid, kFormNotes});
    form->editorWidgets().at(1)->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), form->editorWidgets().at(1));
    // The memento is owned here and outlives the form that made it, which the next makeForm()
    // deletes.
    std::unique_ptr<AbstractBasePageMemento> memento(form->createMemento());
    DataEntryFormWidget* again = makeForm({kFormVid, kFormNotes});
    // Moves the focus to the other row first, so that only restoring the memento can explain its
    // return to notes.
    again->editorWidgets().at(0)->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), again->editorWidgets().at(0));
    again->setStatesFromMemento(memento.get());
    QTRY_COMPARE(QApplication::focusWidget(), again->editorWidgets().at(1));
}

// The weight row is the live weight's own editor: it shows the weight the
// model gives and a typed weight overrides the platform's.
void TestDataEntryForm::weightRowShowsLiveWeightAndTakesATypedOne()
{
    DataEntryFormWidget* form = makeForm({kFormVid, WeightTableModel::kWeightColumnName});
    EditableLiveWeightWidget* weight = nullptr;
    // Editors carry their field's name as object name. An editor of another type makes the cast
    // null, and the check after the loop reports it.
    for (QWidget* editor : form->editorWidgets()) {
        if (editor->objectName() == WeightTableModel::kWeightColumnName)
            weight = qobject_cast<EditableLiveWeightWidget*>(editor);
    }
    QVERIFY(weight);
    auto* filter = qobject_cast<LiveWeightFilter*>(INamingService::instance()->resolve(QStringLiteral("LiveWeightFilter")));
    QVERIFY(filter);
    QSignalSpy overridden(filter, &LiveWeightFilter::overrideWeightEntered);
    weight->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), weight);
    QTest::keyClicks(weight, QStringLiteral("72.5"));
    QTest::keyClick(weight, Qt::Key_Return);
    QTRY_COMPARE(overridden.count(), 1);
    // The typed "72.5" is sent on with two decimals.
    QCOMPARE(overridden.first().at(0).toString(), QStringLiteral("72.50"));
    // The row shows the weight the live-weight model now gives.
    QTRY_VERIFY2(weight->text().startsWith(QStringLiteral("72.5")), qPrintable(weight->text()));
    // Emptying the row gives the platform back.
    weight->reset();
}

QTEST_MAIN(TestDataEntryForm)
#include "tst_dataentryform.moc"
