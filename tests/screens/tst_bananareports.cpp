// The banana reports: when a report counts as configured, the shared soft
// keys by configuration and role, the configuration page writing each
// choice at once, and the three reports' rows for a session, all reached
// from the home screen's Statistics key in banana mode.

#include "customwidgets/customcombobox.h"
#include "customwidgets/sessionselectorwidget.h"
#include "database/sessiontablemodel.h"
#include "layoutstrategy/bananalotsreportlayoutstrategy.h"
#include "layoutstrategy/bananarejectionreportlayoutstrategy.h"
#include "layoutstrategy/bananareportconfigurationlayoutstrategy.h"
#include "layoutstrategy/bananareportslayoutstrategyhelpers.h"
#include "layoutstrategy/bananaribbonreportlayoutstrategy.h"
#include "layoutstrategy/homescreenlayoutstrategy.h"
#include "mvp/bananareports/bananareportbasepage.h"
#include "mvp/bananareports/bananareportconfigurationbasepage.h"
#include "mvp/generalsetup/generalsetupmodel.h"
#include "mvp/sessionstatistics/sessionstatisticsmodel.h"
#include "mvp/sessionstatistics/sessionstatisticssettingsmodel.h"
#include "mvp/sessionstatistics/sessionstatistictableview.h"
#include "mvp/sessionstatistics/sessionstatisticsview.h"
#include "security/isecuritymanager.h"
#include "settings/settingscontainer.h"

#include "screens_fieldunit.h"
#include "screens_fixture.h"

namespace {

// These are references, so no string is copied while static objects are still being constructed.
const QString& kRibbon = ISessionStatisticsSettingsModel::kRibbonReport;
const QString& kRejection = ISessionStatisticsSettingsModel::kRejectionReport;
const QString& kLots = ISessionStatisticsSettingsModel::kLotsReport;
// reportRows() joins the columns in this order for its INSERT, so the values of each bunch there
// must follow the same order after the weight.
const QStringList kBananaFieldLabels{"Ribbon", "Workers", "Caliber", "Length", "Cause", "Lot"};

// A banana unit: sessions 1 (current) and 2, six custom weighing fields,
// the session table model and the main window on the home screen.
class BananaUnit : public ShowHideUnit
{
public:
    explicit BananaUnit(LcdDisplay::ScreenType panel = LcdDisplay::Screen800by480)
        : ShowHideUnit(panel)
    {
        // Wizard state and mode are set here, before openStatistics() creates the window, so the
        // home screen comes up in banana mode.
        QuorvelApp* app = db->app();
        app->generalSetupModel()->setFinishedFirstTimeSetupWizard(true);
        app->generalSetupModel()->setApplicationMode(IGeneralSetupModel::APPLICATION_BANANAS);
        sessions = SessionTableModel::Initialise(app->fieldManager(), app->featureModel(), db->parent());
        for (const QString& label : kBananaFieldLabels)
            addField(FieldLocation::WeightTable, label);
    }

    ~BananaUnit()
    {
        // The window goes first, while the session model that its pages work with still exists.
        // The static pointer is cleared after the delete because it would otherwise dangle into
        // the next unit; the database belongs to the base class and outlives this body.
        window.reset();
        delete sessions;
        SessionTableModel::_instance = nullptr;
    }

    SessionStatisticsSettingsModel* settings() const { return db->app()->sessionStatisticsSettingsModel(); }

    // A label of kBananaFieldLabels becomes its field's column; any other
    // text is kept.
    QString column(const QString& token) const
    {
        // Only known labels are looked up, so built-in names such as "breed", the unknown "wtf999"
        // and the empty string pass through unchanged, which the negative cases need.
        const FieldPtr field =
            kBananaFieldLabels.contains(token) ? db->app()->fieldManager()->getFieldByLabel(token) : FieldPtr();
        return field ? field->dbColumn() : token;
    }

    QStringList columns(const QStringList& tokens) const
    {
        QStringList names;
        // Empty entries are kept in place: {"Workers", "", ""} gives the Workers column followed
        // by two empty strings, not a list of one.
        for (const QString& token : tokens)
            names << column(token);
        return names;
    }

    void configure(const QString& report, const QString& group1, const QString& group2, const QString& data,
                   const QStringList& extra)
    {
        // Both groupings and the further fields go through column(), so labels can be given for
        // them. The data field is stored as it is and must already be a column name.
        settings()->setGroupBy1(column(group1), report);
        settings()->setGroupBy2(column(group2), report);
        settings()->setDataField(data, report);
        settings()->setAdditionalFields(columns(extra), report);
    }

    void configureAll()
    {
        configure(kRibbon, "Ribbon", "", "weight", {"Workers", "Caliber", "Length"});
        // The rejection report differs from the other two: its first grouping is a fixed constant,
        // the chosen field is the second grouping, and it has neither a data field nor further
        // fields.
        configure(kRejection, sessionstatisticsview::kBananaCauseGrouping, "Cause", "", {});
        configure(kLots, "Lot", "", "weight", {"Workers", "Caliber", "Length"});
    }

    // Home, then the Statistics key.
    void openStatistics()
    {
        // The window is created on the first call, so the settings and rows that a test prepares
        // beforehand are in place when the screens first read them.
        if (!window)
            openWindow();
        press(Qt::Key_F9);
        // A failing QVERIFY returns from this helper only. The test is marked as failed, but its
        // caller carries on with the next statement.
        QVERIFY(IsOnScreen<HomeScreenLayoutStrategy>());
        press(Qt::Key_F5);
    }

    // Created by the constructor and deleted by the destructor. Tests read the last viewed session
    // from it.
    SessionTableModel* sessions = nullptr;
};

// The shown rows of a report, each its visible cells joined by "|".
QStringList bananaShownRows(const BananaReportBasePage* page)
{
    QStringList rows;
    const SessionStatisticsModel* model = page->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model->columnCount(); ++column) {
            // Hidden columns leave no separator, whereas a visible empty cell does: "Processed||1"
            // has an empty second cell. The text comes from the model, so "Rejected" is repeated
            // in each row of its group even though the table draws it once.
            if (!page->table()->isColumnHidden(column))
                cells << model->index(row, column).data().toString();
        }
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

} // namespace

class TestBananaReports : public QObject
{
    Q_OBJECT

private slots:
    void configured_data();
    void configured();
    void softKeys_data();
    void softKeys();
    void configurationChoices_data();
    void configurationChoices();
    void configurationNeedsPermission();
    void reportRows_data();
    void reportRows();
    void upArrowKeepsToTheGroupStart();
};

void TestBananaReports::configured_data()
{
    QTest::addColumn<QString>("report");
    QTest::addColumn<QString>("group1");
    QTest::addColumn<QString>("group2");
    QTest::addColumn<QString>("data");
    QTest::addColumn<QStringList>("extra");
    QTest::addColumn<bool>("configured");
    const QStringList three{"Workers", "Caliber", "Length"};
    const QString cause = sessionstatisticsview::kBananaCauseGrouping;
    // This row and the next are the complete form: the report's own custom field as first
    // grouping, weight as data and three custom further fields. Each failing ribbon or lots row
    // below spoils one of these parts.
    QTest::newRow("ribbon") << kRibbon << "Ribbon" << "" << "weight" << three << true;
    QTest::newRow("lots") << kLots << "Lot" << "" << "weight" << three << true;
    QTest::newRow("ribbon, an empty further field")
        << kRibbon << "Ribbon" << "" << "weight" << QStringList{"Workers", "", "Length"} << false;
    QTest::newRow("ribbon, two further fields")
        << kRibbon << "Ribbon" << "" << "weight" << QStringList{"Workers", "Caliber"} << false;
    // The text is no label, so column() passes it on as a column name that no field has.
    QTest::newRow("ribbon, no such field") << kRibbon << "wtf999" << "" << "weight" << three << false;
    QTest::newRow("ribbon, built-in grouping") << kRibbon << "breed" << "" << "weight" << three << false;
    QTest::newRow("lots, built-in further field")
        << kLots << "Lot" << "" << "weight" << QStringList{"Workers", "Caliber", "fleeceweight"} << false;
    QTest::newRow("lots, other data field") << kLots << "Lot" << "" << "fleeceweight" << three << false;
    QTest::newRow("lots, no data field") << kLots << "Lot" << "" << "" << three << false;
    // Here the first grouping must be the fixed cause grouping and the second a custom field. The
    // data field may be empty or weight, as this row and the next show.
    QTest::newRow("rejection") << kRejection << cause << "Cause" << "" << QStringList() << true;
    QTest::newRow("rejection, weight data") << kRejection << cause << "Cause" << "weight" << QStringList() << true;
    QTest::newRow("rejection, other data")
        << kRejection << cause << "Cause" << "fleeceweight" << QStringList() << false;
    QTest::newRow("rejection, grouped by a field first")
        << kRejection << "Ribbon" << "Cause" << "" << QStringList() << false;
    QTest::newRow("rejection, no cause") << kRejection << cause << "" << "" << QStringList() << false;
    QTest::newRow("rejection, built-in cause") << kRejection << cause << "breed" << "" << QStringList() << false;
}

void TestBananaReports::configured()
{
    QFETCH(QString, report);
    QFETCH(QString, group1);
    QFETCH(QString, group2);
    QFETCH(QString, data);
    QFETCH(QStringList, extra);
    BananaUnit unit;
    unit.configure(report, group1, group2, data, extra);
    // The helper judges the stored settings alone, so no window is opened for these cases.
    QTEST(BananaReportsLayoutStrategyHelpers::bananaReportConfigured(unit.settings(), report), "configured");
}

void TestBananaReports::softKeys_data()
{
    QTest::addColumn<QStringList>("reports");
    QTest::addColumn<QString>("configKeys");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("keys");
    // In the key strings "|" separates the keys from F4 to F8, "~" marks a greyed one and "*" the
    // one whose screen is shown. The empty part between Lots and Config is F7. F4 is greyed here,
    // so the screen after the press is still the configuration.
    QTest::newRow("none: Statistics opens the configuration")
        << QStringList() << "Ribbons~|Rejects~|Lots~||Config*" << int(Qt::Key_F4)
        << "BananaReportConfigurationLayoutStrategy" << "Statistics > Configure" << "Ribbons~|Rejects~|Lots~||Config*";
    QTest::newRow("only the rejection report")
        << QStringList{kRejection} << "Ribbons~|Rejects|Lots~||Config*" << int(Qt::Key_F5)
        << "BananaRejectionReportLayoutStrategy" << "Statistics > Rejections" << "Ribbons~|Rejects*|Lots~||Config";
    QTest::newRow("only the lots report")
        << QStringList{kLots} << "Ribbons~|Rejects~|Lots||Config*" << int(Qt::Key_F6)
        << "BananaLotsReportLayoutStrategy" << "Statistics > Lots" << "Ribbons~|Rejects~|Lots*||Config";
    // The empty configKeys tells softKeys() that Statistics skips the configuration. F4 is then
    // pressed on the ribbon report itself and must leave it shown.
    QTest::newRow("all: Statistics opens the ribbon report")
        << QStringList{kRibbon, kRejection, kLots} << "" << int(Qt::Key_F4) << "BananaRibbonReportLayoutStrategy"
        << "Statistics > Ribbons" << "Ribbons*|Rejects|Lots||Config";
}

void TestBananaReports::softKeys()
{
    QFETCH(QStringList, reports);
    QFETCH(QString, configKeys);
    QFETCH(int, key);
    QFETCH(QString, screen);
    BananaUnit unit;
    unit.configureAll();
    // Taking away the first grouping is enough to make a report count as not configured, so the
    // rest of its settings can stay. This has to happen before openStatistics(), since the
    // settings decide which screen opens.
    for (const QString& report : {kRibbon, kRejection, kLots}) {
        if (!reports.contains(report))
            unit.settings()->setGroupBy1(QString(), report);
    }
    unit.openStatistics();
    if (!configKeys.isEmpty()) {
        QVERIFY(IsOnScreen<BananaReportConfigurationLayoutStrategy>());
        QCOMPARE(unit.keys(), configKeys);
    }
    // A greyed key leaves the screen as it is.
    unit.press(Qt::Key(key));
    // The expected screen varies by row, so it is compared by its meta-object class name;
    // IsOnScreen needs the type at compile time.
    QCOMPARE(QString::fromLatin1(unit.window->currentLayoutStrategy()->metaObject()->className()), screen);
    QTEST(screensShownTitle(unit.window.get()), "title");
    QTEST(unit.keys(), "keys");
    // Config always leads back to the configuration.
    unit.press(Qt::Key_F8);
    QVERIFY(IsOnScreen<BananaReportConfigurationLayoutStrategy>());
    QVERIFY(unit.pageOf<BananaReportConfigurationBasePage>());
}

void TestBananaReports::configurationChoices_data()
{
    QTest::addColumn<int>("panel");
    QTest::newRow("800x480") << int(LcdDisplay::Screen800by480);
    QTest::newRow("1024x600") << int(LcdDisplay::Screen1024by600);
}

void TestBananaReports::configurationChoices()
{
    QFETCH(int, panel);
    BananaUnit unit{LcdDisplay::ScreenType(panel)};
    const QString file = unit.db->app()->currentSettings()->fileName();
    // With the old file gone, whatever saved() finds was written after this point.
    QFile::remove(file);
    // The file is read from disk at each call, so a choice held only in memory is not found. A
    // file that cannot be opened reads as empty and fails the checks for a column name.
    const auto saved = [&file]() {
        QFile settingsFile(file);
        return settingsFile.open(QIODevice::ReadOnly) ? QString::fromUtf8(settingsFile.readAll()) : QString();
    };
    unit.openStatistics();
    QVERIFY(IsOnScreen<BananaReportConfigurationLayoutStrategy>());
    BananaReportConfigurationBasePage* page = unit.pageOf<BananaReportConfigurationBasePage>();
    QVERIFY(page);
    saveShot(unit.window.get(), QStringLiteral("banana-configuration"));
    const QList<CustomComboBox*> boxes = page->comboBoxes();
    // Boxes 0 to 3 are the ribbon field and its three further fields, 4 is the rejection cause,
    // and 5 to 8 are the lot field and its three further fields. The indexes below depend on this
    // order.
    QCOMPARE(boxes.size(), 9);
    // Every choice offers no field, then the custom fields.
    for (CustomComboBox* box : boxes) {
        // One empty entry and six labels make seven, so a single digit reaches each of them.
        QCOMPARE(box->count(), 1 + kBananaFieldLabels.size());
        QCOMPARE(box->itemData(0).toString(), QString());
        QVERIFY(box->isEnabled());
    }
    QCOMPARE(QApplication::focusWidget(), boxes.at(0));

    // A digit picks that entry of the focused choice.
    const auto choose = [&unit, page](CustomComboBox* box, const QString& label) {
        // The digit goes to whichever choice has the focus, so the focus must have arrived before
        // the key is pressed.
        box->setFocus(Qt::OtherFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), box);
        // The page keeps the focused choice in view.
        QTRY_VERIFY(!box->visibleRegion().isEmpty());
        const int index = label.isEmpty() ? 0 : box->findText(label);
        // findText() returns -1 for a missing label, which would otherwise turn into a key code
        // below Qt::Key_0. Index 3 gives Qt::Key_3.
        QVERIFY(index >= 0 && index <= 9);
        unit.press(Qt::Key(Qt::Key_0 + index));
        QCOMPARE(box->currentIndex(), index);
        // A choice must not rebuild the page: the pointers in boxes are used again for the next
        // choices.
        QVERIFY(page->isAncestorOf(box));
    };
    SessionStatisticsSettingsModel* settings = unit.settings();
    choose(boxes.at(0), "Ribbon");
    QCOMPARE(settings->groupBy1(kRibbon), unit.column("Ribbon"));
    // Choosing the ribbon field also sets the data field to weight, for which the page has no
    // choice of its own.
    QCOMPARE(settings->dataField(kRibbon), QStringLiteral("weight"));
    QVERIFY(saved().contains(unit.column("Ribbon")));
    // The ribbon key stays greyed because the three further fields are still empty; it becomes
    // available after box 3.
    QCOMPARE(unit.keys(), QStringLiteral("Ribbons~|Rejects~|Lots~||Config*"));
    choose(boxes.at(1), "Workers");
    // The further fields are saved at once too.
    QVERIFY(saved().contains(unit.column("Workers")));
    choose(boxes.at(2), "Caliber");
    choose(boxes.at(3), "Length");
    QCOMPARE(settings->additionalFields(kRibbon), unit.columns({"Workers", "Caliber", "Length"}));
    QCOMPARE(unit.keys(), QStringLiteral("Ribbons|Rejects~|Lots~||Config*"));

    choose(boxes.at(4), "Cause");
    // One choice fills both groupings of the rejection report: the fixed one first, the chosen
    // field second. That completes the report, so its key becomes available at once.
    QCOMPARE(settings->groupBy1(kRejection), sessionstatisticsview::kBananaCauseGrouping);
    QCOMPARE(settings->groupBy2(kRejection), unit.column("Cause"));
    QCOMPARE(settings->dataField(kRejection), QString());
    QCOMPARE(unit.keys(), QStringLiteral("Ribbons|Rejects|Lots~||Config*"));
    // Going back to the empty entry clears the second grouping and greys the key again.
    choose(boxes.at(4), QString());
    QCOMPARE(settings->groupBy2(kRejection), QString());
    QCOMPARE(unit.keys(), QStringLiteral("Ribbons|Rejects~|Lots~||Config*"));

    // A further field can be chosen before the lot itself. It is stored with two empty entries
    // behind it, so the position of each choice survives.
    choose(boxes.at(6), "Workers");
    QCOMPARE(settings->additionalFields(kLots), unit.columns({"Workers", "", ""}));
    QCOMPARE(settings->groupBy1(kLots), QString());
    choose(boxes.at(5), "Lot");
    QCOMPARE(settings->dataField(kLots), QStringLiteral("weight"));
    // The lots report now has its field and weight, but two further fields are empty, so its key
    // stays greyed.
    QCOMPARE(unit.keys(), QStringLiteral("Ribbons|Rejects~|Lots~||Config*"));

    // Shown again, the page presets what was chosen.
    unit.press(Qt::Key_F4);
    QVERIFY(IsOnScreen<BananaRibbonReportLayoutStrategy>());
    unit.press(Qt::Key_F8);
    // The page is looked up again after leaving the screen, instead of relying on the earlier
    // pointer. The choose lambda keeps its own copy of the old pointer and is not called after
    // this.
    page = unit.pageOf<BananaReportConfigurationBasePage>();
    QVERIFY(page);
    QStringList shown;
    for (CustomComboBox* box : page->comboBoxes())
        shown << box->currentText();
    QCOMPARE(shown, (QStringList{"Ribbon", "Workers", "Caliber", "Length", "", "Lot", "Workers", "", ""}));
}

void TestBananaReports::configurationNeedsPermission()
{
    ScreensFixture fixture(LcdDisplay::Screen800by480, false, true);
    QuorvelApp& app = Singleton<QuorvelApp>::instance();
    app.generalSetupModel()->setFinishedFirstTimeSetupWizard(true);
    app.generalSetupModel()->setApplicationMode(IGeneralSetupModel::APPLICATION_BANANAS);
    const QString password = QStringLiteral("Banana-Key-4");
    // The role carries AddData and no other permission, and addUser() ties the user to it through
    // the same number.
    QVERIFY(fixture.security()->model->saveRole(Role(300, Role::AddData)));
    QVERIFY(fixture.security()->addUser(QStringLiteral("Packer"), 300, password) > 0);
    fixture.openWindow();
    // The window already exists at logon, so the keys checked below reflect the permissions of the
    // user who is now logged on.
    QVERIFY(app.securityManager()->logon(QStringLiteral("Packer"), password));
    fixture.press(Qt::Key_F9);
    fixture.press(Qt::Key_F5);
    QVERIFY(IsOnScreen<BananaReportConfigurationLayoutStrategy>());
    // Config is both the current screen and greyed: with nothing configured Statistics still opens
    // this page, but it cannot be used to change anything.
    QCOMPARE(screensShownKeys(fixture.window.get()), QStringLiteral("Ribbons~|Rejects~|Lots~||Config*~"));
    BananaReportConfigurationBasePage* page = nullptr;
    for (SubWindow* sub : fixture.window->subWindowList()) {
        if (auto* found = qobject_cast<BananaReportConfigurationBasePage*>(sub->page()))
            page = found;
    }
    QVERIFY(page);
    // A unit without custom fields offers only the empty entry.
    for (CustomComboBox* box : page->comboBoxes()) {
        QVERIFY(!box->isEnabled());
        QCOMPARE(box->count(), 1);
    }
    // The digit that would pick an entry on an enabled page must leave the setting empty.
    fixture.press(Qt::Key_1);
    QCOMPARE(app.sessionStatisticsSettingsModel()->groupBy1(kRibbon), QString());
}

void TestBananaReports::reportRows_data()
{
    QTest::addColumn<int>("panel");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("report");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QList<int>>("spans");
    // Bunches: Red 30 (no cause, lot L1), Red 40 (A, L1), Blue 20 (B, L2),
    // Blue 50 (A, L1), with workers 2 to 5, caliber 40 to 46, length 20 to 26.
    const QStringList ribbons{"Blue|2|35.00|20.00|50.00|4.00|45.00|25.00", "Red|2|35.00|30.00|40.00|3.00|41.00|21.00",
                              "Totals|4|35.00|20.00|50.00|3.50|43.00|23.00"};
    // The bunch without a cause counts as processed. The three others split into two for A and one
    // for B, with a subtotal of 3 before the overall 4.
    const QStringList rejections{"Processed||1", "Rejected|A|2", "Rejected|B|1", "Rejected|Total|3", "Totals||4"};
    // After the name come the count, then the average, smallest and largest weight, then the
    // averages of workers, caliber and length. L1 holds the weights 30, 40 and 50, so 40.00 on
    // average, and the workers 2, 4 and 5, so 11 / 3 = 3.67.
    const QStringList lots{"L1|3|40.00|30.00|50.00|3.67|42.67|22.67", "L2|1|20.00|20.00|20.00|3.00|44.00|24.00",
                           "Totals|4|35.00|20.00|50.00|3.50|43.00|23.00"};
    for (int panel : {int(LcdDisplay::Screen800by480), int(LcdDisplay::Screen1024by600)}) {
        const QString size = panel == int(LcdDisplay::Screen800by480) ? "800x480" : "1024x600";
        QTest::addRow("ribbons %s", qPrintable(size))
            << panel << int(Qt::Key_F4) << kRibbon << ribbons << QList<int>{1, 1, 1};
        // The three Rejected rows share one merged cell, and rowSpan() answers 3 for each row that
        // the cell covers, not just for its first.
        QTest::addRow("rejections %s", qPrintable(size))
            << panel << int(Qt::Key_F5) << kRejection << rejections << QList<int>{1, 3, 3, 3, 1};
        QTest::addRow("lots %s", qPrintable(size)) << panel << int(Qt::Key_F6) << kLots << lots << QList<int>{1, 1, 1};
    }
}

void TestBananaReports::reportRows()
{
    QFETCH(int, panel);
    QFETCH(int, key);
    QFETCH(QString, report);
    QFETCH(QList<int>, spans);
    BananaUnit unit{LcdDisplay::ScreenType(panel)};
    unit.configureAll();
    // The seven placeholders are the weight and the six custom fields; the session is fixed to 1.
    const QString insert = QStringLiteral("INSERT INTO WeightTable (sessionid, weight, %1) VALUES (1, ?, ?, ?, ?, ?, ?, ?)")
                               .arg(unit.columns(kBananaFieldLabels).join(QLatin1Char(',')));
    // Each list is the weight followed by the fields in the order of kBananaFieldLabels. The
    // invalid QVariant stores NULL as the cause, which makes the first bunch a processed one.
    const QList<QVariantList> bunches{{30, "Red", "2", "40", "20", QVariant(), "L1"},
                                      {40, "Red", "4", "42", "22", "A", "L1"},
                                      {20, "Blue", "3", "44", "24", "B", "L2"},
                                      {50, "Blue", "5", "46", "26", "A", "L1"}};
    for (const QVariantList& bunch : bunches)
        QVERIFY(TestSql::exec(insert, bunch));
    unit.openStatistics();
    unit.press(Qt::Key(key));
    BananaReportBasePage* page = unit.pageOf<BananaReportBasePage>();
    QVERIFY(page);
    QCOMPARE(page->reportName(), report);
    // No session viewed yet: the current one.
    QCOMPARE(page->sessionSelector()->currentData().toLongLong(), qint64(1));
    QTEST(bananaShownRows(page), "rows");
    // A group's first column is one cell over its rows.
    QList<int> shownSpans;
    for (int row = 0; row < page->model()->rowCount(); ++row)
        shownSpans << page->table()->rowSpan(row, 0);
    QCOMPARE(shownSpans, spans);
    saveShot(unit.window.get(), QStringLiteral("banana-%1").arg(report));
    // The columns fill the table's width.
    int width = 0;
    // Hidden columns add nothing. The sum may exceed the viewport by 1 pixel or fall short by 2,
    // which leaves room for rounding when the width is divided among the columns.
    for (int column = 0; column < page->model()->columnCount(); ++column)
        width += page->table()->isColumnHidden(column) ? 0 : page->table()->columnWidth(column);
    QVERIFY(width <= page->table()->viewport()->width() + 1);
    QVERIFY(width >= page->table()->viewport()->width() - 2);

    // Another session is remembered as the last viewed one.
    SessionSelectorWidget* selector = page->sessionSelector();
    // The session is found by its id in the item data, so the order of the selector's entries does
    // not matter.
    selector->setCurrentIndex(selector->findData(QVariant(qint64(2))));
    // Session 2 has no bunches.
    const SessionStatisticsModel* model = page->model();
    // The last row is the totals row. Column 2 is counted in the model, hidden columns included,
    // so it is the count in each of the three reports, although the ribbon and lots reports show
    // it as their second cell.
    QCOMPARE(model->index(model->rowCount() - 1, 2).data().toString(), QStringLiteral("0"));
    QCOMPARE(unit.sessions->lastViewedSession(), qint64(2));
    // Going to the configuration and back makes the report choose its session anew; it must take
    // the last viewed one over the current session 1.
    unit.press(Qt::Key_F8);
    unit.press(Qt::Key(key));
    page = unit.pageOf<BananaReportBasePage>();
    QVERIFY(page);
    QCOMPARE(page->sessionSelector()->currentData().toLongLong(), qint64(2));
}

void TestBananaReports::upArrowKeepsToTheGroupStart()
{
    BananaUnit unit;
    unit.configureAll();
    const QString insert = QStringLiteral("INSERT INTO WeightTable (sessionid, weight, %1) VALUES (1, 10, ?)")
                               .arg(unit.column("Cause"));
    // One processed bunch and one for each of two causes give the smallest table with a group of
    // several rows: rows 1 to 3 are the merged Rejected cell.
    for (const QVariant& cause : {QVariant(), QVariant("A"), QVariant("B")})
        QVERIFY(TestSql::exec(insert, {cause}));
    unit.openStatistics();
    unit.press(Qt::Key_F5);
    BananaReportBasePage* page = unit.pageOf<BananaReportBasePage>();
    QVERIFY(page);
    // Rows: Processed, Rejected A, Rejected B, Rejected Total, Totals.
    QCOMPARE(page->model()->rowCount(), 5);
    const SessionStatisticsModel* model = page->model();
    QItemSelectionModel* selection = page->table()->selectionModel();
    // Asks for a cell and returns where the current index really ended, as the page may redirect
    // it. The arguments are (row, column) but the result is (column, row), so move(3, 0) landing
    // on QPoint(0, 1) means row 1, column 0. NoUpdate leaves the selection as it is.
    const auto move = [selection, model](int row, int column) {
        selection->setCurrentIndex(model->index(row, column), QItemSelectionModel::NoUpdate);
        return QPoint(selection->currentIndex().column(), selection->currentIndex().row());
    };
    // Without a current cell the next request counts as the first move, whatever cell it names.
    selection->clearCurrentIndex();
    // The first move lands on the first cell.
    QCOMPARE(move(3, 2), QPoint(0, 0));
    // Puts the current cell on the totals row below the group, so that the next request is a move
    // upwards.
    move(4, 0);
    // Up into the rejected group: its first row, not the middle of its span.
    QCOMPARE(move(3, 0), QPoint(0, 1));
    QCOMPARE(move(0, 0), QPoint(0, 0));
    // From column 0 across into a group's second column: its first row.
    move(1, 0);
    // Row 2 is asked for, but entering the group from its merged first cell starts at row 1, the
    // group's top.
    QCOMPARE(move(2, 1), QPoint(1, 1));
    // From column 1 back into column 0: the group's first row.
    move(3, 1);
    QCOMPARE(move(3, 0), QPoint(0, 1));
    // Column 1 of the summary row gives the summary's first cell.
    QCOMPARE(move(4, 1), QPoint(0, 4));
    // Down in column 0 stays where it is.
    move(1, 0);
    // Row 2 is kept, although it lies inside the merged cell; it is not pulled back to row 1 as
    // the upward move from the totals was.
    QCOMPARE(move(2, 0), QPoint(0, 2));
}

QTEST_MAIN(TestBananaReports)
#include "tst_bananareports.moc"
