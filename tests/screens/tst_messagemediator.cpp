// The top bar's choice of message: the visible message of highest
// priority, the earliest posted among equals; ports replace their previous
// message; every post and remove announces itself once.

#include "topbar/messagemediator.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// A message whose visibility is a plain flag the test flips. Flipping it tells the mediator
// nothing, so a changed choice can only come from asking isVisible again.
class MediatorTestMsg : public TopBarMessage<MediatorTestMsg>
{
public:
    MediatorTestMsg(const QString& text, int priority)
        : TopBarMessage<MediatorTestMsg>(text, priority, MessageCategory::Normal, Left, QIcon())
    {
    }
    bool isVisible() const { return shown; }
    bool shown = true;
};

using MediatorMsgPtr = QSharedPointer<MediatorTestMsg>;

// An empty choice comes back as a null pointer and is turned into "(none)", so each expectation
// can be written as text.
QString mediatorShown(MessageMediator& mediator)
{
    const QSharedPointer<ITopBarMessage> msg = mediator.get();
    return msg ? msg->text() : QStringLiteral("(none)");
}

} // namespace

class TestMessageMediator : public QObject
{
    Q_OBJECT

private slots:
    void choice();
    void ports();
};

// A and B tie at priority 2 above "low" at 0. Hiding them one after another uncovers the next
// choice without any further post or remove.
void TestMessageMediator::choice()
{
    MessageMediator mediator(nullptr);
    QCOMPARE(mediatorShown(mediator), QStringLiteral("(none)"));
    QSignalSpy updated(&mediator, &MessageMediator::updated);
    auto low = MediatorMsgPtr::create(QStringLiteral("low"), 0);
    auto a = MediatorMsgPtr::create(QStringLiteral("A"), 2);
    auto b = MediatorMsgPtr::create(QStringLiteral("B"), 2);
    mediator.post(low);
    QCOMPARE(mediatorShown(mediator), QStringLiteral("low"));
    mediator.post(a);
    mediator.post(b);
    QCOMPARE(mediatorShown(mediator), QStringLiteral("A"));
    a->shown = false;
    QCOMPARE(mediatorShown(mediator), QStringLiteral("B"));
    b->shown = false;
    QCOMPARE(mediatorShown(mediator), QStringLiteral("low"));
    low->shown = false;
    QCOMPARE(mediatorShown(mediator), QStringLiteral("(none)"));
    // Posted twice, removed by one call.
    low->shown = true;
    mediator.post(low);
    mediator.remove(low);
    QCOMPARE(mediatorShown(mediator), QStringLiteral("(none)"));
    // Five calls, five signals: low, A, B and low again posted, then one remove. The visibility
    // changes add none, nor does the removal of two entries at once.
    QCOMPARE(updated.count(), 5);
}

void TestMessageMediator::ports()
{
    MessageMediator mediator(nullptr);
    const int title = mediator.createPort();
    const int other = mediator.createPort();
    QCOMPARE(title, 0);
    QCOMPARE(other, 1);
    auto a = MediatorMsgPtr::create(QStringLiteral("A"), 2);
    auto b = MediatorMsgPtr::create(QStringLiteral("B"), 2);
    mediator.post(a);
    // A was posted without a port, so posting on this port leaves it alone.
    mediator.post(b, other);
    QCOMPARE(mediatorShown(mediator), QStringLiteral("A"));
    // Re-posted on its port, B loses the tie again.
    auto b2 = MediatorMsgPtr::create(QStringLiteral("B2"), 2);
    mediator.post(b2, other);
    QCOMPARE(mediatorShown(mediator), QStringLiteral("A"));
    a->shown = false;
    QCOMPARE(mediatorShown(mediator), QStringLiteral("B2"));
    // The replaced message is gone even though it is visible.
    auto home = MediatorMsgPtr::create(QStringLiteral("Home"), 0);
    auto setup = MediatorMsgPtr::create(QStringLiteral("Setup"), 0);
    mediator.post(home, title);
    mediator.post(setup, title);
    // With A and B2 hidden only the title port is left. Home was posted before Setup at equal
    // priority and would win the tie if it were still there, so "Setup" proves the replacement.
    b2->shown = false;
    QCOMPARE(mediatorShown(mediator), QStringLiteral("Setup"));
}

QTEST_MAIN(TestMessageMediator)
#include "tst_messagemediator.moc"
