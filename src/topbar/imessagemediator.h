#pragma once

#include "topbar/itopbarmessage.h"

#include <QSharedPointer>

class QObject;

// Collects the top bar's messages and picks the one to show. Registered as
// "IMessageMediator".
class IMessageMediator
{
public:
    virtual int createPort() = 0;
    virtual bool post(QSharedPointer<ITopBarMessage> msg) = 0;
    virtual bool post(QSharedPointer<ITopBarMessage> msg, int msgStream) = 0;
    virtual void remove(QSharedPointer<ITopBarMessage> msg) = 0;
    // The visible message of highest priority, the earliest posted among
    // equals; null when none is visible.
    virtual QSharedPointer<ITopBarMessage> get() = 0;
    virtual ~IMessageMediator() = default;

    static QString Name() { return QStringLiteral("IMessageMediator"); }
};

template <typename Interface>
Interface* createT(QObject* parent);

template <>
IMessageMediator* createT<IMessageMediator>(QObject* parent);
