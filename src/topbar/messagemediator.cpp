/*
 * Keeps the posted messages and picks the one to show. Each post or removal emits updated(), and
 * get() then works out the current choice afresh, so no selection is stored that could go stale.
 */
#include "topbar/messagemediator.h"

#include "logging/debuglogger.h"
#include "namingservice/inamingservice.h"
#include "topbar/messagebarpresenter.h"

template <>
IMessageMediator* createT<IMessageMediator>(QObject* parent)
{
    return new MessageMediator(parent);
}

MessageMediator::MessageMediator(QObject* parent)
    : QObject(parent)
{
    if (!INamingService::isActive())
        return;
    INamingService::instance()->bind(this, IMessageMediator::Name());
    // Only a presenter already bound under this name gets connected, so it has to be bound before
    // the mediator is created.
    if (auto* presenter = qobject_cast<MessageBarPresenter*>(
            INamingService::instance()->resolve(QStringLiteral("MessageBarPresenter"))))
        connect(this, &MessageMediator::updated, presenter, &MessageBarPresenter::eh_mediatorUpdated);
}

MessageMediator::~MessageMediator()
{
    // The name is released only while it still resolves to this object, which keeps another
    // mediator's binding intact.
    if (INamingService::isActive() && INamingService::instance()->resolve(IMessageMediator::Name()) == this)
        INamingService::instance()->unbind(IMessageMediator::Name());
}

int MessageMediator::createPort()
{
    const int port = m_portCount;
    m_ports.insert(port, QSharedPointer<ITopBarMessage>());
    ++m_portCount;
    return port;
}

bool MessageMediator::post(QSharedPointer<ITopBarMessage> msg)
{
    QLOG(Log::Debug | Log::Gui).noquote() << QStringLiteral("MessageMediator::post msg = \"%1\"")
                                                 .arg(msg ? msg->text() : QString());
    m_messages.append(msg);
    emit updated();
    return true;
}

bool MessageMediator::post(QSharedPointer<ITopBarMessage> msg, int msgStream)
{
    // After two createPort() calls, only 0 and 1 are valid here.
    QV_ASSERT(0 <= msgStream && msgStream < m_portCount);
    const QSharedPointer<ITopBarMessage> previous = m_ports.value(msgStream);
    // Without this the replaced message would still compete in get().
    if (previous)
        m_messages.removeAll(previous);
    m_ports.insert(msgStream, msg);
    return post(msg);
}

void MessageMediator::remove(QSharedPointer<ITopBarMessage> msg)
{
    m_messages.removeAll(msg);
    emit updated();
}

QSharedPointer<ITopBarMessage> MessageMediator::get()
{
    QSharedPointer<ITopBarMessage> result;
    for (const QSharedPointer<ITopBarMessage>& msg : qAsConst(m_messages)) {
        if (!msg || !msg->visible())
            continue;
        // The strict comparison lets the earliest posted win a tie: of visible priorities 2, 5, 5
        // the second message is returned. The result is null when none is visible.
        if (!result || msg->priority() > result->priority())
            result = msg;
    }
    return result;
}
