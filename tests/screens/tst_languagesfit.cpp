// The texts of fixed-width places read whole in every language the unit
// offers, on both panels: the soft keys of the home screen, of the animal and
// session summaries, of every page of the settings menu, of the weighing
// screen, of every session page and of the banana reports (in the words of their language even when
// greyed out) with the home keys' descriptions, the labels of the summaries,
// of the first-time wizard's pages, of the general setup (in the faces of
// its language) and of the statistics, and what the weighing screen, the
// general setup and the statistics draw themselves (hints, dates, headings,
// drop-down boxes), with the hints of the weighing form's ID fields. And the
// keys of the animal and session screens and the texts of the pages reached
// from the service menu are translated. Text is measured at the unit's
// resolution, as the program draws it.

#include "animals/animalsummarypresenter.h"
#include "customwidgets/customdateedit.h"
#include "customwidgets/customlineedit.h"
#include "database/weightrecordinghistorymodel.h"
#include "mvp/currentsession/currentsessionmodel.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "layoutstrategy/advancedsetupscreenlayoutstrategy.h"
#include "layoutstrategy/bananaribbonreportlayoutstrategy.h"
#include "layoutstrategy/bluetoothsetupscreenlayoutstrategy.h"
#include "layoutstrategy/fieldsetuplayoutstrategy.h"
#include "layoutstrategy/fixtagscreenlayoutstrategy.h"
#include "layoutstrategy/moveanimalscreenlayoutstrategy.h"
#include "layoutstrategy/poweroffmenuscreenlayoutstrategy.h"
#include "layoutstrategy/userlogonlayoutstrategy.h"
#include "layoutstrategy/bananareportconfigurationlayoutstrategy.h"
#include "layoutstrategy/firsttimesetupwizardlayoutstrategy.h"
#include "layoutstrategy/generalsetuplayoutstrategy.h"
#include "layoutstrategy/sessionstatisticscreenlayoutstrategy.h"
#include "layoutstrategy/homescreenlayoutstrategy.h"
#include "startup/initialise.h"
#include "layoutstrategy/setuplayoutstrategy.h"
#include "mvp/ambientlight/ambientlightwidget.h"
#include "mvp/sessionstatistics/sessionstatisticssettingsmodel.h"
#include "style/applicationfonts.h"
#include "weighingscreen/dataentrypresenterfacade.h"
#include "windowwidgets/softkeywidget.h"
#include "windowwidgets/subwindow.h"

#include "screens_catalogue.h"
#include "screens_fieldunit.h"
#include "screens_fixture.h"
#include "screens_keys.h"
#include "screens_language.h"
#include "screens_textfit.h"
#include "screens_wifidouble.h"

#include <qwt_plot.h>
#include <qwt_text.h>

#include <QAbstractButton>
#include <QLabel>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTextDocument>
#include <QTranslator>

namespace {

// Why a label's text does not fit its widget, or nothing when it does.
// Word-wrapped text may take several lines, broken where the label breaks
// it (between words, after a hyphen, between the letters of a script
// written without spaces); a word cannot be broken.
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
    const QString line = textFitWrappedLines(text, label->font(), box.width());
    if (!line.isEmpty())
        return QStringLiteral("\"%1\": %2").arg(text, line);
    const int needed = label->heightForWidth(label->width());
    if (needed > label->height())
        return QStringLiteral("\"%1\" needs %2 px of height, has %3").arg(text).arg(needed).arg(label->height());
    return QString();
}

// The faults of every soft key shown and of its description, and with
// oneLine, of keys whose text must stand on one line.
QStringList languagesFitSoftKeys(const MainWindow* window, bool oneLine)
{
    QStringList faults;
    for (const SoftKeyWidget* key : window->findChildren<SoftKeyWidget*>()) {
        if (!key->isVisibleTo(window))
            continue;
        for (ElidedLabel* description : key->findChildren<ElidedLabel*>())
            faults << textFitElided(description);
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
    faults.removeAll(QString());
    return faults;
}

// The faults of the page's labels, and of those that reach past the right
// edge of the screen.
QStringList languagesFitLabels(const QWidget* page)
{
    QStringList faults;
    for (const QLabel* label : page->findChildren<QLabel*>()) {
        QString fault = languagesFitFault(label);
        const QWidget* window = label->window();
        if (fault.isEmpty() && !label->text().isEmpty() && label->isVisibleTo(window)
            && label->mapTo(window, QPoint(label->width(), 0)).x() > window->width())
            fault = QStringLiteral("\"%1\" reaches past the screen's right edge").arg(label->text());
        if (!fault.isEmpty())
            faults << fault;
    }
    return faults;
}

// The entries of the drop-down boxes under the root that run under their
// triangle.
QStringList languagesFitBoxes(const QWidget* root)
{
    QStringList faults;
    for (const CustomComboBox* box : root->findChildren<CustomComboBox*>()) {
        // A box that shortens its entry with an ellipsis does so on purpose.
        if (!box->isVisibleTo(box->window()) || box->currentText().isEmpty() || box->elidesText)
            continue;
        const int needed = box->fontMetrics().horizontalAdvance(box->currentText());
        if (needed > box->textArea().width())
            faults << QStringLiteral("\"%1\" needs %2 px beside the triangle, has %3")
                          .arg(box->currentText())
                          .arg(needed)
                          .arg(box->textArea().width());
    }
    return faults;
}

// The translations of one language, each handed back marked, so that a text
// shown without the mark either never went through the translator or has no
// translation in that language.
class MarkingTranslator : public QTranslator
{
public:
    static QChar mark() { return QChar(0x2021); }

    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override
    {
        const QString found = QTranslator::translate(context, sourceText, disambiguation, n);
        return found.isNull() ? found : mark() + found;
    }
};

// The words of the page's labels, buttons and plot footers that did not come
// from the translator.
QStringList untranslatedTexts(const QWidget* page)
{
    QStringList texts;
    const auto check = [&texts](const QString& text) {
        if (text.contains(QRegularExpression(QStringLiteral("[A-Za-z]"))) && !text.contains(MarkingTranslator::mark()))
            texts << text;
    };
    for (const QLabel* label : page->findChildren<QLabel*>()) {
        if (label->isVisibleTo(page))
            check(label->text());
    }
    for (const QAbstractButton* button : page->findChildren<QAbstractButton*>()) {
        if (button->isVisibleTo(page))
            check(button->text());
    }
    for (const QwtPlot* plot : page->findChildren<QwtPlot*>())
        check(plot->footer().text());
    return texts;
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
    void everyScreensKeysStandWhole_data();
    void everyScreensKeysStandWhole();
    void weighingIdHintsStandWhole_data();
    void weighingIdHintsStandWhole();
    void screenTextsAreTranslated_data();
    void screenTextsAreTranslated();
    void animalSummaryLabelsStandOnScreen_data();
    void animalSummaryLabelsStandOnScreen();

private:
    // The language's compiled translation and faces, until cleanup().
    bool installLanguage(const QString& language);

    std::unique_ptr<QTranslator> m_translator;
};

void TestLanguagesFit::initTestCase()
{
    // Text is measured at the resolution the program draws it at (a point a
    // pixel), not at the 96 dots per inch QtTest sets: the key and bar sizes
    // follow the font heights, and a text that fits a third larger may be
    // cut on the unit, or shrunk to fit here and not there.
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi, false);
    // The program's style sheet sets the heights and paddings the texts
    // must fit in.
    Initialise::loadStyleSheetAndFonts();
}

bool TestLanguagesFit::installLanguage(const QString& language)
{
    m_translator = std::make_unique<QTranslator>();
    if (!m_translator->load(qEnvironmentVariable("QUORVEL_TEST_BINARY_DIR")
                            + QStringLiteral("/translations/quorvel_%1.qm").arg(language)))
        return false;
    QCoreApplication::installTranslator(m_translator.get());
    ApplicationFonts::installFacesForLanguage(language);
    return true;
}

void TestLanguagesFit::cleanup()
{
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
    m_translator.reset();
}

void TestLanguagesFit::fixedPlacesShowTheirText_data()
{
    screenslanguage::addPanelAndLanguageRows();
}

void TestLanguagesFit::fixedPlacesShowTheirText()
{
    QFETCH(QString, language);
    QFETCH(int, panel);
    QVERIFY2(!qEnvironmentVariableIsEmpty("QUORVEL_TEST_BINARY_DIR"), "QUORVEL_TEST_BINARY_DIR is not set");
    QVERIFY2(installLanguage(language), qPrintable(language));

    ScreensFixture fixture{LcdDisplay::ScreenType(panel)};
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

    // The animal and session summaries, from home.
    for (const Qt::Key key : {Qt::Key_F5, Qt::Key_F6}) {
        const QString where = key == Qt::Key_F5 ? QStringLiteral("animals") : QStringLiteral("sessions");
        fixture.press(key);
        QVERIFY(!IsOnScreen<HomeScreenLayoutStrategy>());
        saveShot(window, language + QLatin1Char('-') + where);
        for (SubWindow* sub : window->subWindowList())
            check(where, languagesFitLabels(sub->page()));
        check(where, languagesFitSoftKeys(window, false));
        fixture.press(Qt::Key_F9);
    }
    // Every session page, each reached by its key, with the keys of the
    // session screens (the page's own key shown highlighted). The session
    // animals page shows the current session's records.
    QuorvelApp& app = Singleton<QuorvelApp>::instance();
    if (!CurrentSessionModel::_instance)
        CurrentSessionModel::Initialise(window);
    WeightRecordingHistoryModel::Initialise(app.fieldManager(), app.regionalSettingsModel(), app.securityManager());
    const auto history = qScopeGuard([] { WeightRecordingHistoryModel::m_instance.reset(); });
    fixture.press(Qt::Key_F6);
    const QList<QPair<Qt::Key, QString>> sessionPages{{Qt::Key_F5, QStringLiteral("session statistics")},
                                                      {Qt::Key_F6, QStringLiteral("session animals")},
                                                      {Qt::Key_F7, QStringLiteral("all sessions")},
                                                      {Qt::Key_F4, QStringLiteral("session summary")}};
    for (const auto& [key, where] : sessionPages) {
        const QByteArray before = GetCurrentLayoutStrategy()->metaObject()->className();
        fixture.press(key);
        QVERIFY2(GetCurrentLayoutStrategy()->metaObject()->className() != before, qPrintable(where));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
        saveShot(window, language + QLatin1Char('-') + QString(where).replace(QLatin1Char(' '), QLatin1Char('-')));
        check(where, languagesFitSoftKeys(window, false));
    }
    fixture.press(Qt::Key_F9);

    fixture.press(Qt::Key_F7);
    QVERIFY(IsOnScreen<SetupLayoutStrategy>());
    const int pages = GetCurrentLayoutStrategy<SetupLayoutStrategy>()->pageCount();
    for (int page = 1; page <= pages; ++page) {
        saveShot(window, language + QStringLiteral("-settings-%1").arg(page));
        check(QStringLiteral("settings page %1").arg(page), languagesFitSoftKeys(window, false));
        fixture.press(Qt::Key_F8);
    }

    fixture.press(Qt::Key_F11);
    QCoreApplication::processEvents();
    saveShot(window, language + QStringLiteral("-weighing"));
    check(QStringLiteral("weighing"), languagesFitSoftKeys(window, true));
    for (SubWindow* sub : window->subWindowList())
        check(QStringLiteral("weighing"), textFitAll(sub->page()));

    // The general setup and the statistics, each over the weighing screen.
    const auto pageTexts = [&](const QString& where) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
        saveShot(window, language + QLatin1Char('-') + where);
        for (SubWindow* sub : window->subWindowList()) {
            check(where, languagesFitLabels(sub->page()));
            check(where, languagesFitBoxes(sub->page()));
            check(where, textFitAll(sub->page()));
        }
        window->popSavedLayoutStrategy(1);
    };
    // The general setup in the faces of its language, as the unit shows it
    // once the language is chosen there.
    QFile(QStringLiteral("quorvel_%1.qm").arg(language)).open(QIODevice::WriteOnly);
    Singleton<QuorvelApp>::instance().regionalSettingsModel()->setLanguage(language);
    QCOMPARE(Singleton<QuorvelApp>::instance().regionalSettingsModel()->language(), language);
    window->pushNewLayoutStrategy(new GeneralSetupLayoutStrategy(window, nullptr));
    pageTexts(QStringLiteral("general setup"));
    QFile(QStringLiteral("quorvel_en.qm")).open(QIODevice::WriteOnly);
    Singleton<QuorvelApp>::instance().regionalSettingsModel()->setLanguage(QStringLiteral("en"));
    QCOMPARE(Singleton<QuorvelApp>::instance().regionalSettingsModel()->language(), QStringLiteral("en"));
    window->pushNewLayoutStrategy(new SessionStatisticScreenLayoutStrategy(window, nullptr));
    pageTexts(QStringLiteral("statistics"));

    // The banana reports' keys, offered or greyed out.
    window->pushNewLayoutStrategy(new BananaReportConfigurationLayoutStrategy(
        nullptr, nullptr, Singleton<QuorvelApp>::instance().sessionStatisticsSettingsModel()));
    saveShot(window, language + QStringLiteral("-bananareports"));
    check(QStringLiteral("banana reports"), languagesFitSoftKeys(window, true));
    // A report not set up yet is offered greyed out, in the same words.
    QStringList keys;
    for (const SoftKeyWidget* key : window->findChildren<SoftKeyWidget*>()) {
        if (key->isVisibleTo(window))
            keys << key->text();
    }
    if (!keys.contains(QCoreApplication::translate("HomeScreen", "Ribbons", "Softkey")))
        faults << QStringLiteral("banana reports: no key reads \"%1\": %2")
                      .arg(QCoreApplication::translate("HomeScreen", "Ribbons", "Softkey"), keys.join(QLatin1Char('|')));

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
    // The date on the clock page is shown whole, in the fonts of the language.
    window->popSavedLayoutStrategy(1);
    QFile(QStringLiteral("quorvel_%1.qm").arg(language)).open(QIODevice::WriteOnly);
    Singleton<QuorvelApp>::instance().regionalSettingsModel()->setLanguage(language);
    window->pushNewLayoutStrategy(new FirstTimeSetupWizardLayoutStrategy(nullptr, nullptr));
    fixture.press(Qt::Key_F8);
    fixture.press(Qt::Key_F8);
    CustomDateEdit* date = nullptr;
    for (CustomDateEdit* shown : window->findChildren<CustomDateEdit*>(QStringLiteral("wizardDate"))) {
        if (shown->isVisible())
            date = shown;
    }
    QVERIFY(date);
    CustomLineEditWithFormatter* inner = date->innerLineEdit();
    saveShot(window, language + QStringLiteral("-wizard-date"));
    // The editor draws inside its frame line and two pixels each side.
    if (inner->fontMetrics().horizontalAdvance(inner->QLineEdit::text()) + 2 * 2 + 1 > inner->width())
        faults << QStringLiteral("wizard date: ") + inner->QLineEdit::text();
    Singleton<QuorvelApp>::instance().regionalSettingsModel()->setLanguage(QStringLiteral("en"));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestLanguagesFit::everyScreensKeysStandWhole_data()
{
    fixedPlacesShowTheirText_data();
}

// Every screen of the catalogue, the power-off menu and the screens a page
// opens for one subject, each as its key shows it: its soft keys and their
// descriptions stand whole.
void TestLanguagesFit::everyScreensKeysStandWhole()
{
    QFETCH(QString, language);
    QFETCH(int, panel);
    QVERIFY2(installLanguage(language), qPrintable(language));
    ScreensWiFiDouble wifi;
    ScreensFixture fixture{LcdDisplay::ScreenType(panel)};
    MainWindow* window = fixture.window.get();
    QuorvelApp& app = Singleton<QuorvelApp>::instance();
    app.replaceWiFiManager(&wifi);
    // The session animals page shows the current session's records; the
    // service pages other menus lead to are open after the code.
    if (!CurrentSessionModel::_instance)
        CurrentSessionModel::Initialise(window);
    WeightRecordingHistoryModel::Initialise(app.fieldManager(), app.regionalSettingsModel(), app.securityManager());
    ServiceLoginScreenLayoutStrategy::setServiceCodeGiven(true);
    const auto restore = qScopeGuard([] {
        WeightRecordingHistoryModel::m_instance.reset();
        ServiceLoginScreenLayoutStrategy::setServiceCodeGiven(false);
    });
    QList<QPair<QString, CatalogueMake>> screens;
    for (const CatalogueRow& row : catalogueRows())
        screens.append({QString::fromLatin1(row.name), row.make});
    ISessionStatisticsSettingsModel* statistics = app.sessionStatisticsSettingsModel();
    screens.append({QStringLiteral("power-off menu"), [&app](IMainLayoutWindow* w) {
                        return new PowerOffMenuScreenLayoutStrategy(app.securityManager(), w, nullptr);
                    }});
    screens.append({QStringLiteral("fix tag"), catalogueMake<FixTagScreenLayoutStrategy>()});
    screens.append({QStringLiteral("move animal"), catalogueMake<MoveAnimalScreenLayoutStrategy>()});
    screens.append({QStringLiteral("log-on"), catalogueMake<UserLogOnLayoutStrategy>()});
    screens.append({QStringLiteral("bluetooth setup"), catalogueMake<BluetoothSetupScreenLayoutStrategy>()});
    screens.append({QStringLiteral("field setup"), [](IMainLayoutWindow* w) {
                        return new FieldSetupLayoutStrategy(w, nullptr, AnimalTableModel::kVIDColumnName);
                    }});
    screens.append({QStringLiteral("ribbon report"), [statistics](IMainLayoutWindow* w) {
                        return new BananaRibbonReportLayoutStrategy(w, nullptr, statistics);
                    }});
    QStringList faults;
    for (const auto& [name, make] : qAsConst(screens)) {
        window->pushNewLayoutStrategy(make(nullptr));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
        saveShot(window, language + QStringLiteral("-keys-") + QString(name).replace(QLatin1Char(' '), QLatin1Char('-')));
        for (const QString& fault : languagesFitSoftKeys(window, false))
            faults << name + QStringLiteral(": ") + fault;
        window->pushNewLayoutStrategy(new HomeScreenLayoutStrategy(nullptr, nullptr));
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestLanguagesFit::weighingIdHintsStandWhole_data()
{
    fixedPlacesShowTheirText_data();
}

// The weighing screen of a unit with its ID fields: each ID editor's hint
// ("Scan to lookup", "Scan to add", "Enter to ...") stands whole in its box.
void TestLanguagesFit::weighingIdHintsStandWhole()
{
    QFETCH(QString, language);
    QFETCH(int, panel);
    QVERIFY2(installLanguage(language), qPrintable(language));
    ShowHideUnit unit{LcdDisplay::ScreenType(panel)};
    // The form shows both IDs.
    IFieldLayoutSetupModel* layouts = unit.db->layouts();
    FieldList form = layouts->fieldLayout(FieldLayoutSetupModel::kDataEntryFormFieldLayout, -1);
    for (const QString& id : {AnimalTableModel::kEIDColumnName, AnimalTableModel::kVIDColumnName})
        form.field(id, true)->setVisible(true);
    layouts->setFieldLayout(FieldLayoutSetupModel::kDataEntryFormFieldLayout, form, -1);
    // The weighing screen hands its fields to the form through the facade
    // start-up makes; the window goes first.
    DataEntryPresenterFacade::Initialise(nullptr);
    const auto windowFirst = qScopeGuard([&unit] {
        unit.window.reset();
        delete DataEntryPresenterFacade::instance();
    });
    unit.openWindow();
    unit.press(Qt::Key_F11);
    MainWindow* window = unit.window.get();
    QTRY_VERIFY(window->subWindowList().size() > 1);
    QCoreApplication::processEvents();
    saveShot(window, language + QStringLiteral("-weighing-ids"));
    QStringList faults;
    QStringList hints;
    QStringList editors;
    for (CustomLineEdit* edit : window->findChildren<CustomLineEdit*>()) {
        if (edit->isVisible())
            editors << edit->dbColumn();
        if (!edit->isVisible()
            || (edit->idState() == CustomLineEdit::NonIdState && edit->dbColumn() != AnimalTableModel::kEIDColumnName))
            continue;
        const CustomLineEdit::IDState shown = edit->idState();
        for (const CustomLineEdit::IDState state : {CustomLineEdit::LookupIdState, CustomLineEdit::UnknownIdState}) {
            edit->setIDState(state);
            hints << edit->getInstructionMessage();
            const QString fault = textFitHint(edit);
            if (!fault.isEmpty())
                faults << fault;
        }
        edit->setIDState(shown);
    }
    // The electronic ID's editor is among them.
    QVERIFY2(hints.contains(QCoreApplication::translate("Common", "Scan to lookup", "Placeholder")),
             qPrintable(hints.join(QStringLiteral(" | ")) + QStringLiteral(" among ") + editors.join(QLatin1Char(' '))));
    for (SubWindow* sub : window->subWindowList())
        faults << textFitAll(sub->page());
    faults.removeDuplicates();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestLanguagesFit::screenTextsAreTranslated_data()
{
    // The key that opens the screen, from home or from the advanced
    // settings; and whether the page's own texts are read too (the session
    // and animal pages show names of fields, which a user may have typed).
    QTest::addColumn<bool>("fromAdvancedSettings");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("pageTexts");
    QTest::newRow("animals") << false << int(Qt::Key_F5) << false;
    QTest::newRow("sessions") << false << int(Qt::Key_F6) << false;
    QTest::newRow("LCD backlight") << true << int(Qt::Key_F5) << true;
    QTest::newRow("LCD test") << true << int(Qt::Key_F6) << true;
}

void TestLanguagesFit::screenTextsAreTranslated()
{
    QFETCH(bool, fromAdvancedSettings);
    QFETCH(int, key);
    QFETCH(bool, pageTexts);
    m_translator = std::make_unique<MarkingTranslator>();
    QVERIFY(m_translator->load(qEnvironmentVariable("QUORVEL_TEST_BINARY_DIR") + QStringLiteral("/translations/quorvel_de.qm")));
    QCoreApplication::installTranslator(m_translator.get());
    ScreensFixture fixture;
    MainWindow* window = fixture.window.get();
    if (fromAdvancedSettings)
        window->pushNewLayoutStrategy(new AdvancedSetupScreenLayoutStrategy(nullptr, nullptr));
    const QByteArray before = GetCurrentLayoutStrategy()->metaObject()->className();
    fixture.press(Qt::Key(key));
    QVERIFY(GetCurrentLayoutStrategy()->metaObject()->className() != before);
    QStringList texts;
    for (const SoftKeyWidget* softKey : window->findChildren<SoftKeyWidget*>()) {
        if (softKey->isVisibleTo(window) && !softKey->text().contains(MarkingTranslator::mark()))
            texts << softKey->text();
    }
    for (SubWindow* sub : window->subWindowList()) {
        if (!pageTexts)
            break;
        // The light page names its time axis once a reading came.
        if (auto* light = qobject_cast<AmbientLightWidget*>(sub->page()))
            QVERIFY(QMetaObject::invokeMethod(light, "eh_ambientLightChanged", Q_ARG(int, 80), Q_ARG(int, 80)));
        texts << untranslatedTexts(sub->page());
    }
    QVERIFY2(texts.isEmpty(), qPrintable(texts.join(QStringLiteral(" | "))));
}

void TestLanguagesFit::animalSummaryLabelsStandOnScreen_data()
{
    QTest::addColumn<QString>("language");
    for (const char* code : {"zh", "ja"})
        QTest::newRow(code) << QString::fromLatin1(code);
}

// The summary gives its labels one column, as narrow as lets each wrap onto
// two lines; a label of Chinese or Japanese, written without spaces, needs
// no more than its own width, or the column pushes the labels out of sight.
void TestLanguagesFit::animalSummaryLabelsStandOnScreen()
{
    QFETCH(QString, language);
    QVERIFY2(installLanguage(language), qPrintable(language));
    const QFont font = QApplication::font();
    const QFontMetrics metrics(font);
    QStringList labels = AnimalSummaryPresenter::createFormLabelList();
    // The two weights are shown with their age.
    for (int row = 0; row < 2; ++row)
        labels[row] = AnimalSummaryPresenter::formatWeightLabel(labels.at(row), QDate());
    for (const QString& label : labels) {
        const int width = AnimalSummaryPresenter::minimumPixelWidthRequiredToShowLabelOverTwoLines(label, font);
        QVERIFY2(width <= metrics.horizontalAdvance(label),
                 qPrintable(QStringLiteral("\"%1\" is given %2 px").arg(label).arg(width)));
    }
}

QTEST_MAIN(TestLanguagesFit)
#include "tst_languagesfit.moc"
