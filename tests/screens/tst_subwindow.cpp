// The frame of a page: the border that flashes thick, thin, thick when the
// focus enters and turns thin when it leaves, as the main window moves the
// focus between frames; a frame without a page answers no key questions.

#include "windowwidgets/dummywidget.h"
#include "windowwidgets/subwindow.h"

#include "screens_fixture.h"

#include <QElapsedTimer>

class TestSubWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void borderFlash();
    void focusMovesTheThickBorder();
    void frameWithoutPage();

private:
    std::unique_ptr<ScreensFixture> m_fixture;
};

void TestSubWindow::init()
{
    m_fixture = std::make_unique<ScreensFixture>();
}

void TestSubWindow::cleanup()
{
    m_fixture.reset();
}

void TestSubWindow::borderFlash()
{
    // Dialog frames always have the custom border.
    SubWindow frame(m_fixture->window.get(), false);
    QVERIFY(frame.hasCustomBorder());
    QElapsedTimer sinceFlash;
    sinceFlash.start();
    frame.setThickBorderWithFlash();
    QVERIFY(frame.isThick());
    QTest::qWait(SubWindow::kFlashStepMs / 2);
    // Still thick halfway through the first step, unless a busy machine has
    // used the step up by now (a timer may fire 5 % early).
    if (sinceFlash.elapsed() < SubWindow::kFlashStepMs * 9 / 10)
        QVERIFY(frame.isThick());
    QTRY_VERIFY(!frame.isThick());
    QTRY_VERIFY(frame.isThick());
    // It stays thick.
    QTest::qWait(2 * SubWindow::kFlashStepMs);
    QVERIFY(frame.isThick());

    // Losing the focus mid-flash stops it at thin.
    frame.setThinBorder();
    frame.setThickBorderWithFlash();
    frame.setThinBorder();
    QTest::qWait(2 * SubWindow::kFlashStepMs + 100);
    QVERIFY(!frame.isThick());
}

void TestSubWindow::focusMovesTheThickBorder()
{
    MainWindow* window = m_fixture->window.get();
    auto* first = new SubWindow(window, false);
    first->insertClientAreaChildWidget(new DummyWidget(nullptr));
    first->setGeometry(200, 100, 200, 100);
    first->show();
    auto* second = new SubWindow(window, false);
    second->insertClientAreaChildWidget(new DummyWidget(nullptr));
    second->setGeometry(450, 100, 200, 100);
    second->show();

    first->setBasePageFocus();
    QVERIFY(first->isThick());
    QVERIFY(!second->isThick());
    second->setBasePageFocus();
    QVERIFY(second->isThick());
    QVERIFY(!first->isThick());
    window->setFocus(Qt::OtherFocusReason);
    QVERIFY(!second->isThick());
}

void TestSubWindow::frameWithoutPage()
{
    SubWindow frame(m_fixture->window.get(), true);
    BasePage::PageType type = BasePage::HomePage;
    QVERIFY(!frame.containsPage(&type));
    QVERIFY(!frame.canProcessEscKeyPressed());
    QVERIFY(!frame.canProcessWeighKeyPressed());
    QVERIFY(!frame.canProcessHomeKeyPressed());
    QVERIFY(!frame.canProcessRecKeyPressed());
    QVERIFY(frame.showCommonContextMenuItems());
    QVERIFY(frame.basePageActionList().isEmpty());
    // The style of the simulated panels draws no custom border.
    QCOMPARE(frame.hasCustomBorder(), StyleAttributeLibrary::current()->subWindowHasCustomBorder());
}

QTEST_MAIN(TestSubWindow)
#include "tst_subwindow.moc"
