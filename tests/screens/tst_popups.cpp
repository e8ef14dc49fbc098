// Information and error pop-ups over the screen frame: how each closes, that
// the focus goes back where it was, their places on both panels, every
// pop-up's text whole in every language, the favourites' error, the battery
// warnings on their test keys and the power key on battery and on mains.

#include "favourites/favourites.h"
#include "hardware/battery.h"
#include "namingservice/inamingservice.h"
#include "platform/simulatedboard.h"
#include "platform/simulatedcharger_sim.h"
#include "windowwidgets/basepage.h"
#include "windowwidgets/errorpopup.h"
#include "windowwidgets/infopopup.h"
#include "windowwidgets/subwindow.h"
#include "windowwidgets/subwindowfactory.h"
#include "mvp/wandmsetup/wandmdialogwidget.h"
#include "style/styleattributelibrary.h"
#include <QScrollBar>

#include "customwidgets/custombutton.h"
#include "customwidgets/customfocusablelabel.h"
#include "startup/initialise.h"

#include "screens_fixture.h"
#include "screens_language.h"
#include "screens_textfit.h"

#include <QFile>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTextDocument>
#include <QWindow>
#include <QXmlStreamReader>

namespace {

// A page that vetoes the power key while `veto` is set.
class PopupsVetoPage : public BasePage
{
    Q_OBJECT
public:
    explicit PopupsVetoPage(QWidget* parent)
        : BasePage(parent)
    {
    }
    PageType pageType() const override { return DummyPage; }
    bool prohibitPowerDownWhenOnCharger() const override { return veto; }
    bool veto = true;
};

// A text the program shows in a pop-up: its context, source and comment.
struct PopupsMessage
{
    QByteArray context;
    QByteArray source;
    QByteArray comment;
};

// Every text the translation sources mark as a pop-up's or an error
// pop-up's.
QList<PopupsMessage> popupsMessages()
{
    QList<PopupsMessage> messages;
    QFile file(qEnvironmentVariable("QUORVEL_TEST_SOURCE_DIR")
               + QStringLiteral("/resources/translations/quorvel_de.ts"));
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader reader(&file);
    QByteArray context;
    PopupsMessage message;
    while (reader.readNextStartElement() || !reader.atEnd()) {
        if (!reader.isStartElement())
            continue;
        if (reader.name() == QLatin1String("name"))
            context = reader.readElementText().toUtf8();
        else if (reader.name() == QLatin1String("message"))
            message = {context, QByteArray(), QByteArray()};
        else if (reader.name() == QLatin1String("source"))
            message.source = reader.readElementText().toUtf8();
        else if (reader.name() == QLatin1String("comment")) {
            message.comment = reader.readElementText().toUtf8();
            if (message.comment == "Popup" || message.comment == "popup" || message.comment == "Info Popup"
                || message.comment == "Error message")
                messages << message;
        }
    }
    return messages;
}

// Why the pop-up's text does not stand whole inside its frame, or nothing.
QString popupsTextFault(SubWindow* popup, const QLabel* label)
{
    const QString text = label->text();
    const QString where = QStringLiteral("\"%1\": ").arg(QString(text).replace(QLatin1Char('\n'), QLatin1Char('|')));
    if (!Qt::mightBeRichText(text)) {
        const QString line = textFitWrappedLines(text, label->font(), label->contentsRect().width());
        if (!line.isEmpty())
            return where + line;
    }
    const int needed = label->heightForWidth(label->width());
    if (needed > label->height())
        return where + QStringLiteral("needs %1 px of height, has %2").arg(needed).arg(label->height());
    // Nothing of it under the frame's border or beyond the pop-up.
    const QRect shown(label->mapTo(popup, QPoint(0, 0)), label->size());
    if (!popup->rect().contains(shown))
        return where + QStringLiteral("lies beyond the pop-up");
    for (const QWidget* child : popup->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child->isVisible() && !child->isAncestorOf(label) && child->geometry().intersects(shown))
            return where + QStringLiteral("lies under the frame's %1").arg(child->metaObject()->className());
    }
    const QRect screen = popup->parentWidget() ? popup->parentWidget()->rect() : QRect();
    if (!screen.contains(popup->geometry()))
        return where + QStringLiteral("the pop-up reaches beyond the screen");
    return QString();
}

// Why a key of the pop-up's button row does not hold its text, or nothing.
QString popupsButtonFault(SubWindow* popup)
{
    for (const CustomButton* button : popup->findChildren<CustomButton*>()) {
        if (!button->isVisibleTo(popup) || button->text().isEmpty())
            continue;
        // The text is drawn centred inside the key's frame.
        const int needed = QFontMetrics(button->font()).horizontalAdvance(button->text());
        if (needed > button->width() - 2)
            return QStringLiteral("the key \"%1\" needs %2 px, has %3").arg(button->text()).arg(needed).arg(button->width() - 2);
    }
    return QString();
}

} // namespace

class TestPopups : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void infoPopupCloses_data();
    void infoPopupCloses();
    void restoreFocusCleared();
    void keysQueuedBehindAFocusChangeReachThePopup();
    void infoPopupPlace_data();
    void infoPopupPlace();
    void infoPopupHoldsItsWholeText_data();
    void infoPopupHoldsItsWholeText();
    void tradeQuestionHoldsItsWholeText_data();
    void tradeQuestionHoldsItsWholeText();
    void errorPopupStaysUntilContinue_data();
    void errorPopupStaysUntilContinue();
    void favouritesErrorShowsPopup();
    void batteryWarnings();
    void powerKey_data();
    void powerKey();

private:
    // A fresh window of the panel, measured as the program draws (a point a
    // pixel, its style sheet and faces), in the language; false when the
    // language cannot be installed.
    bool openAsTheProgramDraws(int panel, const QString& language);
    // An editor in the window holding the focus, as a page's editor would.
    QLineEdit* focusedEditor();
    InfoPopup* openInfoPopup() const;
    ErrorPopup* openErrorPopup() const;

    std::unique_ptr<ScreensFixture> m_fixture;
};

void TestPopups::init()
{
    if (!INamingService::isActive())
        createT<INamingService>(QCoreApplication::instance());
    m_fixture = std::make_unique<ScreensFixture>();
    MainWindow::isClosingDown = false;
}

void TestPopups::cleanup()
{
    m_fixture.reset();
    MainWindow::isClosingDown = false;
}

QLineEdit* TestPopups::focusedEditor()
{
    auto* editor = new QLineEdit(m_fixture->window.get());
    editor->setObjectName(QStringLiteral("popupsEditor"));
    editor->setGeometry(300, 300, 100, 30);
    editor->show();
    editor->setFocus(Qt::OtherFocusReason);
    [&]() { QTRY_COMPARE(QApplication::focusWidget(), editor); }();
    return editor;
}

InfoPopup* TestPopups::openInfoPopup() const
{
    return m_fixture->window->findChild<InfoPopup*>();
}

ErrorPopup* TestPopups::openErrorPopup() const
{
    return m_fixture->window->findChild<ErrorPopup*>();
}

void TestPopups::infoPopupCloses_data()
{
    QTest::addColumn<int>("autoCloseMs");
    QTest::addColumn<bool>("closeOnKey");
    QTest::addColumn<int>("key"); // the key that closes it, 0 for the timer
    QTest::newRow("after its time") << 150 << false << 0;
    QTest::newRow("on any key when asked") << -1 << true << int(Qt::Key_Down);
    QTest::newRow("on Escape") << -1 << false << int(Qt::Key_Escape);
    QTest::newRow("on Home") << 0 << false << int(Qt::Key_F9);
}

void TestPopups::infoPopupCloses()
{
    QFETCH(int, autoCloseMs);
    QFETCH(bool, closeOnKey);
    QFETCH(int, key);
    QLineEdit* editor = focusedEditor();

    auto* popup = new InfoPopup(QStringLiteral("Saved"), autoCloseMs, true);
    if (closeOnKey)
        popup->closeOnKeyPress();
    QPointer<InfoPopup> guard(popup);
    QSignalSpy closed(popup, &InfoPopup::closed);
    QVERIFY(popup->isVisible());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(popup->popupPage()->focusHolder()));
    QCOMPARE(popup->popupPage()->descriptionLabel()->text(), QStringLiteral("Saved"));

    if (key == 0) {
        QTest::qWait(50);
        QVERIFY(guard);
        QCOMPARE(closed.count(), 0);
    } else {
        // Without the key it stays, whatever the time.
        QTest::qWait(300);
        QVERIFY(guard && guard->isVisible());
        m_fixture->press(Qt::Key(key));
    }
    QTRY_VERIFY(!guard);
    QVERIFY(closed.count() >= 1);
    if (key != Qt::Key_F9) // Home also leaves for the home screen.
        QCOMPARE(QApplication::focusWidget(), editor);
}

void TestPopups::keysQueuedBehindAFocusChangeReachThePopup()
{
    QLineEdit* editor = focusedEditor();
    auto* popup = new InfoPopup(QStringLiteral("New session started"), -1, true);
    QPointer<InfoPopup> guard(popup);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(popup->popupPage()->focusHolder()));

    // The screen behind readies its editor while a farmer's key is already
    // on its way, as the keypad posts it: the key comes after the focus
    // change but before the pop-up takes the focus back.
    QMetaObject::invokeMethod(
        editor, [editor]() { editor->setFocus(Qt::OtherFocusReason); }, Qt::QueuedConnection);
    QWindow* window = m_fixture->window->windowHandle();
    QVERIFY(window);
    QCoreApplication::postEvent(window, new QKeyEvent(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, QStringLiteral("7")));
    QCoreApplication::postEvent(window,
                                new QKeyEvent(QEvent::KeyRelease, Qt::Key_7, Qt::NoModifier, QStringLiteral("7")));
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents();

    QVERIFY(guard && guard->isVisible());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(popup->popupPage()->focusHolder()));
    QCOMPARE(editor->text(), QString());
    // Closed, it gives the focus to what the screen behind readied.
    popup->eh_close();
    QCOMPARE(QApplication::focusWidget(), editor);
}

void TestPopups::restoreFocusCleared()
{
    QLineEdit* editor = focusedEditor();
    auto* other = new QLineEdit(m_fixture->window.get());
    other->setGeometry(300, 350, 100, 30);
    other->show();
    auto* popup = new InfoPopup(QStringLiteral("Found 3"), -1, false);
    popup->restoreFocus = false;
    QCOMPARE(QApplication::focusWidget(), editor);
    // The caller moves the focus itself; closing leaves it there.
    other->setFocus(Qt::OtherFocusReason);
    popup->eh_close();
    QCOMPARE(QApplication::focusWidget(), other);
}

void TestPopups::infoPopupPlace_data()
{
    QTest::addColumn<int>("panel");
    QTest::newRow("800x480") << int(LcdDisplay::Screen800by480);
    QTest::newRow("1024x600") << int(LcdDisplay::Screen1024by600);
}

void TestPopups::infoPopupPlace()
{
    QFETCH(int, panel);
    m_fixture.reset();
    m_fixture = std::make_unique<ScreensFixture>(LcdDisplay::ScreenType(panel));
    AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current();
    const int top = style->topMessageBarHeight();

    auto* popup = new InfoPopup(QStringLiteral("Short"), -1, true);
    const QRect shortRect = popup->geometry();
    QCOMPARE(shortRect.width(), style->dialogWidth());
    QCOMPARE(shortRect.left(), (style->screenWidth() - style->dialogWidth()) / 2);
    QCOMPARE(shortRect.top(), top + (style->screenHeight() - top - shortRect.height()) / 2);

    // A long text makes it taller, still centred below the top bar.
    popup->setInfo(QStringLiteral("A much longer text that cannot fit on one line of the pop-up, however wide the "
                                  "panel is, and so wraps over several lines of the description"));
    const QRect longRect = popup->geometry();
    QVERIFY2(longRect.height() > shortRect.height(), qPrintable(QStringLiteral("%1 %2").arg(longRect.height()).arg(shortRect.height())));
    QCOMPARE(longRect.width(), style->dialogWidth());
    QCOMPARE(longRect.top(), top + (style->screenHeight() - top - longRect.height()) / 2);
    // Its page is as tall as the text needs at the page's width.
    InfoPopupDialogWidget* page = popup->popupPage();
    QCOMPARE(page->height(), page->neededHeight(page->width()));
    popup->eh_close();
}

bool TestPopups::openAsTheProgramDraws(int panel, const QString& language)
{
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi, false);
    Initialise::loadStyleSheetAndFonts();
    m_fixture.reset();
    m_fixture = std::make_unique<ScreensFixture>(LcdDisplay::ScreenType(panel));
    return screenslanguage::install(language);
}

void TestPopups::infoPopupHoldsItsWholeText_data()
{
    screenslanguage::addPanelAndLanguageRows();
}

// Every pop-up text of the program, in the language's faces and at the
// panel's fonts, with and without the warning's icon beside it and in an
// error pop-up: the pop-up is as tall as the wrapped text needs, and all of
// it shows.
void TestPopups::infoPopupHoldsItsWholeText()
{
    QFETCH(int, panel);
    QFETCH(QString, language);
    const auto english = qScopeGuard([] { screenslanguage::restoreEnglish(); });
    QVERIFY2(openAsTheProgramDraws(panel, language), qPrintable(language));
    const QList<PopupsMessage> messages = popupsMessages();
    QVERIFY(messages.size() > 20);
    // The names a message quotes: as long as the unit makes them, and in
    // every place a name of 60 letters without a space, as a PC program or
    // a farmer may give a session or a favourite.
    const QStringList names{QStringLiteral("lb"), QStringLiteral("Session_001"), QStringLiteral("kg"),
                            QStringLiteral("Session_002")};
    const QString longName = QStringLiteral("Ewes_North_Paddock_Weaning_2026_GroupA_SecondDraft_Reweigh_1");
    QStringList faults;
    const auto check = [&](const PopupsMessage& message, const QString& text, const QString& shot) {
        for (const bool icon : {false, true}) {
            auto* popup = new InfoPopup(text, -1, true);
            if (icon)
                popup->setIcon(QIcon(QStringLiteral(":/images/yellow_alert_icon_48x48px.png")));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QCoreApplication::processEvents();
            if (message.source.startsWith("Weight units are now %1: session"))
                saveShot(m_fixture->window.get(), language + shot + QStringLiteral("%1").arg(icon ? "-icon" : ""));
            const QString fault = popupsTextFault(popup, popup->popupPage()->descriptionLabel());
            if (!fault.isEmpty())
                faults << (icon ? QStringLiteral("with the icon: ") : QString()) + fault;
            // A name that fits a line is not broken inside.
            if (shot == QLatin1String("-popup-units") && popup->popupPage()->descriptionLabel()->text() != text)
                faults << QStringLiteral("\"%1\" shown as \"%2\"").arg(text, popup->popupPage()->descriptionLabel()->text());
            popup->eh_close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        // The error pop-up, over its Continue key.
        auto* error = new ErrorPopup(text);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        if (message.source.startsWith("Weight units are now %1: session")
            || error->height() > StyleAttributeLibrary::current()->dialogHeight())
            saveShot(m_fixture->window.get(), language + shot + QStringLiteral("-error-%1").arg(qHash(message.source) % 1000));
        const QString fault = popupsTextFault(error, error->findChild<ErrorPopupDialogWidget*>()->label());
        if (!fault.isEmpty())
            faults << QStringLiteral("in an error pop-up: ") + fault;
        const QString key = popupsButtonFault(error);
        if (!key.isEmpty() && !faults.contains(key))
            faults << key;
        delete error;
    };
    for (const PopupsMessage& message : messages) {
        const QString source = QCoreApplication::translate(message.context, message.source, message.comment);
        QString text = source;
        QString withLong = source;
        for (int i = 1; i <= 9 && text.contains(QStringLiteral("%%1").arg(i)); ++i) {
            text = text.arg(names.at((i - 1) % names.size()));
            withLong = withLong.arg(longName);
        }
        check(message, text, QStringLiteral("-popup-units"));
        if (withLong != source)
            check(message, withLong, QStringLiteral("-popup-units-long"));
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n  "))));
}

void TestPopups::tradeQuestionHoldsItsWholeText_data()
{
    infoPopupHoldsItsWholeText_data();
}

// The question a trade setting's change asks, in the language's faces and at
// the panel's fonts: all of it shows in its dialog, nothing to scroll to, and
// each of its keys holds its text.
void TestPopups::tradeQuestionHoldsItsWholeText()
{
    QFETCH(int, panel);
    QFETCH(QString, language);
    const auto english = qScopeGuard([] { screenslanguage::restoreEnglish(); });
    QVERIFY2(openAsTheProgramDraws(panel, language), qPrintable(language));
    AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current();
    QStringList faults;
    for (const QString& text : {WAndMDialogWidget::weighsAndMeasuresConfigWarningMsg(),
                                WAndMDialogWidget::weighsAndMeasuresCaliWarningMsg()}) {
        SubWindow* dialog = SubWindowFactory::createInstance(BasePage::WAndMDialogPage, m_fixture->window.get(), QVariant());
        dialog->setSubWindowToDialogLike(true);
        const int width = style->dialogWidth();
        const int height = style->dialogHeight();
        dialog->setGeometry((style->screenWidth() - width) / 2, (style->screenHeight() - height) / 2, width, height);
        dialog->show();
        auto* page = dialog->findChild<WAndMDialogWidget*>();
        page->setDescriptionText(text);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
        saveShot(m_fixture->window.get(), language + QStringLiteral("-trade-question"));
        const QLabel* label = page->findChild<QLabel*>(QStringLiteral("wandmDescription"));
        const QString line = textFitWrappedLines(label->text(), label->font(), label->contentsRect().width());
        if (!line.isEmpty())
            faults << line;
        if (page->verticalScrollBar()->maximum() > 0)
            faults << QStringLiteral("\"%1\" needs scrolling").arg(text);
        const QString key = popupsButtonFault(dialog);
        if (!key.isEmpty())
            faults << key;
        delete dialog;
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n  "))));
}

void TestPopups::errorPopupStaysUntilContinue_data()
{
    infoPopupPlace_data();
}

void TestPopups::errorPopupStaysUntilContinue()
{
    QFETCH(int, panel);
    m_fixture.reset();
    m_fixture = std::make_unique<ScreensFixture>(LcdDisplay::ScreenType(panel));
    AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current();
    QLineEdit* editor = focusedEditor();

    new ErrorPopup(QStringLiteral("Session could not be created"));
    QPointer<ErrorPopup> popup(openErrorPopup());
    QVERIFY(popup && popup->isVisible());
    QCOMPARE(popup->geometry(), QRect((style->screenWidth() - style->dialogWidth()) / 2,
                                      (style->screenHeight() - style->dialogHeight()) / 2, style->dialogWidth(),
                                      style->dialogHeight()));
    QCOMPARE(popup->okButton()->text(), QStringLiteral("Continue"));
    QVERIFY(popup->exitButton()->isHidden());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(popup->okButton()));

    // Other keys and time leave it up.
    m_fixture->press(Qt::Key_Down);
    m_fixture->press(Qt::Key_Escape);
    QTest::qWait(200);
    QVERIFY(popup && popup->isVisible());

    popup->okButton()->click();
    QTRY_VERIFY(!popup);
    QCOMPARE(QApplication::focusWidget(), editor);
}

void TestPopups::favouritesErrorShowsPopup()
{
    Favourites* favourites = Singleton<QuorvelApp>::instance().favouritesModel();
    QVERIFY(!openErrorPopup());
    emit favourites->errorOccurred(QStringLiteral("Error \"Spring\" not restored"));
    ErrorPopup* popup = openErrorPopup();
    QVERIFY(popup);
    QCOMPARE(popup->findChild<ErrorPopupDialogWidget*>()->label()->text(),
             QStringLiteral("Error \"Spring\" not restored"));
}

void TestPopups::batteryWarnings()
{
    MainWindow* window = m_fixture->window.get();
    QSignalSpy destroyedSpy(window, &QObject::destroyed);

    // Low battery: stays until Escape.
    QTest::keyClick(m_fixture->keyTarget(), Qt::Key_Minus, Qt::ControlModifier);
    QPointer<InfoPopup> low(openInfoPopup());
    QVERIFY(low);
    QCOMPARE(low->popupPage()->descriptionLabel()->text(),
             QStringLiteral("Battery Level Low Warning,\nPress Back To Acknowledge"));
    QVERIFY(!low->popupPage()->iconLabel()->pixmap(Qt::ReturnByValue).isNull());
    QTest::qWait(200);
    QVERIFY(low);
    m_fixture->press(Qt::Key_Escape);
    QTRY_VERIFY(!low);
    QVERIFY(window->isVisible());

    // Shutting down: the program ends when the warning closes.
    QTest::keyClick(m_fixture->keyTarget(), Qt::Key_Plus, Qt::ControlModifier);
    QPointer<InfoPopup> shutting(openInfoPopup());
    QVERIFY(shutting);
    QCOMPARE(shutting->popupPage()->descriptionLabel()->text(),
             QStringLiteral("Battery Level Low, Connect Your Charger.\nShutting down..."));
    QVERIFY(window->isVisible());
    shutting->eh_close();
    QVERIFY(!window->isVisible());
    QVERIFY(MainWindow::isClosingDown);

    // A warning still open when the window goes ends with it, quietly.
    window->eh_displayShuttingDownWarning();
    QVERIFY(openInfoPopup());
    m_fixture->window.reset();
}

void TestPopups::powerKey_data()
{
    QTest::addColumn<bool>("mains");
    QTest::addColumn<bool>("veto");
    QTest::addColumn<bool>("closes");
    QTest::newRow("battery") << false << false << true;
    QTest::newRow("battery, a page vetoes") << false << true << true;
    QTest::newRow("mains, a page vetoes") << true << true << false;
}

void TestPopups::powerKey()
{
    QFETCH(bool, mains);
    QFETCH(bool, veto);
    QFETCH(bool, closes);
    QVERIFY(SimulatedBoard::prepare());
    QFile power(BoardPaths::path(QString::fromLatin1(SimulatedCharger::kExternalPowerFile)));
    QVERIFY(power.open(QIODevice::WriteOnly | QIODevice::Truncate));
    power.write(mains ? "1" : "0");
    power.close();
    Battery battery(nullptr);
    battery.start();
    QTimerEvent tick(battery.timerId());
    QCoreApplication::sendEvent(&battery, &tick);
    QCOMPARE(battery.externalPower(), mains);

    MainWindow* window = m_fixture->window.get();
    auto* frame = new SubWindow(window, true);
    auto* page = new PopupsVetoPage(nullptr);
    page->veto = veto;
    frame->insertClientAreaChildWidget(page);
    frame->setGeometry(100, 100, 200, 100);
    frame->show();
    QCOMPARE(window->_isProhibitPowerKey(), veto);

    QTest::keyClick(m_fixture->keyTarget(), Qt::Key_F20);
    QCOMPARE(!window->isVisible(), closes);
    QCOMPARE(MainWindow::isClosingDown, closes);
}

QTEST_MAIN(TestPopups)
#include "tst_popups.moc"
