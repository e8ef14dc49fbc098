// Help over the screen frame: the help key shows the focused widget's help
// text in a bubble beside it, a second press opens the manual, the
// manual's links are walked with Up and Down, Return follows one, Escape
// goes back and then leaves the help screen. Also where bubbles go, which
// manual is opened, the title bar with "Help" and the software version at
// its two ends on both panels, and the notification bubbles' share of the
// help key.

#include "customwidgets/customlineedit.h"
#include "customwidgets/customtooltip.h"
#include "helpview/customwebview.h"
#include "layoutstrategy/helpbrowserscreenlayoutstrategy.h"
#include "layoutstrategy/homescreenlayoutstrategy.h"
#include "misc/buildinfo.h"
#include "topbar/messagebarwidget.h"
#include "topbar/messagewithhyperlinkswidget.h"
#include "topbar/topbarwidget.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "namingservice/inamingservice.h"
#include "windowwidgets/bubble.h"
#include "windowwidgets/bubblemediator.h"
#include "windowwidgets/helpbrowserwidget.h"
#include "windowwidgets/homewidget.h"
#include "windowwidgets/tooltipmanager.h"

#include "contextaction/abstractcontextaction.h"
#include "contextaction/actionobject.h"

#include "screens_fixture.h"

#include <QDialog>
#include <QDirIterator>
#include <QLabel>
#include <QPainter>
#include <QPainterPathStroker>
#include <QScreen>
#include <QSignalSpy>
#include <QWebElement>
#include <QWebFrame>
#include <QWebPage>

#include <memory>

namespace {

// Copies the program's manual into the working directory, as the run
// command does.
bool helpTestInstallManual()
{
    // With the variable unset the path starts at the root of the file system. A folder with no
    // files leaves any false, so init() fails at once rather than the tests failing later over a
    // missing manual.
    const QString source = qEnvironmentVariable("QUORVEL_TEST_SOURCE_DIR") + QStringLiteral("/resources/helpmanual");
    QDirIterator it(source, QDir::Files, QDirIterator::Subdirectories);
    bool any = false;
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = QDir::current().absoluteFilePath(QStringLiteral("helpmanual/")
                                                                + QDir(source).relativeFilePath(file));
        QDir().mkpath(QFileInfo(target).absolutePath());
        // QFile::copy refuses to overwrite, so a copy left by an earlier test has to go first.
        QFile::remove(target);
        if (!QFile::copy(file, target))
            return false;
        any = true;
    }
    return any;
}

// A notification bubble that counts what it is asked to do.
class HelpTestMediator : public BubbleMediator
{
public:
    using BubbleMediator::BubbleMediator;
    // One counter for each kind of request. The tests compare exact totals, so a request sent
    // twice fails as surely as one not sent.
    int shows = 0;
    int helps = 0;
    int hides = 0;

protected:
    void sendShowBubbleRequest() override { ++shows; }
    void sendShowBubbleHelpRequest() override { ++helps; }
    void sendHideBubbleRequest() override { ++hides; }
    QString bubbleText() override { return QStringLiteral("New animal"); }
};

// The panel as the unit shows it: its compositor (and a plain X server)
// copies each window's pixels over those below, clear ones included, onto
// a black screen. Where a real screen is drawn (the embedded compositor,
// an X server) the screen itself is read.
QImage helpTestPanel(QWidget* window)
{
    // Pending paint and show events are handled first, or the picture could miss a bubble that was
    // only just asked for.
    QCoreApplication::processEvents();
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("vnc") || platform == QLatin1String("linuxfb") || platform == QLatin1String("xcb")) {
        // The drawing reaches a real screen some time after the widget has painted, hence the
        // short wait before reading it back.
        QTest::qWait(50);
        const QPoint origin = window->mapToGlobal(QPoint(0, 0));
        return QGuiApplication::primaryScreen()
            ->grabWindow(0, origin.x(), origin.y(), window->width(), window->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    QImage panel(window->size(), QImage::Format_RGB32);
    panel.fill(Qt::black);
    QPainter painter(&panel);
    // Source mode replaces pixels instead of blending them. A clear pixel of a bubble's window
    // therefore turns black here and hides the page, which is what bubbleLeavesPageVisible() looks
    // for; the default mode would let the page shine through.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, window->grab().toImage());
    // The window itself is drawn first so that the other visible top-level widgets land over it,
    // each moved from global to window coordinates.
    for (QWidget* other : QApplication::topLevelWidgets()) {
        if (other != window && other->isVisible())
            painter.drawImage(window->mapFromGlobal(other->mapToGlobal(QPoint(0, 0))), other->grab().toImage());
    }
    return panel;
}

} // namespace

// Qt Test runs init() before and cleanup() after each test function, and for each data row too, so
// a test starts on a new fixture. Those that need a certain panel replace that fixture with their
// own.
class TestHelp : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void bubblePlace_data();
    void bubblePlace();
    void helpKeyThenManual();
    void bubbleLeavesPageVisible_data();
    void bubbleLeavesPageVisible();
    void manualOverModalDialog();
    void startPage_data();
    void startPage();
    void title_data();
    void title();
    void homeHelpEntry();
    void notificationBubbles();
    void linksStayInManual_data();
    void linksStayInManual();

private:
    // The pointer belongs to the current fixture's window. Ask again after m_fixture is replaced
    // instead of keeping it.
    ToolTipManager* manager() const { return m_fixture->window->toolTipManager(); }
    CustomWebView* webView() const;
    QString focusedLink() const;
    bool waitForLoad(QSignalSpy& spy) const;

    std::unique_ptr<ScreensFixture> m_fixture;
};

void TestHelp::init()
{
    // The fixture comes first, so the manual goes into whatever directory is current once it is
    // built. title() keeps the same order.
    m_fixture = std::make_unique<ScreensFixture>();
    QVERIFY(helpTestInstallManual());
}

// Runs even when a check has ended the test early, so the window is gone before the next fixture
// is made.
void TestHelp::cleanup()
{
    m_fixture.reset();
}

CustomWebView* TestHelp::webView() const
{
    // Null while the window holds no such view, so callers check it before use.
    return m_fixture->window->findChild<CustomWebView*>();
}

QString TestHelp::focusedLink() const
{
    CustomWebView* view = webView();
    if (!view)
        return QString();
    // If no link has the focus, the element found is null and its attribute is an empty string, so
    // a comparison with an expected link fails cleanly.
    return view->page()->mainFrame()->findFirstElement(QStringLiteral("a:focus")).attribute(QStringLiteral("href"));
}

// QSignalSpy::wait() sees only signals still to come, so one already recorded is accepted first.
// Callers clear the spy before they start another load, or the old entry would count as the new
// one. It tells that a load ended, not that it succeeded.
bool TestHelp::waitForLoad(QSignalSpy& spy) const
{
    return !spy.isEmpty() || spy.wait(5000);
}

void TestHelp::bubblePlace_data()
{
    QTest::addColumn<QRect>("target");
    // Expected rectangles are given by their corners, both inclusive. In the first row the
    // target's middle row is (200 + 239) / 2 = 219, and 50 either way gives 169 to 269; its last
    // column is 199, so the bubble starts at 200.
    QTest::addColumn<QRect>("expected");
    // An 800 x 480 window at the origin and a 200 x 100 bubble.
    QTest::newRow("right of the target, centred") << QRect(100, 200, 100, 40) << QRect(QPoint(200, 169), QPoint(399, 269));
    // The target's middle row is 19, so centring would start the bubble at -31; it is moved to 0
    // and keeps its 100 rows.
    QTest::newRow("near the top: from the window's top") << QRect(100, 10, 100, 20) << QRect(QPoint(200, 0), QPoint(399, 99));
    // To the right the bubble would span 750 to 949, past the last column 799. It goes under the
    // target's last row, 139, and ends at the window's right edge.
    QTest::newRow("near the right edge: below") << QRect(650, 100, 100, 40) << QRect(QPoint(600, 140), QPoint(799, 239));
    // Below, it would span 440 to 539 in a window that ends at 479, so it ends at 399, just above
    // the target.
    QTest::newRow("near the bottom right: above") << QRect(650, 400, 100, 40) << QRect(QPoint(600, 300), QPoint(799, 399));
    // Only 10 columns are free at the right and 20 rows above and below. The 100 columns at the
    // left are half the wanted width, so the height doubles: 100 rows either way of the middle row
    // 239.
    QTest::newRow("no room above: left, taller") << QRect(100, 20, 690, 440) << QRect(QPoint(0, 139), QPoint(99, 339));
}

void TestHelp::bubblePlace()
{
    QFETCH(QRect, target);
    QFETCH(QRect, expected);
    QCOMPARE(Bubble::bubbleRect(QRect(0, 0, 800, 480), target, QSize(200, 100)), expected);
}

void TestHelp::helpKeyThenManual()
{
    QVERIFY(manager());
    auto* editor = new CustomLineEdit(m_fixture->window.get(), QString());
    editor->setToolTip(QStringLiteral("Type the animal's visual tag."));
    editor->setGeometry(200, 150, 150, 40);
    editor->show();
    editor->setFocus(Qt::OtherFocusReason);
    // The help key acts on the focused widget and focus can arrive late, so no key is sent before
    // it is there.
    QTRY_COMPARE(QApplication::focusWidget(), editor);

    // First press: the help text beside the editor, in the help colour.
    QTest::keyClick(editor, Qt::Key_F12);
    QTRY_VERIFY(manager()->isToolTipVisible());
    CustomToolTip* tip = manager()->bubble()->toolTip();
    QCOMPARE(tip->text(), editor->toolTip());
    QCOMPARE(tip->bgColour(), QColor(246, 246, 185));
    const QRect editorGlobal(editor->mapToGlobal(QPoint(0, 0)), editor->size());
    // QRect::right() is the last column inside, so one more is the first column beside the editor:
    // 200 + 150 - 1 + 1 = 350 in the window.
    QCOMPARE(tip->mapToGlobal(QPoint(0, 0)).x(), editorGlobal.right() + 1);
    // The presenter's name resolves while the manual is open, so a null here shows that the first
    // press opened the bubble alone.
    QVERIFY(!INamingService::instance()->resolve(QStringLiteral("HelpBrowserPresenter")));

    // Second press: the manual.
    QTest::keyClick(editor, Qt::Key_F12);
    QTRY_VERIFY(IsOnScreen<HelpBrowserScreenLayoutStrategy>());
    QVERIFY(!manager()->isToolTipVisible());
    QVERIFY(INamingService::instance()->resolve(QStringLiteral("HelpBrowserPresenter")));
    CustomWebView* view = webView();
    QVERIFY(view);
    QSignalSpy loaded(view, &QWebView::loadFinished);
    QVERIFY(waitForLoad(loaded));
    QVERIFY(view->url().toLocalFile().endsWith(QStringLiteral("helpmanual/en/toc.htm")));
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(view));
    // The first link has the focus without a key press. This and the next checks depend on the
    // order of links in the contents page: keys, weighing, sessions.
    QCOMPARE(focusedLink(), QStringLiteral("keys.htm"));

    // Up and Down walk the links.
    QTest::keyClick(view, Qt::Key_Down);
    QCOMPARE(focusedLink(), QStringLiteral("weighing.htm"));
    QTest::keyClick(view, Qt::Key_Down);
    QCOMPARE(focusedLink(), QStringLiteral("sessions.htm"));
    QTest::keyClick(view, Qt::Key_Up);
    QCOMPARE(focusedLink(), QStringLiteral("weighing.htm"));

    // The help key with the manual open opens no second one.
    const int depth = m_fixture->window->layoutStrategyStack().size();
    QTest::keyClick(view, Qt::Key_F12);
    QCoreApplication::processEvents();
    QCOMPARE(m_fixture->window->layoutStrategyStack().size(), depth);

    // Return follows the link; Escape comes back to it.
    loaded.clear();
    QTest::keyClick(view, Qt::Key_Return);
    QVERIFY(waitForLoad(loaded));
    QVERIFY(view->url().toLocalFile().endsWith(QStringLiteral("weighing.htm")));
    loaded.clear();
    QTest::keyClick(view, Qt::Key_Escape);
    QVERIFY(waitForLoad(loaded));
    QVERIFY(view->url().toLocalFile().endsWith(QStringLiteral("toc.htm")));
    // Focus may return to the link after the load has ended, hence the repeated check. It must be
    // the link that was followed, not the first of the page.
    QTRY_COMPARE(focusedLink(), QStringLiteral("weighing.htm"));
    QVERIFY(IsOnScreen<HelpBrowserScreenLayoutStrategy>());

    // With nowhere to go back to, Escape leaves the help screen.
    QTest::keyClick(view, Qt::Key_Escape);
    QTRY_VERIFY(IsOnScreen<HomeScreenLayoutStrategy>());
    QTRY_VERIFY(!INamingService::instance()->resolve(QStringLiteral("HelpBrowserPresenter")));
}

// Two panels by two kinds of bubble give four rows. The panel travels as an int and is cast back
// to the enum in the test.
void TestHelp::bubbleLeavesPageVisible_data()
{
    QTest::addColumn<int>("panel");
    QTest::addColumn<bool>("helpKey");
    for (int panel : {int(LcdDisplay::Screen800by480), int(LcdDisplay::Screen1024by600)}) {
        const char* size = panel == LcdDisplay::Screen800by480 ? "800x480" : "1024x600";
        QTest::addRow("%s help key", size) << panel << true;
        QTest::addRow("%s new animal", size) << panel << false;
    }
}

// A bubble covers the page with its outline alone: around it, within its
// rectangle, the page shows as it did before.
void TestHelp::bubbleLeavesPageVisible()
{
    QFETCH(int, panel);
    QFETCH(bool, helpKey);
    // Dropping the old fixture first matters: a plain assignment would build the new one while the
    // old one still exists.
    m_fixture.reset();
    m_fixture = std::make_unique<ScreensFixture>(LcdDisplay::ScreenType(panel));
    QWidget* window = m_fixture->window.get();
    auto* editor = new CustomLineEdit(window, QString());
    editor->setToolTip(QStringLiteral("Type the animal's visual tag."));
    editor->setGeometry(200, 150, 150, 40);
    editor->show();
    editor->setFocus(Qt::OtherFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), editor);
    // Taken after the focus has settled, so that a focus frame is in both pictures and does not
    // count as a change.
    const QImage before = helpTestPanel(window);

    QColor colour = Bubble::kHelpColour;
    if (helpKey) {
        QTest::keyClick(editor, Qt::Key_F12);
    } else {
        colour = Qt::red;
        manager()->bubble()->showBubble(QRect(editor->mapToGlobal(QPoint(0, 0)), editor->size()),
                                        QStringLiteral("This is a new animal"), colour);
    }
    QTRY_VERIFY(manager()->bubble()->isVisible());
    CustomToolTip* tip = manager()->bubble()->toolTip();
    const QImage shown = helpTestPanel(window);
    saveShot(window, QStringLiteral("bubble-%1").arg(helpKey ? "help" : "new-animal"));
    if (const QString dir = qEnvironmentVariable("QUORVEL_SHOT_DIR"); !dir.isEmpty())
        shown.save(QStringLiteral("%1/bubble-panel-%2-%3x%4.png")
                           .arg(dir, helpKey ? "help" : "new-animal")
                           .arg(window->width())
                           .arg(window->height()));

    // The outline with its pen and a pixel of smoothing, in window
    // coordinates.
    const QPoint offset = window->mapFromGlobal(tip->mapToGlobal(QPoint(0, 0)));
    // The stroke is centred on the outline, so a width of 4 reaches 2 pixels to either side.
    QPainterPathStroker pen;
    pen.setWidth(4);
    const QPainterPath outline = tip->outline().translated(offset);
    const QPainterPath covered = outline.united(pen.createStroke(outline));
    // The bubble may stick out of the window, where the pictures have no pixels. An empty area
    // would let the loop pass without comparing anything, so it is ruled out next.
    const QRect area = QRect(offset, tip->size()) & window->rect();
    QVERIFY(!area.isEmpty());
    int changed = 0;
    QPoint first;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            // The middle of the pixel is tested, as its corner could fall on the other side of the
            // outline.
            if (covered.contains(QPointF(x + 0.5, y + 0.5)) || shown.pixel(x, y) == before.pixel(x, y))
                continue;
            if (changed++ == 0)
                first = QPoint(x, y);
        }
    }
    // The mask drops the alpha byte, so pure red is printed as ff0000. With no change first is
    // still 0,0, a pixel that exists, so the message can be built either way.
    QVERIFY2(changed == 0, qPrintable(QStringLiteral("%1 px around the bubble hide the page, the first at %2,%3 "
                                                     "now #%4")
                                          .arg(changed)
                                          .arg(first.x())
                                          .arg(first.y())
                                          .arg(shown.pixel(first) & 0xFFFFFF, 6, 16, QLatin1Char('0'))));
    // The bubble itself shows, in its colour (above its text, below its
    // outline's top).
    const QPoint inside = offset + QPoint(tip->width() / 2, 15);
    QCOMPARE(QColor(shown.pixel(inside)), colour);
}

void TestHelp::manualOverModalDialog()
{
    QDialog dialog(m_fixture->window.get());
    dialog.setWindowModality(Qt::ApplicationModal);
    auto* editor = new QLineEdit(&dialog);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    editor->setFocus(Qt::OtherFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), editor);
    manager()->showHelpManualRequest();
    // Gives a queued opening the chance to happen, so the next check does not pass merely by being
    // early.
    QCoreApplication::processEvents();
    QVERIFY(!IsOnScreen<HelpBrowserScreenLayoutStrategy>());
    dialog.close();
    // Without a dialog the same request opens it.
    manager()->showHelpManualRequest();
    QTRY_VERIFY(IsOnScreen<HelpBrowserScreenLayoutStrategy>());
}

void TestHelp::startPage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("country");
    // Folders that must hold a contents page, besides those init() has copied. Every row has "en",
    // the manual the fallback rows end at.
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QString>("expected");
    QTest::newRow("country manual") << "en" << "nz" << QStringList{"en", "en_nz"} << "helpmanual/en_nz/toc.htm";
    QTest::newRow("language manual") << "en" << "nz" << QStringList{"en"} << "helpmanual/en/toc.htm";
    QTest::newRow("Czech: English") << "cz" << "gb" << QStringList{"en"} << "helpmanual/en/toc.htm";
    // The manual is written in English only: a language without one reads it.
    QTest::newRow("German, no manual: English") << "de" << "nz" << QStringList{"en"} << "helpmanual/en/toc.htm";
    QTest::newRow("Chinese, no manual: English") << "zh" << "" << QStringList{"en"} << "helpmanual/en/toc.htm";
    QTest::newRow("Japanese, no manual: English") << "ja" << "nz" << QStringList{"en"} << "helpmanual/en/toc.htm";
    QTest::newRow("German manual") << "de" << "nz" << QStringList{"en", "de"} << "helpmanual/de/toc.htm";
}

void TestHelp::startPage()
{
    QFETCH(QString, language);
    QFETCH(QString, country);
    QFETCH(QStringList, present);
    QFETCH(QString, expected);
    // The languages the cases choose are installed on this unit.
    for (const QString& code : {language, QStringLiteral("en")}) {
        // Opening for writing is enough to create the file; it stays empty, as just its presence
        // is wanted.
        QFile qm(QStringLiteral("quorvel_%1.qm").arg(code));
        QVERIFY(qm.open(QIODevice::WriteOnly));
    }
    RegionalSettingsModel* regional = Singleton<QuorvelApp>::instance().regionalSettingsModel();
    regional->setLanguage(language);
    regional->setCountryCode(country);
    // Had the model refused the language, the rows that expect English could pass without testing
    // the fallback.
    QCOMPARE(regional->language(), language);
    for (const QString& folder : present) {
        QDir().mkpath(QStringLiteral("helpmanual/%1").arg(folder));
        QFile page(QStringLiteral("helpmanual/%1/toc.htm").arg(folder));
        // Append creates a missing page but leaves the text of an installed one alone, where plain
        // WriteOnly would empty it.
        QVERIFY(page.open(QIODevice::WriteOnly | QIODevice::Append));
    }
    QCOMPARE(HelpBrowserWidget::startPage(), expected);
    // A folder left behind would change later rows that share the directory: with en_nz still
    // there, "language manual" would find the country's manual.
    QDir(QStringLiteral("helpmanual/en_nz")).removeRecursively();
    QDir(QStringLiteral("helpmanual/de")).removeRecursively();
}

void TestHelp::title_data()
{
    QTest::addColumn<int>("panel");
    QTest::newRow("800x480") << int(LcdDisplay::Screen800by480);
    QTest::newRow("1024x600") << int(LcdDisplay::Screen1024by600);
}

void TestHelp::title()
{
    QFETCH(int, panel);
    m_fixture.reset();
    m_fixture = std::make_unique<ScreensFixture>(LcdDisplay::ScreenType(panel));
    // init() installed the manual for the fixture just replaced, so it is done again for this one.
    QVERIFY(helpTestInstallManual());
    manager()->showHelpManualRequest();
    QTRY_VERIFY(IsOnScreen<HelpBrowserScreenLayoutStrategy>());
    // Deferred deletions have to be asked for by type, as processing events does not deliver them
    // here. They go first because removing widgets can cause new layout requests, and the widths
    // below need the final layout.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);

    // The bar shows the title's one part whole: its markup is laid out,
    // never cut as text.
    MessageBarWidget* bar = m_fixture->window->topBar()->messageBar();
    MessageWithHyperLinksWidget* message = bar->mainMessage();
    QCOMPARE(message->parts().size(), 1);
    auto* part = qobject_cast<QLabel*>(message->parts().first());
    QVERIFY(part && part->isVisible());
    QCOMPARE(part->text(), HelpBrowserScreenLayoutStrategy::title());
    QVERIFY2(part->width() > bar->width() / 2, qPrintable(QString::number(part->width())));
    const QRect shownPart(message->mapTo(bar, part->geometry().topLeft()), part->size());
    QVERIFY2(bar->rect().contains(shownPart),
             qPrintable(QStringLiteral("the title spans %1 to %2 of a bar %3 wide")
                            .arg(shownPart.left())
                            .arg(shownPart.right())
                            .arg(bar->width())));

    // What the bar shows: "Help" at its left end and the version at its
    // right end, in the bar's text colour on its background.
    const QImage image = bar->grab().toImage();
    // Sampled in the middle near the top edge, away from the texts at both ends.
    const QColor background = image.pixelColor(image.width() / 2, 1);
    // Counts columns from "from" up to but not including "to" that hold at least one pixel clearly
    // lighter or darker than the background. The break counts a column once however tall the
    // letter; the limit of 96 out of 255 skips faint smoothing.
    const auto inkColumns = [&image, &background](int from, int to) {
        int count = 0;
        for (int x = from; x < to; ++x) {
            for (int y = 0; y < image.height(); ++y) {
                const QColor c = image.pixelColor(x, y);
                if (qAbs(c.lightness() - background.lightness()) > 96) {
                    ++count;
                    break;
                }
            }
        }
        return count;
    };
    const int quarter = image.width() / 4;
    QVERIFY2(inkColumns(0, quarter) > 0, "nothing shown at the left end of the bar");
    QVERIFY2(inkColumns(image.width() - quarter, image.width()) > 0, "nothing shown at the right end of the bar");
    // "Help" alone at the left, far from the version text at the right.
    const QFontMetrics metrics(part->font());
    // Letters cannot ink more columns than their advance, give or take 2 for smoothing, so a
    // higher count means that something else reaches into the left quarter.
    QVERIFY(inkColumns(0, quarter) <= metrics.horizontalAdvance(QStringLiteral("Help")) + 2);
    const QString version = QStringLiteral("Software Version:") + BuildInfo::fullVersion();
    // Gaps between letters hold no ink, so half the advance is asked for: a text 200 wide needs
    // 100 inked columns. A version cut short falls below that.
    QVERIFY(inkColumns(quarter, image.width()) >= metrics.horizontalAdvance(version) / 2);
}

void TestHelp::homeHelpEntry()
{
    auto* home = m_fixture->window->findChild<HomeWidget*>();
    QVERIFY(home);
    // value(0) gives a null pointer for an empty list, so a missing entry fails the next check
    // instead of crashing.
    const QSharedPointer<AbstractContextAction> help = home->rightActions().value(0);
    QVERIFY(help && help->action());
    QCOMPARE(help->action()->text(), QStringLiteral("Help"));
    help->action()->trigger();
    QTRY_VERIFY(IsOnScreen<HelpBrowserScreenLayoutStrategy>());
}

void TestHelp::notificationBubbles()
{
    auto* editor = new QLineEdit(m_fixture->window.get());
    editor->setGeometry(200, 150, 150, 40);
    editor->show();
    editor->setFocus(Qt::OtherFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), editor);
    // On the stack, so it is gone before cleanup() destroys the manager it was given. Constructing
    // it is enough to enter it in the shared list.
    HelpTestMediator mediator(manager(), nullptr);
    QVERIFY(BubbleMediator::mediatorList.contains(&mediator));

    mediator.showBubble();
    QVERIFY(mediator.isShown());
    QCOMPARE(mediator.shows, 1);
    // The help key turns a shown bubble into its help and goes no further.
    QTest::keyClick(editor, Qt::Key_F12);
    QCOMPARE(mediator.helps, 1);
    QCoreApplication::processEvents();
    QVERIFY(!IsOnScreen<HelpBrowserScreenLayoutStrategy>());
    // Any other key hides it.
    QTest::keyClick(editor, Qt::Key_A);
    QVERIFY(!mediator.isShown());
    QCOMPARE(mediator.hides, 1);
    // A key after it is gone changes nothing.
    QTest::keyClick(editor, Qt::Key_B);
    QCOMPARE(mediator.hides, 1);

    // No notification while a help text is shown.
    manager()->showHelpToolTipRequest(QRect(200, 150, 150, 40), QStringLiteral("Help text"));
    QVERIFY(manager()->isToolTipVisible());
    mediator.showBubble();
    // Still the one request from the start of the test: the help text held back the second.
    QCOMPARE(mediator.shows, 1);
}

void TestHelp::linksStayInManual_data()
{
    QTest::addColumn<QString>("href");
    // "toc.htm" here also means that the link must not be followed, and the test chooses its way
    // of waiting by it.
    QTest::addColumn<QString>("landsOn");
    QTest::newRow("a page of the manual") << "inside.htm" << "inside.htm";
    QTest::newRow("a page outside its folder") << "../../outside.htm" << "toc.htm";
    QTest::newRow("an address on the network") << "http://127.0.0.1:9/page.htm" << "toc.htm";
}

void TestHelp::linksStayInManual()
{
    QFETCH(QString, href);
    QFETCH(QString, landsOn);
    // Creates the folders on the way and reports success only if at least one byte was written.
    const auto write = [](const QString& path, const QString& html) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(html.toUtf8()) > 0;
    };
    QVERIFY(write(QStringLiteral("helpmanual/xx/toc.htm"),
                  QStringLiteral("<html><body><a href=\"%1\">Next</a></body></html>").arg(href)));
    QVERIFY(write(QStringLiteral("helpmanual/xx/inside.htm"), QStringLiteral("<html><body>Inside</body></html>")));
    // From helpmanual/xx the link "../../outside.htm" leads to this very page. It has to exist, or
    // the link would fail for want of a file and prove nothing.
    QVERIFY(write(QStringLiteral("outside.htm"), QStringLiteral("<html><body>Outside</body></html>")));

    // A view on its own, outside the fixture's window, so focusedLink() cannot see it and the
    // focused link is read from its page directly.
    CustomWebView view(nullptr);
    view.resize(400, 300);
    view.show();
    QApplication::setActiveWindow(&view);
    QVERIFY(QTest::qWaitForWindowActive(&view));
    // Attached before load() so that even a very quick load is recorded.
    QSignalSpy loaded(&view, &QWebView::loadFinished);
    view.load(QUrl::fromLocalFile(QFileInfo(QStringLiteral("helpmanual/xx/toc.htm")).absoluteFilePath()));
    QVERIFY(waitForLoad(loaded));
    view.setFocus(Qt::OtherFocusReason);
    QTRY_COMPARE(view.page()->mainFrame()->findFirstElement(QStringLiteral("a:focus")).attribute(QStringLiteral("href")),
                 href);
    loaded.clear();
    QTest::keyClick(&view, Qt::Key_Return);
    if (landsOn != QLatin1String("toc.htm"))
        QVERIFY(waitForLoad(loaded));
    else
        QTest::qWait(300);
    QVERIFY2(view.url().toLocalFile().endsWith(QStringLiteral("helpmanual/xx/") + landsOn), qPrintable(view.url().toString()));
}

// The moc output is included after the class because a Q_OBJECT class defined in a .cpp has its
// meta-object code compiled along with it.
QTEST_MAIN(TestHelp)
#include "tst_help.moc"
