// The weighing screen's notices: each signal of the state machine shows its
// bubble at its field for three seconds, the help key swaps the duplicate
// notice for its long text, the end of the animal hides every one, and none
// shows over a help text.
#include "weighingscreen/animalappearedinseessionbubblemediator.h"
#include "weighingscreen/newanimalidbubblemediator.h"
#include "weighingscreen/preidlookupbubblemediator.h"
#include "weighingscreen/statemachineduplicateidbubblemediator.h"
#include "windowwidgets/bubble.h"

#include "../database/models_fixture.h"

#include <QColor>
#include <QtTest>

namespace {

// The forms' side of the notices: what was asked to be shown last.
class BubblesTestView : public IShowBubble
{
public:
    // Keeps just the latest call. All the mediators share one view, so a later notice overwrites
    // an earlier one.
    void showBubble(const QString& fieldName, const QString& text, const QColor& colour) override
    {
        field = fieldName;
        shownText = text;
        shownColour = colour;
        shown = true;
    }
    // Leaves the text and field as they were, so a test can still tell whether a notice was shown
    // at some point.
    void hideBubble() override { shown = false; }

    QString field;
    QString shownText;
    QColor shownColour;
    bool shown = false;
};

class BubblesTestStatus : public IToolTipManagerStatus
{
public:
    // Stands in for the help text's state; a test sets the flag directly to act as if one were on
    // screen.
    bool isToolTipVisible() const override { return visible; }
    bool visible = false;
};

} // namespace

class TestBubbles : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void noticeAtItsField_data();
    void noticeAtItsField();
    void helpKeyShowsTheLongDuplicateText();
    void noNoticeOverAHelpText();
    void newAnimalNeedsAnIdValue();

private:
    std::unique_ptr<ModelsFixture> m_fixture;
    BubblesTestView m_view;
    BubblesTestStatus m_status;
    // Parent of the mediators. Declared after the view and status they point to, it is also
    // destroyed before them.
    std::unique_ptr<QObject> m_owner;
};

void TestBubbles::init()
{
    // The mediators are handed no signaller, yet they react to the fixture's, so the fixture has
    // to exist before they are made.
    m_fixture = std::make_unique<ModelsFixture>();
    // Clears what the previous row recorded. The object is assigned to and not replaced, so its
    // address stays the same for the mediators.
    m_view = BubblesTestView();
    m_status.visible = false;
    m_owner = std::make_unique<QObject>();
    // Created with a bare new because the owner, as their QObject parent, deletes them.
    new NewAnimalIdBubbleMediator(&m_view, &m_status, m_owner.get());
    new StateMachineDuplicateIdBubbleMediator(&m_view, &m_status, m_owner.get());
    new PreIdLookupBubbleMediator(&m_view, &m_status, m_owner.get());
    new AnimalAppearedInSeessionBubbleMediator(&m_view, &m_status, m_owner.get());
}

void TestBubbles::cleanup()
{
    // The mediators go first, while the signaller they listen to still exists.
    m_owner.reset();
    m_fixture.reset();
}

void TestBubbles::noticeAtItsField_data()
{
    // A short name that selects which signal the test emits, not the signal's own name.
    QTest::addColumn<QString>("signal");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("new animal by EID") << "new" << "eid" << "This is a new animal" << Bubble::kHelpColour;
    // A new and an unknown animal lead to the same notice; the duplicate is the one row shown in
    // red.
    QTest::newRow("unknown animal by EID") << "unknown" << "eid" << "This is a new animal" << Bubble::kHelpColour;
    QTest::newRow("duplicate VID") << "duplicate" << "vid" << "\"V17\" is already used by another animal."
                                   << QColor(Qt::red);
    QTest::newRow("ID entry looks up another animal")
        << "preid" << "vid" << "Entering ID will lookup another animal" << Bubble::kHelpColour;
    QTest::newRow("animal already in the session")
        << "insession" << "eid" << "This animal already recorded in the session" << Bubble::kHelpColour;
}

void TestBubbles::noticeAtItsField()
{
    QFETCH(QString, signal);
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QColor, colour);
    SM::StateMachineSignaller* signaller = m_fixture->signaller();
    // Used by the first two signals. The notice goes to "eid" because that is the ID field with a
    // value in this record.
    const AVMap record = {{"eid", "982000000000017"}, {"weight", 400}};
    if (signal == "new")
        emit signaller->newAnimal(record);
    else if (signal == "unknown")
        emit signaller->unknownAnimal(record);
    else if (signal == "duplicate")
        emit signaller->duplicateId("vid", "V17");
    else if (signal == "preid")
        emit signaller->preIdLookupOfAnotherAnimal("vid");
    else
        emit signaller->animalExistsInCurrentSession("eid", "982000000000017");
    // Checked straight after the signal, so the notice must be shown synchronously and well before
    // its display time runs out.
    QVERIFY(m_view.shown);
    QCOMPARE(m_view.field, field);
    QCOMPARE(m_view.shownText, text);
    QCOMPARE(m_view.shownColour, colour);
    // The animal leaving hides it at once.
    emit signaller->endOfAnimal(1);
    QVERIFY(!m_view.shown);
}

void TestBubbles::helpKeyShowsTheLongDuplicateText()
{
    auto* duplicate = m_owner->findChild<StateMachineDuplicateIdBubbleMediator*>();
    emit m_fixture->signaller()->duplicateId("vid", "V17");
    duplicate->showHelpBubble();
    QCOMPARE(m_view.field, QStringLiteral("vid"));
    QCOMPARE(m_view.shownText,
             QStringLiteral("You entered \"V17\", which is already used by another animal, you must use a different "
                            "VID for each animal. To look up V17 press back twice and re-enter."));
    // The short notice was red, so the colour has to change together with the text.
    QCOMPARE(m_view.shownColour, Bubble::kHelpColour);
    // Without help text the notice stays as it is.
    auto* lookup = m_owner->findChild<PreIdLookupBubbleMediator*>();
    // Comes from another mediator and takes over the shared view, which the remaining checks then
    // read.
    emit m_fixture->signaller()->preIdLookupOfAnotherAnimal("eid");
    lookup->showHelpBubble();
    QCOMPARE(m_view.shownText, QStringLiteral("Entering ID will lookup another animal"));
    QVERIFY(m_view.shown);
}

void TestBubbles::noNoticeOverAHelpText()
{
    m_status.visible = true;
    emit m_fixture->signaller()->duplicateId("vid", "V17");
    emit m_fixture->signaller()->newAnimal({{"eid", "982000000000017"}});
    QVERIFY(!m_view.shown);
    // Hiding does not clear the text, so an empty one proves that no notice was shown even
    // briefly.
    QVERIFY(m_view.shownText.isEmpty());
}

void TestBubbles::newAnimalNeedsAnIdValue()
{
    // The EID is empty and a weight does not identify an animal, so there is no field to attach a
    // notice to.
    emit m_fixture->signaller()->newAnimal({{"eid", ""}, {"weight", 400}});
    QVERIFY(!m_view.shown);
    // The empty EID is passed over in favour of the VID, which has a value, so the notice appears
    // at "vid".
    emit m_fixture->signaller()->newAnimal({{"vid", "V9"}, {"eid", ""}});
    QVERIFY(m_view.shown);
    QCOMPARE(m_view.field, QStringLiteral("vid"));
}

QTEST_MAIN(TestBubbles)
#include "tst_bubbles.moc"
