// Text on the two bars fits what the panel shows, on both panels: the
// weighing screen's soft keys show their whole text on one line (greyed
// keys too), and the recorded-weight confirmation stays inside its part of
// the top bar, shortened in the middle when an ID is too long for it.

#include "contextaction/contextactionutils.h"
#include "field/field.h"
#include "field/ifieldmanager.h"
#include "layoutstrategy/abstractlayoutstrategy.h"
#include "style/applicationfonts.h"
#include "style/styleattributelibrary.h"
#include "topbar/messagewithhyperlinkswidget.h"
#include "windowwidgets/softkeymenuwidget.h"
#include "windowwidgets/softkeywidget.h"

#include "screens_fixture.h"
#include "screens_keys.h"

#include <QIcon>
#include <QLabel>

namespace {

QList<QSharedPointer<AbstractContextAction>> s_barsFitKeys;

// A screen with the normal soft-key column and the test's keys.
class BarsFitScreen : public AbstractLayoutStrategy
{
    Q_OBJECT
public:
    using AbstractLayoutStrategy::AbstractLayoutStrategy;
    void runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy>) override
    {
        mainLayoutWindow()->placeBasePage(BasePage::DummyPage, IMainLayoutWindow::LayoutArea, true, QVariant());
        setSoftKeyActions(s_barsFitKeys);
    }
    AbstractLayoutStrategy* cloneStrategy() override { return new BarsFitScreen(mainLayoutWindow(), nullptr); }
};

} // namespace

class TestBarsFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void softKeysShowTheirWholeText_data();
    void softKeysShowTheirWholeText();
    void messageStaysInItsPartOfTheBar_data();
    void messageStaysInItsPartOfTheBar();
};

void TestBarsFit::initTestCase()
{
    // The faces the program draws with, as start-up installs them.
    ApplicationFonts::install();
}

void TestBarsFit::cleanup()
{
    s_barsFitKeys.clear();
}

void TestBarsFit::softKeysShowTheirWholeText_data()
{
    QTest::addColumn<int>("panel");
    QTest::newRow("800x480") << int(LcdDisplay::Screen800by480);
    QTest::newRow("1024x600") << int(LcdDisplay::Screen1024by600);
}

void TestBarsFit::softKeysShowTheirWholeText()
{
    QFETCH(int, panel);
    ScreensFixture fixture{LcdDisplay::ScreenType(panel)};
    // The weighing screen's keys with no animal open; "Fix Tag" greyed.
    for (const char* text : {"Reweigh", "Animal", "Session", "Fix Tag", "Options"})
        s_barsFitKeys << popScreenAction(QString::fromLatin1(text));
    s_barsFitKeys.at(3)->action()->setEnabled(false);
    fixture.window->pushNewLayoutStrategy(new BarsFitScreen(nullptr, nullptr));
    QCOMPARE(screensShownKeys(fixture.window.get()), QStringLiteral("Reweigh|Animal|Session|Fix Tag~|Options"));
    QCOMPARE(fixture.window->softKeyMenuWidget()->width(), StyleAttributeLibrary::current()->softKeyMenuNormalWidth());

    const QList<SoftKeyWidget*> keys = fixture.window->softKeyMenuWidget()->keys();
    QCOMPARE(keys.size(), 5);
    for (SoftKeyWidget* key : keys) {
        QLabel* label = key->findChild<QLabel*>();
        QVERIFY(label);
        const QRect box = label->contentsRect();
        const QFontMetrics metrics(label->font());
        QVERIFY2(metrics.horizontalAdvance(label->text()) <= box.width() && metrics.height() <= box.height(),
                 qPrintable(QStringLiteral("\"%1\" needs %2x%3, its key shows %4x%5")
                                .arg(label->text())
                                .arg(metrics.horizontalAdvance(label->text()))
                                .arg(metrics.height())
                                .arg(box.width())
                                .arg(box.height())));
    }
}

void TestBarsFit::messageStaysInItsPartOfTheBar_data()
{
    QTest::addColumn<int>("panel");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("title");
    QTest::addColumn<bool>("shortened");
    // The longest routine message: an overwritten record named by its EID.
    const QString eid = QStringLiteral("982 000000031001");
    // A visual ID may be as long as its field allows.
    const QString vid = QStringLiteral("NORTH-PADDOCK-HEIFER-2026-BLOCK-C-ROW-17-PEN-4-TAG-0000123");
    // A title deeper than any settings screen's, set against the left edge.
    const QString path = QStringLiteral("Settings > Service Info > Advanced Settings > Vuda4 Advanced > Channel Two");
    QTest::newRow("800x480 EID") << int(LcdDisplay::Screen800by480) << eid << false << false;
    QTest::newRow("1024x600 EID") << int(LcdDisplay::Screen1024by600) << eid << false << false;
    QTest::newRow("800x480 long VID") << int(LcdDisplay::Screen800by480) << vid << false << true;
    QTest::newRow("1024x600 long VID") << int(LcdDisplay::Screen1024by600) << vid << false << true;
    QTest::newRow("800x480 long title") << int(LcdDisplay::Screen800by480) << path << true << true;
}

void TestBarsFit::messageStaysInItsPartOfTheBar()
{
    QFETCH(int, panel);
    QFETCH(QString, value);
    QFETCH(bool, title);
    QFETCH(bool, shortened);
    ScreensFixture fixture{LcdDisplay::ScreenType(panel)};
    // Off the home screen the clock gives the message its room.
    fixture.window->pushNewLayoutStrategy(new BarsFitScreen(nullptr, nullptr));
    MessageBarWidget* bar = fixture.window->topBar()->messageBar();
    // An overwritten record named under the EID field's own label.
    const FieldPtr eid = Singleton<QuorvelApp>::instance().fieldManager()->getField(QStringLiteral("eid"), false);
    QVERIFY(eid);
    const QString message = title ? value : QStringLiteral("Weight updated for %1=\"%2\"").arg(eid->longLabel(), value);
    if (title)
        bar->presenter()->updateMessage(message, MessageCategory::Normal, MessageBarPresenter::Left, QIcon());
    else
        bar->presenter()->updateMessage(message, MessageCategory::Green, MessageBarPresenter::CentreRightOfIconBar,
                                        QIcon(QStringLiteral(":/images/tick_icon_33x33px.png")));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QList<QWidget*> parts = bar->mainMessage()->parts();
    QVERIFY(!parts.isEmpty());
    // Parts outside their own widget would be cut off where it ends.
    const QRect room = bar->mainMessage()->geometry();
    QRect run = bar->mainMessage()->iconLabel()->geometry();
    for (const QWidget* part : parts)
        run |= part->geometry();
    run.moveTopLeft(bar->mainMessage()->mapTo(bar, run.topLeft()));
    QVERIFY2(room.contains(run),
             qPrintable(QStringLiteral("the message spans %1 to %2 of its room from %3 to %4")
                            .arg(run.left())
                            .arg(run.right())
                            .arg(room.left())
                            .arg(room.right())));
    const auto* text = qobject_cast<const QLabel*>(parts.first());
    QVERIFY(text);
    QVERIFY(QFontMetrics(text->font()).height() <= bar->height());
    QCOMPARE(text->property(MessageWithHyperLinksWidget::kFullTextProperty).toString(), message);
    if (shortened) {
        // The ellipsis stands in the middle: the message's start says what
        // happened, the ID's end tells animals apart, a title's end names
        // the screen.
        const QString shown = text->text();
        const int ellipsis = shown.indexOf(QChar(0x2026));
        QVERIFY2(ellipsis > 0 && ellipsis < shown.size() - 1, qPrintable(shown));
        QVERIFY2(message.startsWith(shown.left(ellipsis)) && message.endsWith(shown.mid(ellipsis + 1)), qPrintable(shown));
        QVERIFY(shown.size() < message.size());
    } else {
        QCOMPARE(text->text(), message);
    }
}

QTEST_MAIN(TestBarsFit)
#include "tst_barsfit.moc"
