#pragma once

#include <QCoreApplication>
#include <QList>
#include <QStringList>

class QEvent;

namespace SM {

// The translated texts that the state machine's sources share.
class SystemStrings
{
    Q_DECLARE_TR_FUNCTIONS(Common)

public:
    static QString ID() { return tr("ID"); }
    static QString DraftDirection() { return tr("Draft direction"); }
    static QString DraftingSetup() { return tr("Enable Drafting"); }
    static QString StableWeight() { return tr("Stable weight"); }
    static QString RD() { return tr("RD"); }
    static QString GroupCount() { return tr("Group Count"); }
    static QString MandatoryField() { return tr("(Mandatory)"); }
};

// What unattended weighing is asked for.
enum UnattendedFeatureType {
    AUTO_WEIGHT_RECORDING = 0,
    AUTO_DRAFTING = 1,
};

// The chart's conditions. Each answers afresh from the event, the machine's
// buffers, the settings, the live weight, the tables or the screen; guards
// that read a payload take it through the checked downcast.

// Weight, stability and weighing settings.
bool weightStable(QEvent* event);
bool validWeight(QEvent* event);
bool weightStableNearZero(QEvent* event);
bool weightNearZeroOrNegative(QEvent* event);
bool loadbarConnected(QEvent* event);
bool isWeightsAndMeasuresOn(QEvent* event);
bool isInMotionWeighingMode(QEvent* event);

// Recording settings.
bool isAWREnabled(QEvent* event);
bool isAWRWithID(QEvent* event);
bool isDraftingWithID(QEvent* event);
bool noIDTimeoutFeatureSelected(QEvent* event);
bool awrNoIDTimeoutFeatureSelected(QEvent* event);
bool isInOffSpringPairingMode(QEvent* event);
bool IDEntryCreatesRecord(QEvent* event);
bool equivalentToIDEntryCreatesRecord(QEvent* event);
bool useExistingRecords(QEvent* event);
bool isWeighingScreenActive(QEvent* event);

// IDs and duplicates (the payload of ID unless said otherwise).
bool isKnownID(QEvent* event);
bool isCurrentAnimalID(QEvent* event);
bool isBlankID(QEvent* event);
// The ID names another animal than the current one: its field holds another
// ID, or holds none while another animal's known ID arrives for an open
// animal record. False while no animal is current (no ID held, no record).
bool isAnotherAnimalsID(QEvent* event);
// Payload of IDEntryStarted.
bool currentIDIsBlank(QEvent* event);
bool sameAsAutoIncField(QEvent* event);
bool isDuplicatesAllowedField(QEvent* event);
bool isSingleIDFromDuplicates(QEvent* event);
// ID, IDEntryStarted or IDCleared; any other event gives false.
bool isSameIDField(QEvent* event);
bool isAutoIncMode(QEvent* event);

// Records and the record key.
bool animalRecordOpen(QEvent* event);
bool weightRecordExists(QEvent* event);
bool weightRecordExistsAndIsMostRecent(QEvent* event);
bool isRecordKeyLockout(QEvent* event);
bool isRecordKeyTerminateDataEntry(QEvent* event);

// Data entry and group weighing (the payload of DataEntry).
bool isGroupCountField(QEvent* event);
bool isWeightField(QEvent* event);
bool isTreatmentField(QEvent* event);
bool isRepeatField(QEvent* event);
bool isGroupWeighingFeatureEnabled(QEvent* event);
bool groupCountSatisfied(QEvent* event);

// Drafting and the automatic drafter.
bool isDraftingManualRecord(QEvent* event);
bool validDraftDirection(QEvent* event);
bool isAutoDraftingInProgress(QEvent* event);
bool receivedRH1(QEvent* event);
bool noIDTimedout(QEvent* event);
bool noIDTimeoutSatisfiedForAutoDrafting(QEvent* event);

// Dam (offspring pairing).
bool isDamSameAsCurrentAnimal(QEvent* event);
bool isDamEmpty(QEvent* event);
bool isDamDifferent(QEvent* event);

// Unattended weighing.
bool hadAwrNoIDTimedout(QEvent* event);
bool noIDTimeoutSatisfiedForAWR(QEvent* event);
// The mandatory fields shown on the form that still lack a value, in form order.
QStringList unsatisifedMandatoryFields(UnattendedFeatureType feature);
// What unattended weighing or the automatic drafter still waits for; at
// most one text.
QStringList liveWaitingForMessage();
bool unattendedWeighingSatisfied(QEvent* event);
// Never lets its transition fire: emits the waiting list through the signaller.
bool updateWaitingMessage(QEvent* event);

} // namespace SM
