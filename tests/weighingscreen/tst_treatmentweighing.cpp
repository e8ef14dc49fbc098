// Treatments on the weighing screen in the program's own start-up: a drug
// set to calculate its dose on the edit page (reached with keys) has its
// dose worked out from the stable weight and stored with the recorded
// weight; its fields form one block on the data-entry form; the next opening
// of that animal warns of the withholding period, and the warning goes with
// the end of the animal. The warning's date rule.
// QUORVEL_TEST_TIMEZONES

#include "weighingscreen_fixture.h"

#include "customwidgets/customcheckbox.h"
#include "database/animaltablemodel.h"
#include "drugs/drugmanager.h"
#include "drugs/treatmentmanager.h"
#include "drugs/withholdingperiodmodel.h"
#include "layoutstrategy/modifytreatmentsetuplayoutstrategy.h"
#include "layoutstrategy/modifytreatmentsscreenlayoutstrategy.h"
#include "layoutstrategy/weighingscreenlayoutstrategy.h"
#include "mvp/liveweight/liveweightmodel.h"
#include "mvp/recordingsetup/recordingsetupmodel.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "mvp/treatments/modifytreatmentsetupwidget.h"
#include "statemachine/chartnames.h"
#include "statemachine/isessionstatemachine.h"
#include "statemachine/statemachinesignaller.h"
#include "weighingscreen/dataentryformwidget.h"
#include "weighingscreen/treatmentfielditem.h"
#include "windowwidgets/subwindow.h"
#include "testsql.h"

#include <QSignalSpy>

namespace {

// Drives the running main window with key presses and a virtual load cell, then reads the outcome
// back from the database and from the withholding model. The weighing screen is reached with keys
// from the drug's edit page, so the dose test covers the path from setup to stored treatment. The
// date test skips the screen and calls the model's handlers directly, but it uses the model
// instance that the dose test has already checked for, so the order of the slots matters. The
// fixture, its window and the database are shared by both tests.
constexpr int kTreatCellCode = 2;

// Hidden forms and visible forms that are not the main one are passed over. Null means no main
// form is showing yet, which callers either poll on or treat as a failure.
DataEntryFormWidget* treatMainForm(MainWindow* window)
{
    for (DataEntryFormWidget* form : window->findChildren<DataEntryFormWidget*>()) {
        if (form->isViewMainForm() && form->isVisible())
            return form;
    }
    return nullptr;
}

// Looked up afresh for each key, because the previous key may have changed the screen and moved
// the focus. The window takes the key when nothing has the focus.
QWidget* treatKeyTarget(MainWindow* window)
{
    QWidget* focused = QApplication::focusWidget();
    return focused ? focused : window;
}

} // namespace

class TestTreatmentWeighing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void calculatedDoseStoredWithTheRecord();
    void warningDate_data();
    void warningDate();

private:
    SM::ISessionStateMachine* machine() const { return SM::ISessionStateMachine::instance(); }
    void openAnimal(const QString& vid);

    // Started in initTestCase() and stopped in cleanupTestCase(), so animals, drugs and screens
    // left by one test are still there for the next.
    WeighingScreenFixture m_fixture;
};

void TestTreatmentWeighing::initTestCase()
{
    QVERIFY(m_fixture.start(true));
    WeighScaleFacade* scale = WeighingScreenFixture::scale();
    // The empty-platform reading is set before the cell is connected, so the cell does not start
    // with a load on it.
    scale->setVirtualAdcValue(WeighingScreenFixture::counts(0), 0);
    scale->setVirtualLoadCell(kTreatCellCode, true);
    QVERIFY(WeighingScreenFixture::settle(0));
    // With manual recording the tests decide when a weight is stored: one F1, one weightRecorded
    // signal.
    Singleton<QuorvelApp>::instance().recordingSetupModel()->setWeightRecording(
        IRecordingSetupModel::WeightRecordingManual);
}

void TestTreatmentWeighing::cleanupTestCase()
{
    m_fixture.stop();
}

// Needs the weighing screen to be showing and the animal to be in the table already. Returns once
// the state machine has the record open, so the caller can load the platform straight away.
void TestTreatmentWeighing::openAnimal(const QString& vid)
{
    MainWindow* window = m_fixture.window;
    DataEntryFormWidget* form = treatMainForm(window);
    QVERIFY(form);
    QWidget* vidEditor = nullptr;
    for (QWidget* editor : form->editorWidgets()) {
        // Editors are told apart by their object name, which holds the database column they edit.
        if (editor->objectName() == AnimalTableModel::kVIDColumnName)
            vidEditor = editor;
    }
    QVERIFY(vidEditor);
    form->setFieldFocus(WeighingScreenFixture::fields()->getField(AnimalTableModel::kVIDColumnName, true), nullptr);
    // Typing starts only when the focus has arrived, as it would for a user.
    QTRY_COMPARE(QApplication::focusWidget(), vidEditor);
    QTest::keyClicks(vidEditor, vid);
    QTest::keyClick(vidEditor, Qt::Key_Return);
    QTRY_VERIFY2(machine()->isInState(SM::ChartNames::kAnimalRecordOpen), qPrintable(machine()->getCurrentState()));
}

void TestTreatmentWeighing::calculatedDoseStoredWithTheRecord()
{
    MainWindow* window = m_fixture.window;
    DrugManager* drugs = Singleton<QuorvelApp>::instance()._drugManager();
    Drug drug = drugs->newDrug();
    QVERIFY(drug.drugId() != -1);
    drug.setDrugName(QStringLiteral("Pour-on"));
    drug.setUnits(QStringLiteral("ml"));
    drug.setProRata(true);
    drug.setDosage(0.1);
    drug.setDosageIncrement(0.5);
    // The 14 days return below as the expected end of the warning, today plus 14.
    drug.setDomesticSlaughterWithholdingDays(14);
    QVERIFY(drugs->saveDrug(drug));
    // Calculation must start off; otherwise the later check could pass without the check box
    // having done anything.
    QVERIFY(!drugs->drugAutoCalculation(drug));

    // Home, Settings, Treatments, Modify; Calculate.
    QTest::keyClick(treatKeyTarget(window), Qt::Key_F9);
    QTest::keyClick(treatKeyTarget(window), Qt::Key_F7);
    QTest::keyClick(treatKeyTarget(window), Qt::Key_F7);
    QTRY_VERIFY(IsOnScreen<ModifyTreatmentsScreenLayoutStrategy>());
    // Hide and Show again: the form takes the drug's fields.
    QTest::keyClick(treatKeyTarget(window), Qt::Key_F5);
    QVERIFY(!drugs->drugVisible(drug));
    QTest::keyClick(treatKeyTarget(window), Qt::Key_F5);
    QVERIFY(drugs->drugVisible(drug));
    QTest::keyClick(treatKeyTarget(window), Qt::Key_F6);
    QTRY_VERIFY(IsOnScreen<ModifyTreatmentSetupLayoutStrategy>());
    auto* calculate = window->findChild<CustomCheckBox*>(QStringLiteral("calcDosage"));
    QVERIFY(calculate);
    calculate->setFocus();
    QTest::keyClick(calculate, Qt::Key_Return);
    QVERIFY(drugs->drugAutoCalculation(drug));

    QTest::keyClick(treatKeyTarget(window), Qt::Key_F11);
    QTRY_VERIFY(IsOnScreen<WeighingScreenLayoutStrategy>());
    DataEntryFormWidget* form = nullptr;
    QTRY_VERIFY((form = treatMainForm(window)) != nullptr);
    // One block for the drug, on the main or the second form, holding its
    // three editors.
    int blocks = 0;
    // Both visible forms are searched, so a block repeated on the second form would make the count
    // 2 and fail.
    for (DataEntryFormWidget* shown : window->findChildren<DataEntryFormWidget*>()) {
        if (!shown->isVisible())
            continue;
        for (AbstractDataEntryFormItem* item : shown->formItems()) {
            if (auto* block = qobject_cast<TreatmentFieldItem*>(item)) {
                ++blocks;
                QCOMPARE(block->drug().drugId(), drug.drugId());
                QVERIFY(block->dosageEditor() && block->batchEditor() && block->expiryEditor());
                // The editor has to sit inside the block's own widget, not beside it as a separate
                // field.
                QVERIFY(block->isAncestorOf(block->dosageEditor()));
            }
        }
    }
    QCOMPARE(blocks, 1);

    // The row is inserted without slaughter dates, so the first opening must give no warning.
    QVERIFY(TestSql::exec(QStringLiteral("INSERT INTO AnimalTable (vid) VALUES ('T1')")));
    const qint64 animal = TestSql::value(QStringLiteral("SELECT animalid FROM AnimalTable WHERE vid = 'T1'")).toLongLong();
    openAnimal(QStringLiteral("T1"));
    QVERIFY(WithHoldingPeriodModel::m_instance);
    QCOMPARE(WithHoldingPeriodModel::m_instance->messageText(), QString());

    QVERIFY(WeighingScreenFixture::settle(64.0));
    // The spy is created before the key press, so the signal cannot be missed.
    QSignalSpy recorded(machine()->getSignaller(), &SM::StateMachineSignaller::weightRecorded);
    // F1 is held back until the weight is stable and valid and the key's lock-out has passed.
    QTRY_VERIFY_WITH_TIMEOUT(LiveWeightModel::_instance->isStable() && LiveWeightModel::_instance->isValidWeight()
                                 && !machine()->isRecordKeyLockout(),
                             WeighingScreenFixture::kWeighingSettleMs);
    QTest::keyClick(treatKeyTarget(window), Qt::Key_F1);
    QTRY_COMPARE(recorded.count(), 1);
    // The stored weight, not the nominal 64.0, is the basis for the expected dose, so a small
    // measuring difference does not matter.
    const double weight = TestSql::value(QStringLiteral("SELECT weight FROM WeightTable WHERE animalid = ? "
                                                        "ORDER BY weightid DESC LIMIT 1"),
                                         {animal})
                              .toDouble();
    const QVariant dose = TestSql::value(QStringLiteral("SELECT drugdosage FROM TreatmentTable WHERE animalid = ? "
                                                        "AND drugid = ?"),
                                         {animal, drug.drugId()});
    QVERIFY(dose.isValid() && !dose.isNull());
    // The drug is fetched again by its id, since the local copy was made before the edit page
    // switched calculation on.
    QCOMPARE(dose.toDouble(), TreatmentManager::dosageText(drugs->getDrug(drug.drugId()), weight).toDouble());
    // Rules out a match of 0 with 0, which an empty dose text would also give.
    QVERIFY(dose.toDouble() > 0);

    QSignalSpy ended(machine()->getSignaller(), &SM::StateMachineSignaller::endOfAnimal);
    QVERIFY(WeighingScreenFixture::settle(0));
    QTRY_VERIFY(ended.count() >= 1);

    // The next opening of the animal warns until the end of the period.
    openAnimal(QStringLiteral("T1"));
    const QString until = QCoreApplication::translate("WeighScreen", "In withholding period until %1")
                              .arg(QDate::currentDate().addDays(14).toString(
                                  Singleton<QuorvelApp>::instance().regionalSettingsModel()->customDateFormat()));
    QTRY_COMPARE(WithHoldingPeriodModel::m_instance->messageText(), until);
    QVERIFY(WithHoldingPeriodModel::m_instance->isFlashing());
    // Weighed and off the platform: the animal ends and the warning goes.
    QVERIFY(WeighingScreenFixture::settle(64.0));
    QSignalSpy recordedAgain(machine()->getSignaller(), &SM::StateMachineSignaller::weightRecorded);
    QTRY_VERIFY_WITH_TIMEOUT(LiveWeightModel::_instance->isStable() && LiveWeightModel::_instance->isValidWeight()
                                 && !machine()->isRecordKeyLockout(),
                             WeighingScreenFixture::kWeighingSettleMs);
    QTest::keyClick(treatKeyTarget(window), Qt::Key_F1);
    QTRY_COMPARE(recordedAgain.count(), 1);
    QSignalSpy endedAgain(machine()->getSignaller(), &SM::StateMachineSignaller::endOfAnimal);
    QVERIFY(WeighingScreenFixture::settle(0));
    QTRY_VERIFY(endedAgain.count() >= 1);
    QCOMPARE(WithHoldingPeriodModel::m_instance->messageText(), QString());
    QVERIFY(!WithHoldingPeriodModel::m_instance->isFlashing());
}

// In warnedDays, 0 stands for no warning. Otherwise the later of the two dates counts: 3 and 9
// days give 9, and a negative time beside 5 days gives 5. A period ending today no longer warns.
void TestTreatmentWeighing::warningDate_data()
{
    QTest::addColumn<int>("domesticDays");
    QTest::addColumn<int>("exportDays");
    QTest::addColumn<int>("warnedDays");
    QTest::newRow("tomorrow") << 1 << -1000 << 1;
    QTest::newRow("today") << 0 << -1000 << 0;
    QTest::newRow("two days ago") << -2 << -1000 << 0;
    QTest::newRow("export later") << 3 << 9 << 9;
    QTest::newRow("domestic later") << 9 << 3 << 9;
    QTest::newRow("negative domestic") << -1000 << 5 << 5;
    QTest::newRow("never treated") << -1 << -1 << 0;
}

void TestTreatmentWeighing::warningDate()
{
    QFETCH(int, domesticDays);
    QFETCH(int, exportDays);
    QFETCH(int, warnedDays);
    // Dates are stored as the local midnight that starts them; -1 days is
    // NULL, -1000 a negative time.
    const auto stored = [](int days) -> QVariant {
        // Because -1 is taken as the marker for NULL, yesterday cannot be given as a row; the past
        // case uses -2.
        if (days == -1)
            return QVariant();
        if (days == -1000)
            return qint64(-86400);
        return QDateTime(QDate::currentDate().addDays(days), QTime(0, 0)).toSecsSinceEpoch();
    };
    // Every row reuses W1, so the old one is removed first and the id lookup finds just the new
    // animal.
    QVERIFY(TestSql::exec(QStringLiteral("DELETE FROM AnimalTable WHERE vid = 'W1'")));
    QVERIFY(TestSql::exec(QStringLiteral("INSERT INTO AnimalTable (vid, earliestdomesticslaughterdate, "
                                         "earliestexportslaughterdate) VALUES ('W1', ?, ?)"),
                          {stored(domesticDays), stored(exportDays)}));
    const qint64 animal = TestSql::value(QStringLiteral("SELECT animalid FROM AnimalTable WHERE vid = 'W1'")).toLongLong();
    WithHoldingPeriodModel* model = WithHoldingPeriodModel::m_instance;
    // Stands in for opening the record on the screen: the model gets only the id, and the dates
    // come from the row just inserted.
    model->eh_animalRecordOpened(animal);
    const QString format = Singleton<QuorvelApp>::instance().regionalSettingsModel()->customDateFormat();
    const QString expected
        = warnedDays > 0 ? QStringLiteral("In withholding period until %1")
                               .arg(QDate::currentDate().addDays(warnedDays).toString(format))
                         : QString();
    QCOMPARE(model->messageText(), expected);
    QCOMPARE(model->isFlashing(), warnedDays > 0);
    // Ends the animal so that the next row starts without a flashing warning.
    model->eh_endOfAnimal(animal);
    QVERIFY(!model->isFlashing());
}

// The moc include that follows is needed because the Q_OBJECT class is defined in this source
// file, not in a header.
QTEST_MAIN(TestTreatmentWeighing)
#include "tst_treatmentweighing.moc"
