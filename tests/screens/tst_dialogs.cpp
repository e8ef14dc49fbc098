// The dialog box, the progress dialog, the tool-tip balloon and the crash
// notice: headings, the panel in the middle, keys, the progress dialog's
// minimum time and bar, where the balloon points, and the crash notice at
// start-up after an abnormal end and with the database's message.

#include "customwidgets/customdialogbox.h"
#include "customwidgets/customtooltip.h"
#include "customwidgets/progressdialog.h"
#include "logging/debuglogger.h"
#include "misc/buildinfo.h"
#include "namingservice/inamingservice.h"
#include "windowwidgets/aborteddialogbox.h"

#include "screens_fixture.h"
#include "screens_textfit.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>

// Drives the dialog classes with key clicks and reads back their labels, geometry and visibility.
// init() gives each test, and each data row, a fresh ScreensFixture; tests that need another
// panel, or no main window yet, drop it and build their own in the same member. The crash tests
// also share state outside the class: the abort marker on disk, the cached abort message and
// AbortedDialogBox::m_isVisible. They store the message, reset the cache and only then open the
// window, because that opening decides whether a notice appears.
class TestDialogs : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void dialogHeadingAndPanel_data();
    void dialogHeadingAndPanel();
    void dialogKeys();
    void progressMinimumTime_data();
    void progressMinimumTime();
    void progressBar();
    void toolTipPointer_data();
    void toolTipPointer();
    void crashNoticeAfterAbnormalEnd();
    void crashNoticeHoldsItsWholeMessage_data();
    void crashNoticeHoldsItsWholeMessage();
    void databaseNotice();

private:
    std::unique_ptr<ScreensFixture> m_fixture;
};

void TestDialogs::init()
{
    // This runs before every data row, so the check keeps the naming service from being created a
    // second time; cleanup() leaves the service in place.
    if (!INamingService::isActive())
        createT<INamingService>(QCoreApplication::instance());
    // The marker and the cached message go before the fixture is built: built this way it opens
    // the main window, and a message left by an earlier run would bring up the crash notice.
    DebugLogger::removeAbortMarker();
    DebugLogger::resetAbortMessageCache();
    m_fixture = std::make_unique<ScreensFixture>();
}

void TestDialogs::cleanup()
{
    m_fixture.reset();
    DebugLogger::removeAbortMarker();
    DebugLogger::resetAbortMessageCache();
}

void TestDialogs::dialogHeadingAndPanel_data()
{
    QTest::addColumn<int>("panel");
    QTest::newRow("800x480") << int(LcdDisplay::Screen800by480);
    QTest::newRow("1024x600") << int(LcdDisplay::Screen1024by600);
}

void TestDialogs::dialogHeadingAndPanel()
{
    QFETCH(int, panel);
    // make_unique builds the new fixture before the assignment destroys the old one, so the
    // explicit reset keeps two fixtures from being alive together.
    m_fixture.reset();
    m_fixture = std::make_unique<ScreensFixture>(LcdDisplay::ScreenType(panel));
    AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current();

    CustomDialogBox untitled(QStringLiteral("Message"), QString(), Qt::WindowFlags(), true);
    // No parent was given, so the dialog has to find the main window by itself.
    QCOMPARE(untitled.parentWidget(), static_cast<QWidget*>(m_fixture->window.get()));
    QVERIFY(!untitled.contentsPanel()); // nothing before the first show
    untitled.show();
    QVERIFY(untitled.headingLabel()->isHidden());
    QCOMPARE(untitled.messageLabel()->text(), QStringLiteral("Message"));
    QCOMPARE(untitled.geometry(), QRect(0, 0, style->screenWidth(), style->screenHeight()));
    const int w = style->screenWidth();
    const int h = style->screenHeight();
    // The division comes first and drops the remainder: for 800x480 the panel is 266 * 2 = 532 by
    // 320 and starts at (134, 80); for 1024x600 it is 341 * 2 = 682 by 400 at (171, 100). Writing
    // w * 2 / 3 would expect 533 on the small panel and fail.
    QCOMPARE(untitled.contentsPanel()->geometry(),
             QRect((w - w / 3 * 2) / 2, (h - h / 3 * 2) / 2, w / 3 * 2, h / 3 * 2));
    QVERIFY(untitled.property("bypassKeyListener").toBool());

    // The heading follows the title while the dialog is already on screen: it appears with a text
    // and goes again with an empty one.
    untitled.setTitle(QStringLiteral("Title"));
    QVERIFY(!untitled.headingLabel()->isHidden());
    QCOMPARE(untitled.headingLabel()->text(), QStringLiteral("Title"));
    untitled.setTitle(QString());
    QVERIFY(untitled.headingLabel()->isHidden());
    untitled.setMessage(QStringLiteral("Other"));
    QCOMPARE(untitled.messageLabel()->text(), QStringLiteral("Other"));
}

void TestDialogs::dialogKeys()
{
    CustomDialogBox dialog(QStringLiteral("Message"), QStringLiteral("Title"), Qt::WindowFlags(), false);
    dialog.show();
    QTest::keyClick(&dialog, Qt::Key_Down);
    QVERIFY(dialog.isVisible());
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));

    ProgressDialog progress(QStringLiteral("Saving"), QStringLiteral("Please wait"));
    // With 0 there is no minimum time to wait out in the destructor. Neither key may close the
    // dialog, unlike the Escape above.
    progress.show(0);
    QTest::keyClick(&progress, Qt::Key_Escape);
    QTest::keyClick(&progress, Qt::Key_F9);
    QVERIFY(progress.isVisible());
}

void TestDialogs::progressMinimumTime_data()
{
    QTest::addColumn<int>("workMs");
    QTest::addColumn<int>("minimumEndMs"); // from show to the end of the destructor
    QTest::addColumn<int>("maximumEndMs");
    // Both rows call show(500). After 100 ms of work the destructor has about 400 ms left to wait,
    // so the total must reach 480, which leaves 20 ms for timer tolerance. After 600 ms the
    // minimum is already over, and the total may not grow past 900.
    QTest::newRow("quick work waits the rest") << 100 << 480 << 1500;
    QTest::newRow("long work goes at once") << 600 << 600 << 900;
}

void TestDialogs::progressMinimumTime()
{
    QFETCH(int, workMs);
    QFETCH(int, minimumEndMs);
    QFETCH(int, maximumEndMs);
    QElapsedTimer clock;
    {
        ProgressDialog dialog(QStringLiteral("Saving"), QStringLiteral("Please wait"));
        // The clock lives outside the inner block and starts after construction, so it spans
        // show(), the work and the destructor, which runs at the closing brace and waits there for
        // whatever is left of the 500 ms.
        clock.start();
        dialog.show(500);
        QVERIFY(dialog.isVisible());
        QTest::qWait(workMs);
    }
    const qint64 elapsed = clock.elapsed();
    QVERIFY2(elapsed >= minimumEndMs && elapsed <= maximumEndMs, qPrintable(QString::number(elapsed)));
}

void TestDialogs::progressBar()
{
    ProgressDialog dialog(QStringLiteral("Moving"), QStringLiteral("Please wait"), 10);
    dialog.show(0);
    QVERIFY(dialog.progressBar());
    QCOMPARE(dialog.progressBar()->maximum(), 10);
    QCOMPARE(dialog.messageLabel()->text(), QStringLiteral("Please wait"));
    // Ten steps fill a bar whose maximum is 10; setProgress(3) then shows that the value may also
    // go back.
    for (int i = 0; i < 10; ++i)
        dialog.makeProgress();
    QCOMPARE(dialog.progressBar()->value(), dialog.progressBar()->maximum());
    dialog.setProgress(3);
    QCOMPARE(dialog.progressBar()->value(), 3);

    // Without a step count no bar is made, and both progress calls must leave it that way.
    // findChild also rules out a bar that exists as a child but is not handed out by
    // progressBar().
    ProgressDialog plain(QStringLiteral("Moving"), QStringLiteral("Please wait"));
    plain.show(0);
    plain.makeProgress();
    plain.setProgress(4);
    QVERIFY(!plain.progressBar());
    QVERIFY(!plain.findChild<QProgressBar*>());
}

void TestDialogs::toolTipPointer_data()
{
    // QRect counts its right and bottom edges as inside, so the tip (100, 50, 200, 80) ends at x
    // 299 and y 129. The expected point lies on the tip's edge that faces the target, at the
    // middle of the stretch both rectangles share.
    QTest::addColumn<QRect>("tip");
    QTest::addColumn<QRect>("target");
    QTest::addColumn<int>("side");
    QTest::addColumn<QPoint>("point");
    // Overlap of x 150..299 -> middle 224.
    QTest::newRow("target below") << QRect(100, 50, 200, 80) << QRect(150, 200, 300, 40)
                                  << int(CustomToolTip::PointerBottom) << QPoint(224, 129);
    QTest::newRow("target above") << QRect(100, 200, 200, 80) << QRect(150, 50, 300, 40)
                                  << int(CustomToolTip::PointerTop) << QPoint(224, 200);
    // Beside the tip the shared stretch is measured in y: tip 100..179 and target 120..159 share
    // 120..159, whose middle is 139 after integer division. The x is the tip's last column, 299,
    // or its first, 300, in the row for the left side.
    QTest::newRow("target to the right") << QRect(100, 100, 200, 80) << QRect(350, 120, 50, 40)
                                         << int(CustomToolTip::PointerRight) << QPoint(299, 139);
    QTest::newRow("target to the left") << QRect(300, 100, 200, 80) << QRect(50, 120, 50, 40)
                                        << int(CustomToolTip::PointerLeft) << QPoint(300, 139);
}

void TestDialogs::toolTipPointer()
{
    QFETCH(QRect, tip);
    QFETCH(QRect, target);
    QFETCH(int, side);
    QFETCH(QPoint, point);
    auto* balloon = new CustomToolTip(nullptr, QColor(246, 246, 185));
    balloon->setText(QStringLiteral("Help"));
    balloon->setGlobalGeometry(tip, target);
    QCOMPARE(balloon->pointerSide(), side);
    QCOMPARE(balloon->targetPoint(), point);
    QCOMPARE(balloon->geometry(), tip);
    // The outline reaches the target point, in the balloon's coordinates.
    const QPainterPath outline = balloon->outline();
    // In the first row this gives (224, 129) - (100, 50) = (124, 79), the last pixel row of a
    // balloon 80 high. Widening the bounding rectangle by one pixel lets a point on the very edge
    // count as inside.
    const QPointF local = QPointF(point - tip.topLeft());
    QVERIFY(outline.boundingRect().adjusted(-1, -1, 1, 1).contains(local));
    balloon->close();
}

void TestDialogs::crashNoticeAfterAbnormalEnd()
{
    m_fixture.reset();
    QVERIFY(!AbortedDialogBox::m_isVisible);
    // With false the window is not opened yet, which leaves room to store the message before
    // openWindow() plays the start-up.
    m_fixture = std::make_unique<ScreensFixture>(LcdDisplay::Screen800by480, false);
    // The previous run left its message in the marker.
    DebugLogger::setAbortMessage(QStringLiteral("ASSERT: \"ok\" in file x.cpp, line 12"));
    // Dropping the cached copy makes the notice take its text from the marker, as a new process
    // would.
    DebugLogger::resetAbortMessageCache();
    m_fixture->openWindow();

    AbortedDialogBox* notice = m_fixture->window->crashNotice();
    QVERIFY(notice);
    // The notice is deleted after the key press. QPointer turns null at that moment, so the test
    // can wait for it without touching a dead object.
    QPointer<AbortedDialogBox> guard(notice);
    QVERIFY(notice->isVisible());
    QVERIFY(AbortedDialogBox::m_isVisible);
    const QString model = Singleton<QuorvelApp>::instance().featureModel()->modelName();
    QCOMPARE(notice->title(), QStringLiteral("%1 previously crashed\nSoftware Version:%2.%3")
                                  .arg(model, QLatin1String(BuildInfo::kVersion), QLatin1String(BuildInfo::kBuildNumber)));
    QVERIFY(notice->headerLabel()->text().startsWith(model + QStringLiteral(" previously crashed.")));
    QVERIFY(!notice->headerLabel()->isHidden());
    QCOMPARE(notice->detailsLabel()->text(), QStringLiteral("ASSERT: \"ok\" in file x.cpp, line 12"));
    // The whole crash sentence shows, down to "Press any key to continue.".
    QVERIFY(notice->headerLabel()->text().endsWith(QStringLiteral("Press any key to continue.")));
    // A label keeps its full text() even when its box is too low to paint it, so the height is
    // compared as well.
    QVERIFY2(notice->headerLabel()->height() >= notice->headerLabel()->sizeHint().height(),
             qPrintable(QStringLiteral("%1 < %2").arg(notice->headerLabel()->height())
                            .arg(notice->headerLabel()->sizeHint().height())));
    // bottom() is the last row inside the panel, so the strict comparison still allows a panel
    // that ends exactly at the notice's edge.
    QVERIFY(notice->contentsPanel()->geometry().bottom() < notice->height());
    QVERIFY(QFile::exists(QStringLiteral("terminated.marker")));

    // Any key removes the marker and the notice.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : notice, Qt::Key_Down);
    QTRY_VERIFY(!guard);
    QVERIFY(!AbortedDialogBox::m_isVisible);
    QVERIFY(!QFile::exists(QStringLiteral("terminated.marker")));

    // The next start shows none.
    m_fixture->window.reset();
    // Without this the second start could still be served the message from memory, and the check
    // would say nothing about the removed marker.
    DebugLogger::resetAbortMessageCache();
    m_fixture->openWindow();
    QVERIFY(!m_fixture->window->crashNotice());
}

void TestDialogs::crashNoticeHoldsItsWholeMessage_data()
{
    QTest::addColumn<int>("panel");
    QTest::newRow("800x480") << int(LcdDisplay::Screen800by480);
    QTest::newRow("1024x600") << int(LcdDisplay::Screen1024by600);
}

// An assertion's condition and file are words without a space, wider than
// the notice: each line of the message still stands inside it.
void TestDialogs::crashNoticeHoldsItsWholeMessage()
{
    QFETCH(int, panel);
    m_fixture.reset();
    m_fixture = std::make_unique<ScreensFixture>(LcdDisplay::ScreenType(panel), false);
    DebugLogger::setAbortMessage(QStringLiteral(
        "ASSERT: \"asserting_cast<WeightRecorded*>(INamingService::instance()->resolve(WeightRecorded::Name()))\" in "
        "file /home/builder/workspace/quorvel-release/src/statemachine/weightrecordstates.cpp, line 65"));
    DebugLogger::resetAbortMessageCache();
    m_fixture->openWindow();
    AbortedDialogBox* notice = m_fixture->window->crashNotice();
    QVERIFY(notice);
    QPointer<AbortedDialogBox> guard(notice);
    QLabel* details = notice->detailsLabel();
    saveShot(m_fixture->window.get(), QStringLiteral("crash-notice-long"));
    // The helper returns an empty string when the wrapped lines fit, and otherwise the text that
    // becomes the failure message.
    const QString cut = textFitWrappedLines(details->text(), details->font(), details->contentsRect().width());
    QVERIFY2(cut.isEmpty(), qPrintable(cut));
    QVERIFY(details->height() >= details->heightForWidth(details->width()));
    // focusWidget() is null when no widget has the focus; the key then goes to the notice itself.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : notice, Qt::Key_Down);
    QTRY_VERIFY(!guard);
}

void TestDialogs::databaseNotice()
{
    // As at start-up, before any main window.
    m_fixture.reset();
    m_fixture = std::make_unique<ScreensFixture>(LcdDisplay::Screen800by480, false);
    AbortedDialogBox notice;
    QVERIFY(!notice.parentWidget());
    notice.populateDialog(QStringLiteral("The database is corrupted."));
    // Only the header label is hidden by this; the heading with the title stays, as the next
    // checks show.
    notice.hideLable();
    notice.show();
    QVERIFY(notice.headerLabel()->isHidden());
    QVERIFY(!notice.headingLabel()->isHidden());
    QVERIFY(notice.title().contains(QStringLiteral(" has crashed\nSoftware Version:")));
    QCOMPARE(notice.detailsLabel()->text(), QStringLiteral("The database is corrupted."));
    QVERIFY(AbortedDialogBox::m_isVisible);
    // This notice lives on the stack, so the test looks at its visibility and result after the key
    // and not, as above, for its deletion.
    QTest::keyClick(&notice, Qt::Key_Return);
    QVERIFY(!notice.isVisible());
    QCOMPARE(notice.result(), int(QDialog::Rejected));
}

QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
