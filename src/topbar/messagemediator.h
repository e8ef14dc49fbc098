#pragma once

#include "topbar/imessagemediator.h"

#include <QList>
#include <QMap>
#include <QObject>

// The one message mediator: a list of posted messages in posting order and
// ports on which a source replaces its previous message.
class MessageMediator : public QObject, public IMessageMediator
{
    Q_OBJECT

public:
    explicit MessageMediator(QObject* parent);
    ~MessageMediator() override;

    int createPort() override;
    bool post(QSharedPointer<ITopBarMessage> msg) override;
    bool post(QSharedPointer<ITopBarMessage> msg, int msgStream) override;
    void remove(QSharedPointer<ITopBarMessage> msg) override;
    QSharedPointer<ITopBarMessage> get() override;

signals:
    void updated();

private:
    QList<QSharedPointer<ITopBarMessage>> m_messages;
    QMap<int, QSharedPointer<ITopBarMessage>> m_ports;
    int m_portCount = 0;
};
