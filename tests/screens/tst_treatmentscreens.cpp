// The treatment screens on a real database, reached with keys from the
// settings menu: the list's keys by state and role, Show and Hide, Delete
// through its confirmation; the edit page saving on every keystroke, its
// exclusive options and a first opening that writes nothing; the wizard's
// pages, warnings and the reopening of a deleted name; the rename screen's
// warnings and Finish; the texts of removing an applied treatment.

#include "contextaction/confirmationlayoutstrategy.h"
#include "customwidgets/customcheckbox.h"
#include "customwidgets/customcombobox.h"
#include "customwidgets/customlineedit.h"
#include "customwidgets/customrowselectabletableview.h"
#include "customwidgets/customtextedit.h"
#include "drugs/drugmanager.h"
#include "drugs/treatmentmanager.h"
#include "drugs/treatmenttablemodel.h"
#include "layoutstrategy/modifytreatmentsetuplayoutstrategy.h"
#include "layoutstrategy/modifytreatmentsscreenlayoutstrategy.h"
#include "layoutstrategy/renametreatmentlayoutstrategy.h"
#include "mvp/treatments/modifytreatmentsetupwidget.h"
#include "mvp/treatments/modifytreatmentssetuppresenter.h"
#include "mvp/treatments/modifytreatmentssetupwidget.h"
#include "mvp/treatments/modifytreatmentstablemodel.h"
#include "mvp/treatments/newtreatmentwizardbasepage.h"
#include "mvp/treatments/renametreatmentwidget.h"
#include "mvp/treatments/treatmentcontextactions.h"
#include "namingservice/inamingservice.h"
#include "security/isecuritymanager.h"
#include "security/passwordhash.h"
#include "security/usermodel.h"

#include "../security/security_fixture.h"

#include <QLabel>
#include <QStackedWidget>

#include "screens_fieldunit.h"
#include "screens_fixture.h"

namespace {

// The field unit with the drug and treatment tables, reached at
// Home, Settings, Treatments.
class TreatmentUnit : public ShowHideUnit
{
public:
    // The base constructor has run before this body, so db already exists and its parent can own
    // the two table models. A model is built only when its singleton is absent, so a unit also
    // works in a process where one is present.
    explicit TreatmentUnit(LcdDisplay::ScreenType panel = LcdDisplay::Screen800by480)
        : ShowHideUnit(panel)
    {
        if (!Singleton<DrugAttributeTableModel>::exists())
            Singleton<DrugAttributeTableModel>::construct(db->parent());
        if (!Singleton<TreatmentTableModel>::exists())
            Singleton<TreatmentTableModel>::construct(db->parent());
    }

    // The window is released first, so its widgets are gone before the treatment model is deleted.
    // Singleton::instance() returns a reference, hence the exists() check ahead of it and the
    // address taken for delete. This destructor leaves the drug attribute model alone.
    ~TreatmentUnit()
    {
        window.reset();
        if (Singleton<TreatmentTableModel>::exists())
            delete &Singleton<TreatmentTableModel>::instance();
    }

    DrugManager* drugs() const { return Singleton<QuorvelApp>::instance()._drugManager(); }

    // Saves a drug of 2.0 ml, pro rata, and returns it as the manager hands it back by id. Several
    // tests lean on these values: the edit page shows "2" as the dosage, and the per-weight unit
    // decides whether the increment can be seen. A failed save returns Drug::null() and leaves the
    // visibility unset.
    Drug addDrug(const QString& name, bool shown = true)
    {
        Drug drug = drugs()->newDrug();
        drug.setDrugName(name);
        drug.setUnits(QStringLiteral("ml"));
        drug.setProRata(true);
        drug.setDosage(2.0);
        if (!drugs()->saveDrug(drug))
            return Drug::null();
        // Visibility is not set on the Drug itself but through the manager, and only once the save
        // has succeeded.
        drugs()->setDrugVisibity(drug, shown);
        return drugs()->getDrug(drug.drugId());
    }

    // The drug as stored, not as cached.
    Drug stored(qint64 id)
    {
        drugs()->refresh();
        return drugs()->getDrug(id);
    }

    // A failing QVERIFY returns from this helper only, so the calling test goes on with its next
    // line. The window is opened on first use, which lets a test prepare its drugs before any
    // screen reads them.
    void openList()
    {
        if (!window)
            openWindow();
        press(Qt::Key_F9);
        // The same key does two jobs here: after F9 it brings up the settings menu, and pressed
        // again on that menu it opens the treatments list. The check between the two presses shows
        // which step failed.
        press(Qt::Key_F7);
        QVERIFY(IsOnScreen<SetupLayoutStrategy>());
        press(Qt::Key_F7);
        QVERIFY(IsOnScreen<ModifyTreatmentsScreenLayoutStrategy>());
        QVERIFY(list());
    }

    // These accessors look the page up on each call instead of keeping a pointer, because pages
    // come and go as keys are pressed. A page that is not on screen gives null, which
    // editNeedsChangeSetup relies on to show that a screen was refused.
    ModifyTreatmentsSetupWidget* list() const { return pageOf<ModifyTreatmentsSetupWidget>(); }
    ModifyTreatmentSetupWidget* edit() const { return pageOf<ModifyTreatmentSetupWidget>(); }
    NewTreatmentWizardBasePage* wizard() const { return pageOf<NewTreatmentWizardBasePage>(); }
    RenameTreatmentWidget* rename() const { return pageOf<RenameTreatmentWidget>(); }
    // Null when the list is not the current page, so wait for list() after a change of screen
    // before using the result.
    ModifyTreatmentsTableModel* rows() const { return list() ? list()->presenter()->model() : nullptr; }
    QString title() const { return screensShownTitle(window.get()); }

    // Finds a descendant by its object name, at any depth. The edit page and the wizard share
    // names such as "units" and "dosage", so the page passed in decides which widget is meant. A
    // null page gives null.
    template <class T>
    T* child(QWidget* page, const char* name) const
    {
        return page ? page->findChild<T*>(QLatin1String(name)) : nullptr;
    }

    // Types into an editor as the keypad does, then Return.
    void type(QWidget* editor, const QString& text)
    {
        // No Return is sent before the text. In these editors typing straight after taking focus
        // replaces the old content, while a Return first keeps it for editing, as the withholding
        // test does.
        editor->setFocus();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
    }

    // Switches security on, creates a role with exactly the given permissions and logs on a user
    // who holds it. The order matters: the role must be saved before getRole(300) can hand it to
    // the user, and both accounts are saved before the logon. The first step that fails returns
    // false, otherwise the result is that of the logon.
    bool logOnWith(uint permissions)
    {
        if (!LayoutTestDb::setSecurity(true))
            return false;
        // Set before the accounts below get their passwords, so that those are hashed at the test
        // cost.
        PasswordHash::setCost(SecurityFixture::kTestCost);
        UserModel accounts(users, roles);
        if (!accounts.saveRole(Role(300, permissions)))
            return false;
        const QString password = QStringLiteral("Drug-Key-7");
        User user = accounts.newUser();
        user.setUserAccount(QStringLiteral("Operator"), password);
        user.setRole(accounts.getRole(300));
        if (!accounts.saveUser(user))
            return false;
        User master = accounts.getUser(QStringLiteral("Master"));
        master.setPassword(QStringLiteral("Drug-Master-7"));
        if (!accounts.saveUser(master))
            return false;
        return Singleton<QuorvelApp>::instance().securityManager()->logon(QStringLiteral("Operator"), password);
    }
};

} // namespace

// Qt Test runs the private slots in the order declared and calls a slot once per row of the _data
// slot of the same name. Each test builds its own TreatmentUnit as a local, so database and window
// are torn down even when a failing check returns early.
class TestTreatmentScreens : public QObject
{
    Q_OBJECT

private slots:
    void reachedByKeys_data();
    void reachedByKeys();
    void listKeysByState_data();
    void listKeysByState();
    void listKeysByRole_data();
    void listKeysByRole();
    void showAndHide();
    void deleteByKeys();
    void editSavedPerKeystroke();
    void editWithholdingEmptiedIsNone();
    void editRepeatAndCalculateExclude_data();
    void editRepeatAndCalculateExclude();
    void editOpeningWritesNothing();
    void editNeedsChangeSetup();
    void wizardPagesAndFinish();
    void wizardNameWarnings_data();
    void wizardNameWarnings();
    void wizardReopensDeletedName();
    void renameWarningsAndFinish_data();
    void renameWarningsAndFinish();
    void removeAppliedTreatmentTexts_data();
    void removeAppliedTreatmentTexts();
};

void TestTreatmentScreens::reachedByKeys_data()
{
    // The panel travels as an int and is cast back to the enum in the test, so the enum needs no
    // meta type registration.
    QTest::addColumn<int>("panel");
    QTest::newRow("800x480") << int(LcdDisplay::Screen800by480);
    QTest::newRow("1024x600") << int(LcdDisplay::Screen1024by600);
}

void TestTreatmentScreens::reachedByKeys()
{
    QFETCH(int, panel);
    TreatmentUnit unit{LcdDisplay::ScreenType(panel)};
    QVERIFY(unit.db->isOpen());
    const Drug drench = unit.addDrug(QStringLiteral("Drench"));
    // A hidden drug still has its row in the list, hence the count of 2 below. The cursor starts
    // on the shown one, "Drench", so the second key reads Hide.
    unit.addDrug(QStringLiteral("Vaccine B"), false);
    unit.openList();
    QCOMPARE(unit.title(), QStringLiteral("Settings > Treatments"));
    // Polled, because the cursor need not be set by the time openList returns, and the keys after
    // New act on the drug under it.
    QTRY_COMPARE(unit.list()->currentTableRowIndex(), 0);
    QCOMPARE(unit.rows()->rowCount(), 2);
    // The text gives the keys F4 to F8 in order, divided by '|': New on F4, Hide on F5, Modify on
    // F6, Delete on F7 and nothing on F8. The presses in these tests follow from that order.
    QCOMPARE(unit.keys(), QStringLiteral("New|Hide|Modify|Delete|"));
    QVERIFY(unit.list()->tableView()->width() > unit.list()->width() / 2);
    saveShot(unit.window.get(), QStringLiteral("treatments-list"));
    // Modify opens the edit page of the current drug.
    unit.press(Qt::Key_F6);
    QVERIFY(IsOnScreen<ModifyTreatmentSetupLayoutStrategy>());
    QVERIFY(unit.edit());
    QCOMPARE(unit.title(), QStringLiteral("Settings > Modify Treatment"));
    QCOMPARE(unit.keys(), QStringLiteral("Rename||||"));
    QCOMPARE(unit.child<QLabel>(unit.edit(), "name")->text(), QStringLiteral("Drench"));
    saveShot(unit.window.get(), QStringLiteral("treatments-edit"));
    // Rename opens the rename screen.
    unit.press(Qt::Key_F4);
    QVERIFY(IsOnScreen<RenameTreatmentLayoutStrategy>());
    QCOMPARE(unit.title(), QStringLiteral("Settings > Rename Treatment"));
    saveShot(unit.window.get(), QStringLiteral("treatments-rename"));
    // F6 is Cancel on the rename screen. It goes back one level, to the edit page, and Escape from
    // there returns to the list.
    unit.press(Qt::Key_F6);
    QVERIFY(IsOnScreen<ModifyTreatmentSetupLayoutStrategy>());
    unit.press(Qt::Key_Escape);
    QVERIFY(IsOnScreen<ModifyTreatmentsScreenLayoutStrategy>());
    // New opens the wizard.
    unit.press(Qt::Key_F4);
    QVERIFY(unit.wizard());
    // The heading and the step count come back as one string with nothing between them, so the
    // missing space is expected.
    QCOMPARE(unit.title(), QStringLiteral("Create a new treatmentStep 1 of 6"));
    saveShot(unit.window.get(), QStringLiteral("treatments-wizard"));
    unit.press(Qt::Key_Escape);
    QVERIFY(IsOnScreen<ModifyTreatmentsScreenLayoutStrategy>());
    unit.press(Qt::Key_Escape);
    QVERIFY(IsOnScreen<SetupLayoutStrategy>());
    Q_UNUSED(drench)
}

void TestTreatmentScreens::listKeysByState_data()
{
    QTest::addColumn<QStringList>("drugs");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("keys");
    // With no name to add, the shown column has no effect in this row. It covers the state in
    // which New is the one key without the '~' mark.
    QTest::newRow("no drug") << QStringList() << true << QStringLiteral("New|Show~|Modify~|Delete~|");
    QTest::newRow("shown drug") << QStringList{"Drench"} << true << QStringLiteral("New|Hide|Modify|Delete|");
    QTest::newRow("hidden drug") << QStringList{"Drench"} << false << QStringLiteral("New|Show|Modify|Delete|");
}

void TestTreatmentScreens::listKeysByState()
{
    QFETCH(QStringList, drugs);
    QFETCH(bool, shown);
    QFETCH(QString, keys);
    TreatmentUnit unit;
    QVERIFY(unit.db->isOpen());
    for (const QString& name : drugs)
        QVERIFY(unit.addDrug(name, shown).drugId() != -1);
    // A deleted drug is not listed.
    Drug gone = unit.addDrug(QStringLiteral("Gone"));
    // Marked before the list opens, so the list is filled without it. In the rows with "Drench"
    // the table then holds two drugs while the list must show one, and with no names the list must
    // be empty although "Gone" is stored.
    unit.drugs()->markDrugAsDeleted(&gone, true);
    unit.openList();
    QCOMPARE(unit.rows()->rowCount(), drugs.size());
    QTRY_COMPARE(unit.keys(), keys);
}

void TestTreatmentScreens::listKeysByRole_data()
{
    QTest::addColumn<uint>("permissions");
    QTest::addColumn<QString>("keys");
    // Permissions are bit flags joined with '|' into one number. Taken together the rows show
    // which flag each key follows: New and Modify need ChangeSetup, Delete needs DeleteData, and
    // Hide is there with either of them.
    QTest::newRow("change setup and delete") << uint(Role::ChangeSetup | Role::DeleteData)
                                             << QStringLiteral("New|Hide|Modify|Delete|");
    QTest::newRow("change setup") << uint(Role::ChangeSetup) << QStringLiteral("New|Hide|Modify|Delete~|");
    QTest::newRow("delete only") << uint(Role::DeleteData) << QStringLiteral("!|Hide|Modify~|Delete|");
}

void TestTreatmentScreens::listKeysByRole()
{
    QFETCH(uint, permissions);
    QFETCH(QString, keys);
    TreatmentUnit unit;
    QVERIFY(unit.db->isOpen());
    unit.addDrug(QStringLiteral("Drench"));
    // The logon comes before the window opens, so the window and its keys are built for this user.
    QVERIFY(unit.logOnWith(permissions));
    // A role without ChangeSetup has no working Settings key.
    unit.openWindow();
    unit.window->pushNewLayoutStrategy(new ModifyTreatmentsScreenLayoutStrategy(unit.window.get(), nullptr));
    QTRY_VERIFY(unit.list());
    QTRY_COMPARE(unit.keys(), keys);
}

void TestTreatmentScreens::showAndHide()
{
    TreatmentUnit unit;
    QVERIFY(unit.db->isOpen());
    const Drug drench = unit.addDrug(QStringLiteral("Drench"));
    unit.openList();
    QTRY_COMPARE(unit.list()->currentTableRowIndex(), 0);
    // F5 toggles, and its label names what the next press will do, not the present state: once the
    // drug is hidden the key reads Show. Visibility is asked of the manager each time, so the Drug
    // copied at the start can still be used for the question.
    unit.press(Qt::Key_F5);
    QVERIFY(!unit.drugs()->drugVisible(drench));
    QCOMPARE(unit.keys().section(QLatin1Char('|'), 1, 1), QStringLiteral("Show"));
    unit.press(Qt::Key_F5);
    QVERIFY(unit.drugs()->drugVisible(drench));
    QCOMPARE(unit.keys().section(QLatin1Char('|'), 1, 1), QStringLiteral("Hide"));
}

void TestTreatmentScreens::deleteByKeys()
{
    TreatmentUnit unit;
    QVERIFY(unit.db->isOpen());
    // The quotes inside the name check that it is put into the title and the key text unchanged,
    // within the quotes the texts add themselves.
    const Drug drench = unit.addDrug(QStringLiteral("Say \"Drench\""));
    unit.openList();
    QTRY_COMPARE(unit.list()->currentTableRowIndex(), 0);
    unit.press(Qt::Key_F7);
    QVERIFY(IsOnScreen<ConfirmationLayoutStrategy>());
    QCOMPARE(unit.title(), QStringLiteral("Delete \"Say \"Drench\"\""));
    // On the confirmation F4 to F6 are blank, F7 is Cancel and F8 confirms. F7 is also the key
    // that opened this screen, so pressing it twice on the list ends in a cancel.
    QCOMPARE(unit.keys(), QStringLiteral("|||Cancel|Yes, I want to delete \"Say \"Drench\"\"."));
    // Cancel keeps it.
    unit.press(Qt::Key_F7);
    QVERIFY(IsOnScreen<ModifyTreatmentsScreenLayoutStrategy>());
    QVERIFY(!unit.stored(drench.drugId()).isDeleted());
    // OK marks it deleted; only its flag changes.
    const int rowsBefore = TestSql::value(QStringLiteral("SELECT COUNT(*) FROM DrugAttributeTable"), {}).toInt();
    // Coming back from the confirmation, the list needs its cursor again before F7 has a drug to
    // act on.
    QTRY_COMPARE(unit.list()->currentTableRowIndex(), 0);
    unit.press(Qt::Key_F7);
    unit.press(Qt::Key_F8);
    QTRY_VERIFY(IsOnScreen<ModifyTreatmentsScreenLayoutStrategy>());
    const Drug after = unit.stored(drench.drugId());
    QVERIFY(after.isDeleted());
    QCOMPARE(after.name(), drench.name());
    QCOMPARE(after.dosage(), drench.dosage());
    QCOMPARE(TestSql::value(QStringLiteral("SELECT COUNT(*) FROM DrugAttributeTable"), {}).toInt(), rowsBefore);
    QTRY_VERIFY(unit.list());
    QCOMPARE(unit.rows()->rowCount(), 0);
    QCOMPARE(unit.keys(), QStringLiteral("New|Show~|Modify~|Delete~|"));
}

void TestTreatmentScreens::editSavedPerKeystroke()
{
    TreatmentUnit unit;
    QVERIFY(unit.db->isOpen());
    const Drug drench = unit.addDrug(QStringLiteral("Drench"));
    unit.openList();
    QTRY_COMPARE(unit.list()->currentTableRowIndex(), 0);
    unit.press(Qt::Key_F6);
    QVERIFY(unit.edit());
    auto* dosage = unit.child<CustomLineEdit>(unit.edit(), "dosage");
    QVERIFY(dosage);
    QCOMPARE(dosage->text(), QStringLiteral("2"));
    // Only focus, no Return: the first key then replaces the "2" on show, so '1' gives 1.0 and not
    // 21.
    dosage->setFocus();
    // Each key is paired with the dosage expected in the table straight after it: "1" is 1, "12"
    // is 12, "12." is still 12 and "12.5" is 12.5. The third step matters, since a number ending
    // in its decimal point must neither fail nor reset the stored value.
    const QList<QPair<QChar, double>> steps
        = {{QLatin1Char('1'), 1.0}, {QLatin1Char('2'), 12.0}, {QLatin1Char('.'), 12.0}, {QLatin1Char('5'), 12.5}};
    for (const auto& step : steps) {
        QTest::keyClick(dosage, step.first.toLatin1());
        QCOMPARE(unit.stored(drench.drugId()).dosage(), step.second);
    }
    // Return ends the edit and must leave the value already saved as it is.
    QTest::keyClick(dosage, Qt::Key_Return);
    QCOMPARE(unit.stored(drench.drugId()).dosage(), 12.5);
    // Units: "each" is per head and hides the increment.
    auto* units = unit.child<CustomComboBox>(unit.edit(), "units");
    units->setCurrentIndex(units->findText(QStringLiteral("each")));
    QCOMPARE(unit.stored(drench.drugId()).units(), QStringLiteral("each"));
    QVERIFY(!unit.stored(drench.drugId()).isProRata());
    // One entry of the box is stored as two fields: "g/kg" becomes the unit "g" with pro rata on,
    // while "each" is stored as it stands with pro rata off. Going from one to the other checks
    // that the flag is switched both ways.
    units->setCurrentIndex(units->findText(QStringLiteral("g/kg")));
    QCOMPARE(unit.stored(drench.drugId()).units(), QStringLiteral("g"));
    QVERIFY(unit.stored(drench.drugId()).isProRata());
}

void TestTreatmentScreens::editWithholdingEmptiedIsNone()
{
    TreatmentUnit unit;
    QVERIFY(unit.db->isOpen());
    Drug drench = unit.addDrug(QStringLiteral("Drench"));
    // Saved before the list opens, so the edit page finds 14 days to show.
    drench.setDomesticSlaughterWithholdingDays(14);
    QVERIFY(unit.drugs()->saveDrug(drench));
    unit.openList();
    QTRY_COMPARE(unit.list()->currentTableRowIndex(), 0);
    unit.press(Qt::Key_F6);
    auto* whp = unit.child<CustomLineEdit>(unit.edit(), "WHP");
    QCOMPARE(whp->text(), QStringLiteral("14"));
    whp->setFocus();
    // Return opens the text for editing and keeps it, so each Backspace takes one digit: "14",
    // then "1", then empty.
    QTest::keyClick(whp, Qt::Key_Return);
    QTest::keyClick(whp, Qt::Key_Backspace);
    QTest::keyClick(whp, Qt::Key_Backspace);
    QCOMPARE(whp->text(), QString());
    // An empty field is stored as having no withholding period, which is a different state from a
    // period of 0 days. Typing a digit afterwards sets one again.
    QVERIFY(!unit.stored(drench.drugId()).hasDomesticSlaughterWithholdingDays());
    QTest::keyClick(whp, '7');
    QCOMPARE(unit.stored(drench.drugId()).domesticSlaughterWithholdingDays(), 7);
}

void TestTreatmentScreens::editRepeatAndCalculateExclude_data()
{
    QTest::addColumn<bool>("repeatFirst");
    QTest::newRow("calculate after repeat") << true;
    QTest::newRow("repeat after calculate") << false;
}

void TestTreatmentScreens::editRepeatAndCalculateExclude()
{
    QFETCH(bool, repeatFirst);
    TreatmentUnit unit;
    QVERIFY(unit.db->isOpen());
    const Drug drench = unit.addDrug(QStringLiteral("Drench"));
    unit.openList();
    QTRY_COMPARE(unit.list()->currentTableRowIndex(), 0);
    unit.press(Qt::Key_F6);
    auto* repeat = unit.child<CustomCheckBox>(unit.edit(), "repeat");
    auto* calculate = unit.child<CustomCheckBox>(unit.edit(), "calcDosage");
    // The option ticked last wins. With repeatFirst true, repeat is ticked and then calculate, so
    // calculate stays on and repeat is cleared: drugRepeat is false and drugAutoCalculation true.
    // The other row is the mirror image, which is why both expectations are written in terms of
    // repeatFirst.
    CustomCheckBox* first = repeatFirst ? repeat : calculate;
    CustomCheckBox* second = repeatFirst ? calculate : repeat;
    first->setFocus();
    QTest::keyClick(first, Qt::Key_Return);
    QVERIFY(first->isChecked());
    second->setFocus();
    QTest::keyClick(second, Qt::Key_Return);
    QVERIFY(second->isChecked());
    QVERIFY(!first->isChecked());
    QCOMPARE(unit.drugs()->drugRepeat(drench), !repeatFirst);
    QCOMPARE(unit.drugs()->drugAutoCalculation(drench), repeatFirst);
    // The increment shows only with a per-weight unit and calculate.
    auto* increment = unit.child<CustomComboBox>(unit.edit(), "dosageIncrement");
    // addDrug gave the drug a per-weight unit, so here visibility depends on calculate alone.
    // isVisible() is true only while the parents are visible too, so the edit page must still be
    // on screen.
    QCOMPARE(increment->isVisible(), repeatFirst);
}

void TestTreatmentScreens::editOpeningWritesNothing()
{
    TreatmentUnit unit;
    QVERIFY(unit.db->isOpen());
    // This drug carries a type and a unit that the boxes do not offer, so both show no selection
    // (index -1). A page that saved what it displays while being filled would overwrite "Potion"
    // and "drops", and the checks at the end would catch it.
    Drug odd = unit.addDrug(QStringLiteral("Odd"));
    odd.setDrugType(QStringLiteral("Potion"));
    odd.setUnits(QStringLiteral("drops"));
    odd.setDosageIncrement(0.25);
    odd.setNoExportSlaughterWithholdingDays();
    QVERIFY(unit.drugs()->saveDrug(odd));
    unit.openList();
    QTRY_COMPARE(unit.list()->currentTableRowIndex(), 0);
    unit.press(Qt::Key_F6);
    QVERIFY(unit.edit());
    QCOMPARE(unit.child<CustomComboBox>(unit.edit(), "type")->currentIndex(), -1);
    QCOMPARE(unit.child<CustomComboBox>(unit.edit(), "units")->currentIndex(), -1);
    QCOMPARE(unit.child<CustomLineEdit>(unit.edit(), "ESI")->text(), QString());
    // Read after the page has opened and been filled, so equal values mean that the opening itself
    // saved nothing over them.
    const Drug stored = unit.stored(odd.drugId());
    QCOMPARE(stored.type(), QStringLiteral("Potion"));
    QCOMPARE(stored.units(), QStringLiteral("drops"));
    QCOMPARE(stored.dosageIncrement(), 0.25);
    QVERIFY(!stored.hasExportSlaughterWithholdingDays());
}

void TestTreatmentScreens::editNeedsChangeSetup()
{
    TreatmentUnit unit;
    QVERIFY(unit.db->isOpen());
    const Drug drench = unit.addDrug(QStringLiteral("Drench"));
    // The role may delete data but not change the setup. The drug was stored beforehand, so the
    // screens below are given a valid id and it is the role that keeps them away.
    QVERIFY(unit.logOnWith(uint(Role::DeleteData)));
    unit.openWindow();
    MainWindow* window = unit.window.get();
    // Pushed directly, since keys would not lead this user here. The push has to be turned down
    // altogether: the strategy must not become the current one and no edit page may appear.
    window->pushNewLayoutStrategy(new ModifyTreatmentSetupLayoutStrategy(window, nullptr, drench.drugId()));
    QVERIFY(!IsOnScreen<ModifyTreatmentSetupLayoutStrategy>());
    QVERIFY(!unit.edit());
    window->pushNewLayoutStrategy(new RenameTreatmentLayoutStrategy(window, nullptr, drench.drugId()));
    QVERIFY(!unit.rename());
}

void TestTreatmentScreens::wizardPagesAndFinish()
{
    TreatmentUnit unit;
    QVERIFY(unit.db->isOpen());
    unit.addDrug(QStringLiteral("Alpha"));
    unit.openList();
    unit.press(Qt::Key_F4);
    NewTreatmentWizardBasePage* wizard = unit.wizard();
    QVERIFY(wizard);
    // The first page has Cancel on F6 and Next on F8. Prev appears on F7 from the second page on.
    QCOMPARE(unit.keys(), QStringLiteral("||Cancel||Next \u25B6+"));
    // Set as is: the editor's case mode would change typed letters.
    unit.child<CustomLineEdit>(wizard, "name")->setText(QStringLiteral("  Pour-on  "));
    unit.press(Qt::Key_F8);
    QCOMPARE(int(wizard->currentPage()), int(INewTreatmentWizardView::TreatmentType));
    QCOMPARE(unit.title(), QStringLiteral("Create a new treatmentStep 2 of 6"));
    QCOMPARE(unit.keys(), QStringLiteral("||Cancel|\u25C0 Prev|Next \u25B6+"));
    unit.child<CustomComboBox>(wizard, "type")->setCurrentIndex(1);
    // The chosen type is read back from the box, so the later checks do not depend on the wording
    // of its entries.
    const QString type = unit.child<CustomComboBox>(wizard, "type")->currentText();
    unit.press(Qt::Key_F8);
    // The dosage page is the third and the withholding page the fourth. The unit is not touched on
    // the way, so the "ml/kg" on the confirmation page is what the wizard starts with.
    unit.type(unit.child<CustomLineEdit>(wizard, "dosage"), QStringLiteral("2.5"));
    unit.press(Qt::Key_F8);
    unit.type(unit.child<CustomLineEdit>(wizard, "WHP"), QStringLiteral("14"));
    unit.press(Qt::Key_F8);
    QCOMPARE(int(wizard->currentPage()), int(INewTreatmentWizardView::DataOptions));
    // Escape goes back one page, Next forward again.
    unit.press(Qt::Key_Escape);
    QCOMPARE(int(wizard->currentPage()), int(INewTreatmentWizardView::WithholdingPeriod));
    unit.press(Qt::Key_F8);
    auto* calculate = unit.child<CustomCheckBox>(wizard, "calcDosage");
    calculate->setFocus();
    QTest::keyClick(calculate, Qt::Key_Return);
    unit.press(Qt::Key_F8);
    QCOMPARE(int(wizard->currentPage()), int(INewTreatmentWizardView::Confirm));
    QCOMPARE(unit.keys(), QStringLiteral("||Cancel|\u25C0 Prev|Finish+"));
    const QString confirmation = unit.child<QLabel>(wizard, "confirmation")->text();
    QVERIFY2(confirmation.contains(QStringLiteral("\"Pour-on\" is a %1 with a dosage rate of 2.5 ml/kg.").arg(type)),
             qPrintable(confirmation));
    QVERIFY(confirmation.contains(QStringLiteral("\"Pour-on\" has a withholding period (WHP) of 14 days.")));
    saveShot(unit.window.get(), QStringLiteral("treatments-wizard-confirm"));
    unit.press(Qt::Key_F8);
    QTRY_VERIFY(IsOnScreen<ModifyTreatmentsScreenLayoutStrategy>());
    // The name is used only to find the id; the drug itself is then read again after a refresh.
    const Drug made = unit.stored(unit.drugs()->getDrug(QStringLiteral("Pour-on")).drugId());
    QCOMPARE(made.name(), QStringLiteral("Pour-on"));
    QCOMPARE(made.type(), type);
    QCOMPARE(made.dosage(), 2.5);
    QCOMPARE(made.units(), QStringLiteral("ml"));
    QVERIFY(made.isProRata());
    QCOMPARE(made.domesticSlaughterWithholdingDays(), 14);
    // The export period was left empty in the wizard and must be stored as none, not as 0 days.
    QVERIFY(!made.hasExportSlaughterWithholdingDays());
    QVERIFY(unit.drugs()->drugAutoCalculation(made));
    QVERIFY(!unit.drugs()->drugRepeat(made));
    // The list's cursor is on the new drug.
    QTRY_VERIFY(unit.list());
    // "Alpha" is in the list as well, so a cursor left on another row would be noticed.
    QCOMPARE(unit.rows()->treatmentName(unit.list()->currentTableRowIndex()), QStringLiteral("Pour-on"));
}

void TestTreatmentScreens::wizardNameWarnings_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<int>("page");
    // Three spaces count as blank. Pages are numbered from 0, so 0 means the wizard stayed on the
    // name page and 1 that it moved on to the type.
    QTest::newRow("blank") << QStringLiteral("   ")
                           << QStringLiteral("The treatment name is blank. Please type in a name") << 0;
    QTest::newRow("taken") << QStringLiteral("Alpha")
                           << QStringLiteral("\"Alpha\" already exists. Please type in another name") << 0;
    // Names are compared with regard to case: "ALPHA" is accepted although "Alpha" exists. The
    // empty warning tells the test to stop after checking the page.
    QTest::newRow("other case") << QStringLiteral("ALPHA") << QString() << 1;
}

void TestTreatmentScreens::wizardNameWarnings()
{
    QFETCH(QString, name);
    QFETCH(QString, warning);
    QFETCH(int, page);
    TreatmentUnit unit;
    QVERIFY(unit.db->isOpen());
    unit.addDrug(QStringLiteral("Alpha"));
    unit.openList();
    unit.press(Qt::Key_F4);
    NewTreatmentWizardBasePage* wizard = unit.wizard();
    auto* editor = unit.child<CustomLineEdit>(wizard, "name");
    // Set as is: the editor's case mode would change typed letters.
    editor->setText(name);
    unit.press(Qt::Key_F8);
    QCOMPARE(int(wizard->currentPage()), page);
    auto* message = unit.child<QLabel>(wizard, "warning");
    if (warning.isEmpty())
        return;
    QCOMPARE(message->text(), warning);
    QCOMPARE(message->styleSheet(), NewTreatmentWizardBasePage::kPage0MsgWarningStyleSheet);
    QCOMPARE(unit.title(), QStringLiteral("Create a new treatmentStep 1 of 6"));
    // One more character restores the hint.
    editor->setFocus();
    // Return keeps the refused name in the editor, so 'x' is added to it, and that single change
    // must bring back both the default text and its style.
    QTest::keyClick(editor, Qt::Key_Return);
    QTest::keyClick(editor, 'x');
    QCOMPARE(message->text(), NewTreatmentWizardBasePage::Page0DefaultWarningMsg());
    QCOMPARE(message->styleSheet(), NewTreatmentWizardBasePage::kPage0MsgDefaultStyleSheet);
}

void TestTreatmentScreens::wizardReopensDeletedName()
{
    TreatmentUnit unit;
    QVERIFY(unit.db->isOpen());
    Drug old = unit.addDrug(QStringLiteral("Drench"));
    unit.drugs()->markDrugAsDeleted(&old, true);
    unit.openList();
    unit.press(Qt::Key_F4);
    NewTreatmentWizardBasePage* wizard = unit.wizard();
    unit.type(unit.child<CustomLineEdit>(wizard, "name"), QStringLiteral("Drench"));
    // Four presses lead from page 0 to page 4, the last one before Confirm, with the defaults left
    // as they are. The fifth press, after the unit is chosen, reaches Confirm.
    for (int page = 0; page < 4; ++page)
        unit.press(Qt::Key_F8);
    auto* units = unit.child<CustomComboBox>(wizard, "units");
    units->setCurrentIndex(units->findText(QStringLiteral("each")));
    unit.press(Qt::Key_F8);
    QCOMPARE(int(wizard->currentPage()), int(INewTreatmentWizardView::Confirm));
    unit.press(Qt::Key_F8);
    QTRY_VERIFY(IsOnScreen<ModifyTreatmentsScreenLayoutStrategy>());
    // Looked up by the id of the deleted drug: finishing must bring that record back with the
    // wizard's values instead of adding a second drug under the same name, hence the size of 1
    // below.
    const Drug reopened = unit.stored(old.drugId());
    QVERIFY(!reopened.isDeleted());
    QCOMPARE(reopened.units(), QStringLiteral("each"));
    QVERIFY(!reopened.hasDomesticSlaughterWithholdingDays());
    QCOMPARE(unit.drugs()->allDrugs(false).size(), 1);
}

void TestTreatmentScreens::renameWarningsAndFinish_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QString>("finish");
    // The number 2 matches the two treatments the test inserts. This warning stands in every row,
    // also where Finish is available, so by itself it does not stop the renaming.
    const QString applied = QStringLiteral(
        "Warning, renaming \"Drench\" will affect the 2 administrations where \"Drench\" has already been applied.");
    // The drug's own present name counts as taken too. The message about a taken name follows the
    // one about past administrations, while the one about a missing name comes before it.
    QTest::newRow("current name") << QStringLiteral("Drench")
                                  << applied + QStringLiteral(
                                         "\nThe treatment \"Drench\" already exists, please use another name.")
                                  << QStringLiteral("Finish~");
    QTest::newRow("other drug's name")
        << QStringLiteral("Vaccine")
        << applied + QStringLiteral("\nThe treatment \"Vaccine\" already exists, please use another name.")
        << QStringLiteral("Finish~");
    QTest::newRow("empty") << QString()
                           << QStringLiteral("The treatment must have a name.\n") + applied << QStringLiteral("Finish~");
    QTest::newRow("other case") << QStringLiteral("VACCINE") << applied << QStringLiteral("Finish");
    // A deleted drug does not reserve its name here, so the renaming goes through.
    QTest::newRow("deleted drug's name") << QStringLiteral("Gone") << applied << QStringLiteral("Finish");
}

void TestTreatmentScreens::renameWarningsAndFinish()
{
    QFETCH(QString, name);
    QFETCH(QString, warning);
    QFETCH(QString, finish);
    TreatmentUnit unit;
    QVERIFY(unit.db->isOpen());
    const Drug drench = unit.addDrug(QStringLiteral("Drench"));
    unit.addDrug(QStringLiteral("Vaccine"));
    Drug gone = unit.addDrug(QStringLiteral("Gone"));
    unit.drugs()->markDrugAsDeleted(&gone, true);
    // Each pass adds an animal, a weight record and a treatment that share one number.
    // QString::arg replaces every %1 at once, so for record 2 the weight row becomes (2, 2, 1,
    // 50).
    for (int record = 1; record <= 2; ++record) {
        QVERIFY(TestSql::exec(QStringLiteral("INSERT INTO AnimalTable (animalid) VALUES (%1)").arg(record), {}));
        QVERIFY(TestSql::exec(
            QStringLiteral("INSERT INTO WeightTable (weightid, animalid, sessionid, weight) VALUES (%1, %1, 1, 50)")
                .arg(record),
            {}));
        QVERIFY(TestSql::exec(QStringLiteral("INSERT INTO TreatmentTable (weightid, animalid, sessionid, drugid, "
                                             "drugdosage) VALUES (%1, %1, 1, %2, 5)")
                                  .arg(record)
                                  .arg(drench.drugId()),
                              {}));
    }
    // Opened after the inserts, so the rename screen finds the administrations it has to count.
    unit.openWindow();
    MainWindow* window = unit.window.get();
    window->pushNewLayoutStrategy(new RenameTreatmentLayoutStrategy(window, nullptr, drench.drugId()));
    RenameTreatmentWidget* page = unit.rename();
    QVERIFY(page);
    QCOMPARE(page->nameEditor()->text(), QStringLiteral("Drench"));
    CustomLineEdit* editor = page->nameEditor();
    // The new name is set as is (the editor's case mode would change typed
    // letters); the edit ends with Return.
    editor->setFocus();
    QTest::keyClick(editor, Qt::Key_Return);
    editor->setText(name);
    QTest::keyClick(editor, Qt::Key_Return);
    QCOMPARE(editor->text(), name);
    QCOMPARE(page->warningLabel()->text(), warning);
    QCOMPARE(unit.keys(), QStringLiteral("||Cancel||%1").arg(finish));
    // Rows in which Finish carries the '~' mark end here; the others go on to save the name.
    if (finish != QLatin1String("Finish"))
        return;
    unit.press(Qt::Key_F8);
    QTRY_VERIFY(!IsOnScreen<RenameTreatmentLayoutStrategy>());
    QCOMPARE(unit.stored(drench.drugId()).name(), name);
}

void TestTreatmentScreens::removeAppliedTreatmentTexts_data()
{
    QTest::addColumn<QString>("vid");
    QTest::addColumn<QString>("eid");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("ok");
    // The three rows give the order in which an animal is named: its visual id even when it also
    // has an eid, then the eid, then a general wording. That wording differs between the texts:
    // "animal" in the title, "the current row" on the key.
    QTest::newRow("visual id") << QStringLiteral("V12") << QStringLiteral("982000000000001")
                               << QStringLiteral("Remove \"Drench\" from \"V12\"")
                               << QStringLiteral("Yes, I want to remove the application of \"Drench\" from \"V12\".");
    QTest::newRow("eid only") << QString() << QStringLiteral("982000000000001")
                              << QStringLiteral("Remove \"Drench\" from \"982000000000001\"")
                              << QStringLiteral(
                                     "Yes, I want to remove the application of \"Drench\" from \"982000000000001\".");
    QTest::newRow("no id") << QString() << QString() << QStringLiteral("Remove \"Drench\" from animal")
                           << QStringLiteral(
                                  "Yes, I want to remove the application of \"Drench\" from the current row.");
}

void TestTreatmentScreens::removeAppliedTreatmentTexts()
{
    QFETCH(QString, vid);
    QFETCH(QString, eid);
    QFETCH(QString, title);
    QFETCH(QString, ok);
    TreatmentUnit unit;
    QVERIFY(unit.db->isOpen());
    const Drug drench = unit.addDrug(QStringLiteral("Drench"));
    const Drug other = unit.addDrug(QStringLiteral("Vaccine"));
    // An empty id is bound as a null QVariant, so the column holds NULL and not an empty string.
    QVERIFY(TestSql::exec(QStringLiteral("INSERT INTO AnimalTable (animalid, vid, eid) VALUES (7, ?, ?)"),
                          {vid.isEmpty() ? QVariant() : vid, eid.isEmpty() ? QVariant() : eid}));
    for (int record = 70; record <= 71; ++record)
        QVERIFY(TestSql::exec(
            QStringLiteral("INSERT INTO WeightTable (weightid, animalid, sessionid, weight) VALUES (%1, 7, 1, 50)")
                .arg(record),
            {}));
    const QString insert = QStringLiteral(
        "INSERT INTO TreatmentTable (weightid, animalid, sessionid, drugid, drugdosage) VALUES (%1, 7, 1, %2, 5)");
    // The three treatments are the target (record 70, Drench) and two neighbours that each share
    // one half of its key: another drug on the same record, and the same drug on another record of
    // the same animal. Removing by record alone or by drug alone would take a neighbour along.
    QVERIFY(TestSql::exec(insert.arg(70).arg(drench.drugId()), {}));
    QVERIFY(TestSql::exec(insert.arg(70).arg(other.drugId()), {}));
    QVERIFY(TestSql::exec(insert.arg(71).arg(drench.drugId()), {}));
    TreatmentManager* treatments = Singleton<QuorvelApp>::instance().treatmentManager();
    qint64 record = 70;
    const Treatment treatment = treatments->getTreatment(record, drench);
    QVERIFY(treatment.treatmentID() != -1);
    RemoveAppliedTreatmentConfirmationTextGenerator texts(treatment);
    QCOMPARE(texts.topBarTitle(), title);
    QCOMPARE(texts.okKeyMainText(), ok);
    QCOMPARE(texts.cancelKeyMainText(), QStringLiteral("Cancel"));
    // Only the opening of the message is checked, so the rest of it may change without breaking
    // the test.
    QVERIFY(texts.mainMsg().startsWith(QStringLiteral("Are you sure you want to remove the application of \"Drench\"")));
    RemoveAppliedTreatmentContextAction remove(treatment);
    QVERIFY(remove.action());
    // Triggered directly, with no window open and no confirmation in between. Afterwards the
    // target must be gone and both neighbours still there, so the counts are 0, 1 and 1.
    remove.action()->activate(QAction::Trigger);
    const QString count = QStringLiteral("SELECT COUNT(*) FROM TreatmentTable WHERE weightid = %1 AND drugid = %2");
    QCOMPARE(TestSql::value(count.arg(70).arg(drench.drugId()), {}).toInt(), 0);
    QCOMPARE(TestSql::value(count.arg(70).arg(other.drugId()), {}).toInt(), 1);
    QCOMPARE(TestSql::value(count.arg(71).arg(drench.drugId()), {}).toInt(), 1);
}

// Provides main() with the application object that the widgets need. The moc file is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestTreatmentScreens)
#include "tst_treatmentscreens.moc"
