/*
 * Exercises the data-entry facade with real form widgets placed in a bare host window. The facade
 * outlives the single test: init() gives it the same two field lists, forms built through
 * addForm() then take its slots, and cleanup() deletes them and empties the slots. Tests call the
 * facade's entry points as the program would and judge the result by field texts, the focus widget
 * and the facade's own answers. The field lists must be set before a form is built, because a form
 * takes its rows from them as it is created.
 */
#include "weighingscreen_fixture.h"

#include "database/animaltablemodel.h"
#include "database/weighttablemodel.h"
#include "weighingscreen/dataentryformwidget.h"
#include "weighingscreen/dataentrypresenter.h"
#include "weighingscreen/dataentrypresenterfacade.h"

#include <QVBoxLayout>

namespace {

using FacadeFieldList = QList<QSharedPointer<Field> >;

// Keeps the order of the names, which matters because the tests find editors by their position.
FacadeFieldList facadeFields(const QStringList& names)
{
    FacadeFieldList list;
    for (const QString& name : names)
        list << WeighingScreenFixture::fields()->getField(name, true);
    return list;
}

} // namespace

// The one front of the data-entry forms: its two slots, what it keeps across
// screen changes, its routing by field and the focus jump after an EID.
class TestDataEntryFacade : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void slotsHoldTwoPresentersOnly();
    void detachAllKeepsListsAndLetsLateDestructionPass();
    void routesByFieldToTheFormShowingIt();
    void eidFocusesFirstBlankFieldOnlyForItsOwnValues_data();
    void eidFocusesFirstBlankFieldOnlyForItsOwnValues();
    void blankFieldOnSecondFormWhenFirstIsFull();

private:
    // Asks for the instance on each call, so no pointer is kept from before the fixture started.
    DataEntryPresenterFacade* facade() const { return DataEntryPresenterFacade::instance(); }
    DataEntryFormWidget* addForm(bool isMainForm);

    WeighingScreenFixture m_fixture;
    QWidget* m_host = nullptr;
    // Rows are VID, EID and notes, at positions 0, 1 and 2; the EID test counts on this order.
    FacadeFieldList m_first;
    FacadeFieldList m_second;
};

void TestDataEntryFacade::initTestCase()
{
    QVERIFY(m_fixture.start(false));
    QVERIFY(facade());
    m_first = facadeFields({AnimalTableModel::kVIDColumnName, AnimalTableModel::kEIDColumnName,
                            WeightTableModel::kAnimalNotesColumnName});
    QStringList ordinary = WeighingScreenFixture::namesOfCategory(1, 8);
    // Notes are already in the first list. A field in both lists would leave it unclear which form
    // the routing should reach.
    ordinary.removeAll(WeightTableModel::kAnimalNotesColumnName);
    ordinary.removeAll(WeightTableModel::kWeightColumnName);
    m_second = facadeFields(ordinary.mid(0, 2));
    // mid() returns fewer names when there are not enough, so the size is checked before the tests
    // rely on two rows.
    QCOMPARE(m_second.size(), 2);
}

void TestDataEntryFacade::cleanupTestCase()
{
    m_fixture.stop();
}

void TestDataEntryFacade::init()
{
    m_host = new QWidget;
    new QVBoxLayout(m_host);
    m_host->resize(400, 600);
    m_host->show();
    // Keyboard focus exists only in an active window; without this wait the focus checks would
    // have nothing to see.
    QApplication::setActiveWindow(m_host);
    QVERIFY(QTest::qWaitForWindowActive(m_host));
    facade()->updateFieldLists(m_first, m_second, true);
}

void TestDataEntryFacade::cleanup()
{
    // The host owns the forms, so they go with it while still attached. Detaching afterwards
    // leaves empty slots for the next test.
    delete m_host;
    m_host = nullptr;
    facade()->detachAllDataEntryPresenters();
}

// Building the form is enough to attach its presenter when a slot is free; no further call is
// needed. The host becomes its owner.
DataEntryFormWidget* TestDataEntryFacade::addForm(bool isMainForm)
{
    auto* form = new DataEntryFormWidget(isMainForm, m_host);
    m_host->layout()->addWidget(form);
    return form;
}

void TestDataEntryFacade::slotsHoldTwoPresentersOnly()
{
    DataEntryFormWidget* first = addForm(true);
    DataEntryFormWidget* second = addForm(false);
    DataEntryFormWidget* third = addForm(true);
    QCOMPARE(facade()->firstPresenter(), first->presenter());
    QCOMPARE(facade()->secondPresenter(), second->presenter());
    // The third form got no list: its presenter was never attached.
    QVERIFY(third->editorWidgets().isEmpty());
    QCOMPARE(first->editorWidgets().size(), m_first.size());
    QCOMPARE(second->editorWidgets().size(), m_second.size());
    // Destroying a form that never held a slot must leave the two taken slots as they are.
    delete third;
    QCOMPARE(facade()->firstPresenter(), first->presenter());
    QCOMPARE(facade()->secondPresenter(), second->presenter());
}

void TestDataEntryFacade::detachAllKeepsListsAndLetsLateDestructionPass()
{
    DataEntryFormWidget* old = addForm(true);
    // Blanks the VID first, so that any text found later could only have come from the relayed
    // update.
    old->setFieldText(AnimalTableModel::kVIDColumnName, QString());
    facade()->detachAllDataEntryPresenters();
    QVERIFY(!facade()->firstPresenter());
    // Relayed to nobody.
    facade()->eh_featuresUpdated({{AnimalTableModel::kVIDColumnName, QStringLiteral("V1")}});
    QCOMPARE(old->fieldText(AnimalTableModel::kVIDColumnName), QString());
    QVERIFY(!facade()->isFieldEditing(m_first.first()));
    // The lists survive the detaching: three fields of the first form followed by two of the
    // second.
    QCOMPARE(facade()->getAllFieldsShownOnDataEntryForm(), m_first + m_second);

    DataEntryFormWidget* fresh = addForm(true);
    QCOMPARE(facade()->firstPresenter(), fresh->presenter());
    // The old form dies after its successor has taken the slot. Its destruction must not clear a
    // slot that now belongs to another presenter, and the V2 update shows that the relay still
    // works.
    delete old;
    QCOMPARE(facade()->firstPresenter(), fresh->presenter());
    facade()->eh_featuresUpdated({{AnimalTableModel::kVIDColumnName, QStringLiteral("V2")}});
    QCOMPARE(fresh->fieldText(AnimalTableModel::kVIDColumnName), QStringLiteral("V2"));
}

void TestDataEntryFacade::routesByFieldToTheFormShowingIt()
{
    DataEntryFormWidget* first = addForm(true);
    DataEntryFormWidget* second = addForm(false);
    // Editors stand in the order of their fields, so the last field of the second list belongs to
    // the last editor of the second form.
    facade()->setFocusToField(m_second.last());
    QTRY_COMPARE(QApplication::focusWidget(), second->editorWidgets().last());
    bool found = false;
    QCOMPARE(facade()->fieldOfCurrFocusEditor(&found), m_second.last());
    QVERIFY(found);
    facade()->setFocusToField(m_first.first());
    QTRY_COMPARE(QApplication::focusWidget(), first->editorWidgets().first());

    // Without the first presenter nothing is found, yet the second form is
    // still reached by its own fields.
    delete first;
    // found is still true from the earlier call, so this also shows that a failed lookup resets
    // it.
    QVERIFY(!facade()->fieldOfCurrFocusEditor(&found));
    QVERIFY(!found);
    facade()->setFocusToField(m_second.first());
    QTRY_COMPARE(QApplication::focusWidget(), second->editorWidgets().first());
    QVERIFY(!facade()->isFieldEditing(m_first.first()));
}

void TestDataEntryFacade::eidFocusesFirstBlankFieldOnlyForItsOwnValues_data()
{
    QTest::addColumn<QString>("updateEid");
    QTest::addColumn<bool>("jumps");
    // With the scanned EID the pending one is used up and the focus jumps; with another EID both
    // the pending one and the suppression stay.
    QTest::newRow("values of the scanned EID") << QStringLiteral("982000000000001") << true;
    QTest::newRow("values of another EID") << QStringLiteral("982000000000999") << false;
}

void TestDataEntryFacade::eidFocusesFirstBlankFieldOnlyForItsOwnValues()
{
    QFETCH(QString, updateEid);
    QFETCH(bool, jumps);
    DataEntryFormWidget* form = addForm(true);
    QWidget* notes = form->editorWidgets().last();
    // Starts on the EID row, so that a jump to the notes is a visible change of focus.
    form->editorWidgets().at(1)->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), form->editorWidgets().at(1));

    facade()->eh_eidReceived(QStringLiteral("982000000000001"));
    QVERIFY(form->presenter()->isJumpToFirstIdFieldSuppressed());
    facade()->eh_featuresUpdated({{AnimalTableModel::kEIDColumnName, updateEid},
                                  {AnimalTableModel::kVIDColumnName, QStringLiteral("V7")}});
    QCOMPARE(form->presenter()->isJumpToFirstIdFieldSuppressed(), !jumps);
    QCOMPARE(facade()->pendingEid().isEmpty(), jumps);
    // The EID row is skipped and the VID row is filled: notes is the first blank.
    if (jumps) {
        QTRY_COMPARE(QApplication::focusWidget(), notes);
    } else {
        // Gives a focus change that might still be queued time to happen before its absence is
        // checked.
        QTest::qWait(20);
        QVERIFY(QApplication::focusWidget() != notes);
    }
}

void TestDataEntryFacade::blankFieldOnSecondFormWhenFirstIsFull()
{
    DataEntryFormWidget* first = addForm(true);
    DataEntryFormWidget* second = addForm(false);
    facade()->eh_eidReceived(QStringLiteral("982000000000002"));
    // Fills the three rows of the first form and none of the second, so the search for a blank has
    // to go on to the second form's first editor.
    facade()->eh_featuresUpdated({{AnimalTableModel::kEIDColumnName, QStringLiteral("982000000000002")},
                                  {AnimalTableModel::kVIDColumnName, QStringLiteral("V8")},
                                  {WeightTableModel::kAnimalNotesColumnName, QStringLiteral("calm")}});
    QTRY_COMPARE(QApplication::focusWidget(), second->editorWidgets().first());
    QVERIFY(!first->editorWidgets().contains(QApplication::focusWidget()));
}

// Provides the main function with the QApplication that these widgets need.
QTEST_MAIN(TestDataEntryFacade)
#include "tst_dataentryfacade.moc"
