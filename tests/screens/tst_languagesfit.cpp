// The texts of fixed-width places read whole in every language the unit
// offers, on the smaller panel: the soft keys of the home screen, of every
// page of the settings menu and of the weighing screen, and the labels of the
// first-time wizard's pages.

#include "layoutstrategy/firsttimesetupwizardlayoutstrategy.h"
#include "layoutstrategy/homescreenlayoutstrategy.h"
#include "layoutstrategy/setuplayoutstrategy.h"
#include "style/applicationfonts.h"
#include "windowwidgets/softkeywidget.h"
#include "windowwidgets/subwindow.h"

#include "screens_fixture.h"
#include "screens_keys.h"

#include <QLabel>
#include <QRegularExpression>
#include <QTextDocument>
#include <QTranslator>

namespace {

// Why a label's text does not fit its widget, or nothing when it does.
// Word-wrapped text may take several lines; a word cannot be broken.
QString languagesFitFault(const QLabel* label)
{
    const QString text = label->text();
    if (text.isEmpty() || Qt::mightBeRichText(text) || !label->isVisibleTo(label->window()))
        return QString();
    const QRect box = label->contentsRect();
    const QFontMetrics metrics(label->font());
    if (!label->wordWrap()) {
        int widest = 0;
        for (const QString& line : text.split(QLatin1Char('\n')))
            widest = qMax(widest, metrics.horizontalAdvance(line));
        if (widest > box.width())
            return QStringLiteral("\"%1\" needs %2 px, has %3").arg(text).arg(widest).arg(box.width());
        return QString();
    }
    for (const QString& word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
        if (metrics.horizontalAdvance(word) > box.width())
            return QStringLiteral("\"%1\": the word \"%2\" needs %3 px, has %4")
                .arg(text, word)
                .arg(metrics.horizontalAdvance(word))
                .arg(box.width());
    }
    const int needed = label->heightForWidth(label->width());
    if (needed > label->height())
        return QStringLiteral("\"%1\" needs %2 px of height, has %3").arg(text).arg(needed).arg(label->height());
    return QString();
}

// The faults of every soft key shown, and with oneLine, of keys whose text
// must stand on one line.
QStringList languagesFitSoftKeys(const MainWindow* window, bool oneLine)
{
    QStringList faults;
    for (const SoftKeyWidget* key : window->findChildren<SoftKeyWidget*>()) {
        if (!key->isVisibleTo(window))
            continue;
        for (const QLabel* label : key->findChildren<QLabel*>()) {
            if (label->text() != key->text())
                continue;
            QString fault = languagesFitFault(label);
            if (fault.isEmpty() && oneLine
                && QFontMetrics(label->font()).horizontalAdvance(label->text()) > label->contentsRect().width())
                fault = QStringLiteral("\"%1\" does not stand on one line").arg(label->text());
            if (!fault.isEmpty())
                faults << fault;
        }
    }
    return faults;
}

QStringList languagesFitLabels(const QWidget* page)
{
    QStringList faults;
    for (const QLabel* label : page->findChildren<QLabel*>()) {
        const QString fault = languagesFitFault(label);
        if (!fault.isEmpty())
            faults << fault;
    }
    return faults;
}

} // namespace

class TestLanguagesFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void fixedPlacesShowTheirText_data();
    void fixedPlacesShowTheirText();

private:
    std::unique_ptr<QTranslator> m_translator;
};

void TestLanguagesFit::initTestCase()
{
    ApplicationFonts::install();
}

void TestLanguagesFit::cleanup()
{
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
    m_translator.reset();
}

void TestLanguagesFit::fixedPlacesShowTheirText_data()
{
    QTest::addColumn<QString>("language");
    for (const char* code : {"pt", "es", "fr", "de", "nl", "hu", "zh", "ja"})
        QTest::newRow(code) << QString::fromLatin1(code);
}

void TestLanguagesFit::fixedPlacesShowTheirText()
{
    QFETCH(QString, language);
    const QString binaryDir = qEnvironmentVariable("QUORVEL_TEST_BINARY_DIR");
    QVERIFY2(!binaryDir.isEmpty(), "QUORVEL_TEST_BINARY_DIR is not set");
    m_translator = std::make_unique<QTranslator>();
    QVERIFY(m_translator->load(binaryDir + QStringLiteral("/translations/quorvel_%1.qm").arg(language)));
    QCoreApplication::installTranslator(m_translator.get());
    ApplicationFonts::installFacesForLanguage(language);

    ScreensFixture fixture;
    MainWindow* window = fixture.window.get();
    QStringList faults;
    const auto check = [&](const QString& where, const QStringList& found) {
        for (const QString& fault : found)
            faults << where + QStringLiteral(": ") + fault;
    };

    fixture.press(Qt::Key_F9);
    QVERIFY(IsOnScreen<HomeScreenLayoutStrategy>());
    saveShot(window, language + QStringLiteral("-home"));
    check(QStringLiteral("home"), languagesFitSoftKeys(window, false));

    fixture.press(Qt::Key_F7);
    QVERIFY(IsOnScreen<SetupLayoutStrategy>());
    const int pages = GetCurrentLayoutStrategy<SetupLayoutStrategy>()->pageCount();
    for (int page = 1; page <= pages; ++page) {
        saveShot(window, language + QStringLiteral("-settings-%1").arg(page));
        check(QStringLiteral("settings page %1").arg(page), languagesFitSoftKeys(window, false));
        fixture.press(Qt::Key_F8);
    }

    fixture.press(Qt::Key_F11);
    saveShot(window, language + QStringLiteral("-weighing"));
    check(QStringLiteral("weighing"), languagesFitSoftKeys(window, true));

    window->pushNewLayoutStrategy(new FirstTimeSetupWizardLayoutStrategy(nullptr, nullptr));
    // Language, country, date and time: the last key there is Finish.
    for (int step = 1; step <= 3; ++step) {
        saveShot(window, language + QStringLiteral("-wizard-%1").arg(step));
        for (SubWindow* sub : window->subWindowList())
            check(QStringLiteral("wizard step %1").arg(step), languagesFitLabels(sub->page()));
        check(QStringLiteral("wizard step %1").arg(step), languagesFitSoftKeys(window, false));
        if (step < 3)
            fixture.press(Qt::Key_F8);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestLanguagesFit)
#include "tst_languagesfit.moc"
