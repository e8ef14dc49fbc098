// The weighing screen's table, live weight and forms are kept, hidden, while
// another screen shows, and shown again on the next visit: what changed
// meanwhile - a record written by another route, the weight on the platform,
// the animal - shows on the kept pages as on pages built afresh, and a field
// of the form changed meanwhile builds the form again.

#include "weighingscreen_fixture.h"

#include "customwidgets/customcombobox.h"
#include "customwidgets/customdateedit.h"
#include "customwidgets/customlineedit.h"
#include "customwidgets/slidingtableview.h"
#include "database/animaltablemodel.h"
#include "database/sessiontablemodel.h"
#include "database/ifieldattributetable.h"
#include "database/weighttablemodel.h"
#include "fieldlayout/fieldlayoutsetupmodel.h"
#include "fieldlayout/layoutfield.h"
#include "fieldsetup/fieldsettingsmodel.h"
#include "statemachine/chartnames.h"
#include "statemachine/isessionstatemachine.h"
#include "statemachine/statemachinesignaller.h"
#include "weighingscreen/abstractdataentryformitem.h"
#include "weighingscreen/dataentryformwidget.h"
#include "weighingscreen/dataentrypresenter.h"

#include <QScrollBar>
#include "database/abstracttablemodelwithrowsessionid.h"
#include "fieldlayout/ifieldlayoutsetupmodel.h"
#include "layoutstrategy/homescreenlayoutstrategy.h"
#include "layoutstrategy/weighingscreenlayoutstrategy.h"
#include "mvp/currentsession/currentsessionmodel.h"
#include "mvp/recordingsetup/recordingsetupmodel.h"
#include "weighingscreen/datatablepresenter.h"
#include "weighingscreen/datatablewidget.h"
#include "weighingscreen/liveweightnumberpanel.h"
#include "weighingscreen/liveweightwidget.h"

namespace {

// The simulated board's cell that the weighing engine reads.
constexpr int kKeptPagesCellCode = 2;

// Kept pages stay children of the window while hidden, and findChildren returns hidden ones too,
// so visibility decides which page counts as shown. Null means no page of that type is on the
// screen. Callers compare the returned pointer with an earlier one to tell a kept page from one
// built again.
template <typename Page>
Page* keptPagesShown(MainWindow* window)
{
    for (Page* page : window->findChildren<Page*>()) {
        if (page->isVisible())
            return page;
    }
    return nullptr;
}

// Switches the screen directly, without a key press, so a test can go there from any screen. The
// turn of events lets work queued by the switch run before the caller looks at the pages.
void keptPagesToWeighing(MainWindow* window)
{
    window->pushNewLayoutStrategy(
        new WeighingScreenLayoutStrategy(Singleton<QuorvelApp>::instance().recordingSetupModel()));
    QApplication::processEvents();
}

void keptPagesToHome(MainWindow* window)
{
    window->pushNewLayoutStrategy(new HomeScreenLayoutStrategy(nullptr, nullptr));
    QApplication::processEvents();
}

// The weight id of the newest record the table's model holds.
qint64 keptPagesNewestRecord(DataTableWidget* page)
{
    // Row 0 is taken as the newest record. With no model or an empty table the result is -1, which
    // cannot equal the id of a written record, since the tests check those ids to be above 0.
    const QSharedPointer<AbstractTableModelWithRowSessionId> model = page->presenter()->sourceModel();
    return model && model->rowCount() > 0 ? page->presenter()->weightIdOfIndex(model->index(0, 0)) : -1;
}

double keptPagesWeightShown(LiveWeightWidget* page)
{
    bool ok = false;
    const double shown = page->numberPanel()->text().trimmed().toDouble(&ok);
    return ok ? shown : -1.0;
}

QWidget* keptPagesKeyTarget(MainWindow* window)
{
    // No widget may have the focus just after a switch of screens; the window then takes the key,
    // as QTest::keyClick needs a widget to send it to.
    QWidget* focused = QApplication::focusWidget();
    return focused ? focused : window;
}

// F11 from home, F9 (the Home key) back, as the user presses them.
void keptPagesKey(MainWindow* window, Qt::Key key)
{
    // The target is looked up anew at each press, because the press before it may have moved the
    // focus or changed the screen.
    QTest::keyClick(keptPagesKeyTarget(window), key);
    QApplication::processEvents();
}

bool keptPagesOnWeighing()
{
    return IsOnScreen<WeighingScreenLayoutStrategy>();
}

// Both conditions are needed: a second form may be on the screen beside the main one, and a main
// form may exist hidden while another screen shows.
DataEntryFormWidget* keptPagesMainForm(MainWindow* window)
{
    for (DataEntryFormWidget* form : window->findChildren<DataEntryFormWidget*>()) {
        if (form->isViewMainForm() && form->isVisible())
            return form;
    }
    return nullptr;
}

QWidget* keptPagesEditor(DataEntryFormWidget* form, const QString& name)
{
    // A row can stand for several fields, so the row first hands back the field of that name and
    // then the editor belonging to it. A name that no row represents gives null.
    for (AbstractDataEntryFormItem* row : form->formItems()) {
        if (const QSharedPointer<Field> field = row->represents(name))
            return row->editorWidget(field);
    }
    return nullptr;
}

// Everything the form shows or holds for the next key, row by row.
QStringList keptPagesFormState(DataEntryFormWidget* form)
{
    // One string is made for each field, so when two states differ, the comparison fails on the
    // entry that names the field concerned.
    QStringList state;
    for (AbstractDataEntryFormItem* row : form->formItems()) {
        for (const QSharedPointer<Field>& field : row->fields()) {
            QWidget* editor = row->editorWidget(field);
            QString text = field->name();
            if (auto* label = qobject_cast<QLabel*>(row->labelWidget(field)))
                text += QStringLiteral(" label '%1'").arg(label->text());
            if (QLabel* icon = row->rhsIconLabel(field))
                text += QStringLiteral(" icon '%1'").arg(icon->styleSheet());
            // A field without an editor still adds its name, label and icon, so a row that went
            // missing shows up as a difference too.
            if (!editor) {
                state << text;
                continue;
            }
            text += QStringLiteral(" height %1 focus %2 enabled %3").arg(editor->maximumHeight()).arg(editor->hasFocus())
                        .arg(editor->isEnabled());
            // The stored text and the displayed text are both taken, as an edit may show something
            // other than it holds. QLineEdit::text() is called by its qualified name, which reads
            // the base class's text even where the derived class has a text() of its own.
            if (auto* line = qobject_cast<CustomLineEdit*>(editor))
                text += QStringLiteral(" text '%1' shown '%2' placeholder '%3' editing %4 id %5 case %6 cursor %7 "
                                       "selected %8 keypad %9 style '%10'")
                            .arg(line->QLineEdit::text(), line->displayedText(), line->placeholderText())
                            .arg(line->isEditing()).arg(int(line->idState())).arg(int(line->caseMode()))
                            .arg(line->cursorPosition()).arg(line->hasSelectedText()).arg(line->isKeypadEnabled())
                            .arg(line->styleSheet());
            else if (auto* combo = qobject_cast<CustomComboBox*>(editor))
                text += QStringLiteral(" index %1 '%2'").arg(combo->currentIndex()).arg(combo->currentText());
            else if (auto* date = qobject_cast<CustomDateEdit*>(editor))
                text += QStringLiteral(" date '%1' editing %2").arg(date->isoDateStr()).arg(date->editingEnabled());
            state << text;
        }
    }
    // The last entry belongs to the form as a whole: a form left scrolled down, or still holding
    // back the EID jump, would differ from a fresh one though all its fields agree.
    state << QStringLiteral("scrolled %1, EID jump held %2")
                 .arg(form->verticalScrollBar()->value())
                 .arg(form->presenter()->isJumpToFirstIdFieldSuppressed());
    return state;
}

// Builds the forms again where they stand: the catalogue written and put
// back (as any route may write it) makes the kept forms out of date.
void keptPagesRebuildForms(MainWindow* window)
{
    IFieldAttributeTable* fat = Singleton<QuorvelApp>::instance().fieldAttributeTable();
    const QString name = AnimalTableModel::kVIDColumnName;
    const QString description = fat->getAttribute(name, IFieldAttributeTable::kDescriptionColumnName);
    // The description is changed and at once put back, so the rebuilt forms describe the same
    // fields as before. What a test then compares is an old form against a new one, not two
    // different set-ups.
    fat->setAttribute(name, IFieldAttributeTable::kDescriptionColumnName, description + QStringLiteral("."));
    fat->setAttribute(name, IFieldAttributeTable::kDescriptionColumnName, description);
    // Performing the strategy again replaces the forms without leaving the weighing screen, so the
    // animal and the state machine stay as they are between the two states compared.
    window->rePerformLayoutStrategy();
    QApplication::processEvents();
}

QStringList keptPagesFormNames(DataEntryFormWidget* form)
{
    QStringList names;
    for (AbstractDataEntryFormItem* row : form->formItems()) {
        for (const QSharedPointer<Field>& field : row->fields())
            names << field->name();
    }
    return names;
}

// The weighing screen's pages, shown or hidden.
QList<BasePage*> keptPagesAll(MainWindow* window)
{
    // Hidden pages are counted as well, so the list is empty only once the pages are really gone,
    // and it grows while pages are built ahead behind the home screen.
    QList<BasePage*> pages;
    for (BasePage* page : window->findChildren<BasePage*>()) {
        if (qobject_cast<DataEntryFormWidget*>(page) || qobject_cast<DataTableWidget*>(page)
            || qobject_cast<LiveWeightWidget*>(page))
            pages << page;
    }
    return pages;
}

// The rows of all the forms, shown or hidden: a form built again has others.
QList<AbstractDataEntryFormItem*> keptPagesFormRows(MainWindow* window)
{
    // The row pointers serve as identity: two equal lists mean the same row objects in the same
    // order, which a form that filled itself again would not give, even if the form object stayed.
    QList<AbstractDataEntryFormItem*> rows;
    for (DataEntryFormWidget* form : window->findChildren<DataEntryFormWidget*>())
        rows += form->formItems();
    return rows;
}

// What the shown forms hold, the main form first, and the whole window.
QPair<QStringList, QImage> keptPagesScreen(MainWindow* window)
{
    QStringList forms;
    // Two passes fix the order, main form first, whatever order findChildren gives. A bool passed
    // to arg() is written as a number, so the main form is headed "main 1" and any other "main 0",
    // which a test counts to learn how many further forms there are.
    for (bool mainForm : {true, false}) {
        for (DataEntryFormWidget* form : window->findChildren<DataEntryFormWidget*>()) {
            if (form->isVisible() && form->isViewMainForm() == mainForm)
                forms << QStringLiteral("main %1").arg(mainForm) << keptPagesFormState(form);
        }
    }
    // The image covers the table and the live weight as well, which the strings do not describe.
    return {forms, window->grab().toImage()};
}

// How a field changes behind the weighing screen's back.
enum class KeptPagesChange { Label, Order, DisplaySize, Repeat };

} // namespace

// The enum travels through the test's data table as a QVariant, which needs it to be a known
// metatype. The macro specialises a Qt template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(KeptPagesChange)

class TestKeptWeighingPages : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs the test slots in the order they are declared, and all share one fixture, so
    // records and settings pass from one test to the next. The table test, for one, needs at least
    // two rows, which the first test writes. A test that changes the set-up must therefore put it
    // back.
    void initTestCase();
    void cleanupTestCase();
    void keptPagesShowWhatChangedWhileAway();
    void keptTableStartsWhereANewTableStarts();
    void keptFormIsTheSameWhileNothingChanged();
    void changedFieldBuildsTheFormAgain_data();
    void changedFieldBuildsTheFormAgain();
    void keptFormShowsWhatAFreshFormShows_data();
    void keptFormShowsWhatAFreshFormShows();
    void pagesBuiltAheadShowWhatAFreshScreenShows_data();
    void pagesBuiltAheadShowWhatAFreshScreenShows();
    void tableShowsTheSessionMadeCurrent_data();
    void tableShowsTheSessionMadeCurrent();

private:
    WeighingScreenFixture m_fixture;
};

void TestKeptWeighingPages::initTestCase()
{
    QVERIFY(m_fixture.start(true));
    WeighScaleFacade* scale = WeighingScreenFixture::scale();
    // The reading for an empty platform is set before the simulated cell is switched on, so the
    // cell has a zero load to report from the start.
    scale->setVirtualAdcValue(WeighingScreenFixture::counts(0), 0);
    scale->setVirtualLoadCell(kKeptPagesCellCode, true);
    // The data table is made visible here because the first tests expect a table page on the
    // weighing screen.
    WeighingScreenFixture::fields()->layouts()->setFieldVisible(fieldnames::kSessionAnimalDataTable, true);
    QVERIFY(WeighingScreenFixture::settle(0.0));
}

void TestKeptWeighingPages::cleanupTestCase()
{
    m_fixture.stop();
}

void TestKeptWeighingPages::keptPagesShowWhatChangedWhileAway()
{
    MainWindow* window = m_fixture.window;
    keptPagesToWeighing(window);
    auto* table = keptPagesShown<DataTableWidget>(window);
    auto* live = keptPagesShown<LiveWeightWidget>(window);
    QVERIFY(table && live);
    QTRY_COMPARE(keptPagesWeightShown(live), 0.0);

    keptPagesToHome(window);
    // The pointers taken on the first visit are used again here and below: leaving the screen
    // hides the pages and does not delete them.
    QVERIFY(!table->isVisible() && !live->isVisible());
    // Written while the weighing screen is not shown, by a route other than
    // its record key; and a load put on meanwhile.
    WeightTableModel* weights = WeightTableModel::_instance;
    const qint64 written = weights->addWeightRecordWithoutWeight(-1, CurrentSessionModel::_instance->currentSessionId());
    QVERIFY(written > 0);
    // The record's weight, 77.0, differs from the 60.0 put on the platform next, so the live
    // weight cannot pass by showing the record's value.
    QVERIFY(weights->updateWeightRow(written, WeightTableModel::kWeightColumnName, 77.0));
    QVERIFY(WeighingScreenFixture::settle(60.0));
    QApplication::processEvents();

    keptPagesToWeighing(window);
    // The same pages, not built again, showing the record and the weight.
    QCOMPARE(keptPagesShown<DataTableWidget>(window), table);
    QCOMPARE(keptPagesShown<LiveWeightWidget>(window), live);
    // These checks are not retried: the record and the weight must be there after the single turn
    // of events in keptPagesToWeighing, without the user seeing old values first.
    QCOMPARE(keptPagesNewestRecord(table), written);
    QCOMPARE(keptPagesWeightShown(live), 60.0);

    // Shown, they follow again as they did before they were kept.
    const qint64 next = weights->addWeightRecordWithoutWeight(-1, CurrentSessionModel::_instance->currentSessionId());
    QVERIFY(next > 0);
    // Here the screen stays up and the page follows by itself, so the check is retried until the
    // new row arrives.
    QTRY_COMPARE(keptPagesNewestRecord(table), next);
    // The load is taken off again, which tests the live weight in the other direction and leaves
    // an empty platform for the tests that follow.
    QVERIFY(WeighingScreenFixture::settle(0.0));
    QTRY_COMPARE(keptPagesWeightShown(live), 0.0);
}

void TestKeptWeighingPages::keptTableStartsWhereANewTableStarts()
{
    MainWindow* window = m_fixture.window;
    keptPagesToHome(window);
    keptPagesKey(window, Qt::Key_F11);
    auto* page = keptPagesShown<DataTableWidget>(window);
    QVERIFY(page);
    SlidingTableView* table = page->tableView();
    // At least two rows are needed, or the Down key below would have no row to move to and the
    // test would prove nothing.
    QVERIFY(table && table->model() && table->model()->rowCount() >= 2);
    const QModelIndex started = table->model()->index(0, 1);
    QCOMPARE(table->currentIndex(), started);

    // The user moves about the table, then leaves.
    table->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(table->hasFocus());
    QTest::keyClick(table, Qt::Key_Down);
    // Confirms that the current cell has really moved, so that finding it back at the start later
    // is the work of the return visit.
    QVERIFY(table->currentIndex().isValid() && table->currentIndex() != started);
    keptPagesKey(window, Qt::Key_F9);
    keptPagesKey(window, Qt::Key_F11);
    // The page must be the same one; a newly built page would start at the first cell anyway.
    QCOMPARE(keptPagesShown<DataTableWidget>(window), page);
    QCOMPARE(table->currentIndex(), started);
    QCOMPARE(table->slidingWindowLeftCol(), SlidingTableView::kFirstWindowCol);
    QVERIFY(!table->selectionModel()->hasSelection());
}

void TestKeptWeighingPages::keptFormIsTheSameWhileNothingChanged()
{
    MainWindow* window = m_fixture.window;
    keptPagesToHome(window);
    keptPagesKey(window, Qt::Key_F11);
    QVERIFY(keptPagesOnWeighing());
    DataEntryFormWidget* form = keptPagesMainForm(window);
    QVERIFY(form);
    keptPagesKey(window, Qt::Key_F9);
    QVERIFY(!keptPagesOnWeighing());
    keptPagesKey(window, Qt::Key_F11);
    QCOMPARE(keptPagesMainForm(window), form);

    // Attached again: what is typed on it reaches the state machine.
    auto* vid = qobject_cast<CustomLineEdit*>(keptPagesEditor(form, AnimalTableModel::kVIDColumnName));
    QVERIFY(vid);
    // The form places the focus through queued events, so the test waits for it before typing.
    QTRY_COMPARE(QApplication::focusWidget(), vid);
    QTest::keyClicks(vid, QStringLiteral("K7"));
    QTest::keyClick(vid, Qt::Key_Return);
    SM::ISessionStateMachine* machine = SM::ISessionStateMachine::instance();
    // Either state shows that the typed ID arrived: the test does not depend on whether K7 is
    // already a known animal.
    QTRY_VERIFY(machine->isInState(SM::ChartNames::kUnknownID) || machine->isInState(SM::ChartNames::kAnimalRecordOpen));
    QCOMPARE(vid->text(), QStringLiteral("K7"));
    // Escape drops the animal again, so the next test starts with no current animal record.
    QTest::keyClick(keptPagesKeyTarget(window), Qt::Key_Escape);
    QTRY_VERIFY(machine->isInState(SM::ChartNames::kNoCurrentAnimalRecord));
}

void TestKeptWeighingPages::changedFieldBuildsTheFormAgain_data()
{
    QTest::addColumn<KeptPagesChange>("change");
    // The web API writes a field's catalogue row itself.
    QTest::newRow("label written into the catalogue") << KeptPagesChange::Label;
    QTest::newRow("form's field order stored") << KeptPagesChange::Order;
    QTest::newRow("display size set up") << KeptPagesChange::DisplaySize;
    QTest::newRow("repeat attribute written into the catalogue") << KeptPagesChange::Repeat;
}

void TestKeptWeighingPages::changedFieldBuildsTheFormAgain()
{
    QFETCH(KeptPagesChange, change);
    MainWindow* window = m_fixture.window;
    IFieldAttributeTable* fat = Singleton<QuorvelApp>::instance().fieldAttributeTable();
    // The interface is not itself a QObject, so toQObject() is needed before the cast. The
    // concrete model is wanted for reading and storing a whole field layout.
    auto* layouts = qobject_cast<FieldLayoutSetupModel*>(WeighingScreenFixture::fields()->layouts()->toQObject());
    QVERIFY(layouts);
    const QString vid = AnimalTableModel::kVIDColumnName;
    keptPagesToHome(window);
    keptPagesKey(window, Qt::Key_F11);
    DataEntryFormWidget* form = keptPagesMainForm(window);
    QVERIFY(form);
    const QStringList names = keptPagesFormNames(form);
    // The Order case swaps the form's first two fields and the DisplaySize case compares their
    // heights, so there must be two of them with the VID in front. On failure the message lists
    // the names found.
    QVERIFY2(names.size() >= 2 && names.first() == vid, qPrintable(names.join(QLatin1Char(' '))));
    // The label and the layout are read before any change, because the end of the test puts these
    // same values back.
    const QString label = fat->getAttribute(vid, IFieldAttributeTable::kLabelNameColumnName);
    const FieldList layout = layouts->fieldLayout(FieldLayoutSetupModel::kDataEntryFormFieldLayout, -1);
    keptPagesKey(window, Qt::Key_F9);

    // Changed while another screen shows.
    QSharedPointer<Field> field = WeighingScreenFixture::fields()->getField(vid, false);
    QVERIFY(field);
    switch (change) {
    case KeptPagesChange::Label:
        QVERIFY(fat->setAttribute(vid, IFieldAttributeTable::kLabelNameColumnName, QStringLiteral("Tag")));
        break;
    case KeptPagesChange::Order: {
        // The swap is made on a copy; the list in layout keeps the old order and is stored again
        // once the check is done.
        FieldList moved = layout;
        const QSharedPointer<LayoutField> first = moved.field(field, false);
        const QSharedPointer<LayoutField> second =
            moved.field(WeighingScreenFixture::fields()->getField(names.at(1), false), false);
        QVERIFY(first && second);
        moved.swap(first, second);
        layouts->setFieldLayout(FieldLayoutSetupModel::kDataEntryFormFieldLayout, moved, -1);
        break;
    }
    case KeptPagesChange::DisplaySize:
        FieldSettingsModel::instance()->setFieldDisplaySize(vid, FieldSettingsModel::Large);
        break;
    case KeptPagesChange::Repeat:
        QVERIFY(fat->setAttribute(vid, IFieldAttributeTable::kIsRepeatColumnName, IFieldAttributeTable::kTrueStr));
        break;
    }
    QApplication::processEvents();

    keptPagesKey(window, Qt::Key_F11);
    DataEntryFormWidget* built = keptPagesMainForm(window);
    QVERIFY(built);
    // The other tests ask for the same form object after a return; here a different one is the
    // proof that the change was noticed.
    QVERIFY(built != form);
    // Finds the whole row and not just the editor, as the label and the icon are asked of the row.
    // It searches the newly built form.
    const auto row = [built](const QString& name) -> AbstractDataEntryFormItem* {
        for (AbstractDataEntryFormItem* item : built->formItems()) {
            if (item->represents(name))
                return item;
        }
        return nullptr;
    };
    QVERIFY(row(vid));
    switch (change) {
    case KeptPagesChange::Label:
        // The form adds a colon to the catalogue's label: "Tag" is written and "Tag:" is shown.
        QCOMPARE(qobject_cast<QLabel*>(row(vid)->labelWidget(field))->text(), QStringLiteral("Tag:"));
        QVERIFY(fat->setAttribute(vid, IFieldAttributeTable::kLabelNameColumnName, label));
        break;
    case KeptPagesChange::Order:
        // If the form began with the VID and then a field X, it must now begin with X and then the
        // VID.
        QCOMPARE(keptPagesFormNames(built).mid(0, 2), (QStringList{names.at(1), vid}));
        layouts->setFieldLayout(FieldLayoutSetupModel::kDataEntryFormFieldLayout, layout, -1);
        break;
    case KeptPagesChange::DisplaySize:
        // The second field kept its size, so it serves as the measure: the enlarged VID editor
        // must be allowed more height than its neighbour, and no pixel value needs to be fixed
        // here.
        QVERIFY(row(vid)->editorWidget(field)->maximumHeight()
                > keptPagesEditor(built, names.at(1))->maximumHeight());
        FieldSettingsModel::instance()->setFieldDisplaySize(vid, FieldSettingsModel::Normal);
        break;
    case KeptPagesChange::Repeat:
        QVERIFY(row(vid)->rhsIconLabel(field));
        QVERIFY(fat->setAttribute(vid, IFieldAttributeTable::kIsRepeatColumnName, IFieldAttributeTable::kFalseStr));
        break;
    }
    // The old values were put back while the form was showing. One more trip away and back must
    // give the fields in their first order, which also leaves the form right for later tests.
    keptPagesKey(window, Qt::Key_F9);
    keptPagesKey(window, Qt::Key_F11);
    QCOMPARE(keptPagesFormNames(keptPagesMainForm(window)), names);
}

void TestKeptWeighingPages::keptFormShowsWhatAFreshFormShows_data()
{
    // Another ID entered while away, as the serial port or a reader enters
    // one; or none.
    QTest::addColumn<QString>("enteredAway");
    QTest::newRow("nothing changed while away") << QString();
    QTest::newRow("another animal entered while away") << QStringLiteral("K10");
}

void TestKeptWeighingPages::keptFormShowsWhatAFreshFormShows()
{
    QFETCH(QString, enteredAway);
    MainWindow* window = m_fixture.window;
    SM::ISessionStateMachine* machine = SM::ISessionStateMachine::instance();
    keptPagesToHome(window);
    keptPagesKey(window, Qt::Key_F11);
    DataEntryFormWidget* form = keptPagesMainForm(window);
    QVERIFY(form);

    // An animal typed in and left unrecorded; the case switched, a second ID
    // typed over it and not entered, then Escape; the screen left.
    auto* vid = qobject_cast<CustomLineEdit*>(keptPagesEditor(form, AnimalTableModel::kVIDColumnName));
    QVERIFY(vid);
    QTRY_COMPARE(QApplication::focusWidget(), vid);
    QTest::keyClicks(vid, QStringLiteral("K8"));
    QTest::keyClick(vid, Qt::Key_Return);
    QTRY_VERIFY(machine->isInState(SM::ChartNames::kUnknownID) || machine->isInState(SM::ChartNames::kAnimalRecordOpen));
    // Sent to whatever has the focus and not to vid, because entering K8 may have moved the focus
    // elsewhere.
    QTest::keyClick(keptPagesKeyTarget(window), Qt::Key_Shift);
    QTest::keyClicks(keptPagesKeyTarget(window), QStringLiteral("K9"));
    QTest::keyClick(keptPagesKeyTarget(window), Qt::Key_Escape);
    QApplication::processEvents();
    keptPagesKey(window, Qt::Key_F9);
    QVERIFY(!keptPagesOnWeighing());
    if (!enteredAway.isEmpty()) {
        // The ID goes straight to the state machine's signaller, with no key press and no form on
        // the screen. The wait below makes sure the machine holds it before the weighing screen
        // comes back.
        machine->getSignaller()->eh_DataEntry(AnimalTableModel::kVIDColumnName, enteredAway);
        QTRY_COMPARE(machine->getCombinedData().value(AnimalTableModel::kVIDColumnName).toString(), enteredAway);
    }
    keptPagesKey(window, Qt::Key_F11);
    QVERIFY(keptPagesOnWeighing());
    // A changed animal alone must not cause a rebuild: the same form is kept and brought up to
    // date. Were it rebuilt, the comparison below would set two fresh forms against each other.
    QCOMPARE(keptPagesMainForm(window), form);
    // The state and the image are taken before the forms are rebuilt, since the old form is no
    // longer the one shown afterwards.
    const QStringList kept = keptPagesFormState(form);
    const QImage keptImage = form->grab().toImage();

    keptPagesRebuildForms(window);
    DataEntryFormWidget* fresh = keptPagesMainForm(window);
    QVERIFY(fresh && fresh != form);
    // The strings are compared first because they name the field that differs; the image then
    // catches differences in drawing that they do not cover.
    QCOMPARE(kept, keptPagesFormState(fresh));
    QVERIFY(keptImage == fresh->grab().toImage());
    QTest::keyClick(keptPagesKeyTarget(window), Qt::Key_Escape);
    QTRY_VERIFY(machine->isInState(SM::ChartNames::kNoCurrentAnimalRecord));
}

void TestKeptWeighingPages::pagesBuiltAheadShowWhatAFreshScreenShows_data()
{
    QTest::addColumn<QStringList>("shown"); // the fields put on the forms
    QTest::addColumn<bool>("table");
    QTest::addColumn<int>("forms");

    QTest::newRow("form, table and live weight") << QStringList() << true << 1;
    // More than one form holds: the second form takes the rest.
    QTest::newRow("two forms") << QStringList{QStringLiteral("dob"), QStringLiteral("breed"),
                                              QStringLiteral("animalnotes"), QStringLiteral("targetweight"),
                                              QStringLiteral("damvid"), QStringLiteral("dameid"),
                                              QStringLiteral("carcassweight"), QStringLiteral("fleeceweight"),
                                              QStringLiteral("previousweight"), QStringLiteral("age")}
                               << false << 2;
}

void TestKeptWeighingPages::pagesBuiltAheadShowWhatAFreshScreenShows()
{
    QFETCH(QStringList, shown);
    QFETCH(bool, table);
    QFETCH(int, forms);
    MainWindow* window = m_fixture.window;
    IFieldLayoutSetupModel* layouts = WeighingScreenFixture::fields()->layouts();
    keptPagesToHome(window);
    layouts->setFieldVisible(fieldnames::kSessionAnimalDataTable, table);
    for (const QString& name : shown)
        layouts->setFieldVisible(name, true);
    QApplication::processEvents();

    // A screen built afresh in the key's turn.
    keptPagesKey(window, Qt::Key_F11);
    QVERIFY(keptPagesOnWeighing());
    // The state holds focus flags and cursor positions, so the picture is taken only after the
    // focus has been placed; otherwise two equal screens could differ by timing.
    QTRY_VERIFY(QApplication::focusWidget());
    QApplication::processEvents();
    const QPair<QStringList, QImage> fresh = keptPagesScreen(window);
    // One form means no "main 0" entry, two forms mean one.
    QCOMPARE(fresh.first.count(QStringLiteral("main 0")), forms - 1);
    QCOMPARE(bool(keptPagesShown<DataTableWidget>(window)), table);
    keptPagesKey(window, Qt::Key_F9);
    // Pages kept under another screen's key are gone.
    window->keepBasePagesBetweenVisits(QStringLiteral("another screen"));
    keptPagesToHome(window);
    // The removal may take some turns of the events, hence the retry. Nothing may be left, or the
    // count of pages built ahead would start too high.
    QTRY_VERIFY(keptPagesAll(window).isEmpty());

    // Built ahead, a page a call, while home shows.
    int built = 0;
    RecordingSetupModel* recording = Singleton<QuorvelApp>::instance().recordingSetupModel();
    // Each call that returns false has built one page, and true means that nothing is left to
    // build. The checks inside hold it to one page a call and to leaving the home screen showing.
    while (!WeighingScreenLayoutStrategy::buildNextPageAhead(recording, window)) {
        ++built;
        QCOMPARE(keptPagesAll(window).size(), built);
        QVERIFY(IsOnScreen<HomeScreenLayoutStrategy>());
        QApplication::processEvents();
    }
    // The forms, the live weight and, where it is visible, the table: 1 + 1 + 1 = 3 pages for the
    // first row and 2 + 1 + 0 = 3 for the second.
    QCOMPARE(built, forms + 1 + int(table));
    const QList<BasePage*> ahead = keptPagesAll(window);
    for (BasePage* page : ahead)
        QVERIFY(!page->isVisible());
    const QList<AbstractDataEntryFormItem*> rows = keptPagesFormRows(window);

    // The key's turn only places them, each form with the fields it was
    // built with; the screen is the fresh one.
    keptPagesKey(window, Qt::Key_F11);
    QVERIFY(keptPagesOnWeighing());
    // The same pages and the same rows as before the key: nothing was built or filled again in the
    // key's turn.
    QCOMPARE(keptPagesAll(window), ahead);
    QCOMPARE(keptPagesFormRows(window), rows);
    QTRY_VERIFY(QApplication::focusWidget());
    QApplication::processEvents();
    const QPair<QStringList, QImage> placed = keptPagesScreen(window);
    QCOMPARE(placed.first, fresh.first);
    QVERIFY(placed.second == fresh.second);

    keptPagesKey(window, Qt::Key_F9);
    // The fields shown for this row are hidden again and the table is made visible, as the next
    // row and the session test expect to find it.
    for (const QString& name : shown)
        layouts->setFieldVisible(name, false);
    layouts->setFieldVisible(fieldnames::kSessionAnimalDataTable, true);
}

void TestKeptWeighingPages::tableShowsTheSessionMadeCurrent_data()
{
    QTest::addColumn<bool>("shown"); // on the screen as the session changes, else built ahead of it

    QTest::newRow("built ahead") << false;
    QTest::newRow("on the screen") << true;
}

void TestKeptWeighingPages::tableShowsTheSessionMadeCurrent()
{
    QFETCH(bool, shown);
    MainWindow* window = m_fixture.window;
    CurrentSessionModel* current = CurrentSessionModel::_instance;
    const qint64 left = current->currentSessionId();
    // This record gives the session being left a known newest row, by which the table is
    // recognised when the session is reopened at the end.
    const qint64 written = WeightTableModel::_instance->addWeightRecordWithoutWeight(-1, left);
    QVERIFY(written > 0);
    keptPagesToWeighing(window);
    if (!shown) {
        // The pages from the visit above are dropped by keeping pages under another key, and built
        // again ahead while home shows, so this table has never been on the screen when the
        // session changes.
        keptPagesToHome(window);
        window->keepBasePagesBetweenVisits(QStringLiteral("another screen"));
        keptPagesToHome(window);
        QTRY_VERIFY(keptPagesAll(window).isEmpty());
        RecordingSetupModel* recording = Singleton<QuorvelApp>::instance().recordingSetupModel();
        while (!WeighingScreenLayoutStrategy::buildNextPageAhead(recording, window))
            QApplication::processEvents();
    }
    // findChild also finds a hidden page, so one line serves both rows: the table must exist, and
    // be visible only in the row that stays on the weighing screen.
    auto* table = window->findChild<DataTableWidget*>();
    QVERIFY(table && table->isVisible() == shown);

    // A new current session, as a PC's deletion of the current session
    // makes one whatever the screen shows.
    const qint64 made = current->createNewSessionAndSetToCurrentSession(QStringLiteral("made"), QString(), -1);
    QVERIFY(made > 0);
    QApplication::processEvents();
    // In the other row the screen is not switched at all, so the visible table has to follow the
    // change of session by itself.
    if (!shown)
        keptPagesToWeighing(window);
    table = keptPagesShown<DataTableWidget>(window);
    QVERIFY(table);
    // The new session has no records yet; any row here would belong to the session just left.
    QCOMPARE(table->presenter()->sourceModel()->rowCount(), 0);

    current->reopenSession(left);
    QApplication::processEvents();
    QTRY_COMPARE(keptPagesNewestRecord(table), written);
    keptPagesToHome(window);
}

// The macro supplies main() with the application object that widgets need. The class is declared
// in a .cpp file, so its generated moc code has to be included after it.
QTEST_MAIN(TestKeptWeighingPages)
#include "tst_keptweighingpages.moc"
