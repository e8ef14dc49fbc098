/*
 * Keeps saved page states under their screen's name until they are taken back or cleared, and is
 * bound in the naming service while it lives.
 */
#include "mementos/basepagemementocaretaker.h"

#include "namingservice/inamingservice.h"

BasePageMementoCaretaker::BasePageMementoCaretaker(QObject* parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("BasePageMementoCaretaker"));
    if (INamingService::isActive())
        INamingService::instance()->bind(this, QStringLiteral("BasePageMementoCaretaker"));
}

BasePageMementoCaretaker::~BasePageMementoCaretaker()
{
    // Asked again here, since the naming service may have ended before this object.
    if (INamingService::isActive())
        INamingService::instance()->unbind(this);
}

void BasePageMementoCaretaker::insertMemento(const QString& name,
                                             const QSharedPointer<AbstractBasePageMemento>& memento)
{
    // QMultiMap::insert puts the new value in front of the older ones.
    m_mementoes.insert(name, memento);
}

QList<QSharedPointer<AbstractBasePageMemento>> BasePageMementoCaretaker::takeMementoes(const QString& name)
{
    // The list shares ownership, so the mementos outlive their removal from the store. An unknown
    // name gives an empty list.
    const QList<QSharedPointer<AbstractBasePageMemento>> taken = m_mementoes.values(name);
    m_mementoes.remove(name);
    return taken;
}

void BasePageMementoCaretaker::clearAllMementoes()
{
    m_mementoes.clear();
}
