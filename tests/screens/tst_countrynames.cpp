// The country lists of the general setup and of the first-time wizard, read
// in the unit's language: each country by its name in that language.

#include "customwidgets/customcombobox.h"
#include "layoutstrategy/firsttimesetupwizardlayoutstrategy.h"
#include "mvp/generalsetup/generalsetupwidget.h"
#include "windowwidgets/subwindow.h"

#include "screens_fixture.h"

#include <QTranslator>

#include <memory>

namespace {

// The country box shown on the current screen.
CustomComboBox* shownCountryBox(MainWindow* window, const char* name)
{
    // Several boxes may carry the same object name on different pages, so the visible one is
    // taken. Null means that the expected page is not showing.
    for (CustomComboBox* box : window->findChildren<CustomComboBox*>(QString::fromLatin1(name))) {
        if (box->isVisible())
            return box;
    }
    return nullptr;
}

// Looks the country up by the code stored as item data, so the order of the list, which may differ
// by language, does not matter. An unknown code gives index -1 and an empty text, which fails the
// comparison.
QString countryItem(const CustomComboBox* box, const QString& code)
{
    return box->itemText(box->findData(code));
}

} // namespace

class TestCountryNames : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void namesInTheLanguage_data();
    void namesInTheLanguage();

private:
    std::unique_ptr<QTranslator> m_translator;
};

// Runs after every data row, also a failed one, so that no language carries over into the next.
// The translator is taken out of the application before it is destroyed.
void TestCountryNames::cleanup()
{
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
    m_translator.reset();
}

void TestCountryNames::namesInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    // The first two rows share the code "hu" and differ in language alone, so the name must come
    // from the translation.
    QTest::newRow("de Hungary") << "de" << "hu" << QStringLiteral("Ungarn");
    QTest::newRow("hu Hungary") << "hu" << "hu" << QStringLiteral("Magyarorsz\u00e1g");
    QTest::newRow("fr United Kingdom") << "fr" << "gb" << QStringLiteral("Royaume-Uni");
    QTest::newRow("pt United States") << "pt" << "us" << QStringLiteral("Estados Unidos da Am\u00e9rica");
    QTest::newRow("es Netherlands") << "es" << "nl" << QStringLiteral("Pa\u00edses Bajos");
    QTest::newRow("nl New Zealand") << "nl" << "nz" << QStringLiteral("Nieuw-Zeeland");
    QTest::newRow("zh Australia") << "zh" << "au" << QStringLiteral("\u6fb3\u5927\u5229\u4e9a");
    QTest::newRow("ja New Zealand") << "ja" << "nz" << QStringLiteral("\u30cb\u30e5\u30fc\u30b8\u30fc\u30e9\u30f3\u30c9");
}

void TestCountryNames::namesInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, code);
    QFETCH(QString, name);
    m_translator = std::make_unique<QTranslator>();
    // For "de" this loads translations/quorvel_de.qm below the test's binary directory; a missing
    // file stops the row here.
    QVERIFY(m_translator->load(qEnvironmentVariable("QUORVEL_TEST_BINARY_DIR")
                               + QStringLiteral("/translations/quorvel_%1.qm").arg(language)));
    // Installed before the fixture builds the window, so that texts set during construction are
    // already translated.
    QCoreApplication::installTranslator(m_translator.get());
    ScreensFixture fixture;
    MainWindow* window = fixture.window.get();

    // Home, Settings, the menu's second page, General Setup.
    fixture.press(Qt::Key_F9);
    // F7 is pressed twice with different effect: it opens Settings from the home screen, then
    // General Setup from the menu's second page, which F8 brings up in between.
    fixture.press(Qt::Key_F7);
    fixture.press(Qt::Key_F8);
    fixture.press(Qt::Key_F7);
    const CustomComboBox* general = shownCountryBox(window, "generalSetupCountry");
    QVERIFY(general);
    QCOMPARE(countryItem(general, code), name);
    fixture.press(Qt::Key_F9);

    // The wizard's country page, its second.
    window->pushNewLayoutStrategy(new FirstTimeSetupWizardLayoutStrategy(nullptr, nullptr));
    // F8 steps from the wizard's first page to the country page.
    fixture.press(Qt::Key_F8);
    const CustomComboBox* wizard = shownCountryBox(window, "wizardCountry");
    QVERIFY(wizard);
    QCOMPARE(countryItem(wizard, code), name);
}

QTEST_MAIN(TestCountryNames)
#include "tst_countrynames.moc"
