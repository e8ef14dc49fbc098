#pragma once

#include "contextaction/abstractcontextaction.h"
#include "field/field.h"

#include <QList>
#include <QObject>
#include <QSharedPointer>

class ActionObject;
class IFieldManager;
class RelationalField;

// Pairs an animal with a dam in one session, moves it from its present dam,
// or (dam id -1) removes its pairing: the animal's relational fields, the
// parental status of its record in the session and the offspring count of
// the dam's record there. Made and triggered at once by its users, or the
// OK key of the dam confirmation screen (offered with permission 64 only).
class ReassignDamContextAction : public AbstractContextAction
{
    Q_OBJECT

public:
    // With dam and session -1 the session is the one in which the animal was
    // paired as an offspring.
    ReassignDamContextAction(qint64 animalId, qint64 damId, qint64 sessionId, IFieldManager* fieldManager,
                             QObject* parent = nullptr);
    ~ReassignDamContextAction() override;

    ActionObject* actionImpl() const override { return m_action; }
    qint64 sessionId() const { return m_sessionId; }
    // Whether the animal's own record holds any of a dam's IDs. Reads only
    // those columns, and nothing at all when no field names a dam: a record
    // deleted asks this, once for each record of a long deletion or move.
    static bool animalNamesADam(qint64 animalId, IFieldManager* fieldManager);

public slots:
    void eh_actionTriggered();

private:
    // The steps of one pairing, inside the transaction of eh_actionTriggered.
    void pairingSteps();
    // The animal whose ID the animal's relational fields hold; -1 when none.
    qint64 _existingDamID() const;
    qint64 _getAnimalPairingWeightRecordId() const;
    qint64 _lookupAnimalPairingSessionId() const;
    qint64 _getDamWeightRecordId() const;
    void _updateOffspringCount(int delta);
    void _populateRelationalFields();
    void _clearOutRelationalFields();
    // The relational fields that have a base field, by column.
    static QList<QSharedPointer<RelationalField>> relationalFields(IFieldManager* fieldManager);
    // The animal's single record in the session; -1 when none or several.
    qint64 recordInSession(qint64 animalId, const char* failureText) const;

    ActionObject* m_action;
    qint64 m_animalId;
    qint64 m_damId;
    qint64 m_sessionId;
    IFieldManager* m_fieldManager;
    // False once a write of the running pairing failed.
    bool m_writesOk = true;
};
