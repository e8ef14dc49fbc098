// The fonts by role for both panels and the interface languages, the factory's
// life (created for the fitted panel, changed, refused) and the style-sheet
// form of a font.

#include "style/fontfactory.h"
#include "style/seveninchscreenfontfactory_1024by600.h"
#include "style/seveninchscreenfontfactory_800by480.h"

#include "panel_fixture.h"

#include <QtTest>

#include <functional>

namespace {

using FontGetter = std::function<QFont(const AbstractFontFactory*)>;

// The roles the table rows name, by name.
FontGetter fontGetter(const QString& name)
{
    // Built on the first call and shared by the later ones. Most roles are plain member functions,
    // which std::function can call with a factory pointer. The two setup-label roles take a
    // language code as an argument, so a lambda fixes that code and gives them the same signature
    // as the others.
    static const QMap<QString, FontGetter> getters{
        {"messageBarFont", &AbstractFontFactory::messageBarFont},
        {"draftQuardrantPenNumberFont", &AbstractFontFactory::draftQuardrantPenNumberFont},
        {"liveWeightLabelBaseFont", &AbstractFontFactory::liveWeightLabelBaseFont},
        {"loadCellSetupBoldFieldFont", &AbstractFontFactory::loadCellSetupBoldFieldFont},
        {"defaultPageTitleFont", &AbstractFontFactory::defaultPageTitleFont},
        {"defaultTitleFont", &AbstractFontFactory::defaultTitleFont},
        {"defaultDescriptionFont", &AbstractFontFactory::defaultDescriptionFont},
        {"defaultHeaderFont", &AbstractFontFactory::defaultHeaderFont},
        {"defaultFieldFont", &AbstractFontFactory::defaultFieldFont},
        {"dataEntryFormDefaultFieldFont", &AbstractFontFactory::dataEntryFormDefaultFieldFont},
        {"dataEntryFormExtraLargeFieldFont", &AbstractFontFactory::dataEntryFormExtraLargeFieldFont},
        {"dataFieldShowHideSetupModelUsualFont", &AbstractFontFactory::dataFieldShowHideSetupModelUsualFont},
        {"bluetoothDevicesListPageTroubleTipFont", &AbstractFontFactory::bluetoothDevicesListPageTroubleTipFont},
        {"customToolTipFont", &AbstractFontFactory::customToolTipFont},
        {"draftingSetupNumberFont", &AbstractFontFactory::draftingSetupNumberFont},
        {"contextMenuCategoryHeadingFont", &AbstractFontFactory::contextMenuCategoryHeadingFont},
        {"zhSetupLabel",
         [](const AbstractFontFactory* f) { return f->defaultSetupScreenLabelFont(QStringLiteral("zh")); }},
        {"enSetupLabel",
         [](const AbstractFontFactory* f) { return f->defaultSetupScreenLabelFont(QStringLiteral("en")); }},
    };
    // A name that is not in the map yields an empty function. Calling that would throw, so the
    // caller checks the result before using it.
    return getters.value(name);
}

// A 1024x600 factory whose data-table field font is another one: the roles
// defined as that font follow it.
class WiderFieldFontFactory : public SevenInchScreenFontFactory_1024by600
{
public:
    using SevenInchScreenFontFactory_1024by600::SevenInchScreenFontFactory_1024by600;
    // The face and the size both differ from the 28 point Roboto-Condensed that the large panel's
    // table rows expect, so a role that follows this one can be told from a role that merely has
    // the same default.
    QFont defaultDataTableFieldFont() const override { return getFont(fontname::LIGHT, 40); }
};

} // namespace

// Qt Test runs each private slot as a test and calls the slot of the same name ending in _data
// first to fill its table. The current factory is static state shared by all of them, so each test
// hangs its factory on a parent that dies with the test, and none relies on what an earlier one
// left behind.
class TestFontFactory : public QObject
{
    Q_OBJECT

private slots:
    void followsTheFittedPanel_data();
    void followsTheFittedPanel();
    void rolesByPanelAndLanguage_data();
    void rolesByPanelAndLanguage();
    void sameAsRolesFollowTheirRole();
    void unknownPanelChangesNothing();
    void changeFactoryFollowsTheNewPanel();
    void styleSheetFragment_data();
    void styleSheetFragment();
    void withoutApplicationTheFacesAreEnglish();
};

void TestFontFactory::followsTheFittedPanel_data()
{
    // The panel travels through the table as an int and is compared as one, so the enumeration
    // needs no metatype registration.
    QTest::addColumn<QByteArray>("commandLine");
    QTest::addColumn<int>("panel");
    QTest::addColumn<int>("headerPoints");

    // The word after the model shows that the panel is recognised in the middle of a line, not
    // just at its end.
    QTest::newRow("small panel") << QByteArray("console=ttyS0 lcdmodel=KYO_TCG070WVLPEANN quiet\n")
                                 << int(LcdDisplay::Screen800by480) << 22;
    // The boot loader's word is matched exactly, case included.
    QTest::newRow("small panel word in other case") << QByteArray("console=ttyS0 LCDMODEL=kyo_tcg070wvlpeann\n")
                                                    << int(LcdDisplay::Screen1024by600) << 28;
    QTest::newRow("large panel") << QByteArray("console=ttyS0 lcdmodel=OTHER\n") << int(LcdDisplay::Screen1024by600)
                                 << 28;
    // The same word that selects the small panel in the first row has no effect here, because only
    // the first line of the file counts. The large panel is what remains when nothing matches.
    QTest::newRow("small panel on the second line only")
        << QByteArray("console=ttyS0\nlcdmodel=KYO_TCG070WVLPEANN\n") << int(LcdDisplay::Screen1024by600) << 28;
    // An empty array makes the test write no file at all, so this row covers a command line that
    // cannot be read.
    QTest::newRow("no command line") << QByteArray() << int(LcdDisplay::Screen1024by600) << 28;
}

void TestFontFactory::followsTheFittedPanel()
{
    QFETCH(QByteArray, commandLine);
    QFETCH(int, panel);
    QFETCH(int, headerPoints);
    // The board is used directly instead of through PanelFixture because each row brings its own
    // command line. No application object is made either, which is why the family expected below
    // is the English one.
    TestBoard board;
    if (!commandLine.isEmpty())
        QVERIFY(board.writeFile(QStringLiteral("/proc/cmdline"), commandLine));
    // Detection is checked by itself first, so a failure here is told apart from a factory that
    // chose the wrong sizes for a correctly detected panel.
    QCOMPARE(int(LcdDisplay::detectLcdType()), panel);
    // A failing check returns from the function at once. Owning the parent through a smart pointer
    // means the factory is still destroyed then and does not leak into the next row.
    auto parent = std::make_unique<QObject>();
    FontFactory::Initialise(parent.get());
    const QFont font = FontFactory::current()->dataTableHeaderFont();
    QCOMPARE(font.pointSize(), headerPoints);
    QCOMPARE(font.family(), fontname::ROBOTO_BOLD_CONDENSED);
    // The factory goes with its parent; start-up can make one again.
    parent.reset();
    // The static pointer has to read as null once the parent has deleted the factory, otherwise a
    // later user would reach a destroyed object.
    QVERIFY(FontFactory::currentConcreteFontFactory.isNull());
}

void TestFontFactory::rolesByPanelAndLanguage_data()
{
    QTest::addColumn<int>("panel");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("role");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("weight");

    // Weights in this table are on the Qt 5 scale, 50 for normal and 75 for bold. Faces such as
    // Roboto-BoldCondensed are families of their own, so their rows expect weight 50 although the
    // glyphs are bold.
    const int large = LcdDisplay::Screen1024by600;
    const int small = LcdDisplay::Screen800by480;
    QTest::newRow("message bar, ja, large") << large << "ja" << "messageBarFont" << "NotoSansJP-Regular" << 29 << 50;
    QTest::newRow("message bar, en, large") << large << "en" << "messageBarFont" << "Roboto-Condensed" << 32 << 50;
    QTest::newRow("message bar, en, small: bold")
        << small << "en" << "messageBarFont" << "Roboto-BoldCondensed" << 28 << 50;
    // The size depends on language as well as panel: 167 points for Chinese against 170 for
    // English on the same small panel, and 180 for English on the large one.
    QTest::newRow("pen number, zh, small")
        << small << "zh" << "draftQuardrantPenNumberFont" << "NotoSansSC-Bold" << 167 << 50;
    QTest::newRow("pen number, en, small")
        << small << "en" << "draftQuardrantPenNumberFont" << "Roboto-BoldCondensed" << 170 << 50;
    QTest::newRow("pen number, en, large")
        << large << "en" << "draftQuardrantPenNumberFont" << "Roboto-BoldCondensed" << 180 << 50;
    // Language codes are compared exactly. Neither "JA" nor "zh_CN" counts as Japanese or Chinese,
    // so both get the 32 point Roboto-Condensed of the English row.
    QTest::newRow("upper-case code") << large << "JA" << "messageBarFont" << "Roboto-Condensed" << 32 << 50;
    QTest::newRow("code with country") << large << "zh_CN" << "messageBarFont" << "Roboto-Condensed" << 32 << 50;
    QTest::newRow("empty code") << small << "" << "defaultDescriptionFont" << "Roboto-Light" << 18 << 50;
    // This role keeps one family and size whatever the language or panel, and its boldness comes
    // from the weight.
    QTest::newRow("live weight, ja, large")
        << large << "ja" << "liveWeightLabelBaseFont" << "Courier 10 Pitch" << 96 << 75;
    QTest::newRow("live weight, zh, small")
        << small << "zh" << "liveWeightLabelBaseFont" << "Courier 10 Pitch" << 96 << 75;
    // Here the regular face is made bold through the weight, unlike the roles that pick a separate
    // bold family.
    QTest::newRow("bold load-cell field, zh, large")
        << large << "zh" << "loadCellSetupBoldFieldFont" << "NotoSansSC-Regular" << 25 << 75;
    QTest::newRow("drafting number, en, small")
        << small << "en" << "draftingSetupNumberFont" << "Roboto-Condensed" << 22 << 75;
    // The code passed to the getter decides, not the interface language: a Chinese entry keeps its
    // Chinese face while the interface is English, and the English entries below do the same under
    // Japanese.
    QTest::newRow("Chinese entry under en, large") << large << "en" << "zhSetupLabel" << "NotoSansSC-Regular" << 25
                                                   << 50;
    QTest::newRow("Chinese entry under en, small") << small << "en" << "zhSetupLabel" << "NotoSansSC-Regular" << 19
                                                   << 50;
    QTest::newRow("English entry under ja, large") << large << "ja" << "enSetupLabel" << "Roboto-Condensed" << 28
                                                   << 50;
    QTest::newRow("English entry under ja, small") << small << "ja" << "enSetupLabel" << "Roboto-Condensed" << 22
                                                   << 50;
    // The same role on both panels.
    QTest::newRow("form field, large") << large << "en" << "dataEntryFormDefaultFieldFont" << "Roboto-Condensed"
                                       << 32 << 50;
    QTest::newRow("form field, small") << small << "en" << "dataEntryFormDefaultFieldFont" << "Roboto-Condensed"
                                       << 32 << 50;
    QTest::newRow("extra large field, small, ja")
        << small << "ja" << "dataEntryFormExtraLargeFieldFont" << "NotoSansJP-Bold" << 51 << 50;
    // Roles the small panel gives a font of their own.
    QTest::newRow("header, large: the data-table field")
        << large << "en" << "defaultHeaderFont" << "Roboto-Condensed" << 28 << 50;
    QTest::newRow("header, small: own") << small << "en" << "defaultHeaderFont" << "Roboto-Condensed" << 20 << 50;
    QTest::newRow("usual show/hide, small: own")
        << small << "en" << "dataFieldShowHideSetupModelUsualFont" << "Roboto-Condensed" << 26 << 50;
    QTest::newRow("trouble tip, large: the description")
        << large << "en" << "bluetoothDevicesListPageTroubleTipFont" << "Roboto-Light" << 24 << 50;
    QTest::newRow("trouble tip, small: own")
        << small << "en" << "bluetoothDevicesListPageTroubleTipFont" << "Roboto-Light" << 16 << 50;
    QTest::newRow("tool tip, small, zh") << small << "zh" << "customToolTipFont" << "NotoSansSC-Light" << 16 << 50;
    QTest::newRow("menu heading, small") << small << "en" << "contextMenuCategoryHeadingFont" << "Roboto-Light" << 21
                                         << 50;
    QTest::newRow("title = page title, small, ja")
        << small << "ja" << "defaultTitleFont" << "NotoSansJP-Regular" << 22 << 50;
}

void TestFontFactory::rolesByPanelAndLanguage()
{
    QFETCH(int, panel);
    QFETCH(QString, language);
    QFETCH(QString, role);
    QFETCH(QString, family);
    QFETCH(int, points);
    QFETCH(int, weight);
    // The braces matter. With parentheses this line would declare a function taking a parameter
    // named panel, and no fixture would be built.
    PanelFixture fixture{LcdDisplay::ScreenType(panel)};
    // The language is set after the factory exists, and the getter is called after that, so the
    // row also shows that a role looks up the language when it is asked for.
    fixture.setLanguage(language);
    const FontGetter getter = fontGetter(role);
    QVERIFY2(getter, qPrintable(role));
    const QFont font = getter(PanelFixture::fonts());
    QCOMPARE(font.family(), family);
    QCOMPARE(font.pointSize(), points);
    QCOMPARE(font.weight(), weight);
    QVERIFY(!font.italic());
    // Qt reports -1 for the pixel size when a font was sized in points, so this confirms that no
    // role is set in pixels.
    QCOMPARE(font.pixelSize(), -1);
}

void TestFontFactory::sameAsRolesFollowTheirRole()
{
    PanelFixture fixture(LcdDisplay::Screen1024by600);
    // It has no parent and lives on the stack. Being declared after the fixture, it is destroyed
    // first, while the application object that supplies the language still exists.
    const WiderFieldFontFactory wider(nullptr);
    for (const QFont& font : {wider.defaultFieldFont(), wider.defaultLabelFont(), wider.animalListPageTableFont(),
                              wider.bluetoothDevicesListPageTableFont()}) {
        QCOMPARE(font.family(), fontname::ROBOTO_LIGHT);
        QCOMPARE(font.pointSize(), 40);
    }
    // A role defined by a font of its own does not follow.
    QCOMPARE(wider.defaultSetupScreenFieldFont().pointSize(), 28);
    // Roles that follow a role stay with the language of the moment.
    fixture.setLanguage(QStringLiteral("ja"));
    // The same factory object now answers in Japanese, so a role must not keep the font of an
    // earlier call.
    QCOMPARE(wider.defaultNotesFont().family(), fontname::NOTO_JAPANESE_LIGHT);
    QCOMPARE(wider.defaultNotesFont().pointSize(), 21);
}

void TestFontFactory::unknownPanelChangesNothing()
{
    PanelFixture fixture(LcdDisplay::Screen1024by600);
    QCOMPARE(FontFactory::createFontFactory(LcdDisplay::ScreenType(2)), nullptr);
    // A guarded pointer turns null if its object is deleted, which a raw pointer could not show.
    const QPointer<AbstractFontFactory> before = FontFactory::currentConcreteFontFactory;
    FontFactory::changeFactory(LcdDisplay::ScreenType(2));
    // This has to come before the comparison: had the factory been deleted and the current one set
    // to null, both sides below would be null and compare equal.
    QVERIFY(!before.isNull());
    QCOMPARE(FontFactory::current(), before.data());
    QCOMPARE(FontFactory::current()->defaultPageTitleFont().pointSize(), 32);
}

void TestFontFactory::changeFactoryFollowsTheNewPanel()
{
    PanelFixture fixture(LcdDisplay::Screen1024by600);
    const QFont before = FontFactory::current()->defaultPageTitleFont();
    const QPointer<AbstractFontFactory> old = FontFactory::currentConcreteFontFactory;
    FontFactory::changeFactory(LcdDisplay::Screen800by480);
    // No event loop runs between the change and this check, so the old factory must be deleted
    // within the call itself, not later. Pointers to a factory must therefore not be kept across a
    // panel change.
    QVERIFY(old.isNull());
    QVERIFY(qobject_cast<SevenInchScreenFontFactory_800by480*>(FontFactory::current()));
    // The replacement takes over the same parent, so it is still destroyed together with the
    // fixture.
    QCOMPARE(FontFactory::current()->parent(), fixture.parent());
    QCOMPARE(FontFactory::current()->defaultPageTitleFont().pointSize(), 25);
    // A font handed out before keeps its size.
    QCOMPARE(before.pointSize(), 32);
    FontFactory::changeFactory(LcdDisplay::Screen1024by600);
    QVERIFY(qobject_cast<SevenInchScreenFontFactory_1024by600*>(FontFactory::current()));
}

void TestFontFactory::styleSheetFragment_data()
{
    QTest::addColumn<QString>("role");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("fragment");

    // The comparison is exact, down to spaces and the closing semicolon. An upright font gives an
    // empty font-style value, and the weight appears as the Qt number.
    QTest::newRow("table header") << "dataTableHeaderFont"
                                  << "en"
                                  << "font-family: \"Roboto-BoldCondensed\"; font-size: 28pt; font-style: ; "
                                     "font-weight: 50;";
    QTest::newRow("load-cell number: bold") << "loadCellSetupNumberFont"
                                            << "en"
                                            << "font-family: \"Roboto-Condensed\"; font-size: 28pt; font-style: ; "
                                               "font-weight: 75;";
    QTest::newRow("table header, zh") << "dataTableHeaderFont"
                                      << "zh"
                                      << "font-family: \"NotoSansSC-Bold\"; font-size: 25pt; font-style: ; "
                                         "font-weight: 50;";
}

void TestFontFactory::styleSheetFragment()
{
    QFETCH(QString, role);
    QFETCH(QString, language);
    QFETCH(QString, fragment);
    PanelFixture fixture(LcdDisplay::Screen1024by600);
    fixture.setLanguage(language);
    // Any role other than dataTableHeaderFont is read as loadCellSetupNumberFont, so a row for a
    // third role needs its own branch here.
    const QFont font = role == QLatin1String("dataTableHeaderFont") ? FontFactory::current()->dataTableHeaderFont()
                                                                    : FontFactory::current()->loadCellSetupNumberFont();
    QCOMPARE(FontToStyleSheetRuleFragment(font), fragment);
}

void TestFontFactory::withoutApplicationTheFacesAreEnglish()
{
    // The corrupt-database notice is built before the application object.
    PanelFixture fixture(LcdDisplay::Screen800by480, false);
    // Shows that the application of an earlier test went with its fixture; a leftover one would
    // supply a language and make the checks below meaningless.
    QVERIFY(!Singleton<QuorvelApp>::exists());
    QCOMPARE(FontFactory::current()->messageBarFont().family(), fontname::ROBOTO_BOLD_CONDENSED);
    QCOMPARE(FontFactory::current()->messageBarFont().pointSize(), 28);
}

// The macro supplies main with the Qt application object that fonts need. The moc file is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestFontFactory)
#include "tst_fontfactory.moc"
