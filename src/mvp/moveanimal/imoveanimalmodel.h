#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>

// Moves weight records, with their treatments, from one session to another.
class IMoveAnimalModel
{
public:
    enum MoveMode {
        NoMove = 0,
        MoveOneRecord = 1,
        MoveToNewSession = 2,
        MoveToExistingSession = 3,
    };

    virtual ~IMoveAnimalModel() = default;

    virtual void setTargetSessionID(qint64 id) = 0;
    virtual qint64 getTargetSessionID() const = 0;
    virtual void setSourceSessionID(qint64 id) = 0;
    virtual qint64 getSourceSessionID() const = 0;
    virtual void setMoveMode(MoveMode mode) = 0;
    virtual MoveMode getMoveMode() const = 0;
    virtual QList<qint64> getWeightIDs() const = 0;
    // Why the records may not go to the target: its weights are in another
    // unit than the source session's, and a moved weight would keep its
    // number under the other unit. A new session (MoveToNewSession) is
    // weighed in the unit in force. Empty when they may go.
    virtual QString unitsRefusal() const = 0;
    // Moves every selected record, in slices that each commit: true when
    // all moved; nothing moves while unitsRefusal() gives a reason. Cut
    // short, each record is in one of the two sessions, with its treatments.
    virtual bool moveAnimalRequest() = 0;
    // Column to stored value; selects the source session's records holding
    // them. An empty map keeps the previous selection.
    virtual void setConditons(const QMap<QString, QVariant>& conditions) = 0;
    virtual QString generateSummaryString() const = 0;
    // The target session starts when the source session started.
    virtual void updateSessionStartDate() = 0;
};
