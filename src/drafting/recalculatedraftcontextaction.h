#pragma once

#include "contextaction/abstractcontextaction.h"

#include <QList>
#include <QPair>

#include <functional>

// "Recalculate Draft": runs the current draft rules over every stored weight
// record of a session and writes the results into "recalcdraftdirection",
// leaving the recorded "draftdirection" as it is. Offered while drafting is
// on, to users who may change protected data.
class RecalculateDraftContextAction : public AbstractContextAction
{
    Q_OBJECT

public:
    // -1: the session current now.
    explicit RecalculateDraftContextAction(qint64 sessionId);

    ActionObject* actionImpl() const override;

    qint64 sessionId() const { return m_sessionId; }
    // Offered only while drafting is on.
    static bool isOffered();
    // The work runs in slices, each committed before the event loop turns,
    // so that a weight recorded meanwhile is stored on its own. The results
    // are written in record order: true when all were; on a failed write or
    // commit the run stops, the results committed before it stay, and false
    // is returned. step, when given, is called twice per record: once when
    // its direction is worked out and once when it is written.
    static bool recalculate(qint64 sessionId, const std::function<void()>& step = {});

public slots:
    void eh_actionTriggered();

private:
    // (weight id, animal id) of the session's records, in record order; false
    // when they could not be read.
    static bool sessionRecords(qint64 sessionId, QList<QPair<qint64, qint64>>* pairs);
    static bool recalculateRecords(qint64 sessionId, const QList<QPair<qint64, qint64>>& pairs,
                                   const std::function<void()>& step);

    qint64 m_sessionId;
    ActionObject* m_action;
};
