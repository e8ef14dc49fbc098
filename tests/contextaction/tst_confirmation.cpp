// The confirmation screen behind destructive commands, driven from a soft
// key with the keypad: its texts per generator, its five keys, Cancel back,
// OK runs the command and leaves, and the screen never stays buried on the
// stack. Also the common factories the screen is built from.

#include "contextaction/abstractconfirmationtextgenerator.h"
#include "contextaction/actionobject.h"
#include "contextaction/confirmationlayoutstrategy.h"
#include "contextaction/confirmationscreencontextaction.h"
#include "contextaction/confirmationtextgenerators.h"
#include "contextaction/confirmationwidget.h"
#include "contextaction/contextactionutils.h"
#include "layoutstrategy/abstractlayoutstrategy.h"
#include "windowwidgets/imainlayoutwindow.h"
#include "windowwidgets/softkeymenuwidget.h"
#include "windowwidgets/softkeywidget.h"

#include "../screens/screens_fixture.h"

#include <QtTest>

#include <memory>

namespace {

// A command that counts its runs.
class ConfirmCountingAction : public AbstractContextAction
{
public:
    // The action is a child of the command and is also the connection's context, so the lambda,
    // which uses the command through this, cannot be called once the action has gone.
    ConfirmCountingAction()
        : AbstractContextAction(OtherOptionCategory, Role::NoPermission)
        , m_action(new ActionObject(QStringLiteral("Counted"), this))
    {
        QObject::connect(m_action, &QAction::triggered, m_action, [this]() { ++runs; });
    }
    ActionObject* actionImpl() const override { return m_action; }
    int runs = 0;

private:
    ActionObject* m_action;
};

// Static because cloneStrategy() creates a screen with nothing but the window: a clone finds its
// keys here, not in a member. Each test fills the list before it pushes the screen.
QList<QSharedPointer<AbstractContextAction>> s_confirmBaseKeys;

// The screen the user asks from: an empty page and the test's keys.
class ConfirmBaseScreen : public AbstractLayoutStrategy
{
    Q_OBJECT
public:
    using AbstractLayoutStrategy::AbstractLayoutStrategy;
    // The previous strategy is ignored, since the page looks the same whichever screen it is
    // reached from. The keys are read from the list at each run, so returning to the screen sets
    // them again.
    void runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy>) override
    {
        mainLayoutWindow()->placeBasePage(BasePage::DummyPage, IMainLayoutWindow::LayoutArea, true, QVariant());
        setSoftKeyActions(s_confirmBaseKeys);
    }
    AbstractLayoutStrategy* cloneStrategy() override { return new ConfirmBaseScreen(mainLayoutWindow(), nullptr); }
};

// A second type, so that a test can tell this screen from the one beneath it. It needs a
// cloneStrategy() of its own: with the inherited one a clone would be a plain ConfirmBaseScreen.
class ConfirmOtherScreen : public ConfirmBaseScreen
{
    Q_OBJECT
public:
    using ConfirmBaseScreen::ConfirmBaseScreen;
    AbstractLayoutStrategy* cloneStrategy() override { return new ConfirmOtherScreen(mainLayoutWindow(), nullptr); }
};

} // namespace

class TestConfirmation : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void generatorTexts_data();
    void generatorTexts();
    void keysAndTexts_data();
    void keysAndTexts();
    void conditions();
    void buriedConfirmationLeavesTheStack();
    void factories();

private:
    // The confirmation command on the first key of the base screen.
    QSharedPointer<ConfirmationScreenContextAction> confirmOnFirstKey(bool withCancel);
    QStringList shownKeys() const;
    QStringList stackNames() const;

    std::unique_ptr<ScreensFixture> m_fixture;
    QSharedPointer<ConfirmCountingAction> m_ok;
    QSharedPointer<ConfirmCountingAction> m_cancel;
};

// New counters for each data row, so the run counts compared in a test start from zero.
void TestConfirmation::init()
{
    m_fixture = std::make_unique<ScreensFixture>();
    m_ok = QSharedPointer<ConfirmCountingAction>::create();
    m_cancel = QSharedPointer<ConfirmCountingAction>::create();
}

// The window goes first, while the list still holds the commands behind its soft keys. The list is
// static and would otherwise carry those commands past the end of the test.
void TestConfirmation::cleanup()
{
    m_fixture.reset();
    s_confirmBaseKeys.clear();
}

// Builds a confirmation whose conditions both hold, puts it on the first of five keys and shows
// the base screen. The caller gets the command as well, so it can change a condition afterwards.
QSharedPointer<ConfirmationScreenContextAction> TestConfirmation::confirmOnFirstKey(bool withCancel)
{
    auto confirm = QSharedPointer<ConfirmationScreenContextAction>::create(QStringLiteral("Shutdown"));
    confirm->availabilityCondition = [] { return true; };
    confirm->triggerCondition = [] { return true; };
    // Copied into pointers of the base type so that the lambdas below return exactly that type.
    // Captured by value, they keep the two counting commands alive as long as the factories exist.
    QSharedPointer<AbstractContextAction> ok = m_ok;
    QSharedPointer<AbstractContextAction> cancel = m_cancel;
    confirm->okActionFactory = [ok] { return ok; };
    // Left unset otherwise, which is the case where Cancel has no command of its own to run and
    // just leaves the screen.
    if (withCancel)
        confirm->cancelActionFactory = [cancel] { return cancel; };
    confirm->textGeneratorFactory = [] { return new ShutdownConfirmationTextGenerator(nullptr); };
    // Five entries for five keys. F4 presses the first and F8 the fifth, so the confirmation
    // answers to F4 and the placeholders fill the rest.
    s_confirmBaseKeys = {confirm, placeholderAction(), placeholderAction(), placeholderAction(), placeholderAction()};
    m_fixture->window->pushNewLayoutStrategy(new ConfirmBaseScreen(nullptr, nullptr));
    return confirm;
}

// A hidden key gives an empty string instead of being skipped, so the position in the list stays
// the position on the keypad.
QStringList TestConfirmation::shownKeys() const
{
    QStringList texts;
    for (SoftKeyWidget* key : m_fixture->window->softKeyMenuWidget()->keys())
        texts << (key->isVisible() ? key->text() : QString());
    return texts;
}

// The screens on the window's stack by name, for checking that the confirmation is not among them
// even when it is out of sight.
QStringList TestConfirmation::stackNames() const
{
    QStringList names;
    for (const auto& strategy : m_fixture->window->layoutStrategyStack())
        names << strategy->screenName();
    return names;
}

// The argument column is a QVariant because the generators take different things: a session count,
// a session name, or nothing for the shutdown.
void TestConfirmation::generatorTexts_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QVariant>("argument");
    QTest::addColumn<QStringList>("texts"); // title, main, aux, cancel, OK
    // The same tip is expected for all three counts, so it is written once.
    const QString backup = QStringLiteral("Tip: To ensure your information is not lost you should backup your sessions "
                                          "to a USB stick or PC before deleting.");
    // One is the only count here with the singular, "all 1 session"; the rows for 12 and 0 both
    // expect "sessions". The OK text says "all sessions" whatever the count.
    QTest::newRow("all sessions, one") << "all" << QVariant(1)
                                       << QStringList{"Delete all sessions",
                                                      "Are you sure you want to delete all 1 session?", backup,
                                                      "Cancel", "Yes I want to delete all sessions."};
    QTest::newRow("all sessions, twelve") << "all" << QVariant(12)
                                          << QStringList{"Delete all sessions",
                                                         "Are you sure you want to delete all 12 sessions?", backup,
                                                         "Cancel", "Yes I want to delete all sessions."};
    QTest::newRow("all sessions, none") << "all" << QVariant(0)
                                        << QStringList{"Delete all sessions",
                                                       "Are you sure you want to delete all 0 sessions?", backup,
                                                       "Cancel", "Yes I want to delete all sessions."};
    // The name is quoted both in the question and on the OK key, and the auxiliary text is empty
    // for a single session.
    QTest::newRow("one session, named") << "one" << QVariant(QStringLiteral("Spring"))
                                        << QStringList{"Delete session",
                                                       "Are you sure you want to delete session \"Spring\"?", "",
                                                       "Cancel", "Yes I want to delete \"Spring\"."};
    // With a null name the quotes go too: the texts read "session ?" and "delete .", not a pair of
    // quotes with nothing between them.
    QTest::newRow("one session, no name") << "one" << QVariant(QString())
                                          << QStringList{"Delete session",
                                                         "Are you sure you want to delete session ?", "", "Cancel",
                                                         "Yes I want to delete ."};
    QTest::newRow("shutdown") << "shutdown" << QVariant()
                              << QStringList{"Shutdown", "Completely power down the indicator.",
                                             "Tip: Unplug the external power connector first, otherwise the "
                                             "indicator will restart.",
                                             "Cancel", "Yes, I want to shutdown."};
}

// Runs the generators on their own, without a window or a fixture key, and compares the five texts
// in the order of the data column.
void TestConfirmation::generatorTexts()
{
    QFETCH(QString, kind);
    QFETCH(QVariant, argument);
    QFETCH(QStringList, texts);
    std::unique_ptr<AbstractConfirmationTextGenerator> generator;
    if (kind == QLatin1String("all"))
        generator.reset(new DeleteAllSessionsConfirmationTextGenerator(argument.toLongLong(), nullptr));
    else if (kind == QLatin1String("one"))
        generator.reset(new DeleteOneSessionConfirmationTextGenerator(argument.toString(), nullptr));
    else
        generator.reset(new ShutdownConfirmationTextGenerator(nullptr));
    // The extra parentheses keep the commas inside the braces from being taken as separators
    // between the macro's arguments.
    QCOMPARE((QStringList{generator->topBarTitle(), generator->mainMsg(), generator->auxMsg(),
                          generator->cancelKeyMainText(), generator->okKeyMainText()}),
             texts);
}

// Each row presses one key on the confirmation and states how often each command must have run.
// Together they show that OK and Cancel never run both.
void TestConfirmation::keysAndTexts_data()
{
    QTest::addColumn<bool>("withCancel");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("okRuns");
    QTest::addColumn<int>("cancelRuns");
    QTest::newRow("OK runs the command") << false << int(Qt::Key_F8) << 1 << 0;
    // With no cancel factory set, F7 must still leave the screen, and both counters stay at zero.
    QTest::newRow("Cancel without a cancel command") << false << int(Qt::Key_F7) << 0 << 0;
    QTest::newRow("Cancel runs the cancel command") << true << int(Qt::Key_F7) << 0 << 1;
}

// One full round for each row: ask from the base screen, check what the confirmation shows, answer
// it, and check that the base screen is back.
void TestConfirmation::keysAndTexts()
{
    QFETCH(bool, withCancel);
    QFETCH(int, key);
    QFETCH(int, okRuns);
    QFETCH(int, cancelRuns);
    // The returned pointer can be dropped here, because the static key list holds the command for
    // as long as the test runs.
    confirmOnFirstKey(withCancel);
    m_fixture->press(Qt::Key_F4);

    QVERIFY(IsOnScreen<ConfirmationLayoutStrategy>());
    auto* page = m_fixture->window->findChild<ConfirmationWidget*>();
    QVERIFY(page);
    QCOMPARE(page->mainMsg(), QStringLiteral("Completely power down the indicator."));
    QVERIFY(page->auxMsg().startsWith(QStringLiteral("Tip: Unplug")));
    // The first three keys are hidden or without text. Cancel is fourth and OK fifth, which is why
    // the rows press F7 and F8.
    QCOMPARE(shownKeys(), (QStringList{"", "", "", "Cancel", "Yes, I want to shutdown."}));
    // Showing the confirmation must not run the command. Without this check a run at F4 could pass
    // for one caused by the OK key.
    QCOMPARE(m_ok->runs, 0);

    m_fixture->press(Qt::Key(key));
    QCOMPARE(m_ok->runs, okRuns);
    QCOMPARE(m_cancel->runs, cancelRuns);
    QVERIFY(IsOnScreen<ConfirmBaseScreen>());
    // Being back on the base screen does not prove this by itself: the confirmation could still
    // lie lower in the stack and turn up again on a later Back.
    QVERIFY(!stackNames().contains(QStringLiteral("ConfirmationLayoutStrategy")));
}

// The two conditions act at different moments: the trigger condition when the key is pressed, the
// availability condition when action() is asked for the command.
void TestConfirmation::conditions()
{
    QSharedPointer<ConfirmationScreenContextAction> confirm = confirmOnFirstKey(false);
    // Replaced after the key was set up and the screen shown, so the press has to read the
    // condition as it is now. It refuses, and F4 leaves the user on the base screen.
    confirm->triggerCondition = [] { return false; };
    m_fixture->press(Qt::Key_F4);
    QVERIFY(IsOnScreen<ConfirmBaseScreen>());

    // Without an availability condition the command is never offered.
    ConfirmationScreenContextAction unset(QStringLiteral("Delete"));
    // A null action is how a command says it is not on offer. An unset condition and one that
    // returns false give the same answer.
    QVERIFY(!unset.action());
    unset.availabilityCondition = [] { return false; };
    QVERIFY(!unset.action());
}

// Covers a screen that opens over the confirmation while it waits for an answer, where neither OK
// nor Cancel is pressed.
void TestConfirmation::buriedConfirmationLeavesTheStack()
{
    confirmOnFirstKey(false);
    m_fixture->press(Qt::Key_F4);
    QVERIFY(IsOnScreen<ConfirmationLayoutStrategy>());
    // The push itself has to remove the confirmation, as the stack is checked before anything is
    // popped.
    m_fixture->window->pushNewLayoutStrategy(new ConfirmOtherScreen(nullptr, nullptr));
    QVERIFY(!stackNames().contains(QStringLiteral("ConfirmationLayoutStrategy")));
    // One step back from the other screen lands on the base screen. Had the confirmation stayed
    // between them, this step would have brought it up again. The command has not run, since
    // nobody confirmed it.
    m_fixture->window->popSavedLayoutStrategy(1);
    QVERIFY(IsOnScreen<ConfirmBaseScreen>());
    QCOMPARE(m_ok->runs, 0);
}

// Checks the small factory functions one after another in a single window, which is then destroyed
// to test a screen changer without it. That part has to stay last.
void TestConfirmation::factories()
{
    const QSharedPointer<AbstractContextAction> back = popScreenAction(QStringLiteral("Back"));
    const QSharedPointer<AbstractContextAction> described = popScreenAction(QStringLiteral("Back"), QStringLiteral("up"));
    // The description is kept apart from the label: both commands show the same text and differ
    // only in extraDescription().
    QCOMPARE(back->action()->text(), described->action()->text());
    QCOMPARE(back->extraDescription(), QString());
    QCOMPARE(described->extraDescription(), QStringLiteral("up"));

    const QSharedPointer<AbstractContextAction> options = showMenuAction();
    QCOMPARE(options->action()->text(), QStringLiteral("Options"));
    QVERIFY(options->isMomentary());

    const QSharedPointer<AbstractContextAction> a = nullAction(QStringLiteral("A"));
    QCOMPARE(a->action()->colorHighlight(), ActionObject::PrimaryColorHighlight);
    // Each label is put in its own tag and followed by a space, so the list of two ends in a space
    // as well. An empty list gives an empty string, without that space.
    QCOMPARE(actionListAsHypertextString({a, nullAction(QStringLiteral("B"))}), QStringLiteral("<a>A</a> <a>B</a> "));
    QCOMPARE(actionListAsHypertextString({}), QString());

    // A screen changer pushes a fresh clone at each press, never its prototype.
    auto* prototype = new ConfirmOtherScreen(nullptr, nullptr);
    const QSharedPointer<AbstractContextAction> open = changeScreenAction(QStringLiteral("Open"), prototype);
    QCOMPARE(open->optionCategory(), AbstractContextAction::OtherOptionCategory);
    // Triggered directly, with no soft key in between, as the command has not been placed on any
    // screen.
    open->action()->trigger();
    // Held through the second press on purpose. If the first clone were freed, the next one could
    // be given the same address and the comparison of pointers below would prove nothing.
    QSharedPointer<AbstractLayoutStrategy> first = GetCurrentLayoutStrategy();
    QVERIFY(IsOnScreen<ConfirmOtherScreen>());
    QVERIFY(first.data() != prototype);
    open->action()->trigger();
    QVERIFY(GetCurrentLayoutStrategy().data() != first.data());
    QVERIFY(GetCurrentLayoutStrategy().data() != prototype);

    // Before the main window exists, a screen changer is live but inert.
    m_fixture->window.reset();
    const QSharedPointer<AbstractContextAction> early
        = changeScreenAction(QStringLiteral("Open"), new ConfirmOtherScreen(nullptr, nullptr));
    // The command is still offered, and triggering it must return without a window to push the
    // screen on. The test passes here by not crashing.
    QVERIFY(early->action());
    early->action()->trigger();
    QVERIFY(changeScreenToAllAnimalsAction()->action()->text().isEmpty());
}

QTEST_MAIN(TestConfirmation)
#include "tst_confirmation.moc"
