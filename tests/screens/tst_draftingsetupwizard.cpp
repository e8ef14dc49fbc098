// The drafting setup wizard reached from the drafting summary with keys:
// each step's keys, title and texts, the ways box's digits, what Finish
// gives the live drafting setup, the recording setup and the form's fields
// for each timing choice, and Cancel leaving all three as they were.

#include "../database/models_fixture.h"

#include "customwidgets/customcheckbox.h"
#include "customwidgets/customcombobox.h"
#include "customwidgets/customlineedit.h"
#include "fieldlayout/fieldlayoutsetupmodel.h"
#include "fieldlayout/layoutfield.h"
#include "layoutstrategy/draftingsetupsummarylayoutstrategy.h"
#include "layoutstrategy/draftingsetupwizardlayoutstrategy.h"
#include "layoutstrategy/setuplayoutstrategy.h"
#include "mvp/draftingsetup/draftingsetupmodel.h"
#include "mvp/draftingsetup/draftingsetupmodelwithoutsaving.h"
#include "mvp/draftingsetupsummary/draftingsetupwidgetutils.h"
#include "mvp/draftingsetupwizard/draftingdirectioncombobox.h"
#include "mvp/draftingsetupwizard/draftingsetupwizardpresenter.h"
#include "mvp/draftingsetupwizard/draftingsetupwizardwidget.h"
#include "mvp/generalsetup/generalsetupmodel.h"
#include "mvp/recordingsetup/recordingsetupmodel.h"
#include "security/roletablemodel.h"
#include "security/usertablemodel.h"
#include "windowwidgets/subwindow.h"

#include "drafting_unit.h"
#include "screens_fixture.h"
#include "screens_keys.h"

#include <QLabel>

namespace {

using RuleTable = QVector<QVector<QString>>;
using View = IDraftingSetupWizardView;

// The first field is registered below as a list of values and the second as a number;
// singleCriterionOperators() needs one of each, because the wizard builds different rules for the
// two kinds.
const QString kWizardGrade = QStringLiteral("wtf1_grade");
const QString kWizardScore = QStringLiteral("wtf1_score");

// Three ways by weight with a label on the first.
const RuleTable kWizardWeightRanges{{"weight", "", "", "", "Arrow"},
                              {"(Less than)", "", "", "", ""},
                              {"300", "", "", "", "-2 (Light)"},
                              {"400", "", "", "", "-3 ()"},
                              {"", "", "", "", "S"}};

// A private unit with its tables, the roles and users behind the keys, the
// chosen panel's fonts and styles and the main window on its home screen.
class WizardUnit : public DraftingUnit
{
public:
    // The two custom fields go to the base class with the panel, so they are part of the unit from
    // the start and can be offered by the wizard's single field box.
    explicit WizardUnit(LcdDisplay::ScreenType panel = LcdDisplay::Screen800by480)
        : DraftingUnit(panel,
                       {{kWizardGrade, "WeightTable", "listofvaluetype", false},
                        {kWizardScore, "WeightTable", "numerictype", false}},
                       Telemetry::Made)
    {
        // The window has to be up before a test sends keys: Qt reports a widget as visible, and
        // gives it the focus, only when its window is shown.
        showWindow();
    }

    QuorvelApp* app() const { return models->db().app(); }
    RecordingSetupModel* recording() const { return app()->recordingSetupModel(); }

    // Writes straight to the live setup, so call it before openWizard(). The table is loaded
    // first, so that the visualisation, arrows and enabled flags set after it stand whatever the
    // load did to them.
    void useSetup(const RuleTable& table, bool enabled, bool arrows = true)
    {
        setup()->fromVectorVector(table);
        setup()->setDraftingVisualisation(DraftingConfiguration::DRAFTING_SIMPLE);
        setup()->setUsesArrows(arrows);
        setup()->setDraftingEnabled(enabled);
    }

    // Shown in the form, or with a key in that layout.
    bool fieldShown(const QString& name, const QString& key = FieldLayoutSetupModel::kDataEntryFormFieldLayout) const
    {
        // A field the layout does not have gives a null entry, which the return below counts as
        // hidden. So false means either absent or present but not visible.
        FieldList form = app()->fieldManager()->layouts()->fieldLayout(key, -1);
        const QSharedPointer<LayoutField> entry = form.field(name, false);
        return entry && entry->visible();
    }

    // Home, Settings, Drafting, then the summary's wizard key.
    void openWizard()
    {
        // The QVERIFY and QCOMPARE macros return from the function they stand in, so this helper
        // must stay void, and a failure here ends the helper and not the test that called it.
        QVERIFY(openDraftingSummary());
        press(Qt::Key_F8);
        QVERIFY(IsOnScreen<DraftingSetupWizardLayoutStrategy>());
        QVERIFY(page());
    }

    // Looked up on each call. The tests also keep the pointer from openWizard() through every
    // step, since one widget holds all six steps; none of them uses it after Finish or Cancel has
    // left the wizard.
    DraftingSetupWizardWidget* page() const { return shownPage<DraftingSetupWizardWidget>(); }

    // Searches the whole page by object name and type, hidden steps included, so a control can be
    // fetched before its step is reached. The result is null when no page is shown or nothing
    // matches.
    template <class T> T* control(const char* name) const
    {
        return page() ? page()->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    }

    // A box of the shown step ticked with the keypad.
    void tick(const char* name)
    {
        auto* box = control<CustomCheckBox>(name);
        QVERIFY2(box, name);
        // control() also finds boxes of steps that are not shown; this check stops a tick meant
        // for another step, or for an option hidden by an earlier choice.
        QVERIFY2(box->isVisible(), name);
        // The Return key is meant for this box, so the focus must have arrived before the key is
        // sent. QTRY_VERIFY keeps the event loop running while it waits for that.
        box->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(box->hasFocus());
        press(Qt::Key_Return);
        // Checks the end state and not a change, so a box that was already ticked and that Return
        // leaves ticked passes as well. To untick a box a test has to set the focus and press the
        // key itself.
        QVERIFY2(box->isChecked(), name);
    }

    // The text of the label that names the control.
    QString buddyText(QWidget* control) const
    {
        // The test for a null control matters: a label without a buddy returns null, so a missing
        // control would otherwise match the first such label. With no match the result is an empty
        // string.
        for (QLabel* label : page()->findChildren<QLabel*>()) {
            if (control && label->buddy() == control)
                return label->text();
        }
        return QString();
    }

    // Next until the step is shown.
    void nextTo(View::Page target)
    {
        // Presses nothing when the step is already shown. The target must not lie behind the
        // current step, because Next on the last step is Finish. The bound of kPageCount presses
        // ends the loop if the step is never reached, and the comparison after it then reports the
        // step it stopped on.
        for (int i = 0; i < View::kPageCount && page()->currentPage() != target; ++i)
            press(Qt::Key_F8);
        QCOMPARE(page()->currentPage(), target);
    }
};

// Steps count from 1 here but from 0 in View::Page, so callers add one. The shown title has
// nothing between its two parts: stepTitle(1) is "Drafting setupStep 1 of 6".
QString stepTitle(int step)
{
    return QStringLiteral("Drafting setupStep %1 of 6").arg(step);
}

} // namespace

// Each test builds its own WizardUnit, so no setup or field layout carries over from one row to
// the next. Qt Test pairs a slot with the one of the same name ending in _data and runs it once
// per row.
class TestDraftingSetupWizard : public QObject
{
    Q_OBJECT

private slots:
    void stepsKeysTitlesAndTexts_data();
    void stepsKeysTitlesAndTexts();
    void escapeStepsBack();
    void waysDigits_data();
    void waysDigits();
    void finishForEachTiming_data();
    void finishForEachTiming();
    void cancelLeavesEverythingUntouched_data();
    void cancelLeavesEverythingUntouched();
    void openingState_data();
    void openingState();
    void whenOptionsFollowTheChoices();
    void pensAndArrowsTranslateTheWorkingCopy();
    void timeoutEditor_data();
    void timeoutEditor();
    void singleCriterionOperators_data();
    void singleCriterionOperators();
    void labelsOnConfirming_data();
    void labelsOnConfirming();
};

void TestDraftingSetupWizard::stepsKeysTitlesAndTexts_data()
{
    // The panel travels as an int and is cast back in the test, so the enum needs no registration
    // as a metatype.
    QTest::addColumn<int>("panel");
    QTest::newRow("800x480") << int(LcdDisplay::Screen800by480);
    QTest::newRow("1024x600") << int(LcdDisplay::Screen1024by600);
}

// The live setup starts with drafting off, yet all six steps are walked: the wizard opens with
// drafting chosen, and with it off Next would jump from the first step to the last.
void TestDraftingSetupWizard::stepsKeysTitlesAndTexts()
{
    QFETCH(int, panel);
    WizardUnit unit{LcdDisplay::ScreenType(panel)};
    unit.useSetup(kWizardWeightRanges, false);
    unit.openWizard();
    DraftingSetupWizardWidget* page = unit.page();
    const QString weightLabel = unit.app()->fieldManager()->getField(QStringLiteral("weight"), true)->longLabel();
    // With an empty label the text expected on the fifth step would be only Draft by "" when,
    // which could match a heading that lacks its field.
    QVERIFY(!weightLabel.isEmpty());
    // The bars split the key row into slots. The third is Cancel on F6, the fourth Prev on F7 and
    // the fifth Next on F8. The first step leaves the fourth slot empty, as it has no step before
    // it.
    const QString middleKeys = QStringLiteral("||Cancel|\u25C0 Prev|Next \u25B6+");
    // Per step: the keys, a text the step shows, the control with the keys.
    const QList<QStringList> steps{
        {"||Cancel||Next \u25B6+", "There are six steps to set up. Press Next to progress", "DraftingEnabledCombobox"},
        {middleKeys, "Sort animals by:", "SortByWeight"},
        {middleKeys, "Split animals", "SplitAnimalsNWaysCombobox"},
        {middleKeys, "Show draft direction as:", "DraftDirectionAsArrows"},
        {middleKeys, QStringLiteral("Draft by \"%1\" when").arg(weightLabel), "m_page4AutoDraftCheckBox"},
        {"||Cancel|\u25C0 Prev|Finish+", "Press finish to confirm", ""},
    };
    for (int step = 0; step < steps.size(); ++step) {
        const QStringList& expected = steps.at(step);
        QCOMPARE(int(page->currentPage()), step);
        QCOMPARE(screensShownTitle(unit.window.get()), stepTitle(step + 1));
        QCOMPARE(screensShownKeys(unit.window.get()), expected.at(0));
        // Only visible labels of the shown step count, so neither a text of another step nor a
        // hidden label with the same words can satisfy the check.
        bool shown = false;
        for (QLabel* label : page->shownStep()->findChildren<QLabel*>())
            shown = shown || (label->isVisible() && label->text() == expected.at(1));
        QVERIFY2(shown, qPrintable(expected.at(1)));
        // The last step names no control, so its focus is not checked.
        if (!expected.at(2).isEmpty())
            QCOMPARE(QApplication::focusWidget()->objectName(), expected.at(2));
        // Index 3 is the direction step, the one with the arrows picture.
        if (step == 3) {
            // The arrows stand on the panel's grey, in no white box.
            QWidget* arrows = page->shownStep()->findChild<QWidget*>(QStringLiteral("ArrowsLabel"));
            QVERIFY(arrows);
            const QImage image = arrows->grab().toImage();
            int white = 0;
            for (int y = 0; y < image.height(); ++y) {
                // The mask drops the alpha byte: an opaque white pixel 0xFFFFFFFF becomes 0xFFFFFF
                // and counts, while an opaque grey 0xFFC0C0C0 becomes 0xC0C0C0 and does not.
                for (int x = 0; x < image.width(); ++x)
                    white += (image.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF ? 1 : 0;
            }
            // No pure white is allowed at all, so an arrow picture with a single white pixel of
            // its own would fail here too.
            QCOMPARE(white, 0);
        }
        saveShot(unit.window.get(), QStringLiteral("draftingwizard-step%1").arg(step + 1));
        // No key after the last step: there F8 is Finish, and the checks below still need the
        // wizard's page.
        if (step + 1 < steps.size())
            unit.press(Qt::Key_F8);
    }
    // The confirmation in words: three ways by weight, arrows, the arrow on
    // the weigh screen.
    const QString confirmation = page->confirmationLabel()->text();
    // Three ways, because kWizardWeightRanges ends in three directions: -2, -3 and S.
    QVERIFY2(confirmation.startsWith(QLatin1String("Drafting 3 ways by weight. Showing draft direction as arrows.")),
             qPrintable(confirmation));
    QVERIFY(confirmation.contains(QLatin1String("<br>The draft arrow will be included on the weigh screen.")));
    QVERIFY(confirmation.endsWith(
        QLatin1String("<br>After pressing finish you will have the option to modify draft limits or rules.")));

    // The ID options and the time-out row, drawn with the time-out chosen.
    unit.press(Qt::Key_F7);
    unit.tick("m_noEIDTimeoutCheckBox");
    QVERIFY(page->noIdTimeoutEditor()->isKeypadEnabled());
    saveShot(unit.window.get(), QStringLiteral("draftingwizard-step5-timeout"));
    // Finish takes the operator back to the summary, now drafting.
    unit.press(Qt::Key_F8);
    // The press before this one leads from the timing step to the confirmation; this one is
    // Finish.
    unit.press(Qt::Key_F8);
    QTRY_VERIFY(IsOnScreen<DraftingSetupSummaryLayoutStrategy>());
    // Drafting was off in the live setup at the start, so only Finish can have turned it on.
    QVERIFY(unit.setup()->isDraftingEnabled());
}

// Walks back through all the steps with drafting on, then takes the short way with drafting off,
// where Escape on the confirmation must return to the first step and not to the timing step.
void TestDraftingSetupWizard::escapeStepsBack()
{
    WizardUnit unit;
    unit.useSetup(kWizardWeightRanges, true);
    unit.openWizard();
    DraftingSetupWizardWidget* page = unit.page();
    unit.nextTo(View::ConfirmPage);
    // Five presses: from the confirmation, index 5, back through 4, 3, 2 and 1 to 0. The title is
    // checked each time, so it has to follow backwards as well.
    for (int step = View::WhenPage; step >= View::EnablePage; --step) {
        unit.press(Qt::Key_Escape);
        QCOMPARE(int(page->currentPage()), step);
        QCOMPARE(screensShownTitle(unit.window.get()), stepTitle(step + 1));
    }
    // Drafting off: the confirmation step is the next, and Escape comes back.
    unit.press(Qt::Key_0);
    // The digit only works if the on/off box has the focus again after stepping back.
    QVERIFY(!page->isDraftingEnabledSelected());
    unit.press(Qt::Key_F8);
    QCOMPARE(page->currentPage(), View::ConfirmPage);
    QCOMPARE(page->confirmationLabel()->text(),
             QStringLiteral("Drafting turned off.<br>If you want to turn on drafting you need to return to Step 1."));
    // The number is that of the step itself and not of the steps walked: the confirmation is step
    // 6 even when it comes straight after step 1.
    QCOMPARE(screensShownTitle(unit.window.get()), stepTitle(6));
    unit.press(Qt::Key_Escape);
    QCOMPARE(page->currentPage(), View::EnablePage);
    // On the first step Escape leaves the wizard.
    unit.press(Qt::Key_Escape);
    QTRY_VERIFY(IsOnScreen<DraftingSetupSummaryLayoutStrategy>());
}

void TestDraftingSetupWizard::waysDigits_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("ways");
    QTest::newRow("3") << int(Qt::Key_3) << 3;
    QTest::newRow("2") << int(Qt::Key_2) << 2;
    QTest::newRow("9") << int(Qt::Key_9) << 9;
    // The box takes a single digit per choice, so 0 stands for ten, which has no digit key of its
    // own.
    QTest::newRow("0 means 10") << int(Qt::Key_0) << 10;
    // One way is not offered, so the digit leaves the choice alone. The 4 expected here is what
    // the test pressed just before.
    QTest::newRow("1 picks nothing") << int(Qt::Key_1) << 4;
}

void TestDraftingSetupWizard::waysDigits()
{
    QFETCH(int, key);
    QFETCH(int, ways);
    WizardUnit unit;
    unit.useSetup(kWizardWeightRanges, true);
    unit.openWizard();
    DraftingSetupWizardWidget* page = unit.page();
    unit.nextTo(View::WaysPage);
    // Nine entries, 2 to 10, with 2 at index 0.
    QCOMPARE(page->waysComboBox()->count(), 9);
    QCOMPARE(page->waysComboBox()->itemText(0), QStringLiteral("2"));
    QVERIFY(page->waysComboBox()->hasFocus());
    // Moves away from the 3 the live setup opens with, so the row for 3 proves that the key works
    // and the row for 1 has a known value to keep.
    unit.press(Qt::Key_4);
    unit.press(Qt::Key(key));
    QCOMPARE(page->nWayDrafting(), ways);
    // The working copy follows the key at once, without waiting for Next.
    QCOMPARE(page->presenter()->workingCopy()->nWayDrafting(), ways);
    // The live setup waits for Finish.
    QCOMPARE(unit.setup()->nWayDrafting(), 3);
}

// The last four columns are what the live models must hold after Finish, apart from showArrow,
// which is both the choice made on the first step and the visibility expected in the form.
void TestDraftingSetupWizard::finishForEachTiming_data()
{
    QTest::addColumn<bool>("draftingOn");
    QTest::addColumn<QString>("whenBox");    // ticked on the timing step
    QTest::addColumn<QString>("idBox");      // ticked after it; empty for none
    QTest::addColumn<bool>("showArrow");     // the first step's choice
    QTest::addColumn<int>("draftMode");
    QTest::addColumn<int>("weightRecording");
    QTest::addColumn<bool>("timeoutEnabled");

    const QString automatic = QStringLiteral("m_page4AutoDraftCheckBox");
    QTest::newRow("record key") << true << "m_page4OnRecordKeyPressedCheckBox" << "" << true
                                << int(IDraftingConfiguration::DRAFTING_MANUAL)
                                << int(IRecordingSetupModel::WeightRecordingManual) << false;
    QTest::newRow("automatic, ID optional")
        << true << automatic << "m_autoNoIDWeightRecordingCheckBox" << true
        << int(IDraftingConfiguration::DRAFTING_AUTO_NO_ID) << int(IRecordingSetupModel::WeightRecordingAutoNoId)
        << false;
    // Here the arrow is turned off while drafting stays on, which shows that the form's arrow
    // field and the table's direction field are set apart from each other.
    QTest::newRow("automatic, wait for ID")
        << true << automatic << "m_autoWithIDWeightRecordingCheckBox" << false
        << int(IDraftingConfiguration::DRAFTING_AUTO_WITH_ID) << int(IRecordingSetupModel::WeightRecordingAutoWithId)
        << false;
    QTest::newRow("automatic, time-out") << true << automatic << "m_noEIDTimeoutCheckBox" << true
                                         << int(IDraftingConfiguration::DRAFTING_AUTO_WITH_ID_TIMEOUT)
                                         << int(IRecordingSetupModel::WeightRecordingAutoWithIdTimeout) << true;
    // No boxes, as the timing step is never reached. Both modes must end as manual and the arrow
    // field hidden, although it was shown before.
    QTest::newRow("drafting off") << false << "" << "" << false << int(IDraftingConfiguration::DRAFTING_MANUAL)
                                  << int(IRecordingSetupModel::WeightRecordingManual) << false;
}

void TestDraftingSetupWizard::finishForEachTiming()
{
    QFETCH(bool, draftingOn);
    QFETCH(QString, whenBox);
    QFETCH(QString, idBox);
    QFETCH(bool, showArrow);
    QFETCH(int, draftMode);
    QFETCH(int, weightRecording);
    QFETCH(bool, timeoutEnabled);
    WizardUnit unit;
    // Drafting was on, by the record key, with the direction fields shown.
    unit.useSetup(kWizardWeightRanges, true);
    // A known start that differs from most rows: manual in both models, no time-out, and 3.0
    // seconds, so that the 5 typed later can be told from the value kept.
    unit.setup()->setDraftingMode(IDraftingConfiguration::DRAFTING_MANUAL);
    unit.recording()->setWeightRecording(IRecordingSetupModel::WeightRecordingManual);
    unit.recording()->setNoEidTimeoutEnabled(false);
    unit.recording()->setNoEidTimeoutValue(3.0);
    unit.app()->fieldManager()->layouts()->setFieldVisible(fieldnames::kDraftArrow, true);
    unit.app()->fieldManager()->layouts()->setFieldVisible(QStringLiteral("draftdirection"), true);
    // Confirms that the field really starts visible; otherwise the rows that expect it hidden
    // would pass without the wizard doing anything.
    QVERIFY(unit.fieldShown(fieldnames::kDraftArrow));
    unit.openWizard();
    DraftingSetupWizardWidget* page = unit.page();
    QVERIFY(page->isDraftingArrowShownOnWeighScreen());
    if (!draftingOn) {
        unit.press(Qt::Key_0);
    } else {
        if (!showArrow) {
            // The box opens ticked because the arrow field is shown, so a single Return unticks
            // it. tick() cannot be used, since it demands a ticked box at the end.
            page->showArrowCheckBox()->setFocus(Qt::OtherFocusReason);
            QTRY_VERIFY(page->showArrowCheckBox()->hasFocus());
            unit.press(Qt::Key_Return);
        }
        QCOMPARE(page->isDraftingArrowShownOnWeighScreen(), showArrow);
        unit.nextTo(View::WhenPage);
        // The temporary byte array lives until the end of this statement, so the pointer stays
        // valid for the whole call.
        unit.tick(whenBox.toLatin1().constData());
        if (!idBox.isEmpty())
            unit.tick(idBox.toLatin1().constData());
        // The editor takes keys only with the time-out chosen, so the other rows skip this and
        // must keep 3.0 seconds.
        if (page->noIdTimeoutEditor()->isKeypadEnabled()) {
            page->noIdTimeoutEditor()->setFocus(Qt::OtherFocusReason);
            QTRY_VERIFY(page->noIdTimeoutEditor()->hasFocus());
            // Without this the 5 would be added to the value already in the editor.
            page->noIdTimeoutEditor()->clear();
            unit.press(Qt::Key_5);
            unit.press(Qt::Key_Return);
        }
    }
    // With drafting off this is one press from the first step to the last; with it on it goes on
    // from the timing step.
    unit.nextTo(View::ConfirmPage);
    // Nothing reaches the live setup before Finish.
    QCOMPARE(unit.setup()->draftingMode(), IDraftingConfiguration::DRAFTING_MANUAL);
    unit.press(Qt::Key_F8);
    QTRY_VERIFY(IsOnScreen<DraftingSetupSummaryLayoutStrategy>());

    QCOMPARE(unit.setup()->isDraftingEnabled(), draftingOn);
    QCOMPARE(int(unit.setup()->draftingMode()), draftMode);
    QCOMPARE(int(unit.recording()->weightRecording()), weightRecording);
    QCOMPARE(unit.recording()->isNoEidTimeoutEnabledForAWR(), timeoutEnabled);
    // The time typed is 5; where no time-out was chosen the earlier 3.0 must remain and not be
    // reset.
    QCOMPARE(unit.recording()->noEidTimeout(), timeoutEnabled ? 5.0 : 3.0);
    QCOMPARE(unit.fieldShown(fieldnames::kDraftArrow), showArrow);
    // Read from the data table layout and not from the form: this field follows drafting being on,
    // while the arrow field above follows the tick box.
    QCOMPARE(unit.fieldShown(QStringLiteral("draftdirection"), FieldLayoutSetupModel::kDataTableFieldLayout), draftingOn);
    // The setup as it was, by weight in three ways.
    QCOMPARE(unit.setup()->nWayDrafting(), 3);
    if (draftingOn)
        QCOMPARE(unit.setup()->draftBy(), QStringLiteral("weight"));
}

void TestDraftingSetupWizard::cancelLeavesEverythingUntouched_data()
{
    QTest::addColumn<bool>("byEscape"); // leave from the first step with Escape
    QTest::newRow("Cancel key") << false;
    QTest::newRow("Escape on the first step") << true;
}

void TestDraftingSetupWizard::cancelLeavesEverythingUntouched()
{
    QFETCH(bool, byEscape);
    WizardUnit unit;
    unit.useSetup(kWizardWeightRanges, false);
    unit.recording()->setWeightRecording(IRecordingSetupModel::WeightRecordingManual);
    unit.app()->fieldManager()->layouts()->setFieldVisible(QStringLiteral("draftdirection"), false);
    // The setup as one XML string, taken before the wizard opens so that a change made merely by
    // opening it would show as well.
    const QString setupBefore = unit.setup()->toXML();
    // The test does not set this field, so it notes the state found and expects the same
    // afterwards.
    const bool arrowBefore = unit.fieldShown(fieldnames::kDraftArrow);
    unit.openWizard();
    // Attached after useSetup(), so that only what happens once the wizard is open can be counted.
    QSignalSpy announced(unit.setup(), &DraftingSetupModel::draftingCriteriaChanged);
    // Every step changed: on, ADG, five ways, pens, the time-out.
    unit.nextTo(View::DraftByPage);
    unit.tick("SortByADG");
    unit.press(Qt::Key_F8);
    unit.press(Qt::Key_5);
    unit.press(Qt::Key_F8);
    unit.tick("DraftDirectionAsPens");
    unit.press(Qt::Key_F8);
    unit.tick("m_noEIDTimeoutCheckBox");
    unit.press(Qt::Key_F8);
    // Proves that the choices reached the working copy; without a difference here the unchanged
    // live setup below would say nothing.
    QVERIFY(unit.page()->presenter()->workingCopy()->toXML() != setupBefore);
    if (byEscape) {
        // Six presses from the confirmation: five go back to the first step and the sixth leaves
        // the wizard.
        for (int i = 0; i < View::kPageCount; ++i)
            unit.press(Qt::Key_Escape);
    } else {
        // Sections count from 0, so 2 picks the third slot of the key row, the one F6 works.
        QCOMPARE(screensShownKeys(unit.window.get()).section(QLatin1Char('|'), 2, 2), QStringLiteral("Cancel"));
        unit.press(Qt::Key_F6);
    }
    QTRY_VERIFY(IsOnScreen<DraftingSetupSummaryLayoutStrategy>());
    // Stricter than comparing the XML alone: a change written to the live setup and then put back
    // would announce itself here.
    QVERIFY(announced.isEmpty());
    QCOMPARE(unit.setup()->toXML(), setupBefore);
    QCOMPARE(int(unit.recording()->weightRecording()), int(IRecordingSetupModel::WeightRecordingManual));
    QVERIFY(!unit.recording()->isNoEidTimeoutEnabledForAWR());
    QCOMPARE(unit.fieldShown(fieldnames::kDraftArrow), arrowBefore);
    QVERIFY(!unit.fieldShown(QStringLiteral("draftdirection"), FieldLayoutSetupModel::kDataTableFieldLayout));
}

void TestDraftingSetupWizard::openingState_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("arrowField");
    QTest::addColumn<RuleTable>("table");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<int>("ways");

    // A single direction with no limit. The ways box starts at 2 and cannot show one way, so the
    // wizard opens it as three.
    const RuleTable oneWay{{"weight", "", "", "", "Arrow"}, {"", "", "", "", ""}, {"", "", "", "", "-1 ()"}};
    // The arrow field is hidden here and the box is still ticked: with drafting off the form's
    // state is not taken as a choice.
    QTest::newRow("off: ticked whatever the form shows") << false << false << kWizardWeightRanges << true << 3;
    QTest::newRow("on, arrow field shown") << true << true << kWizardWeightRanges << true << 3;
    QTest::newRow("on, arrow field hidden") << true << false << kWizardWeightRanges << false << 3;
    QTest::newRow("one way opens as three") << true << true << oneWay << true << 3;
}

void TestDraftingSetupWizard::openingState()
{
    QFETCH(bool, enabled);
    QFETCH(bool, arrowField);
    QFETCH(RuleTable, table);
    QFETCH(bool, ticked);
    QFETCH(int, ways);
    WizardUnit unit;
    unit.useSetup(table, enabled);
    unit.app()->fieldManager()->layouts()->setFieldVisible(fieldnames::kDraftArrow, arrowField);
    unit.openWizard();
    DraftingSetupWizardWidget* page = unit.page();
    // Holds for every row, also with the live setup off: opening the wizard already chooses
    // drafting in the page and the copy, while the last check shows the live setup unchanged.
    QVERIFY(page->isDraftingEnabledSelected());
    QVERIFY(page->presenter()->workingCopy()->isDraftingEnabled());
    QCOMPARE(page->isDraftingArrowShownOnWeighScreen(), ticked);
    QCOMPARE(page->nWayDrafting(), ways);
    QCOMPARE(page->presenter()->workingCopy()->nWayDrafting(), ways);
    QCOMPARE(unit.setup()->isDraftingEnabled(), enabled);
}

void TestDraftingSetupWizard::whenOptionsFollowTheChoices()
{
    WizardUnit unit;
    unit.useSetup(kWizardWeightRanges, true);
    unit.setup()->setDraftingMode(IDraftingConfiguration::DRAFTING_AUTO_NO_ID);
    unit.openWizard();
    DraftingSetupWizardWidget* page = unit.page();
    // Fetched while its step is still hidden; the pointer stays good as the steps change, because
    // the step widgets are not rebuilt.
    auto* noId = unit.control<CustomCheckBox>("m_autoNoIDWeightRecordingCheckBox");
    unit.nextTo(View::WhenPage);
    QCOMPARE(page->whenToDraft(), View::WhenAutoNoId);
    QVERIFY(noId->isVisible());
    QVERIFY(!page->noIdTimeoutEditor()->isKeypadEnabled());
    QCOMPARE(page->noIdTimeoutEditor()->focusPolicy(), Qt::NoFocus);
    QVERIFY(page->noIdArrowComboBox()->readOnly);

    // Daily gain needs the ID: the ID-optional choice goes and waiting is chosen.
    unit.press(Qt::Key_F7);
    // Three presses in all, from the timing step at index 4 back to the sort step at index 1.
    unit.press(Qt::Key_F7);
    unit.press(Qt::Key_F7);
    unit.tick("SortByADG");
    unit.nextTo(View::WhenPage);
    // Only tells something on the timing step, hence the nextTo() before it: on another step
    // isVisible() would be false for any box there.
    QVERIFY(!noId->isVisible());
    QCOMPARE(page->whenToDraft(), View::WhenAutoWithId);
    QCOMPARE(page->whenHeading()->text(), QStringLiteral("Draft by \"Average daily gain (ADG)\" when"));
    QCOMPARE(unit.buddyText(unit.control<CustomCheckBox>("m_autoWithIDWeightRecordingCheckBox")),
             QStringLiteral("Wait until ID received"));
    QCOMPARE(page->presenter()->workingCopy()->draftingMode(), IDraftingConfiguration::DRAFTING_AUTO_WITH_ID);

    // The record key hides the ID options; automatic brings them back as they were.
    unit.tick("m_page4OnRecordKeyPressedCheckBox");
    QVERIFY(!page->idOptionsPanel()->isVisible());
    QCOMPARE(page->presenter()->workingCopy()->draftingMode(), IDraftingConfiguration::DRAFTING_MANUAL);
    unit.tick("m_page4AutoDraftCheckBox");
    QVERIFY(page->idOptionsPanel()->isVisible());
    // The ID choice is remembered while its panel is hidden, so returning to automatic does not
    // start again from a default.
    QCOMPARE(page->whenToDraft(), View::WhenAutoWithId);

    // The time-out makes its editor and chooser live.
    unit.tick("m_noEIDTimeoutCheckBox");
    QVERIFY(page->noIdTimeoutEditor()->isKeypadEnabled());
    QCOMPARE(page->noIdTimeoutEditor()->focusPolicy(), Qt::StrongFocus);
    QVERIFY(!page->noIdArrowComboBox()->readOnly);
    QVERIFY(page->presenter()->noIdTimeoutFlag());
}

void TestDraftingSetupWizard::pensAndArrowsTranslateTheWorkingCopy()
{
    WizardUnit unit;
    // Four ways that cover the cases of the translation: an arrow with a label, two arrows without
    // one, and S, which is not a numbered arrow.
    const RuleTable fourWays{{"weight", "", "", "", "Arrow"},
                             {"(Less than)", "", "", "", ""},
                             {"300", "", "", "", "-2 (Light)"},
                             {"350", "", "", "", "-5 ()"},
                             {"400", "", "", "", "-3 ()"},
                             {"", "", "", "", "S"}};
    unit.useSetup(fourWays, true);
    unit.setup()->setNoEIDDirection(QStringLiteral("-4"));
    unit.openWizard();
    DraftingSetupWizardWidget* page = unit.page();
    DraftingSetupModelWithoutSaving* copy = page->presenter()->workingCopy();
    unit.nextTo(View::DirectionPage);
    unit.tick("DraftDirectionAsPens");
    // Arrows become pens by dropping the minus, -5 to 5, and S becomes pen 1. The parentheses
    // round the vector keep its commas from splitting the macro's arguments.
    QCOMPARE(copy->allRangeDirections(), (QVector<QString>{"2", "5", "3", "1"}));
    // Only the direction is translated; the label in brackets stays.
    QCOMPARE(copy->nThRangeDirectionAndLabel(0), QStringLiteral("2 (Light)"));
    QCOMPARE(copy->noEIDDirection(), QStringLiteral("4"));
    QVERIFY(!copy->usesArrows());
    unit.press(Qt::Key_F8);
    QVERIFY(page->noIdPenComboBox()->isVisibleTo(page));
    QVERIFY(!page->noIdArrowComboBox()->isVisibleTo(page));
    QCOMPARE(page->noIdSendToDirectionPenNumber(), QStringLiteral("4"));
    QCOMPARE(unit.buddyText(page->noIdTimeoutEditor()), QStringLiteral("seconds for ID then draft to pen"));
    // Back to arrows: pens without an arrow become the top arrow.
    unit.press(Qt::Key_F7);
    unit.tick("DraftDirectionAsArrows");
    // The way back does not restore S: it became pen 1 above, and pen 1 returns as -1. Only the
    // live setup still holds S.
    QCOMPARE(copy->allRangeDirections(), (QVector<QString>{"-2", "-5", "-3", "-1"}));
    QCOMPARE(copy->noEIDDirection(), QStringLiteral("-4"));
    QCOMPARE(page->noIdSendToDirectionArrow(), QStringLiteral("-4"));
    // None of it is live.
    QCOMPARE(unit.setup()->allRangeDirections(), (QVector<QString>{"-2", "-5", "-3", "S"}));
}

void TestDraftingSetupWizard::timeoutEditor_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("seconds");
    // The number as typed: the editor holds three characters.
    QTest::newRow("a whole number") << "5" << "5" << 5.0;
    QTest::newRow("two digits") << "12" << "12" << 12.0;
    QTest::newRow("a decimal") << "2.5" << "2.5" << 2.5;
    // A lone point cannot be read as a number, so the editor goes back to the 3 it opened with and
    // the presenter keeps 3.0.
    QTest::newRow("not a number restores") << "." << "3" << 3.0;
}

void TestDraftingSetupWizard::timeoutEditor()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(double, seconds);
    WizardUnit unit;
    unit.useSetup(kWizardWeightRanges, true);
    // Set in the live setup, so the step opens with the time-out chosen and its editor already
    // taking keys.
    unit.setup()->setDraftingMode(IDraftingConfiguration::DRAFTING_AUTO_WITH_ID_TIMEOUT);
    unit.recording()->setNoEidTimeoutValue(3.0);
    unit.openWizard();
    DraftingSetupWizardWidget* page = unit.page();
    unit.nextTo(View::WhenPage);
    CustomLineEdit* editor = page->noIdTimeoutEditor();
    // A whole value is shown without decimals: 3.0 reads "3".
    QCOMPARE(editor->text(), QStringLiteral("3"));
    editor->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(editor->hasFocus());
    editor->clear();
    // The digit keys follow one another in Qt, so Key_0 plus 5 is Key_5. The typed column may hold
    // only digits and points, as digitValue() is -1 for anything else.
    for (const QChar c : typed)
        unit.press(c == QLatin1Char('.') ? Qt::Key_Period : Qt::Key(Qt::Key_0 + c.digitValue()));
    // Return commits the text; the value is read or restored by then.
    unit.press(Qt::Key_Return);
    QCOMPARE(editor->text(), shown);
    QCOMPARE(page->presenter()->noIdTimeoutSeconds(), seconds);
    // The new time is held by the presenter only; the live value is the same 3.0 for every row.
    QCOMPARE(unit.recording()->noEidTimeout(), 3.0);
}

void TestDraftingSetupWizard::singleCriterionOperators_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QStringList>("operators");
    // Four ways need just three limits: what passes none of them falls to the last, whose operator
    // is empty. A list has no such order, so in the next row each way compares with a value.
    QTest::newRow("numeric field: ranges, the last way catches the rest")
        << kWizardScore << QStringList{"(Less than)", "(Less than)", "(Less than)", ""};
    QTest::newRow("list field: values")
        << kWizardGrade << QStringList{"(Equals to)", "(Equals to)", "(Equals to)", "(Equals to)"};
}

void TestDraftingSetupWizard::singleCriterionOperators()
{
    QFETCH(QString, field);
    QFETCH(QStringList, operators);
    WizardUnit unit;
    unit.useSetup(kWizardWeightRanges, true);
    unit.openWizard();
    DraftingSetupWizardWidget* page = unit.page();
    unit.nextTo(View::DraftByPage);
    unit.tick("SortBySingleCriterionCheckBox");
    CustomComboBox* fields = page->singleFieldComboBox();
    QVERIFY(fields->isVisible());
    // Entries are found by the field name kept as their data, not by the text shown.
    const int index = fields->findData(field);
    QVERIFY(index >= 0);
    // Weight has a box of its own on this step, so it must not be offered a second time here.
    QCOMPARE(fields->findData(QStringLiteral("weight")), -1);
    fields->setCurrentIndex(index);
    unit.press(Qt::Key_F8);
    // Four ways give the four rules whose operators are compared below; the setup began with
    // three.
    unit.press(Qt::Key_4);
    unit.nextTo(View::ConfirmPage);
    DraftingSetupModelWithoutSaving* copy = page->presenter()->workingCopy();
    QCOMPARE(copy->draftBy(), field);
    QStringList found;
    // Takes the first condition of each rule, so every rule must have at least one, the last way
    // included.
    for (const DraftRule& rule : copy->draftingRules().rules())
        found << rule.conditions().first().operatorText();
    QCOMPARE(found, operators);
    unit.press(Qt::Key_F8);
    QTRY_VERIFY(IsOnScreen<DraftingSetupSummaryLayoutStrategy>());
    QVERIFY(unit.setup()->isSingleFieldDrafting());
    QCOMPARE(unit.setup()->draftBy(), field);
}

void TestDraftingSetupWizard::labelsOnConfirming_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("firstWay");
    QTest::addColumn<int>("visualisation");
    // The start table has the label Light on its first way. With multiple criteria the
    // confirmation shows the direction with empty brackets; with rules the label stays.
    QTest::newRow("multiple criteria drop the labels")
        << "SortByMultipleAdvancedCriteriaCheckbox" << "-2 ()" << int(IDraftingConfiguration::DRAFTING_MULTI);
    QTest::newRow("rules keep them") << "SortByMultipleRulesCriteriaCheckbox" << "-2 (Light)"
                                     << int(IDraftingConfiguration::DRAFTING_RULES);
}

void TestDraftingSetupWizard::labelsOnConfirming()
{
    QFETCH(QString, choice);
    QFETCH(QString, firstWay);
    QFETCH(int, visualisation);
    WizardUnit unit;
    unit.useSetup(kWizardWeightRanges, true);
    unit.openWizard();
    DraftingSetupWizardWidget* page = unit.page();
    unit.nextTo(View::DraftByPage);
    unit.tick(choice.toLatin1().constData());
    unit.nextTo(View::WhenPage);
    QCOMPARE(page->whenHeading()->text(), QStringLiteral("Draft by \"multiple criteria or rules\" when"));
    // Leads to the confirmation, and the copy is checked only then, since that is where the labels
    // are to be settled.
    unit.press(Qt::Key_F8);
    DraftingSetupModelWithoutSaving* copy = page->presenter()->workingCopy();
    QCOMPARE(copy->nThRangeDirectionAndLabel(0), firstWay);
    QCOMPARE(int(copy->draftingVisualisation()), visualisation);
    // The live setup keeps its label until Finish.
    QCOMPARE(unit.setup()->nThRangeDirectionAndLabel(0), QStringLiteral("-2 (Light)"));
    unit.press(Qt::Key_F8);
    QTRY_VERIFY(IsOnScreen<DraftingSetupSummaryLayoutStrategy>());
    QCOMPARE(int(unit.setup()->draftingVisualisation()), visualisation);
    // After Finish the live setup holds exactly what the working copy held on the confirmation
    // step.
    QCOMPARE(unit.setup()->nThRangeDirectionAndLabel(0), firstWay);
}

// Supplies main() with a QApplication, which the widgets need. The moc file has to be included
// after it because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestDraftingSetupWizard)
#include "tst_draftingsetupwizard.moc"
