// The first-time setup wizard driven by keys, at both panel sizes: the keys
// and pages of each step, the defaults a language brings, a North-American
// country's date format and pounds, when the application page appears, the
// clock set at once, the help, weigh and Home keys blocked while shown, and
// the units, date and time format of every country kept through "Finish".

#include "customwidgets/ampmselector.h"
#include "customwidgets/customcheckbox.h"
#include "customwidgets/customcombobox.h"
#include "customwidgets/customtimeedit.h"
#include "features/ifeaturesmodel.h"
#include "layoutstrategy/firsttimesetupwizardlayoutstrategy.h"
#include "layoutstrategy/homescreenlayoutstrategy.h"
#include "mvp/firsttimesetup/firsttimesetupwizardbasepagewidget.h"
#include "mvp/firsttimesetup/firsttimesetupwizardpresenter.h"
#include "mvp/generalsetup/generalsetupmodel.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "namingservice/inamingservice.h"
#include "platform/systemclock.h"
#include "settings/factorysettings.h"
#include "windowwidgets/keylistener.h"
#include "windowwidgets/softkeymenumanager.h"
#include "windowwidgets/subwindow.h"

#include "screens_fixture.h"
#include "screens_keys.h"
#include "style/styleattributelibrary.h"

#include <QLabel>
#include <QStackedWidget>

namespace {

// Soft key labels as screensShownKeys is expected to report them. The comparisons are exact, so
// the arrow, the space and the trailing plus sign all count.
const QString kNext = QStringLiteral("Next \u25B6+");
const QString kPrev = QStringLiteral("\u25C0 Prev");
const QString kFinish = QStringLiteral("Finish+");

// Goes through the window's sub windows and returns the first page that casts to the wizard, or
// null when none does. The tests use both answers: the same pointer proves the wizard stayed open,
// null proves it has gone.
FirstTimeSetupWizardBasePageWidget* shownWizard(MainWindow* window)
{
    for (SubWindow* sub : window->subWindowList()) {
        // qobject_cast gives null for a page of another class, so the search simply moves on to
        // the next sub window.
        if (auto* page = qobject_cast<FirstTimeSetupWizardBasePageWidget*>(sub->page()))
            return page;
    }
    return nullptr;
}

// Asks the application singleton on every call, so no test holds on to a model pointer of its own
// between cases.
RegionalSettingsModel* regional()
{
    return Singleton<QuorvelApp>::instance().regionalSettingsModel();
}

// The languages the cases choose are installed on this unit.
void installLanguages()
{
    // Opening for writing creates each file, or empties it, in the current directory. Nothing is
    // written, because these cases need only the file's presence. French is left out on purpose
    // for languageByKeys, which picks a language that has no file.
    for (const char* code : {"en", "pt", "es", "de", "zh"}) {
        QFile qm(QStringLiteral("quorvel_%1.qm").arg(QLatin1String(code)));
        QVERIFY(qm.open(QIODevice::WriteOnly));
    }
}

} // namespace

// Qt Test runs each private slot once for each row of its _data partner. Most cases call
// openWizard for a known start in English and New Zealand, drive the page by keys or through its
// named child widgets, and then read the result back from the models. The page finds its boxes by
// object name, so renaming a widget such as wizardCountry breaks the lookups here.
class TestFirstTimeWizard : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after every row, even one that a failed check left early, so a window
    // from one row does not live on into the next.
    void cleanup() { m_fixture.reset(); }
    void firstScreen_data();
    void firstScreen();
    void pagesByKeys_data();
    void pagesByKeys();
    void languageDefaults_data();
    void languageDefaults();
    void languageByKeys_data();
    void languageByKeys();
    void backgroundFromTheStart_data();
    void backgroundFromTheStart();
    void countryDefaults_data();
    void countryDefaults();
    void applicationPage_data();
    void applicationPage();
    void clockSetAtOnce();
    void keysBlockedWhileShown();
    void finishKeepsTheRegionalChoice_data();
    void finishKeepsTheRegionalChoice();

private:
    // Fills m_fixture and returns the wizard page, or null when none is shown. Callers check the
    // result before using it.
    FirstTimeSetupWizardBasePageWidget* openWizard(LcdDisplay::ScreenType panel = LcdDisplay::Screen800by480);
    // Owns the window and with it the pages the tests point at, so such pointers are good only
    // until cleanup resets it.
    std::unique_ptr<ScreensFixture> m_fixture;
};

// Order matters here. The fixture comes first, then the language files, then language and country,
// and only then is the wizard pushed, so that its pages are built from settled values and not from
// whatever an earlier row left behind.
FirstTimeSetupWizardBasePageWidget* TestFirstTimeWizard::openWizard(LcdDisplay::ScreenType panel)
{
    m_fixture = std::make_unique<ScreensFixture>(panel);
    installLanguages();
    regional()->setLanguage(QStringLiteral("en"));
    regional()->setCountryCode(QStringLiteral("nz"));
    MainWindow* window = m_fixture->window.get();
    window->pushNewLayoutStrategy(new FirstTimeSetupWizardLayoutStrategy(nullptr, nullptr));
    // Looks the page up in the window instead of taking it from the strategy, so a wizard that was
    // pushed but never shown comes back as null.
    return shownWizard(window);
}

// All four combinations of the two flags. The two unfinished rows expect the wizard whatever the
// log-on setting, so the wizard comes ahead of the log-on page; security decides between Home and
// log-on only once set-up is finished.
void TestFirstTimeWizard::firstScreen_data()
{
    QTest::addColumn<bool>("setUp");
    QTest::addColumn<bool>("securityOn");
    QTest::addColumn<int>("page");

    QTest::newRow("not set up") << false << false << int(BasePage::FirstTimeSetupWizardPage);
    QTest::newRow("not set up, log-on on") << false << true << int(BasePage::FirstTimeSetupWizardPage);
    QTest::newRow("set up") << true << false << int(BasePage::HomePage);
    QTest::newRow("set up, log-on on") << true << true << int(BasePage::UserLoginPage);
}

// Does not use openWizard, because that pushes the wizard itself, while this case must see which
// page the window picks unaided.
void TestFirstTimeWizard::firstScreen()
{
    QFETCH(bool, setUp);
    QFETCH(bool, securityOn);
    QFETCH(int, page);

    m_fixture = std::make_unique<ScreensFixture>(LcdDisplay::Screen800by480, false, securityOn);
    // The flag has to be stored before the window is constructed, as nothing is pushed afterwards:
    // the page found below is the one the new window chose by itself.
    Singleton<QuorvelApp>::instance().generalSetupModel()->setFinishedFirstTimeSetupWizard(setUp);
    m_fixture->window = std::make_unique<MainWindow>(nullptr, Qt::FramelessWindowHint);
    // Collects the type of every sub window, not just the top one. Comparing the whole list with a
    // single entry also fails when a second page lies underneath, for example Home below the
    // log-on page.
    QList<int> shown;
    for (SubWindow* sub : m_fixture->window->subWindowList())
        shown << int(sub->page()->pageType());
    QCOMPARE(shown, QList<int>{page});
    if (!setUp)
        QCOMPARE(screensShownTitle(m_fixture->window.get()), QStringLiteral("Setup your weigh scale"));
}

// The panel travels as a plain int, which QFETCH can handle without registering the enum as a meta
// type; the test casts it back.
void TestFirstTimeWizard::pagesByKeys_data()
{
    QTest::addColumn<int>("panel");
    QTest::newRow("800x480") << int(LcdDisplay::Screen800by480);
    QTest::newRow("1024x600") << int(LcdDisplay::Screen1024by600);
}

// Walks the wizard forwards and backwards and checks page number and key row after each press. The
// numbers are those of shownPage: 0 language, 1 country, 2 application, 3 date and time.
void TestFirstTimeWizard::pagesByKeys()
{
    QFETCH(int, panel);
    FirstTimeSetupWizardBasePageWidget* page = openWizard(LcdDisplay::ScreenType(panel));
    QVERIFY(page);
    MainWindow* window = m_fixture->window.get();
    QCOMPARE(screensShownTitle(window), QStringLiteral("Setup your weigh scale"));

    // One key press with the page number and the key row expected straight after it.
    struct Step {
        Qt::Key key;
        int page;
        QString keys;
    };
    // The row has five places parted by four bars. On the first page four are empty and Next
    // stands in the fifth; further on, Prev takes the fourth. F7 works the fourth place and F8 the
    // fifth, as the steps below show.
    const QString first = QStringLiteral("||||") + kNext;
    const QString middle = QStringLiteral("|||") + kPrev + QLatin1Char('|') + kNext;
    const QString last = QStringLiteral("|||") + kPrev + QLatin1Char('|') + kFinish;
    QCOMPARE(page->shownPage(), IFirstTimeSetupWizardView::LanguagePage);
    QCOMPARE(screensShownKeys(window), first);
    QVERIFY(page->findChild<QLabel*>(QStringLiteral("wizardModel"))->text().startsWith(QStringLiteral("Model: ")));
    saveShot(window, QStringLiteral("wizard-language"));
    // New Zealand offers no application page: country, then the clock.
    const QList<Step> steps{
        {Qt::Key_Escape, 0, first}, {Qt::Key_F8, 1, middle}, {Qt::Key_F8, 3, last},
        {Qt::Key_F7, 1, middle},    {Qt::Key_F8, 3, last},   {Qt::Key_Escape, 1, middle},
        {Qt::Key_Escape, 0, first},
    };
    // Traced through: Escape on page 0 stays there, F8 goes to 1, and F8 again goes straight to 3.
    // F7 and Escape each lead from 3 back to 1, so the skipped page 2 is skipped in both
    // directions, and the last Escape returns to 0.
    for (const Step& step : steps) {
        m_fixture->press(step.key);
        QCOMPARE(int(page->shownPage()), step.page);
        QCOMPARE(screensShownKeys(window), step.keys);
        // Comparing the pointer, not just testing for a wizard, shows that Escape neither closed
        // the wizard nor replaced it with a new one.
        QVERIFY(shownWizard(window) == page);
        if (step.page == 1)
            saveShot(window, QStringLiteral("wizard-country"));
        if (step.page == 3)
            saveShot(window, QStringLiteral("wizard-clock"));
    }
    // Walking past the application page without seeing it must leave the mode at livestock.
    QCOMPARE(Singleton<QuorvelApp>::instance().generalSetupModel()->applicationMode(),
             IGeneralSetupModel::APPLICATION_LIVESTOCK);
}

// An empty country code is a valid expectation: it is the choice for no particular country, which
// finishKeepsTheRegionalChoice_data labels "other". Only Portuguese brings a country of its own
// here.
void TestFirstTimeWizard::languageDefaults_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("country");
    QTest::addColumn<bool>("time24");

    QTest::newRow("Portuguese") << QStringLiteral("pt") << QStringLiteral("br") << true;
    QTest::newRow("Spanish") << QStringLiteral("es") << QString() << true;
    QTest::newRow("German") << QStringLiteral("de") << QString() << true;
}

// Picks a language with the check box, checks the settings that follow from it, then the rebuilt
// page, and finally goes back to English to see its settings return.
void TestFirstTimeWizard::languageDefaults()
{
    QFETCH(QString, language);
    QFETCH(QString, country);
    QFETCH(bool, time24);

    FirstTimeSetupWizardBasePageWidget* page = openWizard();
    QVERIFY(page);
    // Starts from the opposite of what the rows expect, so a 24-hour clock afterwards can only
    // have come from the language pick.
    regional()->setTime24(false);
    MainWindow* window = m_fixture->window.get();
    // Goes to the country page and back first, so the language is picked on a page that has
    // already been left once, and the rebuild must still end on page 0.
    m_fixture->press(Qt::Key_F8);
    QCOMPARE(int(page->shownPage()), 1);
    m_fixture->press(Qt::Key_Escape);

    // The boxes are named after their language code, as in language_pt, so a row needs only the
    // code to find its box.
    auto* box = page->findChild<CustomCheckBox*>(QStringLiteral("language_") + language);
    QVERIFY(box);
    box->click();
    QCOMPARE(regional()->language(), language);
    QCOMPARE(regional()->countryCode(), country);
    QCOMPARE(regional()->customDateFormat(), RegionalSettingsModel::kFactoryDateFormatWithSlashes);
    QCOMPARE(regional()->weightUnits(), units::weight::Kilograms);
    QCOMPARE(regional()->showTime24(), time24);
    // The page is built anew on its first step, the new language checked.
    QCOMPARE(int(page->shownPage()), 0);
    auto* rebuilt = page->findChild<CustomCheckBox*>(QStringLiteral("language_") + language);
    // After the click the old box belongs to pages that have been replaced. Its address is only
    // compared here and must not be used for calls; anything wanted from the page has to be looked
    // up again.
    QVERIFY(rebuilt && rebuilt != box);
    QVERIFY(rebuilt->isChecked());
    // QCOMPARE needs both sides to have the same type, hence the cast to QWidget. The focus must
    // sit on the new box, or the keypad would have lost its place in the rebuild.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(rebuilt));
    QCOMPARE(screensShownKeys(window), QStringLiteral("||||") + kNext);

    // English brings New Zealand and the 12-hour clock back.
    page->findChild<CustomCheckBox*>(QStringLiteral("language_en"))->click();
    QCOMPARE(regional()->language(), QStringLiteral("en"));
    QCOMPARE(regional()->countryCode(), QStringLiteral("nz"));
    QVERIFY(!regional()->showTime24());
}

// The number of Down presses counts from the English box, which has the focus at the start: two
// reach Spanish and three reach French.
void TestFirstTimeWizard::languageByKeys_data()
{
    QTest::addColumn<int>("downs");
    QTest::addColumn<QString>("language"); // the language afterwards, checked and focused

    QTest::newRow("Spanish") << 2 << QStringLiteral("es");
    // No translation file: the language stays, and so does the keypad's place.
    QTest::newRow("French, not installed") << 3 << QStringLiteral("en");
}

// Picks a language with the keypad alone. In the French row three Downs and Enter leave the
// language at "en", so the box looked up, checked and focused afterwards is the English one and
// not the French one.
void TestFirstTimeWizard::languageByKeys()
{
    QFETCH(int, downs);
    QFETCH(QString, language);

    FirstTimeSetupWizardBasePageWidget* page = openWizard();
    QVERIFY(page);
    for (int i = 0; i < downs; ++i)
        m_fixture->press(Qt::Key_Down);
    m_fixture->press(Qt::Key_Enter);
    QCOMPARE(regional()->language(), language);
    // The search has to come after Enter, because a successful pick replaces the boxes.
    auto* box = page->findChild<CustomCheckBox*>(QStringLiteral("language_") + language);
    QVERIFY(box && box->isChecked() && box->isVisible());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(box));
    QCOMPARE(int(page->shownPage()), 0);
    saveShot(m_fixture->window.get(), QStringLiteral("wizard-rebuilt-") + language);
    // The keypad goes on from there.
    m_fixture->press(Qt::Key_Down);
    // Focus must move to a different check box. That shows the focus found above really takes part
    // in key navigation and was not merely set on a widget the keypad cannot leave.
    QVERIFY(qobject_cast<CustomCheckBox*>(QApplication::focusWidget()));
    QVERIFY(QApplication::focusWidget() != box);
}

namespace {
// The colour the shown wizard page has where none of its widgets lies.
QColor wizardBackground(const FirstTimeSetupWizardBasePageWidget* page, QWidget* window)
{
    // The stack holds the wizard's pages. It is searched for on each call, so the current page is
    // the right one even after a language pick has built the pages anew.
    const auto* stack = page->findChild<QStackedWidget*>();
    const QWidget* shown = stack ? stack->currentWidget() : nullptr;
    if (!shown)
        return QColor();
    // Lets pending layout and paint events run first, so that the picture and the child positions
    // belong to the same state.
    QCoreApplication::processEvents();
    // Grabs the whole window instead of the page alone, so the colour is the one seen on screen,
    // including anything a parent paints behind a transparent page.
    const QImage image = window->grab().toImage();
    // Searches from the bottom right corner in steps of four pixels; on a page 100 wide, x would
    // run 99, 95, 91 and so on down to 3. The first point without a child widget gives the colour,
    // after its position has been mapped from page to window coordinates.
    for (int y = shown->height() - 1; y >= 0; y -= 4) {
        for (int x = shown->width() - 1; x >= 0; x -= 4) {
            if (!shown->childAt(x, y))
                return image.pixelColor(shown->mapTo(window, QPoint(x, y)));
        }
    }
    // An invalid colour stands for no stack or no free spot. It equals no real colour, so the
    // comparison with the grey fails instead of passing unnoticed.
    return QColor();
}
} // namespace

// The wizard shows on the settings pages' grey from its first page on, not
// only once a language pick has built its pages anew.
void TestFirstTimeWizard::backgroundFromTheStart_data()
{
    QTest::addColumn<int>("panel");
    QTest::newRow("800x480") << int(LcdDisplay::Screen800by480);
    QTest::newRow("1024x600") << int(LcdDisplay::Screen1024by600);
}

// Measures the background twice, before and after a language pick, because the two sets of pages
// are built at different moments and each has to get the grey.
void TestFirstTimeWizard::backgroundFromTheStart()
{
    QFETCH(int, panel);
    FirstTimeSetupWizardBasePageWidget* page = openWizard(LcdDisplay::ScreenType(panel));
    QVERIFY(page);
    // The expected grey is taken from the style library, so a change of style needs no change
    // here.
    const QColor grey(QLatin1String(StyleAttributeLibrary::current()->generalGreyBackgroundColour()));
    QCOMPARE(wizardBackground(page, m_fixture->window.get()), grey);
    // Two Downs and Enter choose Spanish, as in languageByKeys. The language check that follows
    // proves the pick took effect, without which the second measurement would look at the first
    // pages again.
    m_fixture->press(Qt::Key_Down);
    m_fixture->press(Qt::Key_Down);
    m_fixture->press(Qt::Key_Enter);
    QCOMPARE(regional()->language(), QStringLiteral("es"));
    QCOMPARE(wizardBackground(page, m_fixture->window.get()), grey);
}

// Two countries with pounds and the US format, and one that keeps kilograms and the format with
// slashes, so a rule applied to every country would fail too.
void TestFirstTimeWizard::countryDefaults_data()
{
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("units");

    QTest::newRow("United States") << QStringLiteral("us") << RegionalSettingsModel::kUSDateFormat
                                   << int(units::weight::Pounds);
    QTest::newRow("Canada") << QStringLiteral("ca") << RegionalSettingsModel::kUSDateFormat
                            << int(units::weight::Pounds);
    QTest::newRow("Australia") << QStringLiteral("au") << RegionalSettingsModel::kFactoryDateFormatWithSlashes
                               << int(units::weight::Kilograms);
}

// Chooses a country in the combo box and expects the model to follow at once, before the page is
// left.
void TestFirstTimeWizard::countryDefaults()
{
    QFETCH(QString, country);
    QFETCH(QString, format);
    QFETCH(int, units);

    FirstTimeSetupWizardBasePageWidget* page = openWizard();
    QVERIFY(page);
    m_fixture->press(Qt::Key_F8);
    auto* countries = page->findChild<CustomComboBox*>(QStringLiteral("wizardCountry"));
    QVERIFY(countries);
    const int index = countries->findData(country);
    // findData answers -1 for a code the list lacks, and setCurrentIndex(-1) would merely clear
    // the choice, so the index is checked before use.
    QVERIFY(index >= 0);
    // Setting the index in code sends the same change signal as a choice by hand, provided the
    // index really changes. The wizard starts on New Zealand, which no row uses.
    countries->setCurrentIndex(index);
    QCOMPARE(regional()->countryCode(), country);
    QCOMPARE(regional()->customDateFormat(), format);
    QCOMPARE(int(regional()->weightUnits()), units);
    m_fixture->press(Qt::Key_F8);
    // The label shows the format pattern itself, not a date written in it, so it can be compared
    // directly with the string from the row.
    QCOMPARE(page->findChild<QLabel*>(QStringLiteral("wizardDateFormat"))->text(), format);
}

// The page depends on language and country together. Each language and each country appears once
// in a pair that is offered and once in one that is not, so neither decides alone.
void TestFirstTimeWizard::applicationPage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("country");
    QTest::addColumn<bool>("offered");

    QTest::newRow("English, Philippines") << QStringLiteral("en") << QStringLiteral("ph") << true;
    QTest::newRow("Spanish, Costa Rica") << QStringLiteral("es") << QStringLiteral("cr") << true;
    QTest::newRow("English, Costa Rica") << QStringLiteral("en") << QStringLiteral("cr") << false;
    QTest::newRow("Spanish, Philippines") << QStringLiteral("es") << QStringLiteral("ph") << false;
}

// Besides the pair, the unit's model decides: on any model but the LW7300 even an offered pair
// goes straight to the clock.
void TestFirstTimeWizard::applicationPage()
{
    QFETCH(QString, language);
    QFETCH(QString, country);
    QFETCH(bool, offered);

    FirstTimeSetupWizardBasePageWidget* page = openWizard();
    QVERIFY(page);
    const bool lw7300 = Singleton<QuorvelApp>::instance().featureModel()->model() == IFeaturesModel::MODEL_LW7300;
    // The wizard already opens in English, so only another language needs a click.
    if (language != QLatin1String("en"))
        page->findChild<CustomCheckBox*>(QStringLiteral("language_") + language)->click();
    m_fixture->press(Qt::Key_F8);
    auto* countries = page->findChild<CustomComboBox*>(QStringLiteral("wizardCountry"));
    countries->setCurrentIndex(countries->findData(country));
    m_fixture->press(Qt::Key_F8);
    // The && binds before the ?:, so this reads as (offered && lw7300) ? 2 : 3. English with the
    // Philippines gives 2 on an LW7300 and 3 on any other model.
    const int expected = offered && lw7300 ? 2 : 3;
    QCOMPARE(int(page->shownPage()), expected);
    if (expected == 2) {
        auto* application = page->findChild<CustomComboBox*>(QStringLiteral("wizardApplication"));
        // The choice has to reach the model as soon as it is made, before F8 leaves the page.
        application->setCurrentIndex(application->findData(int(IGeneralSetupModel::APPLICATION_BANANAS)));
        QCOMPARE(Singleton<QuorvelApp>::instance().generalSetupModel()->applicationMode(),
                 IGeneralSetupModel::APPLICATION_BANANAS);
        m_fixture->press(Qt::Key_F8);
        QCOMPARE(int(page->shownPage()), 3);
        // When the page is offered, going back from the clock stops at 2, in contrast to the step
        // from 3 to 1 in pagesByKeys.
        m_fixture->press(Qt::Key_Escape);
        QCOMPARE(int(page->shownPage()), 2);
    }
}

// Sets a time on the last page and reads the system clock without pressing Finish, so the edit
// alone must have set it.
void TestFirstTimeWizard::clockSetAtOnce()
{
    FirstTimeSetupWizardBasePageWidget* page = openWizard();
    QVERIFY(page);
    m_fixture->press(Qt::Key_F8);
    m_fixture->press(Qt::Key_F8);
    QCOMPARE(int(page->shownPage()), 3);
    auto* ampm = page->findChild<AmPmSelector*>(QStringLiteral("wizardAmPm"));
    auto* time = page->findChild<CustomTimeEdit*>(QStringLiteral("wizardTime"));
    QVERIFY(ampm->isVisible());
    time->setTime(QTime(8, 15));
    // Going to index 0 and then to 1 makes sure that the last step is a real change to PM,
    // whichever half of the day was selected before. With 8:15 set, the result is 20:15.
    ampm->setCurrentIndex(0);
    ampm->setCurrentIndex(1);
    const QTime evening = SystemClock::currentDateTime().time();
    // The clock runs on while the test does, so up to a minute of difference is accepted in either
    // direction.
    QVERIFY2(qAbs(evening.secsTo(QTime(20, 15))) < 60, qPrintable(evening.toString()));
}

// Checks the block twice, by the flags in the two key handlers and by pressing the keys, and then
// its release once another screen is shown.
void TestFirstTimeWizard::keysBlockedWhileShown()
{
    FirstTimeSetupWizardBasePageWidget* page = openWizard();
    QVERIFY(page);
    MainWindow* window = m_fixture->window.get();
    // Both objects are found by name through the naming service. A missing one, or one of another
    // class, becomes null in the cast and is caught by the check below before the flags are read.
    auto* listener = qobject_cast<KeyListener*>(INamingService::instance()->resolve(QStringLiteral("KeyListener")));
    auto* manager =
        qobject_cast<SoftKeyMenuManager*>(INamingService::instance()->resolve(QStringLiteral("SoftKeyMenuManager")));
    QVERIFY(listener && manager);
    QVERIFY(listener->m_helpKeyDisabled && listener->m_weighKeyDisabled && manager->m_homeKeyDisabled);
    for (const Qt::Key key : {Qt::Key_F9, Qt::Key_F11, Qt::Key_F12}) {
        m_fixture->press(key);
        QVERIFY(shownWizard(window) == page);
    }
    // Leaving the wizard has to lift the block, otherwise these keys would stay dead on every
    // later screen.
    window->pushNewLayoutStrategy(new HomeScreenLayoutStrategy(nullptr, nullptr));
    QVERIFY(!shownWizard(window));
    // Retries while events are processed, so the flags may be cleared after the push has returned.
    QTRY_VERIFY(!listener->m_helpKeyDisabled && !listener->m_weighKeyDisabled && !manager->m_homeKeyDisabled);
}

// Takes the rows from the model's own country list, so a newly supported country is tested without
// a change here. If it weighs in pounds or writes the month first, it must be added to the
// condition below.
void TestFirstTimeWizard::finishKeepsTheRegionalChoice_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("units");
    QTest::addColumn<bool>("time24");

    // Every country the wizard offers, in English; only North America
    // weighs in pounds and writes the month first.
    for (const QString& code : RegionalSettingsModel::supportedCountryCodes()) {
        const bool northAmerica = code == QLatin1String("us") || code == QLatin1String("ca");
        // The empty code gets the name "other", which keeps the row recognisable in the results.
        // As an example, "ca" yields the US format, pounds and a 12-hour clock, while "nz" yields
        // the format with slashes and kilograms.
        QTest::addRow("en, %s", code.isEmpty() ? "other" : qPrintable(code))
            << QStringLiteral("en") << code
            << (northAmerica ? RegionalSettingsModel::kUSDateFormat
                             : RegionalSettingsModel::kFactoryDateFormatWithSlashes)
            << int(northAmerica ? units::weight::Pounds : units::weight::Kilograms) << false;
    }
    // The 24-hour clock comes with the language.
    QTest::newRow("zh, other") << QStringLiteral("zh") << QString()
                               << RegionalSettingsModel::kFactoryDateFormatWithSlashes
                               << int(units::weight::Kilograms) << true;
    // Mixes both sources: the 24-hour clock must come from German, the pounds and the US format
    // from the country, and neither may overwrite the other.
    QTest::newRow("de, us") << QStringLiteral("de") << QStringLiteral("us") << RegionalSettingsModel::kUSDateFormat
                            << int(units::weight::Pounds) << true;
}

// Runs the wizard to its end, then changes the settings in memory and restores them, so the final
// checks see what Finish stored and not what the model still happened to hold.
void TestFirstTimeWizard::finishKeepsTheRegionalChoice()
{
    QFETCH(QString, language);
    QFETCH(QString, country);
    QFETCH(QString, format);
    QFETCH(int, units);
    QFETCH(bool, time24);

    FirstTimeSetupWizardBasePageWidget* page = openWizard();
    QVERIFY(page);
    // The factory documents a unit carries: none is made for a country.
    QVERIFY(factorysettings::installFactoryFiles());
    if (language != QLatin1String("en"))
        page->findChild<CustomCheckBox*>(QStringLiteral("language_") + language)->click();
    // Checked before the country is chosen, because the language pick brings a country of its own
    // that the later choice has to replace.
    QCOMPARE(regional()->language(), language);
    m_fixture->press(Qt::Key_F8);
    auto* countries = page->findChild<CustomComboBox*>(QStringLiteral("wizardCountry"));
    QVERIFY(countries);
    const int index = countries->findData(country);
    QVERIFY(index >= 0);
    countries->setCurrentIndex(index);
    // One press leads to the clock when the application page is left out, two when it is offered.
    // The limit of two keeps a wizard that is stuck on a page from looping forever.
    for (int step = 0; step < 2 && page->shownPage() != IFirstTimeSetupWizardView::DateTimePage; ++step)
        m_fixture->press(Qt::Key_F8);
    QCOMPARE(page->shownPage(), IFirstTimeSetupWizardView::DateTimePage);
    QCOMPARE(page->findChild<QLabel*>(QStringLiteral("wizardDateFormat"))->text(), format);
    // Takes everything from the fifth place on: "|||◀ Prev|Finish+" gives "Finish+".
    QCOMPARE(screensShownKeys(m_fixture->window.get()).section(QLatin1Char('|'), 4), kFinish);

    m_fixture->press(Qt::Key_F8);
    QVERIFY(Singleton<QuorvelApp>::instance().generalSetupModel()->isFinishedFirstTimeSetupWizard());
    // The restart reads the settings document back.
    regional()->setDateFormat(QStringLiteral("yyyy-MM-dd"));
    // Stores the unit and the clock opposite to those expected, so that the comparisons below
    // cannot pass unless the restore works. The local variable units does not get in the way of
    // the namespace, since a name before :: is looked up only among namespaces and types.
    regional()->setWeightUnits(units == units::weight::Pounds ? units::weight::Kilograms : units::weight::Pounds);
    regional()->setTime24(!time24);
    QVERIFY(Singleton<QuorvelApp>::instance().restoreCurrentSettings());
    QCOMPARE(regional()->countryCode(), country);
    QCOMPARE(regional()->language(), language);
    QCOMPARE(regional()->customDateFormat(), format);
    QCOMPARE(int(regional()->weightUnits()), units);
    QCOMPARE(regional()->showTime24(), time24);
}

// Supplies main with a QApplication, which widgets need. The .moc include after it is required
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestFirstTimeWizard)
#include "tst_firsttimewizard.moc"
