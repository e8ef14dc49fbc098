#pragma once

#include "database/idatabasetable.h"

#include <QObject>
#include <QString>

namespace SM {

class ISessionStateMachine;

// The Qt face of the session state machine: turns incoming signals into the
// machine's events and carries the machine's outward signals, which its
// states and actions emit through the emitting operations. So far the ID and
// scanned-data inputs and the signals that the calculated features and the
// session data table follow.
class StateMachineSignaller : public QObject
{
    Q_OBJECT

public:
    // A member of the machine object, without a Qt parent.
    explicit StateMachineSignaller(ISessionStateMachine* machine);
    ~StateMachineSignaller() override;

    ISessionStateMachine* machine() const { return m_machine; }

    void emitAnimalRecordOpened(qint64 animalId);
    void emitDataEnteredForAnimalTable(qint64 animalId);
    void emitEndOfAnimal(qint64 animalId);
    // Logs the non-null values and emits featuresUpdated with the whole map.
    void emitFeaturesUpdated(const AVMap& values);

    // Whether the EID is the one the machine holds for the current animal.
    bool isSameEid(const QString& eid) const;

public slots:
    // An EID from a reader or from playback: PreID, then ID for "eid"; the
    // EID the machine already holds posts nothing.
    void eh_EIDReceived(QString eid);
    // A value entered or scanned for a field: DataEntry for a field that is
    // no ID field, IDCleared for an emptied ID field, otherwise PreID and ID.
    void eh_DataEntry(QString field, QString value);
    // A value found in a serial reader's text: handled as entered, and shown.
    void eh_ScannedDataEntry(QString field, QString value);

signals:
    // The record of that animal has just been opened.
    void animalRecordOpened(qint64 animalId);
    // The animal's row has just been written; calculated features recompute.
    void dataEnteredForAnimalTable(qint64 animalId);
    // The handling of that animal has ended.
    void endOfAnimal(qint64 animalId);
    // Values of the current animal for the screens, column to value.
    void featuresUpdated(AVMap values);

private:
    ISessionStateMachine* m_machine;
};

} // namespace SM
