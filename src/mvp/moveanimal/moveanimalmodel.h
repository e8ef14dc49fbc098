#pragma once

#include "mvp/moveanimal/imoveanimalmodel.h"

#include <QObject>

// The one move model of the run: it keeps the last target session between
// uses. The records are chosen with bound values on checked columns, so no
// value can widen the selection to other animals.
class MoveAnimalModel : public QObject, public IMoveAnimalModel
{
    Q_OBJECT

public:
    static constexpr int kRecordsPerUnit = 50;

    explicit MoveAnimalModel(QObject* parent = nullptr);
    ~MoveAnimalModel() override;

    // Made on first use, alive until the application ends.
    static MoveAnimalModel* instance();

    void setTargetSessionID(qint64 id) override { m_targetSessionId = id; }
    qint64 getTargetSessionID() const override { return m_targetSessionId; }
    void setSourceSessionID(qint64 id) override { m_sourceSessionId = id; }
    qint64 getSourceSessionID() const override { return m_sourceSessionId; }
    void setMoveMode(MoveMode mode) override { m_mode = mode; }
    MoveMode getMoveMode() const override { return m_mode; }
    QList<qint64> getWeightIDs() const override { return m_weightIds; }
    // The records go in groups of kRecordsPerUnit; the event loop turns
    // (user input held back) between slices of groups, each its own
    // transaction, and progressed() tells the records moved so far.
    bool moveAnimalRequest() override;
    void setConditons(const QMap<QString, QVariant>& conditions) override;
    QString generateSummaryString() const override;
    void updateSessionStartDate() override;

signals:
    void progressed(int moved, int total);

private:
    void workoutWeightIdList();
    // Whether the column holds dates (a field of the date type).
    static bool isDateColumn(const QString& column);

    qint64 m_targetSessionId = -1;
    qint64 m_sourceSessionId = -1;
    MoveMode m_mode = NoMove;
    QList<qint64> m_weightIds;
    QMap<QString, QVariant> m_conditions;
};
