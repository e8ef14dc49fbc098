// The look and the language of the user interface: the application style
// sheet (set once), the font families mapped to the packaged faces, and the
// translation of the regional language with its fall-backs.

#include "startup/initialise.h"
#include "mvp/generalsetup/generalsetupmodel.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "startup/quorvelapp.h"
#include "style/applicationfonts.h"
#include "style/fontfacerenamer.h"
#include "style/fontname.h"

#include "testboard.h"

#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextCodec>
#include <QtTest>

#include <memory>

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// The lookup runs at call time, so the result shows which translator is installed. With none that
// knows the text, the source text comes back. The place markers %1 and %2 are left unfilled, so
// the expected texts contain them too.
QString splashText()
{
    return QCoreApplication::translate("kvSplashScreen", "Updating session %1 of %2");
}

// Copies a compiled translation of the build into the working directory,
// under another name when asked.
bool copyTranslation(const QString& code, const QString& as = QString())
{
    // The build directory comes from the environment. For the code "ja" the source ends in
    // /translations/quorvel_ja.qm.
    const QString source = qEnvironmentVariable("QUORVEL_TEST_BINARY_DIR") + QStringLiteral("/translations/quorvel_")
        + code + QStringLiteral(".qm");
    // The target is relative, so it lands in the working directory. An empty second argument means
    // the ordinary name, which lets a caller pass on a missing part unchecked.
    const QString target = as.isEmpty() ? QStringLiteral("quorvel_%1.qm").arg(code) : as;
    // QFile::copy refuses to overwrite, so a file left under this name would make the copy fail.
    QFile::remove(target);
    return QFile::copy(source, target);
}

// A translation file that cannot be loaded: the language is offered, but
// its texts stay the source texts.
bool unreadableTranslation(const QString& code)
{
    QFile file(QStringLiteral("quorvel_%1.qm").arg(code));
    // Opening with Truncate leaves a file of zero bytes, and the destructor closes it. The file
    // exists but holds no translation data, which is a different case from a file that is absent.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate);
}

} // namespace

// The slots share what belongs to the whole process: the style sheet, the registered fonts, the
// installed translator, the default locale and the locale codec. QuorvelApp and the translation
// files are renewed around each test, but that shared state is not, so a test that depends on it
// sets its own starting point.
class TestLookAndLanguage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void styleSheetIsSetOnce();
    void styleSheetNamesItsImages();
    void familiesShowThePackagedFaces_data();
    void familiesShowThePackagedFaces();
    void cjkBoldFaceJoinsWithItsLanguage();
    void renamerRefusesWhatIsNoFont();
    void renamedFaceIsMadeInOneBuffer();
    void translationOfTheLanguage_data();
    void translationOfTheLanguage();
    void onlyOneTranslatorAtATime();
    void cjkLanguageSetsUtf8Codec();

private:
    // One board for all: the debug log stays where the logger began it.
    TestBoard m_board;
    // Owns the QuorvelApp singleton as its QObject parent; resetting it ends the application
    // object.
    std::unique_ptr<QObject> m_parent;
    // Not owned. It is valid from init() until cleanup() resets the parent.
    QuorvelApp* m_app = nullptr;
};

void TestLookAndLanguage::init()
{
    m_parent = std::make_unique<QObject>();
    m_app = Singleton<QuorvelApp>::construct(m_parent.get());
}

void TestLookAndLanguage::cleanup()
{
    // The singleton goes with its parent, so the next init() can construct a new one with
    // unchanged settings.
    m_parent.reset();
    // A translation left behind could be picked up by a later test that expects a fall-back or a
    // failed load.
    for (const QString& file : QDir().entryList({QStringLiteral("*.qm")}, QDir::Files))
        QFile::remove(file);
}

void TestLookAndLanguage::styleSheetIsSetOnce()
{
    // The loader leaves a sheet in place alone, so the test has to begin with none.
    qApp->setStyleSheet(QString());
    Initialise::loadStyleSheetAndFonts();
    QFile file(QStringLiteral(":/quorvel.qss"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString sheet = QString::fromUtf8(file.readAll());
    // The whole resource is compared first. The checks that follow pin single rules, so an edit to
    // the resource that loses one of them is noticed.
    QCOMPARE(qApp->styleSheet(), sheet);
    QVERIFY(sheet.startsWith(QLatin1String("#CustomDialogContents {background-color: white; border-radius: 5px;")));
    QVERIFY(sheet.contains(QLatin1String("QLabel[warning=\"true\"] {color: red;}")));
    QVERIFY(sheet.contains(QLatin1String("QPushButton[menuAttached=\"true\"] {background-color: #0072BC; color: white; "
                                         "text-align: right top;}")));

    // A sheet in place is not replaced.
    qApp->setStyleSheet(QStringLiteral("QLabel {color: blue;}"));
    Initialise::loadStyleSheetAndFonts();
    QCOMPARE(qApp->styleSheet(), QStringLiteral("QLabel {color: blue;}"));
    // Leaves no sheet behind, so that a later call of the loader sets the packaged one.
    qApp->setStyleSheet(QString());
}

void TestLookAndLanguage::styleSheetNamesItsImages()
{
    QFile file(QStringLiteral(":/quorvel.qss"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString sheet = QString::fromUtf8(file.readAll());
    // Captures the resource path without the url() around it. Names are limited to lower-case
    // letters and underscores, so an image with a digit in its name would not be matched and would
    // be missing from the count.
    const QRegularExpression url(QStringLiteral("url\\((:/images/[a-z_]+\\.png)\\)"));
    QStringList images;
    // globalMatch() gives an iterator, and next() in the body moves it on, which is why the loop
    // has no step of its own.
    for (auto match = url.globalMatch(sheet); match.hasNext();)
        images << match.next().captured(1);
    // Counts references, so an image used by two rules counts twice. The number has to follow when
    // a rule with an image is added or removed.
    QCOMPARE(images.size(), 7);
    for (const QString& image : images) {
        const QImage picture(image);
        QVERIFY2(!picture.isNull(), qPrintable(image));
        // Radio button images are 13 pixels square and the others 27, so a picture of another size
        // fails here by its pixel size.
        const int side = image.contains(QLatin1String("radiobutton")) ? 13 : 27;
        QCOMPARE(picture.size(), QSize(side, side));
    }
}

void TestLookAndLanguage::familiesShowThePackagedFaces_data()
{
    // Family and weight are what is asked for; the last two columns are what the font system
    // shows. Weights are on the Qt 5 scale, where 50 is normal and 75 is bold.
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("weight");
    QTest::addColumn<QString>("shownFamily");
    QTest::addColumn<QString>("shownStyle");

    QTest::newRow("light") << fontname::ROBOTO_LIGHT << 50 << "Roboto Light" << "Light";
    QTest::newRow("condensed") << fontname::ROBOTO_CONDENSED << 50 << "Roboto Condensed" << "Regular";
    // The same family name as the row above gives the bold face through the weight alone.
    QTest::newRow("condensed, bold weight") << fontname::ROBOTO_CONDENSED << 75 << "Roboto Condensed" << "Bold";
    // Here the family name itself selects the bold face, so the style is Bold although the weight
    // asked for is 50.
    QTest::newRow("bold condensed at the normal weight")
        << fontname::ROBOTO_BOLD_CONDENSED << 50 << "Roboto-BoldCondensed" << "Bold";
    QTest::newRow("Japanese regular") << fontname::NOTO_JAPANESE_CONDENSED << 50 << "Noto Sans CJK JP" << "Regular";
    QTest::newRow("Japanese light: the regular face")
        << fontname::NOTO_JAPANESE_LIGHT << 50 << "Noto Sans CJK JP" << "Regular";
    QTest::newRow("Chinese regular") << fontname::NOTO_CHINESE_CONDENSED << 50 << "Noto Sans CJK SC" << "Regular";
}

void TestLookAndLanguage::familiesShowThePackagedFaces()
{
    QFETCH(QString, family);
    QFETCH(int, weight);
    QFETCH(QString, shownFamily);
    QFETCH(QString, shownStyle);
    // The mapping has to be in place before the font is resolved. The call is repeated for each
    // row, so it must also work when the fonts are already loaded.
    Initialise::loadStyleSheetAndFonts();
    QFont font(family, 28);
    font.setWeight(weight);
    // QFont keeps the name it was asked for, while QFontInfo tells the face that was matched. The
    // comparisons below need both: the request stays unchanged and the packaged face is shown.
    const QFontInfo shown(font);
    QCOMPARE(font.family(), family);
    QCOMPARE(shown.family(), shownFamily);
    QCOMPARE(shown.styleName(), shownStyle);
}

void TestLookAndLanguage::cjkBoldFaceJoinsWithItsLanguage()
{
    Initialise::loadStyleSheetAndFonts();
    // The live weight's face is monospaced where the platform lacks its own.
    QFont live(fontname::COURIER_10_PITCH, 96);
    // The bold weight is set on the font itself, so this checks that a bold fixed-pitch face is
    // really found for the family.
    live.setWeight(QFont::Bold);
    QVERIFY(QFontInfo(live).fixedPitch());
    QCOMPARE(QFontInfo(live).styleName(), QStringLiteral("Bold"));

    // The file is copied before the installation, which looks for it.
    QVERIFY(copyTranslation(QStringLiteral("zh")));
    m_app->regionalSettingsModel()->setLanguage(QStringLiteral("zh"));
    Initialise::installLanguageTranslations();
    // The bold Chinese face is registered as part of installing the language, not by loading the
    // style sheet and fonts alone.
    QVERIFY(ApplicationFonts::hasRegisteredFace(fontname::NOTO_CHINESE_BOLD_CONDENSED));
    const QFontInfo bold(QFont(fontname::NOTO_CHINESE_BOLD_CONDENSED, 25));
    // The shown family equals the requested one, unlike the regular Chinese row, which shows "Noto
    // Sans CJK SC". The bold face therefore has to be registered under its own name.
    QCOMPARE(bold.family(), fontname::NOTO_CHINESE_BOLD_CONDENSED);
    QCOMPARE(bold.styleName(), QStringLiteral("Bold"));
}

void TestLookAndLanguage::renamerRefusesWhatIsNoFont()
{
    // A packaged collection lists its faces.
    QFile collection(QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                            QStringLiteral("fonts/opentype/noto/NotoSansCJK-Bold.ttc")));
    // The collection is optional on the machine that runs the test: where it cannot be opened,
    // this check is left out and the refusals below still run.
    if (collection.open(QIODevice::ReadOnly))
        QVERIFY(FontFaceRenamer::faceFamilies(collection.readAll()).contains(QStringLiteral("Noto Sans CJK SC")));
    // A refusal is an empty array, for data of the wrong kind as well as for no data at all.
    QCOMPARE(FontFaceRenamer::renamedFace(QByteArray("not a font at all"), QString(), QStringLiteral("X")),
             QByteArray());
    QCOMPARE(FontFaceRenamer::renamedFace(QByteArray(), QString(), QStringLiteral("X")), QByteArray());
    // A directory whose table lies past the end of the data.
    QByteArray truncated("\x00\x01\x00\x00\x00\x01\x00\x10\x00\x00\x00\x00nameAAAA\x00\x00\x10\x00\x00\x00\x10\x00",
                         28);
    // The array was given its length of 28 explicitly, because its first byte is zero and a plain
    // C string would end there.
    QCOMPARE(FontFaceRenamer::renamedFace(truncated, QString(), QStringLiteral("X")), QByteArray());
    QCOMPARE(FontFaceRenamer::faceFamilies(truncated), QStringList());
    QCOMPARE(FontFaceRenamer::faceFamilies(QByteArray("not a font at all")), QStringList());
}

// The renamed face is as large as the font file and is made while the unit
// starts, where each copy of it is fresh memory, a page fault a page.
void TestLookAndLanguage::renamedFaceIsMadeInOneBuffer()
{
    // This font is required, unlike the collection above: without it there is nothing to measure
    // and the test fails.
    QFile file(QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                      QStringLiteral("fonts/truetype/roboto/unhinted/RobotoCondensed-Bold.ttf")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Read before the first measurement, so the faults of loading the file are not counted.
    const QByteArray font = file.readAll();
    // The size of the font in whole pages, rounded down: 163840 bytes at 4096 a page give 40.
    const long pages = font.size() / ::sysconf(_SC_PAGESIZE);
    // Memory freed earlier goes back to the system, as in a program that
    // has made no face yet.
    ::malloc_trim(0);
    rusage before{};
    ::getrusage(RUSAGE_SELF, &before);
    // Nothing but the renaming stands between the two readings, so that the difference belongs to
    // it.
    const QByteArray face = FontFaceRenamer::renamedFace(font, QString(), QStringLiteral("Renamed Bold"));
    rusage after{};
    ::getrusage(RUSAGE_SELF, &after);
    // Checked after the second reading, so its own memory is not counted. It also shows that a
    // face was made, since a refusal would cost few faults and pass the limit.
    QCOMPARE(FontFaceRenamer::faceFamilies(face), QStringList{QStringLiteral("Renamed Bold")});
    const long faults = after.ru_minflt - before.ru_minflt;
    // One buffer costs about one fault a page and a second full copy about as many again. For 40
    // pages the limit is 60: about 40 faults pass, about 80 fail.
    QVERIFY2(faults < pages * 3 / 2, qPrintable(QStringLiteral("%1 faults for %2 pages").arg(faults).arg(pages)));
}

void TestLookAndLanguage::translationOfTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("country");
    QTest::addColumn<bool>("bananas");
    // A code with a leading exclamation mark makes an unreadable file instead of a copy.
    QTest::addColumn<QStringList>("files"); // code, or code=file name
    QTest::addColumn<QString>("logLine");
    QTest::addColumn<QString>("text");

    const QString source = QStringLiteral("Updating session %1 of %2");
    // The Chinese file lies beside the Japanese one, so the text shows that the language decides
    // and not the mere presence of a file.
    QTest::newRow("Japanese") << "ja" << "jp" << false << QStringList{"ja", "zh"}
                              << "Loaded translation file for language \"ja\""
                              << "セッション %1 / %2 を更新中";
    QTest::newRow("Chinese in Canada: only English gains _us")
        << "zh" << "ca" << false << QStringList{"zh"} << "Loaded translation file for language \"zh\""
        << "正在更新第 %1 个批次（共 %2 个）";
    // The log names the language asked for, "en_us", although the file present is quorvel_en.qm.
    QTest::newRow("English in the US: falls back on en")
        << "en" << "us" << false << QStringList{"en"} << "Loaded translation file for language \"en_us\"" << source;
    QTest::newRow("English elsewhere") << "en" << "nz" << false << QStringList{"en"}
                                       << "Loaded translation file for language \"en\"" << source;
    // The file for "de" exists but is empty. The readable Japanese file beside it must not be
    // taken in its place.
    QTest::newRow("missing file: source texts")
        << "de" << "de" << false << QStringList{"ja", "!de"} << "Failed to load translation file for language \"de\""
        << source;
    QTest::newRow("bananas without its file") << "ja" << "jp" << true << QStringList{"ja"}
                                              << "Loaded translation file for language \"ja\""
                                              << "セッション %1 / %2 を更新中";
    // Chinese texts are stored under the name of the Japanese bananas file, so Chinese on the
    // screen proves that this file was used. The log line still names plain "ja".
    QTest::newRow("bananas with its file")
        << "ja" << "jp" << true << QStringList{"ja", "zh=quorvel_ja_bananas.qm"}
        << "Loaded translation file for language \"ja\"" << "正在更新第 %1 个批次（共 %2 个）";
}

void TestLookAndLanguage::translationOfTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, country);
    QFETCH(bool, bananas);
    QFETCH(QStringList, files);
    QFETCH(QString, logLine);
    QFETCH(QString, text);
    for (const QString& file : files) {
        if (file.startsWith(QLatin1Char('!'))) {
            // mid(1) drops the exclamation mark, so "!de" makes quorvel_de.qm.
            QVERIFY(unreadableTranslation(file.mid(1)));
            continue;
        }
        const QStringList parts = file.split(QLatin1Char('='));
        // value(1) gives an empty string when there is no equals sign, and copyTranslation() then
        // uses the ordinary name; at(1) would be out of range.
        QVERIFY(copyTranslation(parts.at(0), parts.value(1)));
    }
    // Language, country and mode are set before the installation, which chooses the file by them.
    m_app->regionalSettingsModel()->setLanguage(language);
    m_app->regionalSettingsModel()->setCountryCode(country);
    m_app->generalSetupModel()->setApplicationMode(bananas ? IGeneralSetupModel::APPLICATION_BANANAS
                                                           : IGeneralSetupModel::APPLICATION_LIVESTOCK);
    Initialise::installLanguageTranslations();
    QCOMPARE(splashText(), text);
    QVERIFY2(TestSupport::logText().contains(logLine), qPrintable(TestSupport::logText().right(400)));
    // The default locale follows the language even where the translation failed to load. Its name
    // has the form "ja_JP", so the first two letters are the language.
    QCOMPARE(QLocale().name().left(2), language);
}

void TestLookAndLanguage::onlyOneTranslatorAtATime()
{
    QVERIFY(copyTranslation(QStringLiteral("ja")));
    QVERIFY(copyTranslation(QStringLiteral("zh")));
    m_app->regionalSettingsModel()->setLanguage(QStringLiteral("ja"));
    Initialise::installLanguageTranslations();
    m_app->regionalSettingsModel()->setLanguage(QStringLiteral("zh"));
    Initialise::installLanguageTranslations();
    // Qt asks the translator installed last first, so Chinese would show even if the Japanese one
    // had stayed. The French step below is what reveals a leftover.
    QCOMPARE(splashText(), QStringLiteral("正在更新第 %1 个批次（共 %2 个）"));
    // A language whose file does not load leaves none installed: neither
    // earlier one.
    QVERIFY(unreadableTranslation(QStringLiteral("fr")));
    m_app->regionalSettingsModel()->setLanguage(QStringLiteral("fr"));
    Initialise::installLanguageTranslations();
    QCOMPARE(splashText(), QStringLiteral("Updating session %1 of %2"));
}

void TestLookAndLanguage::cjkLanguageSetsUtf8Codec()
{
    // Starts from a codec other than UTF-8, so that the change can be seen.
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("ISO-8859-1"));
    QVERIFY(unreadableTranslation(QStringLiteral("ja")));
    m_app->regionalSettingsModel()->setLanguage(QStringLiteral("ja"));
    Initialise::installLanguageTranslations(); // its file does not load
    // The codec depends on the language chosen and not on whether its translation loads.
    QCOMPARE(QTextCodec::codecForLocale()->name(), QByteArray("UTF-8"));
}

// Fonts and style sheets need a full QApplication, which this macro creates.
QTEST_MAIN(TestLookAndLanguage)
#include "tst_lookandlanguage.moc"
