// QUORVEL_TEST_TIMEZONES
// The setup pages of the calculated weight features, opened with "Modify"
// from the show/hide list: the carcass percentage, the target weight tables
// with their Reset key and the prediction targets; edits stored at once and
// read back as a restarted unit reads them, refused entries keeping the old
// value.

#include "customwidgets/customdateedit.h"
#include "customwidgets/customlineedit.h"
#include "customwidgets/customtableview.h"
#include "features/featureclock.h"
#include "field/field.h"
#include "contextaction/actionobject.h"
#include "contextaction/resettargetweightcontextaction.h"
#include "fieldsetup/fieldsettingsmodel.h"
#include "layoutstrategy/fieldsetuplayoutstrategy.h"
#include "mvp/featuresetup/fieldcarcasssetupwidget.h"
#include "mvp/featuresetup/fieldtargetweightsetupwidget.h"
#include "mvp/featuresetup/predictionfieldsetupwidget.h"

#include "../screens/screens_fieldunit.h"

#include <QDomDocument>
#include <QRegularExpression>
#include <QStandardItemModel>

namespace {

// The day the feature clock is pinned to. Every date expected here is computed from it, so the
// results do not depend on the day the tests run.
const QDate kFeatureSetupToday(2026, 3, 10);

// Opens the field's setup page from the show/hide list with Modify.
template <class Page>
Page* featureSetupOpen(ShowHideUnit& unit, const QString& name)
{
    // The calculated columns in the catalogue, as a unit's start-up leaves them.
    if (!unit.db->app()->fieldManager()->getField(name, false))
        LayoutTestDb::insertRow(name, QStringLiteral("WeightTable"), QStringLiteral("numerictype"), name, false);
    // The list is opened only after the row is in the catalogue; goToRow below has to find the
    // field in it.
    unit.openShowHide();
    // Every failed step gives null instead of a page, so a caller has to check the pointer before
    // it uses the page.
    if (!unit.goToRow(name))
        return nullptr;
    // F6 is the key that carries Modify on this list.
    unit.press(Qt::Key_F6);
    // The strategy on screen is checked before the page is asked for, so a Modify that opened
    // nothing ends here as null.
    if (!IsOnScreen<FieldSetupLayoutStrategy>())
        return nullptr;
    return unit.pageOf<Page>();
}

// Replaces an editor's text by keys, as at the keypad, and commits it.
void featureSetupType(ShowHideUnit& unit, QWidget* editor, const QString& text)
{
    // Focus arrives through the event loop, hence the polling. On failure the macro returns from
    // this helper only: the test is marked failed, but the caller goes on with its next line.
    QTRY_VERIFY(editor->hasFocus());
    // The first Return starts editing; the keys that follow go to whatever is being edited.
    unit.press(Qt::Key_Return);
    // Twelve is more than any text these editors hold here: "50.0" needs four and the surplus
    // presses find nothing to delete.
    for (int i = 0; i < 12; ++i)
        unit.press(Qt::Key_Backspace);
    // The focus widget is looked up now, not taken from the argument, because the widget that
    // takes the keys after Return need not be the editor itself. An empty text sends no keys,
    // which leaves the editor cleared.
    QTest::keyClicks(QApplication::focusWidget(), text);
    // The second Return commits; callers read the settings straight after this.
    unit.press(Qt::Key_Return);
}

// The field settings as a restarted unit reads them from the settings file.
std::unique_ptr<FieldSettingsModel> featureSetupReread()
{
    // The file is read from disk rather than through the live model, so a value that was changed
    // in memory but never saved shows up as a difference.
    QFile file(QDir::current().absoluteFilePath(QuorvelApp::kCurrentSettingsFile));
    QDomDocument document;
    if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file))
        return nullptr;
    // With no such element, item(0) is a null node and toElement() a null element; the isNull()
    // test below turns that into a null result.
    QDomElement element = document.elementsByTagName(QStringLiteral("FieldSettings")).item(0).toElement();
    // A fresh model without a parent: nothing can carry over from the unit's own settings, and the
    // returned pointer is its sole owner.
    auto reread = std::make_unique<FieldSettingsModel>(nullptr);
    if (element.isNull() || !reread->load(nullptr, element, false))
        return nullptr;
    return reread;
}

} // namespace

// Each test opens a page by keys as a user would, types into it, and then compares up to three
// places: the editor's text, the live settings model and a second model loaded from the settings
// file.
class TestFeatureSetup : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void carcassPercentage_data();
    void carcassPercentage();
    void targetWeightTables_data();
    void targetWeightTables();
    void targetWeightPercentages_data();
    void targetWeightPercentages();
    void predictionTargetWeight_data();
    void predictionTargetWeight();
    void predictionTargetDate_data();
    void predictionTargetDate();
    void resetCommand_data();
    void resetCommand();

private:
    // Not a slot, so QtTest does not run it as a test of its own; the _data functions call it to
    // share their rows.
    static void panels();
};

void TestFeatureSetup::init()
{
    // The source gives the same moment on every call, so "tomorrow" cannot move while a test is
    // running.
    FeatureClock::setSource([] { return QDateTime(kFeatureSetupToday, QTime(10, 0)); });
}

void TestFeatureSetup::cleanup()
{
    // The clock source is global to the process. QtTest calls this after each data row, failed
    // ones included, so the pinned day does not outlast a test.
    FeatureClock::setSource({});
}

void TestFeatureSetup::panels()
{
    // The panel travels as an int, and the tests cast it back to ScreenType when they build the
    // unit.
    QTest::addColumn<int>("panel");
    QTest::newRow("800x480") << int(LcdDisplay::Screen800by480);
    QTest::newRow("1024x600") << int(LcdDisplay::Screen1024by600);
}

void TestFeatureSetup::carcassPercentage_data()
{
    panels();
}

// Tries a refused value before an accepted one, so that the refused entry is compared with the
// untouched starting value of 50.0.
void TestFeatureSetup::carcassPercentage()
{
    QFETCH(int, panel);
    ShowHideUnit unit{LcdDisplay::ScreenType(panel)};
    QVERIFY(unit.db->isOpen());
    FieldCarcassSetupWidget* page = featureSetupOpen<FieldCarcassSetupWidget>(unit, QStringLiteral("carcassweight"));
    QVERIFY(page);
    QVERIFY(screensShownTitle(unit.window.get()).contains(QLatin1String("carcassweight")));
    QCOMPARE(page->percentEditor()->text(), QStringLiteral("50.0"));
    FieldSettingsModel* settings = unit.db->app()->fieldSettingsModel();

    // Out of range: the stored value comes back.
    featureSetupType(unit, page->percentEditor(), QStringLiteral("100.5"));
    QCOMPARE(settings->carcassWeightPercent(), 50.0);
    QCOMPARE(page->percentEditor()->text(), QStringLiteral("50.0"));

    // 52.5 is inside the range and has a decimal, so it also shows that the fraction survives
    // typing, storing and reloading.
    featureSetupType(unit, page->percentEditor(), QStringLiteral("52.5"));
    QCOMPARE(settings->carcassWeightPercent(), 52.5);
    QCOMPARE(page->percentEditor()->text(), QStringLiteral("52.5"));
    // Read while the page is still open: the edit has to reach the file on commit, not when the
    // page is left.
    const std::unique_ptr<FieldSettingsModel> reread = featureSetupReread();
    QVERIFY(reread);
    QCOMPARE(reread->carcassWeightPercent(), 52.5);

    // Escape leads back to the show/hide list the page was opened from; the change of screen is
    // awaited, not assumed to be immediate.
    unit.press(Qt::Key_Escape);
    QTRY_VERIFY(IsOnScreen<DataFieldShowHideSetupLayoutStratagy>());
}

void TestFeatureSetup::targetWeightTables_data()
{
    panels();
}

// One pass through the page: how the breed rows are put together, what an edit writes back, and
// what Reset changes and leaves alone. The steps build on each other, so their order matters.
void TestFeatureSetup::targetWeightTables()
{
    QFETCH(int, panel);
    ShowHideUnit unit{LcdDisplay::ScreenType(panel)};
    QVERIFY(unit.db->isOpen());
    FieldSettingsModel* settings = unit.db->app()->fieldSettingsModel();
    const FieldPtr breed = unit.db->app()->fieldManager()->getField(QStringLiteral("breed"), true);
    QVERIFY(breed);
    breed->setListOfValues({QStringLiteral("Angus"), QStringLiteral("Hereford")});
    // The stored weights differ from the breed list on purpose: Jersey has a weight but is not in
    // the list, and Hereford is in the list but has no weight.
    settings->setTargetWeightBreedWeights({{"Angus", "520"}, {"Jersey", "400"}, {"default-breed", "450"}});

    FieldTargetWeightSetupWidget* page =
        featureSetupOpen<FieldTargetWeightSetupWidget>(unit, QStringLiteral("targetweight"));
    QVERIFY(page);
    // One entry per function key, separated by bars: Reset sits on the first and the other four
    // are empty. Further down that first key is pressed as F4.
    QCOMPARE(unit.keys(), QStringLiteral("Reset||||"));
    // Rows follow the breed field's list; the default row comes first.
    QStandardItemModel* breeds = page->breedModel();
    QStringList rows;
    for (int row = 0; row < breeds->rowCount(); ++row)
        rows << breeds->item(row, 0)->text() + QLatin1Char('=') + breeds->item(row, 1)->text();
    // Jersey has no row, Hereford starts at 0, and the entry stored under "default-breed" is shown
    // as (Default).
    QCOMPARE(rows, (QStringList{"(Default)=450", "Angus=520", "Hereford=0"}));
    QVERIFY(breeds->headerData(1, Qt::Horizontal).toString().contains(QLatin1String("(kg)")));

    // The first weight is current; an edit writes the whole table.
    QTRY_VERIFY(page->breedTable()->hasFocus());
    // Column 1 holds the weights; column 0 has the names.
    QCOMPARE(page->breedTable()->currentIndex(), breeds->index(0, 1));
    // One row down from (Default) is Angus, whose 520 is replaced below.
    unit.press(Qt::Key_Down);
    unit.press(Qt::Key_Return);
    for (int i = 0; i < 6; ++i)
        unit.press(Qt::Key_Backspace);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("530.5"));
    unit.press(Qt::Key_Return);
    const QMap<QString, QVariant> stored = settings->targetWeightBreedWeights();
    // Writing the whole table drops Jersey, which had no row, and adds Hereford, which had no
    // stored weight. The keys come in QMap order, capitals before small letters, so the default is
    // last here though its row is first.
    QCOMPARE(stored.keys(), (QStringList{"Angus", "Hereford", "default-breed"}));
    QCOMPARE(stored.value("Angus").toString(), QStringLiteral("530.5"));
    const std::unique_ptr<FieldSettingsModel> reread = featureSetupReread();
    QVERIFY(reread);
    QCOMPARE(reread->targetWeightBreedWeights().value("Angus").toString(), QStringLiteral("530.5"));

    // Reset restores the growth table and keeps the breed weights.
    settings->setTargetWeightBreedAgePercentages({4, 8}, {0.5, 1.0});
    // The page is still open and has to follow a change made directly in the settings. Two rows
    // here also make the six after Reset a visible change.
    QCOMPARE(page->growthTable()->model()->rowCount(), 2);
    unit.press(Qt::Key_F4);
    // Ages and fractions are parallel lists: the first pair is 3 with 0.2, the last 72 with 1.0.
    QCOMPARE(settings->targetWeightAges(), (QVector<int>{3, 6, 9, 15, 22, 72}));
    QCOMPARE(settings->targetWeightPercentages(), (QVector<double>{0.2, 0.3, 0.4, 0.6, 0.9, 1.0}));
    QCOMPARE(featureSetupReread()->targetWeightAges(), (QVector<int>{3, 6, 9, 15, 22, 72}));
    QCOMPARE(page->growthTable()->model()->rowCount(), 6);
    QCOMPARE(settings->targetWeightBreedWeights().value("Angus").toString(), QStringLiteral("530.5"));
    unit.press(Qt::Key_Escape);
    QTRY_VERIFY(IsOnScreen<DataFieldShowHideSetupLayoutStratagy>());
}

void TestFeatureSetup::targetWeightPercentages_data()
{
    // Column 0 of the growth table is the age and column 1 the percentage. The age and fraction
    // columns give what the first row must hold afterwards; a row left untouched holds 3 and 0.2.
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("age");
    QTest::addColumn<double>("fraction");

    // Typed as a percentage, stored as a fraction: 25 becomes 0.25.
    QTest::newRow("percentage") << 1 << "25" << 3 << 0.25;
    QTest::newRow("above 100 % refused") << 1 << "101" << 3 << 0.2;
    // Were only the point lost, as in the age row below, the digits would read 205, which is above
    // 100; either way 0.2 stays.
    QTest::newRow("a decimal percentage cannot be typed") << 1 << "20.5" << 3 << 0.2;
    QTest::newRow("age") << 0 << "4" << 4 << 0.2;
    // The point is dropped and the digits stay, so 7.5 is stored as 75. It remains the first age
    // although the last one is 72: an edit does not sort the table.
    QTest::newRow("a decimal age cannot be typed") << 0 << "7.5" << 75 << 0.2;
}

// Typing into the growth table's first row.
void TestFeatureSetup::targetWeightPercentages()
{
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(int, age);
    QFETCH(double, fraction);

    ShowHideUnit unit;
    QVERIFY(unit.db->isOpen());
    FieldSettingsModel* settings = unit.db->app()->fieldSettingsModel();
    // Starts from the default pairs, so the expected values do not depend on what the unit's
    // settings held.
    settings->resetTargetWeightBreedAgePercentages();
    FieldTargetWeightSetupWidget* page =
        featureSetupOpen<FieldTargetWeightSetupWidget>(unit, QStringLiteral("targetweightpercentage"));
    QVERIFY(page);
    CustomTableView* growth = page->growthTable();
    // The page opens with the breed table focused, so the growth table has to be given the focus
    // before it gets any keys.
    growth->setFocus(Qt::OtherFocusReason);
    growth->setCurrentIndex(growth->model()->index(0, column));
    QTRY_VERIFY(growth->hasFocus());
    unit.press(Qt::Key_Return);
    // No Backspace first, unlike in the breed table: typing replaces the cell's text. If 25 were
    // appended to the old 20, the entry would be 2025 and refused.
    QTest::keyClicks(QApplication::focusWidget(), typed);
    unit.press(Qt::Key_Return);
    // Both halves of the pair are compared in every row, so an edit in one column that disturbed
    // the other would be noticed.
    QCOMPARE(settings->targetWeightAges().first(), age);
    QCOMPARE(settings->targetWeightPercentages().first(), fraction);
}

void TestFeatureSetup::predictionTargetWeight_data()
{
    panels();
}

void TestFeatureSetup::predictionTargetWeight()
{
    QFETCH(int, panel);
    ShowHideUnit unit{LcdDisplay::ScreenType(panel)};
    QVERIFY(unit.db->isOpen());
    FieldSettingsModel* settings = unit.db->app()->fieldSettingsModel();
    PredictionFieldSetupWidget* page =
        featureSetupOpen<PredictionFieldSetupWidget>(unit, QStringLiteral("daystoweight"));
    QVERIFY(page);
    // The same page class serves both prediction fields and makes just the editor the field needs:
    // a weight here, a date for weightondate.
    QVERIFY(page->weightEditor());
    QVERIFY(!page->dateEditor());
    QCOMPARE(page->weightEditor()->text(), QString::number(settings->targetWeightInDTT()));
    // The target weight is a whole number, so 375 is compared exactly.
    featureSetupType(unit, page->weightEditor(), QStringLiteral("375"));
    QCOMPARE(settings->targetWeightInDTT(), 375);
    const std::unique_ptr<FieldSettingsModel> reread = featureSetupReread();
    QVERIFY(reread);
    QCOMPARE(reread->targetWeightInDTT(), 375);
    // An empty editor stores 0.
    featureSetupType(unit, page->weightEditor(), QString());
    // The Backspaces clear 375, no keys follow, and the final Return commits the empty text as 0
    // instead of bringing the old value back.
    QCOMPARE(settings->targetWeightInDTT(), 0);
}

void TestFeatureSetup::predictionTargetDate_data()
{
    panels();
}

void TestFeatureSetup::predictionTargetDate()
{
    QFETCH(int, panel);
    ShowHideUnit unit{LcdDisplay::ScreenType(panel)};
    QVERIFY(unit.db->isOpen());
    FieldSettingsModel* settings = unit.db->app()->fieldSettingsModel();
    // A stored date before tomorrow shows as tomorrow.
    settings->setTargetDate(kFeatureSetupToday);
    PredictionFieldSetupWidget* page =
        featureSetupOpen<PredictionFieldSetupWidget>(unit, QStringLiteral("weightondate"));
    QVERIFY(page);
    QVERIFY(!page->weightEditor());
    CustomDateEdit* editor = page->dateEditor();
    QVERIFY(editor);
    // The minimum comes from the pinned feature clock, not from the system's date.
    QCOMPARE(editor->minimumDate(), kFeatureSetupToday.addDays(1));
    QCOMPARE(editor->date(), kFeatureSetupToday.addDays(1));
    // Today cannot be typed in.
    QTRY_VERIFY(editor->hasFocus());
    unit.press(Qt::Key_Return);
    // Only the digits of the date are typed, in the order of the editor's own format, so the test
    // does not depend on which format or separators are in use.
    QTest::keyClicks(QApplication::focusWidget(), kFeatureSetupToday.toString(editor->displayFormat()).remove(
                                                      QRegularExpression(QStringLiteral("[^0-9]"))));
    unit.press(Qt::Key_Return);
    // The setting held today before the page was opened, so this also shows that the shown date,
    // tomorrow, replaced it.
    QCOMPARE(settings->targetDate(), kFeatureSetupToday.addDays(1));
    const std::unique_ptr<FieldSettingsModel> reread = featureSetupReread();
    QVERIFY(reread);
    QCOMPARE(reread->targetDate(), settings->targetDate());
}

void TestFeatureSetup::resetCommand_data()
{
    // Each row is a table to start from; the expected result is the same for all of them and so is
    // not a column.
    QTest::addColumn<QVector<int>>("ages");
    QTest::addColumn<QVector<double>>("fractions");
    QTest::newRow("empty") << QVector<int>{} << QVector<double>{};
    QTest::newRow("shorter") << QVector<int>{4, 8} << QVector<double>{0.5, 1.0};
    QTest::newRow("longer") << QVector<int>{1, 2, 3, 4, 5, 6, 7, 8} << QVector<double>{.1, .2, .3, .4, .5, .6, .7, .8};
    QTest::newRow("same ages, other fractions") << QVector<int>{3, 6, 9, 15, 22, 72}
                                                << QVector<double>{0.1, 0.1, 0.1, 0.1, 0.1, 0.1};
}

// The command alone: whatever the table held, it holds the six default pairs
// afterwards, and the page is told to show them.
void TestFeatureSetup::resetCommand()
{
    QFETCH(QVector<int>, ages);
    QFETCH(QVector<double>, fractions);
    FieldSettingsModel settings(nullptr);
    settings.setTargetWeightBreedAgePercentages(ages, fractions);
    // A breed weight is set as well, to show at the end that the command leaves it in place.
    settings.setTargetWeightBreedWeights({{"Angus", "520"}});
    ResetTargetWeightContextAction reset(&settings);
    QCOMPARE(reset.optionCategory(), AbstractContextAction::OtherOptionCategory);
    QCOMPARE(int(reset.permission()), 0);
    QVERIFY(reset.isMomentary());
    QVERIFY(reset.action());
    QCOMPARE(reset.action()->text(), QStringLiteral("Reset"));

    // The spy has to exist before the trigger, since it counts only what is emitted after it was
    // made.
    QSignalSpy resets(&settings, &IFieldSettingsModel::targetWeightPercentagesReset);
    reset.action()->trigger();
    // Exactly one signal in every row, whether the table grew, shrank or kept its length.
    QCOMPARE(resets.count(), 1);
    QCOMPARE(settings.targetWeightAges(), (QVector<int>{3, 6, 9, 15, 22, 72}));
    QCOMPARE(settings.targetWeightPercentages(), (QVector<double>{0.2, 0.3, 0.4, 0.6, 0.9, 1.0}));
    QCOMPARE(settings.targetWeightBreedWeights().value("Angus").toString(), QStringLiteral("520"));
}

// The pages are widgets, so the tests need the full QApplication this macro creates.
QTEST_MAIN(TestFeatureSetup)
#include "tst_featuresetup.moc"
