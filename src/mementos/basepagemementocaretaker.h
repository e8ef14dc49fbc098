#pragma once

#include "mementos/abstractbasepagememento.h"

#include <QList>
#include <QMultiMap>
#include <QObject>
#include <QSharedPointer>
#include <QString>

// The one store of page mementos, filed by screen name (the layout
// strategy's class name). Each memento is taken out once. Bound in the
// naming service as "BasePageMementoCaretaker".
class BasePageMementoCaretaker : public QObject
{
    Q_OBJECT

public:
    explicit BasePageMementoCaretaker(QObject* parent);
    ~BasePageMementoCaretaker() override;

    // Files the memento in front of those already filed under the name.
    void insertMemento(const QString& name, const QSharedPointer<AbstractBasePageMemento>& memento);
    // All mementos filed under the name, most recently filed first; they
    // leave the store.
    QList<QSharedPointer<AbstractBasePageMemento>> takeMementoes(const QString& name);
    int count() const { return m_mementoes.size(); }

public slots:
    // Forgets every memento of every screen (going home, the weighing
    // screen, a log-off).
    void clearAllMementoes();

private:
    QMultiMap<QString, QSharedPointer<AbstractBasePageMemento>> m_mementoes;
};
