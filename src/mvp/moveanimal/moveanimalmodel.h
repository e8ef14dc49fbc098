#pragma once

#include "misc/weightunits.h"
#include "mvp/moveanimal/imoveanimalmodel.h"

#include <QObject>

// The one move model of the run: it keeps the last target session between
// uses. The records are chosen with bound values on checked columns, so no
// value can widen the selection to other animals.
class MoveAnimalModel : public QObject, public IMoveAnimalModel
{
    Q_OBJECT

public:
    // The most records a group takes. A slice ends only between groups, so
    // when other processes hold the program back part way through a group,
    // the rest of the group and the slice's commit follow before the loop
    // turns. A group has a fixed cost of about 15 ms at the unit's speed and
    // each record with its treatment adds about half a millisecond: 50
    // records often held the turn back a second time, past 200 ms; 25 rarely
    // do.
    static constexpr int kRecordsPerUnit = 25;
    // The time one group may take: its records are as many as the group
    // before it moved in that time, so that on a slower processor, or one
    // busy with other work, groups take fewer records.
    static constexpr int kGroupMs = 30;
    // The first group, which measures how fast records go, and the fewest
    // records a group takes.
    static constexpr int kFirstGroupRecords = 5;
    // Record ids one statement of the group's selection looks at.
    static constexpr qint64 kSelectIdsPerStatement = 2048;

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
    QString unitsRefusal() const override;
    // The records go in groups of at most kRecordsPerUnit, sized to take
    // about kGroupMs each; the event loop turns (user input held back)
    // between slices of groups, each its own transaction, and progressed()
    // tells the records moved so far.
    bool moveAnimalRequest() override;
    // The time a group may take from now on (0: every group takes
    // kRecordsPerUnit records); returns the previous one. Tests that count
    // groups fix their size with it.
    static int setGroupMs(int groupMs);
    // Chooses the records of the conditions from the source session: one
    // record by its id at once, a group in slices of kSelectIdsPerStatement
    // ids, the event loop turning (user input held back) between slices.
    void setConditons(const QMap<QString, QVariant>& conditions) override;
    QString generateSummaryString() const override;
    void updateSessionStartDate() override;

signals:
    void progressed(int moved, int total);

private:
    void workoutWeightIdList();
    // The refusal for a target weighed in that unit; empty when it matches
    // the source's.
    QString unitsRefusalInto(units::weight::WeightUnits target) const;
    // The records of the next group, from the size and time of the last.
    static int nextGroupSize(int lastSize, qint64 lastNs);
    // Whether the column holds dates (a field of the date type).
    static bool isDateColumn(const QString& column);

    qint64 m_targetSessionId = -1;
    qint64 m_sourceSessionId = -1;
    MoveMode m_mode = NoMove;
    QList<qint64> m_weightIds;
    QMap<QString, QVariant> m_conditions;

    static int s_groupMs;
};
