// The general setup page as the keypad opens it, at both panel sizes: keys
// and title, the backlight, sound, power-off and unit rows reaching their
// models with their telemetry, trade use offering kilograms only, the
// language row, and date and time edits setting the simulated clock in two
// time zones.

#include "customwidgets/ampmselector.h"
#include "customwidgets/customcheckbox.h"
#include "customwidgets/customcombobox.h"
#include "customwidgets/customdateedit.h"
#include "customwidgets/customtimeedit.h"
#include "layoutstrategy/generalsetuplayoutstrategy.h"
#include "mvp/generalsetup/generalsetupmodel.h"
#include "mvp/generalsetup/generalsetupwidget.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "startup/initialise.h"
#include "mvp/wandmsetup/wandmsetupmodel.h"
#include "platform/simulatedeeprom_sim.h"
#include "platform/systemclock.h"
#include "windowwidgets/subwindow.h"

#include "screens_fieldunit.h"
#include "screens_fixture.h"
#include "screens_keys.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QScopeGuard>

#include <algorithm>
#include <ctime>

namespace {

// Returns the first general setup page among the sub windows, or null. Tests use the null to show
// that Escape has closed the page.
GeneralSetupWidget* shownGeneralSetup(MainWindow* window)
{
    for (SubWindow* sub : window->subWindowList()) {
        if (auto* page = qobject_cast<GeneralSetupWidget*>(sub->page()))
            return page;
    }
    return nullptr;
}

// Enables the log and then opens it. Tests count entries after this call and compare differences,
// so entries left from earlier cases do no harm.
void openTelemetry()
{
    TelemetryLogger& telemetry = Singleton<TelemetryLogger>::instance();
    telemetry.setEnabled(true);
    telemetry.open();
}

// Finds a descendant by object name and class, and gives null when either does not match. The
// weightUnits case relies on that null to show that the pounds box was not built.
template<typename Widget>
Widget* child(QWidget* page, const char* name)
{
    return page->findChild<Widget*>(QString::fromLatin1(name));
}

GeneralSetupModel* general()
{
    return Singleton<QuorvelApp>::instance().generalSetupModel();
}

RegionalSettingsModel* regionalModel()
{
    return Singleton<QuorvelApp>::instance().regionalSettingsModel();
}

// The time zone of this process, put back when the test ends.
class ZoneScope
{
public:
    // Saves the old value in the initialisers, before the body overwrites TZ. The extra flag is
    // needed because qgetenv returns an empty array both for an unset variable and for one set to
    // nothing.
    explicit ZoneScope(const QByteArray& zone)
        : m_old(qgetenv("TZ"))
        , m_had(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", zone);
        // Makes the C library read TZ again; changing the variable alone need not affect a zone it
        // has already loaded.
        tzset();
    }
    // Runs on every way out of the test, including a failed check, so the zone cannot leak into
    // later cases. A variable that was not set before is removed again instead of being left
    // empty.
    ~ZoneScope()
    {
        if (m_had)
            qputenv("TZ", m_old);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    QByteArray m_old;
    // Whether TZ existed at all when the scope began; decides between restoring and removing it.
    bool m_had;
};

} // namespace

// Most cases make a fixture, set the models to a known start, and only then call open, because the
// page takes its first values from the models while it is built. They then act on widgets found by
// object name and compare the models, the telemetry counts or the simulated clock. The last case
// brings its own unit with a database and leaves m_fixture empty.
class TestGeneralSetup : public QObject
{
    Q_OBJECT

private slots:
    // Called after every row, failed ones included. Resetting an empty pointer does nothing, so
    // the case without a fixture needs no special treatment.
    void cleanup() { m_fixture.reset(); }
    void reachedByKeys_data();
    void reachedByKeys();
    void openingTelemetry_data();
    void openingTelemetry();
    void choices_data();
    void choices();
    void weightUnits_data();
    void weightUnits();
    void language();
    void clock_data();
    void clock();
    void amPmByKeys_data();
    void amPmByKeys();
    void downWalksEveryRow_data();
    void downWalksEveryRow();
    void languageBringsItsClockAndSessionName_data();
    void languageBringsItsClockAndSessionName();

private:
    // Needs m_fixture to be filled first and returns null when the page did not appear.
    GeneralSetupWidget* open();
    std::unique_ptr<ScreensFixture> m_fixture;
};

// Pushes the page directly and so skips the menus; the way there by keys is checked only in
// reachedByKeys.
GeneralSetupWidget* TestGeneralSetup::open()
{
    MainWindow* window = m_fixture->window.get();
    window->pushNewLayoutStrategy(new GeneralSetupLayoutStrategy(nullptr, nullptr));
    return shownGeneralSetup(window);
}

void TestGeneralSetup::reachedByKeys_data()
{
    QTest::addColumn<int>("panel");
    QTest::newRow("800x480") << int(LcdDisplay::Screen800by480);
    QTest::newRow("1024x600") << int(LcdDisplay::Screen1024by600);
}

// Follows the real path through the menus, then checks title, keys, first focus and layout, and
// leaves again with Escape.
void TestGeneralSetup::reachedByKeys()
{
    QFETCH(int, panel);
    m_fixture = std::make_unique<ScreensFixture>(LcdDisplay::ScreenType(panel));
    MainWindow* window = m_fixture->window.get();
    // Home, Settings, the menu's second page, General Setup.
    m_fixture->press(Qt::Key_F9);
    m_fixture->press(Qt::Key_F7);
    m_fixture->press(Qt::Key_F8);
    m_fixture->press(Qt::Key_F7);
    QCOMPARE(screensShownTitle(window), QStringLiteral("Settings > General"));
    // Five key places parted by four bars, with only the first one filled.
    QCOMPARE(screensShownKeys(window), QStringLiteral("About||||"));
    GeneralSetupWidget* page = shownGeneralSetup(window);
    QVERIFY(page);
    QCOMPARE(QApplication::focusWidget(), child<QWidget>(page, "generalSetupDate"));
    // Every row lies inside the page.
    for (QLabel* label : page->findChildren<QLabel*>()) {
        // Hidden labels are passed over, since their position says nothing about what is seen on
        // the panel.
        if (!label->isVisible())
            continue;
        // A label's own position is relative to its direct parent, so it is mapped to the page
        // first. The whole rectangle has to fit: a label that starts inside but runs over the edge
        // fails, and the message gives its text.
        const QRect inPage(label->mapTo(page, QPoint(0, 0)), label->size());
        QVERIFY2(page->rect().contains(inPage), qPrintable(label->text()));
    }
    saveShot(window, QStringLiteral("general"));
    m_fixture->press(Qt::Key_Escape);
    QVERIFY(!shownGeneralSetup(window));
}

void TestGeneralSetup::openingTelemetry_data()
{
    QTest::addColumn<bool>("autoPowerOff");
    QTest::newRow("power-off on") << true;
    QTest::newRow("power-off off") << false;
}

// Shows what opening the page writes to the log, and that it does so without changing the setting
// itself.
void TestGeneralSetup::openingTelemetry()
{
    QFETCH(bool, autoPowerOff);
    m_fixture = std::make_unique<ScreensFixture>();
    // Set before the page is opened and before the entries are counted, so that only the building
    // of the page adds to the counts.
    general()->setAutoPowerOff(autoPowerOff);
    openTelemetry();
    const int loaded = telemetryCount(QStringLiteral("general setup screen loaded"));
    const int powerOff = telemetryCount(QStringLiteral("auto power off changed"));
    GeneralSetupWidget* page = open();
    QVERIFY(page);
    QCOMPARE(telemetryCount(QStringLiteral("general setup screen loaded")), loaded + 1);
    // Only a box that starts checked runs its handler while the page is built.
    QCOMPARE(telemetryCount(QStringLiteral("auto power off changed")), powerOff + (autoPowerOff ? 1 : 0));
    QCOMPARE(child<CustomCheckBox>(page, "generalSetupAutoPowerOff")->isChecked(), autoPowerOff);
    QCOMPARE(general()->autoPowerOff(), autoPowerOff);
}

// The last column says whether the time-out row is still on show afterwards. It goes only when the
// backlight is fixed on or off, since a time-out has a meaning only in automatic mode.
void TestGeneralSetup::choices_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("timeoutShown");

    QTest::newRow("backlight on") << QStringLiteral("generalSetupBackLight") << int(IGeneralSetupModel::BACK_LIGHT_ON)
                                  << QStringLiteral("backlight mode changed") << false;
    QTest::newRow("backlight off") << QStringLiteral("generalSetupBackLight")
                                   << int(IGeneralSetupModel::BACK_LIGHT_OFF) << QStringLiteral("backlight mode changed")
                                   << false;
    QTest::newRow("backlight time-out") << QStringLiteral("generalSetupBackLightTimeout")
                                        << int(IGeneralSetupModel::BACK_LIGHT_TIMEOUT_10_MIN)
                                        << QStringLiteral("backlight timeout changed") << true;
    QTest::newRow("sound low") << QStringLiteral("generalSetupSound") << int(IGeneralSetupModel::SOUND_LOW)
                               << QStringLiteral("sound mode changed") << true;
}

// One body serves three combo boxes; the row's name selects the box and also the model value that
// is read back.
void TestGeneralSetup::choices()
{
    QFETCH(QString, row);
    QFETCH(int, value);
    QFETCH(QString, action);
    QFETCH(bool, timeoutShown);

    m_fixture = std::make_unique<ScreensFixture>();
    // These starting values differ from every value in the rows. Choosing an entry that is already
    // current would send no signal, and neither the model nor the log would show anything.
    general()->setBackLight(IGeneralSetupModel::BACK_LIGHT_AUTO);
    general()->setBackLightTimeout(IGeneralSetupModel::BACK_LIGHT_TIMEOUT_3_MIN);
    general()->setSound(IGeneralSetupModel::SOUND_HIGH);
    GeneralSetupWidget* page = open();
    QVERIFY(page);
    auto* timeout = child<CustomComboBox>(page, "generalSetupBackLightTimeout");
    QVERIFY(timeout->isVisible());
    QCOMPARE(timeout->itemText(0), QStringLiteral("3 Minutes"));
    QCOMPARE(timeout->itemText(timeout->count() - 1), QStringLiteral("Off"));
    // Opened after the page is built, so the count starts with what the choice itself causes.
    openTelemetry();
    const int before = telemetryCount(action);

    auto* box = page->findChild<CustomComboBox*>(row);
    QVERIFY(box);
    box->setCurrentIndex(box->findData(value));
    // Picks the getter that belongs to the row: backlight, time-out, or sound for the remaining
    // name. A row for a fourth box would need its own branch here, or it would be compared with
    // the sound.
    const int stored = row == QLatin1String("generalSetupBackLight")          ? int(general()->backLight())
                       : row == QLatin1String("generalSetupBackLightTimeout") ? int(general()->backLightTimeout())
                                                                               : int(general()->sound());
    QCOMPARE(stored, value);
    // Exactly one entry for one choice; a handler connected twice would give two.
    QCOMPARE(telemetryCount(action), before + 1);
    QCOMPARE(timeout->isVisible(), timeoutShown);

    // A change made elsewhere shows at once.
    general()->setBackLight(IGeneralSetupModel::BACK_LIGHT_AUTO);
    QCOMPARE(child<CustomComboBox>(page, "generalSetupBackLight")->currentData().toInt(),
             int(IGeneralSetupModel::BACK_LIGHT_AUTO));
    QVERIFY(timeout->isVisible());
}

void TestGeneralSetup::weightUnits_data()
{
    QTest::addColumn<bool>("trade");
    QTest::newRow("free use") << false;
    QTest::newRow("trade use") << true;
}

// In free use both boxes exist and exclude each other. In trade use the pounds box must not be
// built at all, so the pointer itself is tested.
void TestGeneralSetup::weightUnits()
{
    QFETCH(bool, trade);
    m_fixture = std::make_unique<ScreensFixture>();
    // Lives until the end of the test function, thus longer than every check on the page but not
    // beyond the fixture, which cleanup resets afterwards.
    std::unique_ptr<WandMSetupModel> wandm;
    if (trade) {
        const QString eeprom = Eeprom::buildFileName(Eeprom::kBus, Eeprom::kAddress);
        QDir().mkpath(QFileInfo(eeprom).absolutePath());
        // The image must be on disk before the Eeprom object below is made. Its folder is created
        // first, because writing a file does not create missing directories.
        SimulatedEeprom::writeImage(eeprom, SimulatedEeprom::blankImage(QStringLiteral("LW7300,100001")));
        const Eeprom reread;
        // Initialise returns a plain pointer, which the unique_ptr takes over.
        wandm.reset(WandMSetupModel::Initialise(nullptr));
        // Trade use has to be set before open, since the page decides while it is built whether to
        // offer pounds.
        wandm->setWAndMMode(WandMSetupModel::WandMModeOIMLIII);
    }
    regionalModel()->setWeightUnits(units::weight::Kilograms);
    GeneralSetupWidget* page = open();
    QVERIFY(page);
    auto* metric = child<CustomCheckBox>(page, "generalSetupMetric");
    auto* imperial = child<CustomCheckBox>(page, "generalSetupImperial");
    QVERIFY(metric->isChecked());
    QCOMPARE(bool(imperial), !trade);
    if (trade) {
        const QList<QLabel*> labels = page->findChildren<QLabel*>();
        // The unit's label has to be absent too, or the page would show "lb" beside nothing.
        QVERIFY(std::none_of(labels.begin(), labels.end(), [](QLabel* l) { return l->text() == QLatin1String("lb"); }));
        // Clicking the only box must not switch it over to another unit. The return that follows
        // is needed because imperial is null from here on.
        metric->click();
        QCOMPARE(regionalModel()->weightUnits(), units::weight::Kilograms);
        return;
    }
    openTelemetry();
    const int before = telemetryCount(QStringLiteral("weight units changed"));
    // Each click must change the model, clear the other box and add one entry to the log: before +
    // 1 after pounds and before + 2 after kilograms. Clearing the other box must therefore not log
    // a change of its own.
    imperial->click();
    QCOMPARE(regionalModel()->weightUnits(), units::weight::Pounds);
    QVERIFY(!metric->isChecked());
    QCOMPARE(telemetryCount(QStringLiteral("weight units changed")), before + 1);
    metric->click();
    QCOMPARE(regionalModel()->weightUnits(), units::weight::Kilograms);
    QVERIFY(!imperial->isChecked());
    QCOMPARE(telemetryCount(QStringLiteral("weight units changed")), before + 2);
}

// Checks the list of languages and then one change of language with its signal and its log entry.
void TestGeneralSetup::language()
{
    m_fixture = std::make_unique<ScreensFixture>();
    for (const char* code : {"en", "de", "ja", "zh"}) {
        QFile qm(QStringLiteral("quorvel_%1.qm").arg(QLatin1String(code)));
        // An empty file is enough to have a language listed; no translated text is needed here.
        QVERIFY(qm.open(QIODevice::WriteOnly));
    }
    regionalModel()->setLanguage(QStringLiteral("en"));
    GeneralSetupWidget* page = open();
    QVERIFY(page);
    auto* languages = child<CustomComboBox>(page, "generalSetupLanguage");
    QCOMPARE(languages->currentData().toString(), QStringLiteral("en"));
    // Each installed language by its own name, never as a code.
    QCOMPARE(languages->count(), 4);
    QCOMPARE(languages->itemText(languages->findData(QStringLiteral("ja"))), QStringLiteral("\u65E5\u672C\u8A9E"));
    QCOMPARE(languages->itemText(languages->findData(QStringLiteral("zh"))), QStringLiteral("\u4E2D\u56FD\u4EBA"));
    // The signal's name is spelled as the model declares it, and every connection has to use the
    // same spelling.
    QSignalSpy changed(regionalModel(), &RegionalSettingsModel::langaugeChanged);
    openTelemetry();
    const int before = telemetryCount(QStringLiteral("language changed"));
    languages->setCurrentIndex(languages->findData(QStringLiteral("de")));
    QCOMPARE(regionalModel()->language(), QStringLiteral("de"));
    // One choice must give one signal carrying the new code. A second one would make listeners
    // handle the change twice.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first().toString(), QStringLiteral("de"));
    QCOMPARE(telemetryCount(QStringLiteral("language changed")), before + 1);
    // Puts English back for the cases that follow, after the counts have been compared, so this
    // change cannot disturb them.
    regionalModel()->setLanguage(QStringLiteral("en"));
}

void TestGeneralSetup::clock_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::newRow("UTC") << QByteArray("UTC0");
    // POSIX notation, in which -12 means twelve hours ahead of UTC. Summer time starts on the last
    // Sunday in September and ends on the first Sunday in April at 3:00. With such an offset a
    // mix-up of local time and UTC shows as an error of many hours, which the UTC row cannot
    // reveal.
    QTest::newRow("New Zealand") << QByteArray("NZST-12NZDT,M9.5.0,M4.1.0/3");
}

// Edits time, half of the day and date in turn, and after each compares the simulated clock with
// the local time expected in the row's zone.
void TestGeneralSetup::clock()
{
    QFETCH(QByteArray, zone);
    // Made before the fixture, so that everything built for the test already works in the new
    // zone.
    const ZoneScope scope(zone);
    m_fixture = std::make_unique<ScreensFixture>();
    // The AM/PM selector is needed here, and it belongs to the 12-hour clock.
    regionalModel()->setTime24(false);
    const QDateTime pcBefore = QDateTime::currentDateTime();
    GeneralSetupWidget* page = open();
    QVERIFY(page);
    auto* ampm = child<AmPmSelector>(page, "generalSetupAmPm");
    auto* time = child<CustomTimeEdit>(page, "generalSetupTime");
    QVERIFY(ampm->isVisible());

    // A morning time, then PM: the simulated clock moves by twelve hours.
    time->setTime(QTime(9, 30));
    // Index 0 is AM and 1 is PM. Setting 0 first makes the next line a real change at any hour of
    // the day: 9:30 becomes 21:30, and going back to 0 gives 9:30 again.
    ampm->setCurrentIndex(0);
    ampm->setCurrentIndex(1);
    QCOMPARE(time->time(), QTime(21, 30));
    const QTime evening = SystemClock::currentDateTime().time();
    QVERIFY2(qAbs(evening.secsTo(QTime(21, 30))) < 60, qPrintable(evening.toString()));
    ampm->setCurrentIndex(0);
    const QTime morning = SystemClock::currentDateTime().time();
    QVERIFY2(qAbs(morning.secsTo(QTime(9, 30))) < 60, qPrintable(morning.toString()));

    // A date edit sets the simulated date and keeps the time of day.
    auto* date = child<CustomDateEdit>(page, "generalSetupDate");
    const QDate chosen(2027, 3, 4);
    // Sends the editor's signal directly, as if the user had finished an edit. The date lies in
    // New Zealand's summer time, so the zone's offset may differ from today's, and 9:30 must still
    // be 9:30 local time afterwards.
    emit date->dateEdited(chosen);
    QCOMPARE(SystemClock::currentDateTime().date(), chosen);
    QVERIFY(qAbs(SystemClock::currentDateTime().time().secsTo(QTime(9, 30))) < 60);

    // Never the PC's clock.
    QVERIFY(qAbs(QDateTime::currentDateTime().secsTo(pcBefore)) < 600);
}

void TestGeneralSetup::amPmByKeys_data()
{
    QTest::addColumn<int>("panel");
    QTest::newRow("800x480") << int(LcdDisplay::Screen800by480);
    QTest::newRow("1024x600") << int(LcdDisplay::Screen1024by600);
}

// The keypad reaches the AM/PM selector beside the time and picks PM from its
// drop-down list: the simulated clock moves by twelve hours.
void TestGeneralSetup::amPmByKeys()
{
    QFETCH(int, panel);
    m_fixture = std::make_unique<ScreensFixture>(LcdDisplay::ScreenType(panel));
    regionalModel()->setTime24(false);
    GeneralSetupWidget* page = open();
    QVERIFY(page);
    auto* ampm = child<AmPmSelector>(page, "generalSetupAmPm");
    auto* time = child<CustomTimeEdit>(page, "generalSetupTime");
    time->setTime(QTime(9, 30));
    // Starts from AM, so that one Down in the open list reaches PM.
    ampm->setCurrentIndex(0);
    QCOMPARE(ampm->itemText(0), QStringLiteral("am"));

    // From the date down to the time row: at 800x480 Down lands on the time
    // and Right moves on to AM/PM; the wider panel's date-format box lies
    // over AM/PM, so Down lands there at once.
    m_fixture->press(Qt::Key_Down);
    m_fixture->press(Qt::Key_Down);
    const QWidget* row = QApplication::focusWidget();
    QVERIFY(row == time || row == ampm);
    // Only the narrow panel needs this extra step; the check that follows is the same for both.
    if (row == time)
        m_fixture->press(Qt::Key_Right);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(ampm));
    saveShot(m_fixture->window.get(), QStringLiteral("general-ampm"));
    m_fixture->press(Qt::Key_Return);
    QAbstractItemView* list = ampm->view();
    // Retries while events are processed, since the list may take a moment to open. Without the
    // wait the next Down could reach the closed box instead of the list.
    QTRY_VERIFY(list->isVisible());
    saveShot(m_fixture->window.get(), QStringLiteral("general-ampm-open"));
    m_fixture->press(Qt::Key_Down);
    m_fixture->press(Qt::Key_Return);
    QTRY_VERIFY(!list->isVisible());
    QCOMPARE(ampm->currentIndex(), 1);
    QCOMPARE(time->time(), QTime(21, 30));
    const QTime evening = SystemClock::currentDateTime().time();
    QVERIFY2(qAbs(evening.secsTo(QTime(21, 30))) < 60, qPrintable(evening.toString()));
}

void TestGeneralSetup::downWalksEveryRow_data()
{
    QTest::addColumn<int>("panel");
    QTest::addColumn<bool>("time24");
    QTest::newRow("800x480, 12-hour") << int(LcdDisplay::Screen800by480) << false;
    QTest::newRow("1024x600, 12-hour") << int(LcdDisplay::Screen1024by600) << false;
    QTest::newRow("800x480, 24-hour") << int(LcdDisplay::Screen800by480) << true;
    QTest::newRow("1024x600, 24-hour") << int(LcdDisplay::Screen1024by600) << true;
}

// Down presses from the date visit the rows in order, whatever date format
// sets the date's width: a digit typed after four of them picks a language.
void TestGeneralSetup::downWalksEveryRow()
{
    QFETCH(int, panel);
    QFETCH(bool, time24);
    m_fixture = std::make_unique<ScreensFixture>(LcdDisplay::ScreenType(panel));
    RegionalSettingsModel* regional = regionalModel();
    regional->setTime24(time24);
    const QString before = regional->customDateFormat();
    // Restores the format on any exit, including a failed check inside the loop. It runs before
    // cleanup, while the fixture is still there.
    const auto restore = qScopeGuard([regional, before] { regional->setDateFormat(before); });
    const QStringList formats = regional->supportedDateFormats();
    // With an empty list the loop would not run at all and the test would pass without having
    // checked anything.
    QVERIFY(!formats.isEmpty());
    // The expected order. Language stands at index 4, which is why four presses from the date must
    // reach it.
    const QStringList rows{QStringLiteral("generalSetupDate"), QStringLiteral("generalSetupDateFormat"),
                           QStringLiteral("generalSetupTime"), QStringLiteral("generalSetupTime24"),
                           QStringLiteral("generalSetupLanguage"), QStringLiteral("generalSetupCountry")};
    for (const QString& format : formats) {
        // Set before the page is opened, so that the date field is laid out for this format from
        // the start.
        regional->setDateFormat(format);
        GeneralSetupWidget* page = open();
        QVERIFY(page);
        QCOMPARE(QApplication::focusWidget(), child<QWidget>(page, "generalSetupDate"));
        QStringList walked{QApplication::focusWidget()->objectName()};
        // Starts at 1 because the first name is recorded before any press: six rows need five
        // Downs.
        for (int i = 1; i < rows.size(); ++i) {
            m_fixture->press(Qt::Key_Down);
            // If nothing has the focus, an empty name is recorded. The walk then continues, and
            // the message shows where the focus was lost.
            walked << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString());
        }
        // Compares the whole walk at once, so a failure prints the format and every stop, not just
        // the first wrong one.
        QVERIFY2(walked == rows, qPrintable(format + QStringLiteral(": ") + walked.join(QStringLiteral(", "))));
        m_fixture->press(Qt::Key_Escape);
        // The page must be gone before the next round, otherwise shownGeneralSetup could find the
        // old one first.
        QVERIFY(!shownGeneralSetup(m_fixture->window.get()));
    }
}

// The session names are written in the language's own words, with the same number 001 in both
// rows.
void TestGeneralSetup::languageBringsItsClockAndSessionName_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("session");
    QTest::newRow("ja") << QStringLiteral("ja") << QStringLiteral("\u30BB\u30C3\u30B7\u30E7\u30F3_001");
    QTest::newRow("de") << QStringLiteral("de") << QStringLiteral("Sitzung_001");
}

// A unit set up in English, its first session still unused, switched to
// another language on this page by keys: the clock and the session's name
// follow the language as the first-time wizard gives them.
void TestGeneralSetup::languageBringsItsClockAndSessionName()
{
    QFETCH(QString, language);
    QFETCH(QString, session);
    // Brings its own database and window, since the session's name has to be read from a table.
    ShowHideUnit unit;
    // The languages installed beside the program.
    for (const QString& code : {QStringLiteral("en"), language}) {
        const QString name = QStringLiteral("quorvel_%1.qm").arg(code);
        // QFile::copy does not overwrite an existing file, so an older one is removed first. Real
        // translation files are used here because the session's name is a translated text; an
        // empty file would leave it in English.
        QFile::remove(name);
        QVERIFY(QFile::copy(qEnvironmentVariable("QUORVEL_TEST_BINARY_DIR") + QStringLiteral("/translations/") + name,
                            name));
    }
    RegionalSettingsModel* regional = unit.db->app()->regionalSettingsModel();
    regional->setLanguage(QStringLiteral("en"));
    regional->setTime24(false);
    unit.openWindow();
    MainWindow* window = unit.window.get();
    // As the start-up connects them.
    QVERIFY(connect(regional, &RegionalSettingsModel::langaugeChanged, window, &MainWindow::eh_languageChanged));
    // Translations are installed for the whole application, so resetting the language alone is not
    // enough and they are installed again. Declared after unit, the guard runs before the unit is
    // destroyed, while regional is still good to use.
    const auto english = qScopeGuard([regional] {
        regional->setLanguage(QStringLiteral("en"));
        Initialise::installLanguageTranslations();
    });
    window->pushNewLayoutStrategy(new GeneralSetupLayoutStrategy(nullptr, nullptr));
    GeneralSetupWidget* page = shownGeneralSetup(window);
    QVERIFY(page);
    auto* languages = child<CustomComboBox>(page, "generalSetupLanguage");
    const int wanted = languages->findData(language);
    QVERIFY(wanted >= 0);
    // Puts the focus straight on the language row; the walk down to it is covered by
    // downWalksEveryRow.
    languages->setFocus(Qt::OtherFocusReason);
    unit.press(Qt::Key_Return);
    QTRY_VERIFY(languages->view()->isVisible());
    // Moves one entry at a time towards the wanted row, down or up as needed. The guard allows as
    // many presses as there are entries, so a list that does not react ends the loop instead of
    // hanging the test.
    for (int guard = languages->count(); guard > 0 && languages->view()->currentIndex().row() != wanted; --guard)
        unit.press(languages->view()->currentIndex().row() < wanted ? Qt::Key_Down : Qt::Key_Up);
    unit.press(Qt::Key_Return);
    // Waits for the model to change, since closing the list and handling the choice may need the
    // event loop.
    QTRY_COMPARE(regional->language(), language);
    QVERIFY(regional->showTime24());
    // In a Qt time format "ap" stands for am or pm, so its absence shows that the written format
    // has followed the 24-hour setting too.
    QVERIFY(!regional->timeFormat().contains(QLatin1String("ap")));
    // Reads the name from the database and not from a label, so the renaming must have been
    // stored.
    QCOMPARE(unit.db->value(QStringLiteral("SELECT sessionname FROM SessionTable WHERE sessionid = 1")).toString(),
             session);
}

QTEST_MAIN(TestGeneralSetup)
#include "tst_generalsetup.moc"
