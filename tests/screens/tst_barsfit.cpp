// Text on the two bars fits what the panel shows, on both panels: the
// weighing screen's soft keys show their whole text on one line (greyed
// keys too), and the recorded-weight confirmation stays inside the top bar,
// right of the icon bar.

#include "contextaction/contextactionutils.h"
#include "field/field.h"
#include "field/ifieldmanager.h"
#include "layoutstrategy/abstractlayoutstrategy.h"
#include "style/applicationfonts.h"
#include "style/styleattributelibrary.h"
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
    void recordedMessageStaysInTheBar_data();
    void recordedMessageStaysInTheBar();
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

void TestBarsFit::recordedMessageStaysInTheBar_data()
{
    softKeysShowTheirWholeText_data();
}

void TestBarsFit::recordedMessageStaysInTheBar()
{
    QFETCH(int, panel);
    ScreensFixture fixture{LcdDisplay::ScreenType(panel)};
    MessageBarWidget* bar = fixture.window->topBar()->messageBar();
    // The longest routine message: an overwritten record named by its EID,
    // under the EID field's own label.
    const FieldPtr eid = Singleton<QuorvelApp>::instance().fieldManager()->getField(QStringLiteral("eid"), false);
    QVERIFY(eid);
    bar->presenter()->updateMessage(QStringLiteral("Weight updated for %1=\"982 000000031001\"").arg(eid->longLabel()),
                                    MessageCategory::Green, MessageBarPresenter::CentreRightOfIconBar,
                                    QIcon(QStringLiteral(":/images/tick_icon_33x33px.png")));
    const QList<QWidget*> parts = bar->mainMessage()->parts();
    QVERIFY(!parts.isEmpty());
    const int iconBarEnd = StyleAttributeLibrary::current()->softKeyMenuNormalWidth();
    QRect run = bar->mainMessage()->iconLabel()->geometry();
    for (const QWidget* part : parts)
        run |= part->geometry();
    run.moveTopLeft(bar->mainMessage()->mapTo(bar, run.topLeft()));
    QVERIFY2(run.left() >= iconBarEnd && run.right() < bar->width(),
             qPrintable(QStringLiteral("the message spans %1 to %2 of a bar %3 wide, the icon bar ending at %4")
                            .arg(run.left())
                            .arg(run.right())
                            .arg(bar->width())
                            .arg(iconBarEnd)));
    const auto* text = qobject_cast<const QLabel*>(parts.first());
    QVERIFY(text);
    QVERIFY(QFontMetrics(text->font()).height() <= bar->height());
}

QTEST_MAIN(TestBarsFit)
#include "tst_barsfit.moc"
