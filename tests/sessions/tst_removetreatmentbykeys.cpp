// Removing an applied treatment from the session-animals table with keys, in
// the program's own start-up: Return on the drug's cell of a record opens
// the row menu, the menu entry asks for confirmation, and Yes removes that
// drug's one treatment on that record and nothing else.

#include "../weighingscreen/weighingscreen_fixture.h"

#include "contextaction/confirmationwidget.h"
#include "contextaction/contextmenumanager.h"
#include "customwidgets/custommulticolumncontextmenu.h"
#include "customwidgets/customsinglecolumncontextmenu.h"
#include "customwidgets/slidingtableview.h"
#include "drugs/drugmanager.h"
#include "drugs/treatmenttablemodel.h"
#include "field/fieldutils.h"
#include "fieldlayout/fieldlayoutsetupmodel.h"
#include "fieldlayout/ifieldlayoutsetupmodel.h"
#include "mvp/currentsession/currentsessionmodel.h"
#include "mvp/generalsetup/generalsetupmodel.h"
#include "openmenutexts.h"
#include "testsql.h"
#include "weighingscreen/datatablefullscreenbasepagewidget.h"
#include "weighingscreen/datatablefullscreenwidget.h"
#include "windowwidgets/subwindow.h"

#include "../screens/screens_keys.h"

#include <QStandardItemModel>

namespace {

// Looks through the main window's sub windows for one that holds a Page anywhere below it and
// returns the first found, or null. The test polls it both ways: until a page has come and until
// the confirmation has gone. The match is by type alone, so a hidden page would count too.
template <class Page>
Page* removeShownPage(MainWindow* window)
{
    for (SubWindow* sub : window->subWindowList()) {
        if (Page* found = sub->findChild<Page*>())
            return found;
    }
    return nullptr;
}

} // namespace

class TestRemoveTreatmentByKeys : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void removesThatDrugOnThatRecordOnly();

private:
    WeighingScreenFixture m_fixture;
};

void TestRemoveTreatmentByKeys::initTestCase()
{
    // QVERIFY returns from the function when it fails, so no window is built on a fixture that did
    // not start.
    QVERIFY(m_fixture.start(false));
    // The board starts at home, as one past its first-time setup.
    Singleton<QuorvelApp>::instance().generalSetupModel()->setFinishedFirstTimeSetupWizard(true);
    // Built only after the setup flag above is set, so the window finds it from the start.
    m_fixture.window = new MainWindow(nullptr, Qt::FramelessWindowHint);
    m_fixture.window->show();
    QApplication::setActiveWindow(m_fixture.window);
    // The test drives the program by key events and keyboard focus, so the window has to be active
    // before the first key.
    QVERIFY(QTest::qWaitForWindowActive(m_fixture.window));
}

void TestRemoveTreatmentByKeys::cleanupTestCase()
{
    m_fixture.stop();
}

void TestRemoveTreatmentByKeys::removesThatDrugOnThatRecordOnly()
{
    MainWindow* window = m_fixture.window;
    DrugManager* drugs = Singleton<QuorvelApp>::instance()._drugManager();
    // Filled in the order of the names below: index 0 is the drench, index 1 the vaccine.
    QList<qint64> drugIds;
    for (const QString& name : {QStringLiteral("Drench"), QStringLiteral("Vaccine")}) {
        Drug drug = drugs->newDrug();
        QVERIFY(drug.drugId() != -1);
        drug.setDrugName(name);
        drug.setUnits(QStringLiteral("ml"));
        drug.setDosage(5.0);
        // The id is there from newDrug() on; the name, unit and dosage are handed over by this
        // save, before any treatment refers to the drug.
        QVERIFY(drugs->saveDrug(drug));
        drugIds << drug.drugId();
    }
    const qint64 session = CurrentSessionModel::_instance->currentSessionId();
    // Two records of V1 and V2 in the current session; V1 had both drugs,
    // V2 the drench.
    QList<qint64> records;
    for (const QString& vid : {QStringLiteral("V1"), QStringLiteral("V2")}) {
        QVERIFY(TestSql::exec(QStringLiteral("INSERT INTO AnimalTable (vid) VALUES (?)"), {vid}));
        const QVariant animal = TestSql::value(QStringLiteral("SELECT animalid FROM AnimalTable WHERE vid = ?"), {vid});
        QVERIFY(TestSql::exec(QStringLiteral("INSERT INTO WeightTable (animalid, sessionid, weight) VALUES (?, ?, 60)"),
                              {animal, session}));
        // The highest weightid is taken as that of the row just inserted, so records.at(0) is V1's
        // record and records.at(1) is V2's.
        records << TestSql::value(QStringLiteral("SELECT max(weightid) FROM WeightTable")).toLongLong();
    }
    // Animal and session are copied from the record itself, so a treatment cannot disagree with
    // its record. The first placeholder is the drug, the second the record.
    const QString treat = QStringLiteral("INSERT INTO TreatmentTable (weightid, animalid, sessionid, drugid, drugdosage) "
                                         "SELECT weightid, animalid, sessionid, ?, 5 FROM WeightTable WHERE weightid = ?");
    // The treatment to be removed has two neighbours: the vaccine on the same record and the
    // drench on the other record. A delete that matched by record alone or by drug alone would
    // take one of them too, and the counts at the end would show it.
    QVERIFY(TestSql::exec(treat, {drugIds.at(0), records.at(0)}));
    QVERIFY(TestSql::exec(treat, {drugIds.at(1), records.at(0)}));
    QVERIFY(TestSql::exec(treat, {drugIds.at(0), records.at(1)}));
    // The drench's dose is a column of the session's table.
    const QString dose = fieldutils::generateCustomDrugFieldName(drugIds.at(0), TreatmentTableModel::kDrugDosageColumnName);
    IFieldLayoutSetupModel* layouts = WeighingScreenFixture::fields()->layouts();
    // This is a local layout: the column made visible here reaches the session only through
    // setFieldLayout, which has to come before the page is opened.
    FieldList layout = layouts->fieldLayout(FieldLayoutSetupModel::kDataTableFieldLayout, session);
    QVERIFY(layout.field(dose, true));
    layout.field(dose, true)->setVisible(true);
    layouts->setFieldLayout(FieldLayoutSetupModel::kDataTableFieldLayout, layout, session);

    // Home, View Sessions, Session Animals.
    QTest::keyClick(window, Qt::Key_F9);
    QTest::keyClick(window, Qt::Key_F6);
    QTRY_COMPARE(screensShownTitle(window), QStringLiteral("Session > Summary"));
    QTest::keyClick(window, Qt::Key_F6);
    QTRY_VERIFY(removeShownPage<DataTableFullScreenBasePageWidget>(window));
    DataTableFullScreenWidget* page = removeShownPage<DataTableFullScreenBasePageWidget>(window)->widget();
    SlidingTableView* table = page->tableView();
    QAbstractItemModel* model = table->model();
    // The column is found by the field name that the header gives in the user role, not by its
    // title or place; -1 means the dose is not in the table.
    int column = -1;
    for (int c = 0; c < model->columnCount(); ++c) {
        if (model->headerData(c, Qt::Horizontal, Qt::UserRole).toString() == dose)
            column = c;
    }
    QVERIFY(column >= 0);
    int row = -1;
    // The rows may come after the page does, so the whole search is run again on each try, with a
    // fresh rowCount(). Column 0 is compared with the record's id.
    QTRY_VERIFY([&]() {
        for (int r = 0; r < model->rowCount(); ++r) {
            if (model->index(r, 0).data().toLongLong() == records.at(0))
                row = r;
        }
        return row >= 0;
    }());
    // The dose must be on show before the removal, or the row menu would be asked for on an empty
    // cell.
    QVERIFY(!model->index(row, column).data().toString().isEmpty());
    page->setTableFocus();
    table->setCurrentIndex(model->index(row, column));
    // The Return below is sent to the table itself, so wait until it really has the focus.
    QTRY_VERIFY(table->hasFocus());

    // Return on the drench's cell, down to the entry, Return, then Yes.
    ContextMenuManager* menus = window->contextMenuManager().data();
    QTest::keyClick(table, Qt::Key_Return);
    QTRY_VERIFY(menus->isContextMenuPresent());
    const QStringList entries = TestSupport::openMenuTexts(menus);
    // The entry's index is also the number of Down presses, counted from the first entry: at index
    // 2 the loop presses Down twice. The focused widget is asked for anew at each press.
    const int entry = entries.indexOf(QStringLiteral("Remove applied treatment"));
    QVERIFY2(entry >= 0, qPrintable(entries.join(QLatin1Char('|'))));
    for (int i = 0; i < entry; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_VERIFY(removeShownPage<ConfirmationWidget>(window));
    QCOMPARE(screensShownTitle(window), QStringLiteral("Remove \"Drench\" from \"V1\""));
    const QString count = QStringLiteral("SELECT count(*) FROM TreatmentTable WHERE weightid = ? AND drugid = ?");
    // Opening the confirmation must not remove anything yet.
    QCOMPARE(TestSql::value(count, {records.at(0), drugIds.at(0)}).toInt(), 1);
    // F8 is the Yes key. keyClick needs a widget, so the window takes the key when nothing has the
    // focus.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window, Qt::Key_F8);
    QTRY_VERIFY(!removeShownPage<ConfirmationWidget>(window));

    // Only the drench on V1 is gone; the two neighbours still count one each.
    QCOMPARE(TestSql::value(count, {records.at(0), drugIds.at(0)}).toInt(), 0);
    QCOMPARE(TestSql::value(count, {records.at(0), drugIds.at(1)}).toInt(), 1);
    QCOMPARE(TestSql::value(count, {records.at(1), drugIds.at(0)}).toInt(), 1);
    // The weighing records themselves must outlive the treatment.
    QCOMPARE(TestSql::value(QStringLiteral("SELECT count(*) FROM WeightTable WHERE weightid IN (?, ?)"),
                            {records.at(0), records.at(1)})
                 .toInt(),
             2);
}

QTEST_MAIN(TestRemoveTreatmentByKeys)
#include "tst_removetreatmentbykeys.moc"
