#include "weighingscreen_fixture.h"

#include "customwidgets/customfocusablelabel.h"
#include "layoutstrategy/createnewsessionscreenlayoutstrategy.h"
#include "layoutstrategy/homescreenlayoutstrategy.h"
#include "layoutstrategy/weighingscreenlayoutstrategy.h"
#include "statemachine/isessionstatemachine.h"
#include "style/styleattributelibrary.h"
#include "statemachine/statemachinesignaller.h"
#include "weighingscreen/dataentryformwidget.h"
#include "windowwidgets/infopopup.h"

#include <QElapsedTimer>
#include <QIcon>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>

namespace {

// The auto-close timer is a coarse one: it may end up to 5 % early.
constexpr int kPopupShownMs = 3000;
constexpr int kPopupEarliestCloseMs = kPopupShownMs * 95 / 100;
constexpr int kPopupStillShownMs = 2500;
// Generous: the machine may be busy.
constexpr int kPopupGoneWithinMs = kPopupShownMs + 5000;
constexpr int kPopupPollMs = 50;
// Turns of the posted events in which a taken focus must come back.
constexpr int kPopupSettleTurns = 10;
// How far from its ground a pixel must be in lightness to be seen.
constexpr int kPopupSeenLightness = 100;

QWidget* newSessionPopupKeyTarget(MainWindow* window)
{
    QWidget* focused = QApplication::focusWidget();
    return focused ? focused : window;
}

DataEntryFormWidget* newSessionPopupMainForm(MainWindow* window)
{
    for (DataEntryFormWidget* form : window->findChildren<DataEntryFormWidget*>()) {
        if (form->isViewMainForm() && form->isVisible())
            return form;
    }
    return nullptr;
}

// The pixels of the area that stand out from the ground at its corner.
int newSessionPopupSeenPixels(const QImage& image, const QRect& area)
{
    const int ground = image.pixelColor(area.topLeft()).lightness();
    int seen = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (qAbs(image.pixelColor(x, y).lightness() - ground) > kPopupSeenLightness)
                ++seen;
        }
    }
    return seen;
}

} // namespace

// A new session started from the keypad in the program's own start-up: the
// "New session started" pop-up over the weighing screen shows its tick and
// keeps the keys for its three seconds, while the weighing screen readies
// its form for the first animal behind it; then the form has the focus.
class TestNewSessionPopup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void popupOverTheWeighingScreen();

private:
    void press(Qt::Key key) { QTest::keyClick(newSessionPopupKeyTarget(m_fixture.window), key); }

    WeighingScreenFixture m_fixture;
};

void TestNewSessionPopup::initTestCase()
{
    QVERIFY(m_fixture.start(true));
}

void TestNewSessionPopup::cleanupTestCase()
{
    m_fixture.stop();
}

void TestNewSessionPopup::popupOverTheWeighingScreen()
{
    MainWindow* window = m_fixture.window;
    press(Qt::Key_F9);
    QTRY_VERIFY(IsOnScreen<HomeScreenLayoutStrategy>());
    press(Qt::Key_F4); // New Session
    QTRY_VERIFY(IsOnScreen<CreateNewSessionScreenLayoutStrategy>());
    SM::ISessionStateMachine* machine = SM::ISessionStateMachine::instance();
    QVERIFY(machine);
    // The saved settings end the animal: the weighing screen's form then
    // readies its first ID field for the next one.
    QSignalSpy endOfAnimal(machine->getSignaller(), &SM::StateMachineSignaller::endOfAnimal);

    QElapsedTimer clock;
    clock.start();
    press(Qt::Key_F8); // Start Session
    QVERIFY(IsOnScreen<WeighingScreenLayoutStrategy>());
    QPointer<InfoPopup> popup = window->findChild<InfoPopup*>();
    QVERIFY(popup);
    qint64 closedAt = -1;
    connect(popup.data(), &InfoPopup::closed, this, [&clock, &closedAt]() {
        if (closedAt < 0)
            closedAt = clock.elapsed();
    });
    QCOMPARE(popup->popupPage()->descriptionLabel()->text(), QStringLiteral("New session started"));

    // Its icon is the tick, and the tick stands out from the pop-up's ground.
    QLabel* icon = popup->popupPage()->iconLabel();
    const QImage tick = QIcon(QStringLiteral(":/images/tick_icon_33x33px.png")).pixmap(33, 33).toImage();
    QVERIFY(!tick.isNull());
    QCOMPARE(icon->pixmap(Qt::ReturnByValue).toImage().convertToFormat(QImage::Format_ARGB32),
             tick.convertToFormat(QImage::Format_ARGB32));
    QVERIFY(icon->isVisible());
    // As drawn once its page is laid out.
    QTRY_VERIFY(icon->width() >= tick.width());
    const QRect iconArea(icon->mapTo(popup.data(), QPoint(0, 0)), icon->size());
    const int seen = newSessionPopupSeenPixels(popup->grab().toImage(), iconArea);
    QVERIFY2(seen > tick.width(), qPrintable(QStringLiteral("%1 pixels of the tick seen").arg(seen)));

    // Until its time it stays on top of the screen and keeps the focus: a
    // page that takes it meanwhile (the form readies itself once for each
    // end of an animal queued) loses it again within the events already
    // queued. Keys in between are the pop-up's too (the pop-ups' tests).
    const auto holdsFocus = [&popup]() {
        QWidget* focused = QApplication::focusWidget();
        return popup && focused && popup->isAncestorOf(focused);
    };
    while (popup && closedAt < 0 && clock.elapsed() < kPopupStillShownMs) {
        QVERIFY(popup->isVisible());
        if (!holdsFocus()) {
            QWidget* focused = QApplication::focusWidget();
            const QString elsewhere = focused ? focused->objectName() : QString();
            for (int turn = 0; turn < kPopupSettleTurns && popup && closedAt < 0 && !holdsFocus(); ++turn)
                QCoreApplication::sendPostedEvents();
            QVERIFY2(!popup || closedAt >= 0 || holdsFocus(),
                     qPrintable(QStringLiteral("the focus went to \"%1\" after %2 ms")
                                    .arg(elsewhere)
                                    .arg(clock.elapsed())));
        }
        QTest::qWait(kPopupPollMs);
    }
    QVERIFY2(closedAt < 0 || closedAt >= kPopupEarliestCloseMs, qPrintable(QString::number(closedAt)));
    // The form readied itself meanwhile, behind the pop-up.
    QVERIFY(endOfAnimal.count() > 0 || endOfAnimal.wait(kPopupShownMs));

    QTRY_VERIFY_WITH_TIMEOUT(!popup, kPopupGoneWithinMs);
    QVERIFY2(closedAt >= kPopupEarliestCloseMs, qPrintable(QString::number(closedAt)));
    // The focus is where the form put it for the next animal.
    DataEntryFormWidget* form = newSessionPopupMainForm(window);
    QVERIFY(form);
    QTRY_VERIFY(form->isAncestorOf(QApplication::focusWidget()));
}

QTEST_MAIN(TestNewSessionPopup)
#include "tst_newsessionpopup.moc"
