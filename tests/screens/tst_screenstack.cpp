// The screen stack of the main window driven by pushes, pops and
// re-performs of small test screens: the resulting stack, the buried,
// popped and run calls each screen receives and the screen signals; a
// change asked for during a layout waits for it; page mementos bring back
// typed texts, choices and the focused widget once, and never a password.

#include "layoutstrategy/abstractlayoutstrategy.h"
#include "layoutstrategy/homescreenlayoutstrategy.h"
#include "security/isecuritymanager.h"
#include "windowwidgets/dummywidget.h"
#include "windowwidgets/homewidget.h"
#include "windowwidgets/subwindow.h"

#include "screens_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>

namespace {

// One log for all test screens, in the order of the calls. It lives outside the screens because
// they may be popped and destroyed before a test compares it. init() empties it, and a test may
// clear it between two phases.
QStringList s_stackCalls;

// Turns a class name into the short form used in the expected strings: for "StackScreen_A" the
// last underscore is at 11, so mid(12) gives "A". A name without an underscore comes back whole,
// because lastIndexOf() returns -1 and mid(0) takes everything. A missing strategy reads "null",
// as in "B.run(null)".
QString stackShortName(const AbstractLayoutStrategy* strategy)
{
    if (!strategy)
        return QStringLiteral("null");
    const QString name = strategy->screenName();
    if (name == QLatin1String("HomeScreenLayoutStrategy"))
        return QStringLiteral("Home");
    if (name == QLatin1String("ConfirmationLayoutStrategy"))
        return QStringLiteral("Conf");
    return name.mid(name.lastIndexOf(QLatin1Char('_')) + 1);
}

QString stackShortName(const QSharedPointer<AbstractLayoutStrategy>& strategy)
{
    return stackShortName(strategy.data());
}

// A test screen: records every call the window makes on it. With a page,
// it places one empty page and gives it the editors a real page would have.
class StackScreenBase : public AbstractLayoutStrategy
{
    Q_OBJECT
public:
    using AbstractLayoutStrategy::AbstractLayoutStrategy;

    // The run entry is logged before anything else, so entries caused by the layout itself come
    // after it. The optional page is placed before the optional push, and the title is set last.
    void runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous) override
    {
        s_stackCalls << QStringLiteral("%1.run(%2)").arg(shortName(), stackShortName(previous));
        if (withPage)
            placeEditorPage();
        // Pushes a clone and keeps the original as a template, so every layout of this screen can
        // push a fresh one. The ".end" entry is logged after the push has returned: if the window
        // ran the new screen at once, its run entry would stand before ".end".
        if (pushDuringLayout && mainLayoutWindow()) {
            // As a key handled during a wait in a layout would.
            dynamic_cast<ILayoutStrategyChangeableWindow*>(mainLayoutWindow())
                ->pushNewLayoutStrategy(pushDuringLayout->cloneStrategy());
            s_stackCalls << QStringLiteral("%1.end").arg(shortName());
        }
        setTopBarTitle(shortName());
    }
    void layoutStrategyPopped() override { s_stackCalls << QStringLiteral("%1.popped").arg(shortName()); }
    void layoutStrategyBuried(QSharedPointer<AbstractLayoutStrategy> next) override
    {
        s_stackCalls << QStringLiteral("%1.buried(%2)").arg(shortName(), stackShortName(next));
    }
    QString shortName() const
    {
        return stackShortName(this);
    }

    // Both settings are read when the layout runs, so a test has to set them before pushing the
    // screen. They are copied by cloneStrategy(), since a clone without them would lay out no
    // editors and push nothing.
    bool withPage = false;
    // A plain pointer that this class never deletes. Clones share the same template, so it has to
    // outlive every screen that may still be laid out with it.
    AbstractLayoutStrategy* pushDuringLayout = nullptr;

private:
    // Places two pages, one nowhere and one in the layout area, which is why
    // mementosComeBackOnce() counts two pages and the focused one. The editors are created anew at
    // each layout and so start empty; any text found in them later must have been brought back.
    void placeEditorPage()
    {
        auto* window = dynamic_cast<MainWindow*>(mainLayoutWindow());
        window->placeBasePage(BasePage::HomePage, IMainLayoutWindow::Nowhere, true, QVariant());
        window->placeBasePage(BasePage::DummyPage, IMainLayoutWindow::LayoutArea, false, QVariant());
        // The page placed last is the last sub-window, so this has to follow the placing of the
        // dummy page directly.
        SubWindow* sub = window->subWindowList().last();
        auto* name = new QLineEdit(sub->page());
        // The object names have to stay the same from one layout to the next, because the tests
        // find the new editors by them.
        name->setObjectName(QStringLiteral("name"));
        auto* notes = new QLineEdit(sub->page());
        notes->setObjectName(QStringLiteral("notes"));
        auto* pin = new QLineEdit(sub->page());
        pin->setObjectName(QStringLiteral("pin"));
        // The password echo mode sets this field apart from the two other line edits; its text
        // must not come back.
        pin->setEchoMode(QLineEdit::Password);
        auto* choice = new QComboBox(sub->page());
        choice->setObjectName(QStringLiteral("choice"));
        choice->addItems({QStringLiteral("Ewes"), QStringLiteral("Rams"), QStringLiteral("Lambs")});
        auto* tick = new QCheckBox(sub->page());
        tick->setObjectName(QStringLiteral("tick"));
        // Child widgets added to a page that is already visible stay hidden until show() is
        // called, and a hidden widget cannot take the focus.
        for (QWidget* w : std::initializer_list<QWidget*>{name, notes, pin, choice, tick})
            w->show();
    }
};

// Three separate classes are written out because the stack treats screens of the same class
// specially, and because Q_OBJECT does not work in a class template.
class StackScreen_A : public StackScreenBase
{
    Q_OBJECT
public:
    using StackScreenBase::StackScreenBase;
    AbstractLayoutStrategy* cloneStrategy() override
    {
        // The clone belongs to the same window but has no parent, and it takes over both settings,
        // so that it lays out the same screen as the original.
        auto* clone = new StackScreen_A(mainLayoutWindow(), nullptr);
        clone->withPage = withPage;
        clone->pushDuringLayout = pushDuringLayout;
        return clone;
    }
};

class StackScreen_B : public StackScreenBase
{
    Q_OBJECT
public:
    using StackScreenBase::StackScreenBase;
    AbstractLayoutStrategy* cloneStrategy() override
    {
        auto* clone = new StackScreen_B(mainLayoutWindow(), nullptr);
        clone->withPage = withPage;
        clone->pushDuringLayout = pushDuringLayout;
        return clone;
    }
};

class StackScreen_C : public StackScreenBase
{
    Q_OBJECT
public:
    using StackScreenBase::StackScreenBase;
    AbstractLayoutStrategy* cloneStrategy() override
    {
        auto* clone = new StackScreen_C(mainLayoutWindow(), nullptr);
        clone->withPage = withPage;
        clone->pushDuringLayout = pushDuringLayout;
        return clone;
    }
};


} // namespace

// A class of this name is dropped from the stack once buried; the test's
// own stands in for the real one.
namespace stacktest {
// Lies in its own namespace so that its name cannot clash with a real class. It can still be told
// by that name, which stackShortName() shortens to "Conf".
class ConfirmationLayoutStrategy : public StackScreenBase
{
    Q_OBJECT
public:
    using StackScreenBase::StackScreenBase;
    // Copies neither setting, as no test gives this screen a page or a push of its own; one that
    // does would have to add them here.
    AbstractLayoutStrategy* cloneStrategy() override { return new ConfirmationLayoutStrategy(mainLayoutWindow(), nullptr); }
};
} // namespace stacktest

class TestScreenStack : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void stackRules_data();
    void stackRules();
    void changeDuringLayoutWaits();
    void mementosComeBackOnce();
    void homeClearsMementos();
    void logOffClearsMementos();
    void currentStrategyHelpers();

private:
    // Creates a screen for a letter in the operations and leaves it to the caller. An unknown name
    // gives null, which stackRules() would push as it is, so rows may use only A, B, C and Conf.
    AbstractLayoutStrategy* makeScreen(const QString& name) const;
    QString stackText() const;

    std::unique_ptr<ScreensFixture> m_fixture;
};

void TestScreenStack::init()
{
    // Cleared before each row, so a row's expected calls start with its own first push.
    s_stackCalls.clear();
    m_fixture = std::make_unique<ScreensFixture>();
}

void TestScreenStack::cleanup()
{
    m_fixture.reset();
}

AbstractLayoutStrategy* TestScreenStack::makeScreen(const QString& name) const
{
    if (name == QLatin1String("A"))
        return new StackScreen_A(nullptr, nullptr);
    if (name == QLatin1String("B"))
        return new StackScreen_B(nullptr, nullptr);
    if (name == QLatin1String("C"))
        return new StackScreen_C(nullptr, nullptr);
    if (name == QLatin1String("Conf"))
        return new stacktest::ConfirmationLayoutStrategy(nullptr, nullptr);
    return nullptr;
}

// Lists the screens from the bottom up, so Home comes first and the one on show last. An empty
// stack gives an empty string.
QString TestScreenStack::stackText() const
{
    QStringList names;
    const auto stack = m_fixture->window->layoutStrategyStack();
    for (const auto& strategy : stack)
        names << stackShortName(strategy);
    return names.join(QLatin1Char(','));
}

// In all rows the signal count equals the number of pushes: pops, showing again and re-performing
// run a screen without these signals. The calls are listed in exact order, so a swapped pair fails
// as well.
void TestScreenStack::stackRules_data()
{
    // Operations: "+X" pushes screen X, "-n" pops n screens, "0" shows the
    // current screen again, "r" re-performs it. The window starts on Home.
    QTest::addColumn<QString>("operations");
    QTest::addColumn<QString>("stack");
    QTest::addColumn<QString>("calls");
    QTest::addColumn<int>("changedSignals");

    // Four operations but three signals, since the pop adds none. C is told that it was popped
    // before B runs again, and B gets the popped C as its previous screen.
    QTest::newRow("push three, pop one") << "+A +B +C -1" << "Home,A,B"
                                         << "A.run(Home) A.buried(B) B.run(A) B.buried(C) C.run(B) C.popped B.run(C)" << 3;
    // The older A leaves its place below B without a popped or buried call; only B, which was on
    // top, hears that it is buried.
    QTest::newRow("push a class already below moves it on top") << "+A +B +A" << "Home,B,A"
                                                                 << "A.run(Home) A.buried(B) B.run(A) B.buried(A) A.run(B)" << 3;
    // The replaced B gets neither a buried nor a popped call. Instead A, below it, is buried a
    // second time and is passed to the new B as the previous screen.
    QTest::newRow("push the current class replaces it") << "+A +B +B" << "Home,A,B"
                                                        << "A.run(Home) A.buried(B) B.run(A) A.buried(B) B.run(A)" << 3;
    // Conf still receives its buried call and is B's previous screen, but is gone from the stack
    // afterwards. That is why a single pop leads from B straight to A.
    QTest::newRow("buried confirmation leaves the stack")
        << "+A +Conf +B -1" << "Home,A"
        << "A.run(Home) A.buried(Conf) Conf.run(A) Conf.buried(B) B.run(Conf) B.popped A.run(B)" << 3;
    // Both popped calls come first, from the top down, and A then runs only once. Its previous
    // screen is B, the last one popped, and not C, which was on show.
    QTest::newRow("pop two shows the third with the second as previous")
        << "+A +B +C -2" << "Home,A" << "A.run(Home) A.buried(B) B.run(A) B.buried(C) C.run(B) C.popped B.popped A.run(B)"
        << 3;
    // Nothing is popped or buried; the screen just runs again, with null as the previous one.
    // Re-performing in the next row differs only in passing the screen itself.
    QTest::newRow("pop 0 shows the current screen again") << "+A +B 0" << "Home,A,B"
                                                          << "A.run(Home) A.buried(B) B.run(A) B.run(null)" << 2;
    QTest::newRow("re-perform runs with itself as previous") << "+A +B r" << "Home,A,B"
                                                             << "A.run(Home) A.buried(B) B.run(A) B.run(B)" << 2;
    // Five pops meet a stack of three. B and A report theirs, Home goes unlogged since it is no
    // test screen, and nothing is run because no screen is left.
    QTest::newRow("popping more than the stack holds empties it") << "+A +B -5" << ""
                                                                  << "A.run(Home) A.buried(B) B.run(A) B.popped A.popped"
                                                                  << 2;
}

void TestScreenStack::stackRules()
{
    QFETCH(QString, operations);
    QFETCH(QString, stack);
    QFETCH(QString, calls);
    QFETCH(int, changedSignals);

    MainWindow* window = m_fixture->window.get();
    // The spies start after init() has put Home on the window, so its first showing does not
    // count.
    QSignalSpy changing(window, &MainWindow::screenChanging);
    QSignalSpy changed(window, &MainWindow::screenChanged);
    const QStringList steps = operations.split(QLatin1Char(' '));
    for (const QString& step : steps) {
        // Whatever is neither a push nor "r" is read as a pop: "-2" gives 2 and "0" gives 0. Text
        // that is no number also gives 0, so a doubled blank in a row would show the current
        // screen again.
        if (step.startsWith(QLatin1Char('+')))
            window->pushNewLayoutStrategy(makeScreen(step.mid(1)));
        else if (step == QLatin1String("r"))
            window->rePerformLayoutStrategy();
        else
            window->popSavedLayoutStrategy(qAbs(step.toInt()));
    }
    QCOMPARE(stackText(), stack);
    QCOMPARE(s_stackCalls.join(QLatin1Char(' ')), calls);
    QCOMPARE(changing.count(), changedSignals);
    QCOMPARE(changed.count(), changedSignals);
}

void TestScreenStack::changeDuringLayoutWaits()
{
    MainWindow* window = m_fixture->window.get();
    auto* first = new StackScreen_A(nullptr, nullptr);
    // The B given here serves only as a template; the screens that reach the stack are clones of
    // it.
    first->pushDuringLayout = new StackScreen_B(nullptr, first);
    // The push returns only when A's layout and the waiting push of B are both done, so the checks
    // below need no event loop.
    window->pushNewLayoutStrategy(first);
    // B runs once A's layout has finished, not inside it.
    QCOMPARE(s_stackCalls.join(QLatin1Char(' ')), QStringLiteral("A.run(Home) A.end A.buried(B) B.run(A)"));
    QCOMPARE(stackText(), QStringLiteral("Home,A,B"));

    // A pop asked for inside a layout also waits.
    s_stackCalls.clear();
    // Popping B shows A, whose layout asks for B again because its template is still set. The
    // stack therefore ends as it began, and B's new run comes only after "A.end".
    window->popSavedLayoutStrategy(1);
    QCOMPARE(s_stackCalls.join(QLatin1Char(' ')),
             QStringLiteral("B.popped A.run(B) A.end A.buried(B) B.run(A)"));
}

// Fills the editors of A, covers it with B and pops back. The page is then a new one, so matching
// values can only come from the mementos.
void TestScreenStack::mementosComeBackOnce()
{
    MainWindow* window = m_fixture->window.get();
    auto* screen = new StackScreen_A(nullptr, nullptr);
    screen->withPage = true;
    window->pushNewLayoutStrategy(screen);
    // Taken while A is on show, so the later counts measure only what covering A adds and
    // returning removes.
    const int filedBefore = m_fixture->caretaker->count();
    // Looks the editor up anew on each call, because showing the screen again replaces the page; a
    // pointer kept from before the pop could refer to a deleted widget.
    const auto find = [window](const QString& name) {
        return window->subWindowList().last()->page()->findChild<QWidget*>(name);
    };
    qobject_cast<QLineEdit*>(find(QStringLiteral("name")))->setText(QStringLiteral("Tag 4711"));
    qobject_cast<QLineEdit*>(find(QStringLiteral("pin")))->setText(QStringLiteral("Secret-42"));
    qobject_cast<QComboBox*>(find(QStringLiteral("choice")))->setCurrentIndex(2);
    qobject_cast<QCheckBox*>(find(QStringLiteral("tick")))->setChecked(true);
    // The second editor is chosen, not the first, so the check after the pop cannot pass just
    // because the focus starts at the front.
    find(QStringLiteral("notes"))->setFocus(Qt::OtherFocusReason);
    QCOMPARE(QApplication::focusWidget(), find(QStringLiteral("notes")));

    window->pushNewLayoutStrategy(new StackScreen_B(nullptr, nullptr));
    // The two pages and the focused page.
    QCOMPARE(m_fixture->caretaker->count(), filedBefore + 3);
    window->popSavedLayoutStrategy(1);

    QCOMPARE(qobject_cast<QLineEdit*>(find(QStringLiteral("name")))->text(), QStringLiteral("Tag 4711"));
    QCOMPARE(qobject_cast<QComboBox*>(find(QStringLiteral("choice")))->currentIndex(), 2);
    QVERIFY(qobject_cast<QCheckBox*>(find(QStringLiteral("tick")))->isChecked());
    QCOMPARE(QApplication::focusWidget(), find(QStringLiteral("notes")));
    QCOMPARE(qobject_cast<QLineEdit*>(find(QStringLiteral("pin")))->text(), QString());
    // Bringing the values back also takes the mementos out of the store: the three added by
    // burying A are gone again.
    QCOMPARE(m_fixture->caretaker->count(), filedBefore);

    // Taken once: showing the screen again starts afresh.
    window->popSavedLayoutStrategy(0);
    QCOMPARE(qobject_cast<QLineEdit*>(find(QStringLiteral("name")))->text(), QString());
    // Index 0 is where a combo box stands after its first item is added, so "Ewes" shows that
    // nothing was brought back this time.
    QCOMPARE(qobject_cast<QComboBox*>(find(QStringLiteral("choice")))->currentIndex(), 0);
}

void TestScreenStack::homeClearsMementos()
{
    MainWindow* window = m_fixture->window.get();
    auto* screen = new StackScreen_A(nullptr, nullptr);
    screen->withPage = true;
    window->pushNewLayoutStrategy(screen);
    window->pushNewLayoutStrategy(new StackScreen_B(nullptr, nullptr));
    // Without this check the test would also pass if nothing had ever been filed. Pushing Home
    // then has to empty the whole store, not only the entries of one screen.
    QVERIFY(m_fixture->caretaker->count() > 0);
    window->pushNewLayoutStrategy(new HomeScreenLayoutStrategy(nullptr, nullptr));
    QCOMPARE(m_fixture->caretaker->count(), 0);
}

void TestScreenStack::logOffClearsMementos()
{
    MainWindow* window = m_fixture->window.get();
    auto* screen = new StackScreen_A(nullptr, nullptr);
    screen->withPage = true;
    window->pushNewLayoutStrategy(screen);
    window->pushNewLayoutStrategy(new StackScreen_B(nullptr, nullptr));
    QVERIFY(m_fixture->caretaker->count() > 0);
    // The start-up wiring connects the log-off to the store.
    connect(Singleton<QuorvelApp>::instance().securityManager(), &ISecurityManager::loggedOff, m_fixture->caretaker,
            &BasePageMementoCaretaker::clearAllMementoes);
    // No wait is needed before the check: within one thread the connected slot runs directly as
    // part of the signal.
    Singleton<QuorvelApp>::instance().securityManager()->logOff();
    QCOMPARE(m_fixture->caretaker->count(), 0);
}

// Checks the free helper functions against a window they are not given, on Home, on A and finally
// on an empty stack.
void TestScreenStack::currentStrategyHelpers()
{
    QVERIFY(IsOnScreen<HomeScreenLayoutStrategy>());
    m_fixture->window->pushNewLayoutStrategy(new StackScreen_A(nullptr, nullptr));
    QVERIFY(!IsOnScreen<HomeScreenLayoutStrategy>());
    QVERIFY(GetCurrentLayoutStrategy<StackScreen_A>());
    QVERIFY(!GetCurrentLayoutStrategy<StackScreen_B>());
    QCOMPARE(m_fixture->window->layoutStrategyDepth(QStringLiteral("StackScreen_A")), 1);
    // A class that is not on the stack gives -1, so it cannot be mistaken for a valid depth.
    QCOMPARE(m_fixture->window->layoutStrategyDepth(QStringLiteral("StackScreen_B")), -1);
    // Five is more than the two screens on the stack, so it becomes empty. The helpers then have
    // to answer null and false instead of using a screen that is not there.
    m_fixture->window->popSavedLayoutStrategy(5);
    QVERIFY(!GetCurrentLayoutStrategy());
    QVERIFY(!IsOnScreen<HomeScreenLayoutStrategy>());
}

// The moc include has to come after all the Q_OBJECT classes of this file, the test screens as
// well as the test class, because its code needs their full definitions.
QTEST_MAIN(TestScreenStack)
#include "tst_screenstack.moc"
