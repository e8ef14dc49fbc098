#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtPlugin>

// The list of recording sessions as the session selector and the upload
// wizard read it.
class ISessionList
{
public:
    enum ORDER {
        ASCENDING = 0,
        DESCENDING = 1,
    };

    virtual ~ISessionList() = default;

    // One row per session, values in the order of the columns.
    virtual QList<QList<QVariant>> getSessions(const QStringList& columns,
                                               const QList<QPair<QString, ORDER>>& sortOrder) const = 0;
};

Q_DECLARE_INTERFACE(ISessionList, "quorvel.ISessionList")
