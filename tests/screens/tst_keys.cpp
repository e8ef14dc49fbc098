// The keypad on the screen frame: F4 to F8 trigger soft keys 0 to 4 with a
// highlight (cleared after 300 ms for momentary keys), greyed and empty
// keys do nothing, F9 goes home from any screen, Escape steps back (a page
// of the settings menu first, each step in the log), lets a dialog use it
// or does nothing on the home screen; a disabled listener still reports
// every press. Empty places keep the keys beside their hardware keys. A
// tree keeps its arrows, and Return on a table's cell editor leaves the
// duplicate-ID notice up.

#include "contextaction/actionobject.h"
#include "contextaction/greyoutplaceholdercontextaction.h"
#include "contextaction/placeholdercontextaction.h"
#include "customwidgets/customlineedit.h"
#include "customwidgets/customtreeview.h"
#include "layoutstrategy/abstractlayoutstrategy.h"
#include "layoutstrategy/homescreenlayoutstrategy.h"
#include "layoutstrategy/setuplayoutstrategy.h"
#include "logging/debuglogger.h"
#include "security/isecuritymanager.h"
#include "statemachine/isessionscreen.h"
#include "weighingscreen/duplicateidbubblemediator.h"
#include "windowwidgets/keylistener.h"
#include "windowwidgets/softkeymenumanager.h"
#include "windowwidgets/softkeymenuwidget.h"
#include "windowwidgets/softkeywidget.h"
#include "windowwidgets/subwindow.h"
#include "windowwidgets/subwindowfactory.h"

#include "customwidgets/custombutton.h"

#include "screens_fixture.h"
#include "testboard.h"

#include <QElapsedTimer>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>

namespace {

// A soft key that counts its presses; `offered` false withdraws it.
class KeysCountingAction : public AbstractContextAction
{
public:
    KeysCountingAction(const QString& text, bool momentary)
        : AbstractContextAction(OtherOptionCategory, Role::NoPermission)
        , m_action(new ActionObject(text, this))
    {
        setMomentary(momentary);
        QObject::connect(m_action, &QAction::triggered, m_action, [this]() { ++triggered; });
    }
    ActionObject* actionImpl() const override { return offered ? m_action : nullptr; }

    int triggered = 0;
    bool offered = true;

private:
    ActionObject* m_action;
};

QList<QSharedPointer<AbstractContextAction>> s_keysSoftKeys;

// A screen with one empty page, holding the focus, and the test's soft keys.
class KeysScreen : public AbstractLayoutStrategy
{
    Q_OBJECT
public:
    using AbstractLayoutStrategy::AbstractLayoutStrategy;
    void runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy>) override
    {
        mainLayoutWindow()->placeBasePage(BasePage::DummyPage, IMainLayoutWindow::LayoutArea, true, QVariant());
        setSoftKeyActions(s_keysSoftKeys);
        setTopBarTitle(QStringLiteral("Keys"));
    }
    AbstractLayoutStrategy* cloneStrategy() override { return new KeysScreen(mainLayoutWindow(), nullptr); }
};

class KeysOtherScreen : public KeysScreen
{
    Q_OBJECT
public:
    using KeysScreen::KeysScreen;
    AbstractLayoutStrategy* cloneStrategy() override { return new KeysOtherScreen(mainLayoutWindow(), nullptr); }
};

// The screen side of the session state machine: whether the weighing
// screen is shown.
class KeysSessionScreen : public SM::ISessionScreen
{
public:
    bool isWeighingScreenActive() const override { return weighing; }
    QStringList fieldsShownOnDataEntryForm() const override { return {}; }
    bool isFieldBeingEdited() const override { return false; }
    bool weighing = true;
};

// The duplicate-ID notice, shown and hidden without a view.
class KeysDuplicateIdMediator : public DuplicateIdBubbleMediator
{
public:
    using DuplicateIdBubbleMediator::DuplicateIdBubbleMediator;

protected:
    void sendShowBubbleRequest() override {}
    void sendShowBubbleHelpRequest() override {}
    void sendHideBubbleRequest() override {}
    QString duplicateValue() const override { return QStringLiteral("982 000123456789"); }
};

// Any other notice.
class KeysNoticeMediator : public BubbleMediator
{
public:
    using BubbleMediator::BubbleMediator;

protected:
    void sendShowBubbleRequest() override {}
    void sendShowBubbleHelpRequest() override {}
    void sendHideBubbleRequest() override {}
    QString bubbleText() override { return QStringLiteral("New animal"); }
};

} // namespace

class TestKeys : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void softKeysTriggerTheirAction_data();
    void softKeysTriggerTheirAction();
    void momentaryHighlightClears();
    void emptyPlacesKeepKeysInPlace();
    void keysKeptShowTheirNewActions_data();
    void keysKeptShowTheirNewActions();
    void keysSetAsideComeBackWithTheirLook();
    void keysMadeAheadWaitForTheirScreen();
    void homeKeyFromAnyScreen();
    void escapePerScreen();
    void escapeInDialogs();
    void escapeStepsOfTheSettingsMenuLogged();
    void treeViewKeepsItsArrows_data();
    void treeViewKeepsItsArrows();
    void returnInTableKeepsDuplicateIdNotice();
    void disabledListenerReportsKeys();
    void recordAndEscapeOnTheWeighingScreen_data();
    void recordAndEscapeOnTheWeighingScreen();
    // Last: the security record it writes stays cached for the process.
    void nobodyLoggedOnLeavesKeysAlone();

private:
    QSharedPointer<KeysCountingAction> counting(int index) const
    {
        return s_keysSoftKeys.at(index).dynamicCast<KeysCountingAction>();
    }
    SoftKeyWidget* keyNamed(const QString& text) const
    {
        m_fixture->window->softKeyMenuWidget()->layout()->activate();
        for (SoftKeyWidget* key : m_fixture->window->softKeyMenuWidget()->keys()) {
            if (key->objectName() == text)
                return key;
        }
        return nullptr;
    }

    std::unique_ptr<ScreensFixture> m_fixture;
};

void TestKeys::init()
{
    s_keysSoftKeys = {
        QSharedPointer<KeysCountingAction>::create(QStringLiteral("Zero"), true),
        QSharedPointer<KeysCountingAction>::create(QStringLiteral("One"), false),
        QSharedPointer<GreyoutPlaceholderContextAction>::create(QStringLiteral("Grey")),
        QSharedPointer<PlaceholderContextAction>::create(),
        QSharedPointer<KeysCountingAction>::create(QStringLiteral("Four"), true),
    };
    m_fixture = std::make_unique<ScreensFixture>();
    m_fixture->window->pushNewLayoutStrategy(new KeysScreen(nullptr, nullptr));
}

void TestKeys::cleanup()
{
    SM::ISessionScreen::setInstance(nullptr);
    m_fixture.reset();
    s_keysSoftKeys.clear();
}

void TestKeys::softKeysTriggerTheirAction_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("triggeredIndex"); // -1: nothing
    QTest::addColumn<QString>("highlighted");
    QTest::newRow("F4 key 0") << int(Qt::Key_F4) << 0 << "Zero";
    QTest::newRow("F5 key 1") << int(Qt::Key_F5) << 1 << "One";
    QTest::newRow("F6 greyed key 2 does nothing") << int(Qt::Key_F6) << -1 << "";
    QTest::newRow("F7 empty key 3 does nothing") << int(Qt::Key_F7) << -1 << "";
    QTest::newRow("F8 key 4") << int(Qt::Key_F8) << 4 << "Four";
}

void TestKeys::softKeysTriggerTheirAction()
{
    QFETCH(int, key);
    QFETCH(int, triggeredIndex);
    QFETCH(QString, highlighted);
    m_fixture->press(Qt::Key(key));
    for (int i : {0, 1, 4})
        QCOMPARE(counting(i)->triggered, i == triggeredIndex ? 1 : 0);
    QString shown;
    for (SoftKeyWidget* widget : m_fixture->window->softKeyMenuWidget()->keys()) {
        if (widget->highlight() == ActionObject::PrimaryColorHighlight)
            shown = widget->objectName();
    }
    QCOMPARE(shown, highlighted);
}

void TestKeys::momentaryHighlightClears()
{
    QElapsedTimer sincePress;
    sincePress.start();
    m_fixture->press(Qt::Key_F4);
    QCOMPARE(keyNamed(QStringLiteral("Zero"))->highlight(), ActionObject::PrimaryColorHighlight);
    QTest::qWait(SoftKeyMenuManager::kMomentaryHighlightMs / 2);
    // Still lit halfway; a busy machine may have used up the whole time by
    // now (a timer may fire 5 % early).
    if (sincePress.elapsed() < SoftKeyMenuManager::kMomentaryHighlightMs * 9 / 10)
        QCOMPARE(keyNamed(QStringLiteral("Zero"))->highlight(), ActionObject::PrimaryColorHighlight);
    QTRY_COMPARE(keyNamed(QStringLiteral("Zero"))->highlight(), ActionObject::NoColorHighlight);

    // A standing key keeps its highlight.
    m_fixture->press(Qt::Key_F5);
    QTest::qWait(SoftKeyMenuManager::kMomentaryHighlightMs + 200);
    QCOMPARE(keyNamed(QStringLiteral("One"))->highlight(), ActionObject::PrimaryColorHighlight);

    // A key carrying a highlight of its own gets it back after a press.
    counting(1)->action()->setColorHighlight(ActionObject::SecondaryColorHighlight);
    m_fixture->window->softKeyMenuManager()->clearSoftKeyHighlight();
    QCOMPARE(keyNamed(QStringLiteral("One"))->highlight(), ActionObject::SecondaryColorHighlight);
}

void TestKeys::emptyPlacesKeepKeysInPlace()
{
    // Key i stands in place i, whatever the places above it hold.
    SoftKeyMenuWidget* column = m_fixture->window->softKeyMenuWidget();
    const int keyFourTop = column->layout()->contentsMargins().top()
                           + 4 * (column->keyHeight() + column->layout()->spacing());
    QCOMPARE(keyNamed(QStringLiteral("Four"))->geometry().top(), keyFourTop);
    // Withdrawn (not offered) keys keep their place too.
    counting(1)->offered = false;
    m_fixture->window->popSavedLayoutStrategy(0);
    QVERIFY(!keyNamed(QStringLiteral("One")));
    QCOMPARE(keyNamed(QStringLiteral("Four"))->geometry().top(), keyFourTop);
    // F5 now does nothing, and F8 still triggers the key beside it.
    m_fixture->press(Qt::Key_F5);
    m_fixture->press(Qt::Key_F8);
    QCOMPARE(counting(1)->triggered, 0);
    QCOMPARE(counting(4)->triggered, 1);
    // The greyed key shows, in the disabled colour.
    QVERIFY(keyNamed(QStringLiteral("Grey")));
    QCOMPARE(keyNamed(QStringLiteral("Grey"))->styleSheet(), StyleAttributeLibrary::current()->softKeyDisabledColour());
}

void TestKeys::keysKeptShowTheirNewActions_data()
{
    // The screen's keys are set again as new action objects; each place as
    // "text" (a key), "~text" (greyed) or "" (empty). Before: Zero, One,
    // ~Grey, "", Four.
    QTest::addColumn<QStringList>("places");
    QTest::addColumn<bool>("kept"); // the same key widgets show the new actions
    QTest::newRow("same keys") << QStringList{"Zero", "One", "~Grey", "", "Four"} << true;
    QTest::newRow("a key greyed") << QStringList{"Zero", "~One", "~Grey", "", "Four"} << true;
    QTest::newRow("a greyed key offered") << QStringList{"Zero", "One", "Grey", "", "Four"} << true;
    QTest::newRow("a text changed") << QStringList{"Nought", "One", "~Grey", "", "Four"} << true;
    QTest::newRow("a key withdrawn") << QStringList{"Zero", "", "~Grey", "", "Four"} << false;
    QTest::newRow("an empty place filled") << QStringList{"Zero", "One", "~Grey", "Three", "Four"} << false;
    QTest::newRow("one key fewer") << QStringList{"Zero", "One", "~Grey", ""} << false;
}

void TestKeys::keysKeptShowTheirNewActions()
{
    QFETCH(QStringList, places);
    QFETCH(bool, kept);
    SoftKeyMenuWidget* column = m_fixture->window->softKeyMenuWidget();
    const QList<SoftKeyWidget*> before = column->keys();
    QList<QSharedPointer<AbstractContextAction>> actions;
    QStringList texts;
    QStringList sheets;
    AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current();
    for (const QString& place : places) {
        if (place.isEmpty()) {
            actions << QSharedPointer<PlaceholderContextAction>::create();
        } else if (place.startsWith(QLatin1Char('~'))) {
            actions << QSharedPointer<GreyoutPlaceholderContextAction>::create(place.mid(1));
            texts << place.mid(1);
            sheets << style->softKeyDisabledColour();
        } else {
            actions << QSharedPointer<KeysCountingAction>::create(place, false);
            texts << place;
            sheets << style->softKeyDefaultColour();
        }
    }
    m_fixture->window->softKeyMenuManager()->setActions(actions);

    const QList<SoftKeyWidget*> after = column->keys();
    QCOMPARE(after == before, kept);
    QStringList shownTexts;
    QStringList names;
    QStringList shownSheets;
    for (SoftKeyWidget* key : after) {
        shownTexts << key->text();
        names << key->objectName();
        shownSheets << key->styleSheet();
    }
    QCOMPARE(shownTexts, texts);
    QCOMPARE(names, texts);
    QCOMPARE(shownSheets, sheets);
    // The first key follows its new action object, no longer the old one.
    s_keysSoftKeys.at(0)->action()->setText(QStringLiteral("Old"));
    actions.at(0)->action()->setEnabled(false);
    QCOMPARE(after.at(0)->text(), texts.at(0));
    QCOMPARE(after.at(0)->styleSheet(), style->softKeyDisabledColour());
    actions.at(0)->action()->setText(QStringLiteral("Later"));
    QCOMPARE(after.at(0)->text(), QStringLiteral("Later"));
    // Each key is still beside its hardware key.
    const int top = column->layout()->contentsMargins().top();
    column->layout()->activate();
    for (int i = 0; i < places.size(); ++i) {
        if (places.at(i).isEmpty())
            continue;
        const QString text = places.at(i).startsWith(QLatin1Char('~')) ? places.at(i).mid(1) : places.at(i);
        SoftKeyWidget* key = after.at(texts.indexOf(text));
        QCOMPARE(key->geometry().top(), top + i * (column->keyHeight() + column->layout()->spacing()));
    }
}

void TestKeys::keysMadeAheadWaitForTheirScreen()
{
    // Keys of a look no screen shows yet, made ahead for one still to come.
    SoftKeyMenuWidget* column = m_fixture->window->softKeyMenuWidget();
    SoftKeyMenuManager* manager = m_fixture->window->softKeyMenuManager();
    const auto described = [](const QString& text, const QString& description) {
        const auto action = QSharedPointer<KeysCountingAction>::create(text, false);
        AbstractContextAction::appendExtraDesc(description, action.data());
        return QSharedPointer<AbstractContextAction>(action);
    };
    QVERIFY(column->keepKeysAhead({described(QStringLiteral("Up"), QStringLiteral("Ahead")),
                                   described(QStringLiteral("Down"), QStringLiteral("Ahead"))}));
    QVERIFY(!column->keepKeysAhead({described(QStringLiteral("Up"), QStringLiteral("Ahead"))}));
    QList<SoftKeyWidget*> ahead;
    for (SoftKeyWidget* key : column->findChildren<SoftKeyWidget*>()) {
        if (key->objectName() == QLatin1String("Up") || key->objectName() == QLatin1String("Down"))
            ahead << key;
    }
    QCOMPARE(ahead.size(), 2);
    for (SoftKeyWidget* key : ahead)
        QVERIFY(!key->isVisibleTo(column));

    // Screens of other looks come and go meanwhile, more than the keys set
    // aside hold.
    for (int screen = 0; screen < 4; ++screen) {
        QList<QSharedPointer<AbstractContextAction>> others;
        for (int key = 0; key < 5; ++key)
            others << described(QStringLiteral("Key %1").arg(key), QStringLiteral("Screen %1").arg(screen));
        manager->setActions(others);
        QApplication::processEvents();
    }
    // The screen comes with new action objects: the keys made ahead show them.
    manager->setActions({described(QStringLiteral("Left"), QStringLiteral("Ahead")),
                         described(QStringLiteral("Right"), QStringLiteral("Ahead"))});
    column->layout()->activate();
    const QList<SoftKeyWidget*> shown = column->keys();
    QCOMPARE(shown.size(), 2);
    QStringList texts;
    for (SoftKeyWidget* key : shown) {
        QVERIFY(ahead.contains(key));
        QVERIFY(key->isVisibleTo(column));
        texts << key->text();
    }
    QCOMPARE(texts, (QStringList{"Left", "Right"}));
}

void TestKeys::keysSetAsideComeBackWithTheirLook()
{
    // Keys of another look (each with a description) take the column; then
    // new action objects of the first look are set: the first keys come
    // back, showing the new actions as new keys would.
    SoftKeyMenuWidget* column = m_fixture->window->softKeyMenuWidget();
    column->layout()->activate();
    QList<QPointer<SoftKeyWidget>> first;
    QStringList sheets;
    QList<QRect> places;
    for (SoftKeyWidget* key : column->keys()) {
        first << key;
        sheets << key->styleSheet();
        places << key->geometry();
    }
    QList<QSharedPointer<AbstractContextAction>> described;
    for (const QString& text : {QStringLiteral("Left"), QStringLiteral("Right")}) {
        const auto action = QSharedPointer<KeysCountingAction>::create(text, false);
        AbstractContextAction::appendExtraDesc(QStringLiteral("Described"), action.data());
        described << action;
    }
    SoftKeyMenuManager* manager = m_fixture->window->softKeyMenuManager();
    manager->setActions(described);
    QCOMPARE(column->keys().size(), 2);

    const auto zero = QSharedPointer<KeysCountingAction>::create(QStringLiteral("Nought"), true);
    const auto four = QSharedPointer<KeysCountingAction>::create(QStringLiteral("Four"), true);
    manager->setActions({zero, QSharedPointer<KeysCountingAction>::create(QStringLiteral("One"), false),
                         QSharedPointer<GreyoutPlaceholderContextAction>::create(QStringLiteral("Grey")),
                         QSharedPointer<PlaceholderContextAction>::create(), four});
    column->layout()->activate();
    const QList<SoftKeyWidget*> shown = column->keys();
    QCOMPARE(shown.size(), first.size());
    for (int i = 0; i < shown.size(); ++i) {
        QVERIFY2(first.at(i), qPrintable(QStringLiteral("key %1 was deleted").arg(i)));
        QCOMPARE(shown.at(i), first.at(i).data());
    }
    QStringList texts;
    QStringList shownSheets;
    QList<QRect> shownPlaces;
    for (SoftKeyWidget* key : shown) {
        QVERIFY(key->isVisibleTo(column));
        texts << key->text();
        shownSheets << key->styleSheet();
        shownPlaces << key->geometry();
    }
    QCOMPARE(texts, (QStringList{"Nought", "One", "Grey", "Four"}));
    QCOMPARE(shownSheets, sheets);
    QCOMPARE(shownPlaces, places);
    // The described keys wait hidden, following their actions no more.
    described.first()->action()->setText(QStringLiteral("Moved"));
    for (SoftKeyWidget* key : column->findChildren<SoftKeyWidget*>()) {
        QVERIFY(shown.contains(key) || !key->isVisibleTo(column));
        QVERIFY(key->text() != QStringLiteral("Moved"));
    }
    // The keys trigger their new actions.
    m_fixture->press(Qt::Key_F4);
    m_fixture->press(Qt::Key_F8);
    QCOMPARE(zero->triggered, 1);
    QCOMPARE(four->triggered, 1);
    QCOMPARE(counting(0)->triggered, 0);
}

void TestKeys::homeKeyFromAnyScreen()
{
    MainWindow* window = m_fixture->window.get();
    window->pushNewLayoutStrategy(new KeysOtherScreen(nullptr, nullptr));
    QVERIFY(!IsOnScreen<HomeScreenLayoutStrategy>());
    m_fixture->press(Qt::Key_F9);
    QVERIFY(IsOnScreen<HomeScreenLayoutStrategy>());
    // One home entry, on top.
    QCOMPARE(window->layoutStrategyDepth(QStringLiteral("HomeScreenLayoutStrategy")),
             window->layoutStrategyStack().size() - 1);
    // Home on the home screen stays home.
    m_fixture->press(Qt::Key_F9);
    QVERIFY(IsOnScreen<HomeScreenLayoutStrategy>());
}

void TestKeys::escapePerScreen()
{
    MainWindow* window = m_fixture->window.get();
    window->pushNewLayoutStrategy(new KeysOtherScreen(nullptr, nullptr));
    QCOMPARE(window->layoutStrategyStack().size(), 3);
    QSignalSpy escapes(window->keyListener(), &KeyListener::escapeKeyPressed);
    m_fixture->press(Qt::Key_Escape);
    QCOMPARE(window->layoutStrategyStack().size(), 2);
    QVERIFY(GetCurrentLayoutStrategy<KeysScreen>());
    m_fixture->press(Qt::Key_Escape);
    QVERIFY(IsOnScreen<HomeScreenLayoutStrategy>());
    // On the home screen Escape has nowhere to go.
    m_fixture->press(Qt::Key_Escape);
    QVERIFY(IsOnScreen<HomeScreenLayoutStrategy>());
    QCOMPARE(window->layoutStrategyStack().size(), 1);
    QCOMPARE(escapes.count(), 0);
}

void TestKeys::escapeInDialogs()
{
    MainWindow* window = m_fixture->window.get();
    // A dialog with buttons: the first Escape focuses its exit button, the
    // second presses it; soft keys do nothing meanwhile.
    SubWindow* dialog = SubWindowFactory::createInstance(BasePage::DummyPage, window, QVariant());
    dialog->setSubWindowToDialogLike(true);
    dialog->setGeometry(100, 100, 400, 200);
    dialog->show();
    dialog->setBasePageFocus();
    QSignalSpy exit(dialog, &SubWindow::exitSetupButtonClicked);
    m_fixture->press(Qt::Key_F4);
    QCOMPARE(counting(0)->triggered, 0);
    m_fixture->press(Qt::Key_Escape);
    QVERIFY(dialog->exitButton()->hasFocus());
    QCOMPARE(exit.count(), 0);
    m_fixture->press(Qt::Key_Escape);
    QTRY_COMPARE(exit.count(), 1);
    QVERIFY(GetCurrentLayoutStrategy<KeysScreen>());
    delete dialog;

    // A dialog without buttons asks to be closed on the first Escape.
    SubWindow* bare = SubWindowFactory::createInstance(BasePage::DummyPage, window, QVariant());
    bare->setSubWindowToDialogLike(false);
    bare->setGeometry(100, 100, 400, 200);
    bare->show();
    bare->setBasePageFocus();
    QSignalSpy close(bare, &SubWindow::closeThisSubWindowRequest);
    m_fixture->press(Qt::Key_Escape);
    QCOMPARE(close.count(), 1);
    QVERIFY(GetCurrentLayoutStrategy<KeysScreen>());
    // Home closes a dialog and goes home all the same.
    m_fixture->press(Qt::Key_F9);
    QCOMPARE(close.count(), 2);
    QVERIFY(IsOnScreen<HomeScreenLayoutStrategy>());
    delete bare;
}

void TestKeys::escapeStepsOfTheSettingsMenuLogged()
{
    DebugLogger& logger = Singleton<DebugLogger>::instance();
    // The log of this test's board.
    logger.openLogFile();
    const int start = TestSupport::logText().size();
    logger.enableSeverity(Log::Debug, true);
    m_fixture->press(Qt::Key_F9);
    m_fixture->press(Qt::Key_F7); // the home screen's Settings
    QVERIFY(IsOnScreen<SetupLayoutStrategy>());
    m_fixture->press(Qt::Key_F8); // page 2
    m_fixture->press(Qt::Key_Escape); // back to page 1
    QVERIFY(IsOnScreen<SetupLayoutStrategy>());
    m_fixture->press(Qt::Key_Escape); // out of the menu
    QVERIFY(IsOnScreen<HomeScreenLayoutStrategy>());
    logger.enableSeverity(Log::Debug, false);

    // Each Escape names its object, then the step that took it.
    const QString log = TestSupport::logText().mid(start);
    const QString escape = QString::number(Qt::Key_Escape, 16);
    const QStringList steps = {
        QStringLiteral("KeyListener: esc key pressed, object: "),
        QStringLiteral("KeyListener: key processed by layout strategy(1): ") + escape,
        QStringLiteral("KeyListener: esc key pressed, object: "),
        QStringLiteral("KeyListener: key processed by layout strategy(2): ") + escape,
    };
    int at = 0;
    for (const QString& step : steps) {
        at = log.indexOf(step, at);
        QVERIFY2(at >= 0, qPrintable(step + QStringLiteral(" not logged in order:\n") + log.right(2000)));
        at += step.size();
    }
    QCOMPARE(log.count(QStringLiteral("layout strategy(1)")), 1);
    QCOMPARE(log.count(QStringLiteral("layout strategy(2)")), 1);
}

void TestKeys::treeViewKeepsItsArrows_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::newRow("Down: the next row") << int(Qt::Key_Down) << 2 << 0;
    QTest::newRow("Up: the row above") << int(Qt::Key_Up) << 0 << 0;
    QTest::newRow("Right: the lock column") << int(Qt::Key_Right) << 1 << 1;
}

void TestKeys::treeViewKeepsItsArrows()
{
    QFETCH(int, key);
    QFETCH(int, row);
    QFETCH(int, column);
    MainWindow* window = m_fixture->window.get();
    QStandardItemModel model(3, 2);
    for (int r = 0; r < 3; ++r) {
        model.setItem(r, 0, new QStandardItem(QStringLiteral("Group %1").arg(r)));
        model.setItem(r, 1, new QStandardItem(QStringLiteral("Locked")));
    }
    auto* tree = new CustomTreeView(window);
    tree->setModel(&model);
    tree->setGeometry(200, 150, 300, 120);
    // Editors on every side, for the arrows to go to if the tree let them.
    const QList<QRect> around = {QRect(200, 80, 300, 30), QRect(200, 300, 300, 30), QRect(80, 150, 100, 30),
                                 QRect(520, 150, 100, 30)};
    for (const QRect& place : around) {
        auto* editor = new QLineEdit(window);
        editor->setGeometry(place);
        editor->show();
    }
    tree->show();
    tree->setCurrentIndex(model.index(1, 0));
    tree->setFocus(Qt::OtherFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(tree));

    m_fixture->press(Qt::Key(key));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(tree));
    QCOMPARE(tree->currentIndex().row(), row);
    QCOMPARE(tree->currentIndex().column(), column);
    delete tree;
}

void TestKeys::returnInTableKeepsDuplicateIdNotice()
{
    MainWindow* window = m_fixture->window.get();
    KeysDuplicateIdMediator duplicate(nullptr, nullptr);
    KeysNoticeMediator other(nullptr, nullptr);
    QStandardItemModel model(2, 2);
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 2; ++c)
            model.setItem(r, c, new QStandardItem(QStringLiteral("%1").arg(r * 2 + c)));
    }
    auto* table = new QTableView(window);
    table->setModel(&model);
    table->setGeometry(150, 120, 400, 200);
    table->show();
    // A keypad editor in a cell, as the tables' delegates make them.
    auto* cellEditor = new CustomLineEdit(nullptr, QString());
    table->setIndexWidget(model.index(0, 1), cellEditor);
    cellEditor->setFocus(Qt::OtherFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(cellEditor));
    QVERIFY(table->isAncestorOf(cellEditor));

    // Return on the cell's editor confirms the cell: the notice of the ID
    // stays, any other notice goes.
    duplicate.showBubble();
    other.showBubble();
    QTest::keyClick(cellEditor, Qt::Key_Return);
    QVERIFY(duplicate.isShown());
    QVERIFY(!other.isShown());

    // On the table itself Return is any other key.
    table->setFocus(Qt::OtherFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(table));
    QTest::keyClick(table, Qt::Key_Return);
    QVERIFY(!duplicate.isShown());
    delete table;
}

void TestKeys::disabledListenerReportsKeys()
{
    KeyListener* listener = m_fixture->window->keyListener();
    QSignalSpy pressed(m_fixture->window.get(), &MainWindow::keyPressed);
    listener->disable();
    m_fixture->press(Qt::Key_F4);
    m_fixture->press(Qt::Key_F9);
    QVERIFY(pressed.count() >= 2);
    QCOMPARE(counting(0)->triggered, 0);
    QVERIFY(GetCurrentLayoutStrategy<KeysScreen>());
    listener->enable();
    pressed.clear();
    m_fixture->press(Qt::Key_F4);
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(counting(0)->triggered, 1);
}

void TestKeys::nobodyLoggedOnLeavesKeysAlone()
{
    // Security offered and on, nobody logged on: Home and Escape reach the
    // focused widget untouched; soft keys still work.
    m_fixture.reset();
    m_fixture = std::make_unique<ScreensFixture>(LcdDisplay::Screen800by480, true, true);
    ISecurityManager* security = Singleton<QuorvelApp>::instance().securityManager();
    QVERIFY(security->isSecurityFeatureEnabled());
    QVERIFY(!security->isLoggedOn());
    MainWindow* window = m_fixture->window.get();
    window->pushNewLayoutStrategy(new KeysScreen(nullptr, nullptr));
    window->pushNewLayoutStrategy(new KeysOtherScreen(nullptr, nullptr));
    m_fixture->press(Qt::Key_F9);
    m_fixture->press(Qt::Key_Escape);
    QVERIFY(GetCurrentLayoutStrategy<KeysOtherScreen>());
    QCOMPARE(window->layoutStrategyStack().size(), 3);
    m_fixture->press(Qt::Key_F4);
    QCOMPARE(counting(0)->triggered, 1);
}

void TestKeys::recordAndEscapeOnTheWeighingScreen_data()
{
    QTest::addColumn<bool>("registered");
    QTest::addColumn<bool>("weighing");
    QTest::newRow("weighing screen shown") << true << true;
    QTest::newRow("another screen shown") << true << false;
    QTest::newRow("no screen side yet") << false << true;
}

void TestKeys::recordAndEscapeOnTheWeighingScreen()
{
    QFETCH(bool, registered);
    QFETCH(bool, weighing);
    KeysSessionScreen screen;
    screen.weighing = weighing;
    if (registered)
        SM::ISessionScreen::setInstance(&screen);
    MainWindow* window = m_fixture->window.get();
    window->pushNewLayoutStrategy(new KeysOtherScreen(nullptr, nullptr));
    const int depth = window->layoutStrategyStack().size();
    QSignalSpy records(window->keyListener(), &KeyListener::recordKeyPressed);
    QSignalSpy escapes(window->keyListener(), &KeyListener::escapeKeyPressed);
    const bool toMachine = registered && weighing;

    m_fixture->press(Qt::Key_F1);
    m_fixture->press(Qt::Key_Escape);

    QCOMPARE(records.count(), toMachine ? 1 : 0);
    if (toMachine)
        QCOMPARE(records.first().first().toBool(), false);
    // Escape goes to the machine on the weighing screen, else back a screen.
    QCOMPARE(escapes.count(), toMachine ? 1 : 0);
    QCOMPARE(window->layoutStrategyStack().size(), toMachine ? depth : depth - 1);
    SM::ISessionScreen::setInstance(nullptr);
}

QTEST_MAIN(TestKeys)
#include "tst_keys.moc"
