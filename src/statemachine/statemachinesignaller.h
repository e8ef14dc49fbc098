#pragma once

#include "database/idatabasetable.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class QTimer;

namespace SM {

class ISessionStateMachine;

// The Qt face of the session state machine: turns incoming signals into the
// machine's events, runs the chart's five timers, keeps the automatic-
// drafting flag and carries the machine's outward signals, which its states
// and actions emit through the emitting operations.
class StateMachineSignaller : public QObject
{
    Q_OBJECT

public:
    static constexpr int kAWRStabilityMs = 300;
    static constexpr int kStabilityToggleMs = 1000;

    // A member of the machine object, without a Qt parent. Follows the
    // load-cell connection of the application's weighing facade.
    explicit StateMachineSignaller(ISessionStateMachine* machine);
    ~StateMachineSignaller() override;

    ISessionStateMachine* machine() const { return m_machine; }

    // Timers; each runs once per start.
    void startAWRStabilityTimer();
    void stopAWRStabilityTimer();
    // Restarts the no-ID timer and announces it.
    void startIDTimer(int ms);
    void stopIDTimer();
    bool noEIDTimerIsActive() const;
    void startAWRNoIdTimer(int ms);
    void stopAWRNoIdTimer();
    void startRecordKeyTimer(int ms);
    void stopRecordKeyTimer();
    // A forced unstable period: the live weight is re-sent unstable, and
    // stable again after the stability toggle timer.
    void toggleStability();

    bool isAutoDraftingInProgress() const { return m_autoDraftingInProgress; }
    void setAutoDraftingInProcess(bool inProgress) { m_autoDraftingInProgress = inProgress; }

    void emitAnimalRecordOpened(qint64 animalId);
    void emitWeightRecordOpened(qint64 weightId);
    void emitDataEnteredForAnimalTable(qint64 animalId);
    void emitDataEnteredForWeightTable(qint64 weightId);
    void emitEndOfAnimal(qint64 animalId);
    void emitOverwrittenRecord();
    void emitDamIsSet(qint64 damId, qint64 damWeightRecordId);
    void emitNoIdTimeout();
    void emitSessionResolutionUpdated();
    void emitAnimalIDStateChanged();
    void emitClearForm();
    void emitRHResponse(const QString& response);
    void emitRDResponse(bool response);
    void emitPreIdLookupOfAnotherAnimal(const QString& id);
    void emitPreEOADueToIDEntryStarted();
    void emitDuplicateId(const QString& field, const QString& id);
    void emitAnimalExistsInCurrentSession(const QString& field, const QString& id);
    void emitAwaiting(const QStringList& items);
    void emitAwaitingForAWR(const QList<QString>& items);
    void emitPrintAnimalLabel(AVMap values);
    void emitWeightRecordingStatus(bool recorded, AVMap values, bool flag);
    void emitWeightRecorded(AVMap values);
    void emitWeightNotRecorded(const QString& reason);
    void emitRecordKeyRefused(const QString& reason);
    void emitUnknownAnimal(AVMap values);
    void emitNewAnimal(AVMap values);
    // With the machine's current animal and dam.
    void emitReassignDamConfirmation();
    // Logs the non-null values and emits featuresUpdated with the whole map.
    void emitFeaturesUpdated(const AVMap& values);

    // Whether the EID is the one the machine holds for the current animal.
    bool isSameEid(const QString& eid) const;
    // Loads the animal with that ID as if it had been scanned.
    void loadAnotherAnimal(const QString& field, const QString& value);

public slots:
    // An EID from a reader or from playback: PreID, then ID for "eid"; the
    // EID the machine already holds posts nothing.
    void eh_EIDReceived(QString eid);
    void eh_ESC();
    void eh_reWeigh();
    // The record key, pressed at the time given (MonotonicTime
    // milliseconds; -1: now).
    void eh_REC(bool terminatesDataEntry, qint64 pressedAtMs = -1);
    void eh_ZERO();
    // A value entered or scanned for a field: DataEntry for a field that is
    // no ID field, IDCleared for an emptied ID field, otherwise PreID and ID.
    void eh_DataEntry(QString field, QString value);
    // A value found in a serial reader's text: handled as entered, and shown.
    void eh_ScannedDataEntry(QString field, QString value);
    void eh_ReturnToZero();
    void eh_stableChanged(double weight, bool stable);
    void eh_nearZeroStableChanged(bool stable);
    void eh_IDEntryStarted(QString field);
    void eh_AWRTimeout();
    void eh_StabilityToggleTimeout();
    void eh_AWRNoEidTimeout();
    void eh_RecordKeyTimeout();
    void eh_autoDraftingInProgressTimeout();
    void eh_movement();
    void eh_changeOfWeight(double weight, bool stable);
    void eh_overrideWeightEntered(QString text);
    // EOA; a disconnection also ends automatic drafting.
    void eh_loadcellConnectedStatusChanged(bool connected);
    void eh_RR();
    void eh_RH();
    void eh_RH1();
    void eh_RD();
    void eh_RIO();
    void eh_RIOx(QString code);
    void eh_noIDTimeout();
    void eh_draftingValueChanged();
    void eh_fieldAttributeUpdated(qint64 rowId);
    void eh_leftZero();
    void eh_systemSettingChanged();
    void eh_sessionIdChanged();
    void eh_recordRefGrossAtoDCountsChanged(signed long counts);
    void eh_animalRowUpdated(qint64 id, QList<QString> columns);
    void eh_animalRowDeleted(qint64 id);
    void eh_weightRowUpdated(qint64 id, QList<QString> columns);
    void eh_weightRowDeleted(qint64 id);
    void eh_weighScreenActivated(bool activated);
    void eh_treatmentDosageUpdated(AVMap values);
    void eh_setAsDam(qint64 id = -1);
    void eh_clearDam();
    void eh_reassignDamConfirmation();
    void eh_draftingSetupCommandReceived();

signals:
    void animalRecordOpened(qint64 animalId);
    void weightRecordOpened(qint64 weightId);
    void weightRecorded(AVMap values);
    // The store refused the weight of a record key; reason as the user reads it.
    void weightNotRecorded(QString reason);
    // A record key press that the chart did not take; reason as the user
    // reads it.
    void recordKeyRefused(QString reason);
    // The animal's row has just been written; calculated features recompute.
    void dataEnteredForAnimalTable(qint64 animalId);
    void dataEnteredForWeightTable(qint64 weightId);
    // The handling of that animal has ended.
    void endOfAnimal(qint64 animalId);
    // Values of the current animal for the screens, column to value.
    void featuresUpdated(AVMap values);
    void sessionResolutionRequestToUpdate();
    void clearForm();
    void animalIDStateChanged();
    void overwrittenRecord();
    void printAnimalLabel(AVMap values);
    void damIsSet(qint64 damId, qint64 damWeightRecordId);
    void reassignDamConfirmation(qint64 animalId, qint64 damId);
    void weightRecordingStatus(bool recorded, AVMap values, bool flag);
    void RHResponse(QString response);
    void RDResponse(bool response);
    void RIOResponse(QString code);
    void awaiting(QStringList items);
    void awaitingForAWR(QList<QString> items);
    void noIDTimerStarted();
    void noID();
    void unknownAnimal(AVMap values);
    void newAnimal(AVMap values);
    void preEOADueToIDEntryStarted();
    void duplicateId(QString field, QString id);
    void preIdLookupOfAnotherAnimal(QString id);
    void animalExistsInCurrentSession(QString field, QString id);

private:
    void post(int type);

    ISessionStateMachine* m_machine;
    QTimer* m_awrStabilityTimer;
    QTimer* m_noIdTimer;
    QTimer* m_stabilityToggleTimer;
    QTimer* m_awrNoEidTimer;
    QTimer* m_recordKeyTimer;
    bool m_autoDraftingInProgress = false;
};

} // namespace SM
