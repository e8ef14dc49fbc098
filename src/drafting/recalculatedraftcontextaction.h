#pragma once

#include <QObject>

// "Recalculate Draft": runs the current draft rules over every stored weight
// record of a session and writes the results into "recalcdraftdirection",
// leaving the recorded "draftdirection" as it is.
class RecalculateDraftContextAction : public QObject
{
    Q_OBJECT

public:
    // -1: the session current now.
    explicit RecalculateDraftContextAction(qint64 sessionId, QObject* parent = nullptr);

    qint64 sessionId() const { return m_sessionId; }
    // Offered only while drafting is on.
    static bool isOffered();
    // All results are written, or (on any failed write) none: false then.
    static bool recalculate(qint64 sessionId);

public slots:
    void eh_actionTriggered();

private:
    qint64 m_sessionId;
};
