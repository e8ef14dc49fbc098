/*
 * Picks, creates and forgets the animal row that the session state machine treats as current, and
 * reports each change of identity through the signaller. The actions share state kept on the
 * machine: the animal ID, the data buffer, the ID field name and the dam, with -1 meaning no
 * animal or no dam. Selecting or creating an animal from an ID event sets the current ID first and
 * then leaves an undo entry for that look-up, which closing or forgetting the animal clears again.
 * Store failures meet in one helper that drops the current ID and posts EOA.
 */
#include "statemachine/animalrecordactions.h"

#include "animals/fixtagfiltersource.h"
#include "animals/fixtagundosource.h"
#include "contextaction/fixtagcontextaction.h"
#include "contextaction/reassigndamcontextaction.h"
#include "database/animaltablemodel.h"
#include "database/ifieldattributetable.h"
#include "database/sqlutils.h"
#include "database/weighttablemodel.h"
#include "field/ifieldmanager.h"
#include "logging/debuglogger.h"
#include "misc/cast.h"
#include "mvp/currentsession/currentsessionmodel.h"
#include "startup/quorvelapp.h"
#include "statemachine/controlactions.h"
#include "statemachine/customevents.h"
#include "statemachine/guards.h"
#include "statemachine/isessionscreen.h"
#include "statemachine/isessionstatemachine.h"
#include "statemachine/recorddataactions.h"
#include "statemachine/statemachinesignaller.h"

namespace SM {

namespace {

ISessionStateMachine* animalMachine()
{
    ISessionStateMachine* machine = ISessionStateMachine::instance();
    QV_ASSERT(machine);
    return machine;
}

StateMachineSignaller* animalSignaller()
{
    return animalMachine()->getSignaller();
}

QuorvelApp& animalApp()
{
    return Singleton<QuorvelApp>::instance();
}

AnimalTableModel* animalTable()
{
    AnimalTableModel* animals = AnimalTableModel::m_instance;
    QV_ASSERT(animals);
    return animals;
}

qint64 animalCurrentSessionId()
{
    // Without a session model the result is -1, which the pairing queries then bind like any other
    // session ID.
    return CurrentSessionModel::_instance ? CurrentSessionModel::_instance->currentSessionId() : -1;
}

// The ID event's field must be an animal column: the events are made only
// for ID fields.
void animalCheckIdColumn(const IDReceived* id)
{
    if (!animalTable()->isValidColumnName(id->getIDType()))
        DebugLogger::assertFail("AnimalTableModel::instance( )->isValidColumnName( event->getIDType( ))", __FILE__,
                                __LINE__);
}

// Undo and filter source are emptied together, so neither still refers to an animal that is no
// longer current.
void animalClearFixTagSources()
{
    animalApp().fixTagUndoSource()->clear();
    animalApp().fixTagFilterSource()->clear();
}

// Records which animal was tied to which field and ID by a look-up. It is called only after the
// row is known to exist, so the undo data does not carry -1.
void animalRecordIdLookupUndo(qint64 animalId, const QString& field, const QString& id)
{
    FixTagUndoSource* undo = animalApp().fixTagUndoSource();
    undo->setUndoType(IdLookup);
    undo->setUndoData(animalId, field, id);
}

// A store that refused the animal leaves the chart with no current animal:
// the end of the animal resets every region.
void animalGiveUp(const char* what)
{
    QLOG(Log::Error | Log::State) << what << "- the animal is not recorded; back to no current animal";
    // The ID is cleared before sendEOA because sendEOA reads it for the endOfAnimal signal. The
    // receivers therefore get -1 and not the ID of an animal that was not recorded.
    animalMachine()->setAnimalID(-1);
    sendEOA(nullptr);
}

// The animal's dam pairing records as offspring: in the current session, or
// in the others.
QList<qint64> animalOffspringRecords(qint64 animalId, qint64 sessionId, bool inSession)
{
    // A missing weight table gives an empty list, which callers treat the same as an animal that
    // has no pairing records.
    WeightTableModel* weights = WeightTableModel::_instance;
    if (!weights)
        return {};
    // Column names and the operator are put into the text, while the three values are bound. With
    // inSession false the last part becomes "!= ?", so the same query finds the pairings of the
    // other sessions.
    const QString condition = QStringLiteral("%1 = ? AND %2 LIKE ? AND %3 %4 ?")
                                  .arg(WeightTableModel::kAnimalIdColumnName,
                                       WeightTableModel::kParentalStatusColumnName,
                                       WeightTableModel::kSessionIdColumnName,
                                       inSession ? QStringLiteral("=") : QStringLiteral("!="));
    // The values must stay in the order of the question marks: animal, parental status, session.
    return weights->primaryKeysMatchingCondition(condition,
                                                 {animalId, WeightTableModel::kParentalStatus_Offspring(), sessionId});
}

} // namespace

void selectAnimalRecord(QEvent* event)
{
    const auto* id = asserting_cast<const IDReceived*>(event);
    QLOG(Log::Debug | Log::State) << "selectAnimalRecord" << id->getID();
    animalCheckIdColumn(id);
    AnimalTableModel* animals = animalTable();
    const QString field = id->getIDType();
    qint64 animalId = -1;
    // A field that allows duplicates can match several rows, so it is searched by condition and
    // the last key returned wins: for the keys 4, 9 and 12 the animal is 12. Other fields go
    // through the single-key look-up.
    if (animalApp().fieldAttributeTable()->isDuplicatesAllowedField(field)) {
        // The same look-up as the guard that let the ID through, bound.
        const QString condition = QStringLiteral("%1 = ? COLLATE NOCASE").arg(SqlUtils::quotedIdentifier(field));
        // A column name cannot be bound, so it is quoted into the text and only the ID is a
        // parameter. NOCASE lets a stored "ab12" match a received "AB12".
        const QList<qint64> animalIDs = animals->primaryKeysMatchingCondition(condition, {id->getID()});
        if (!animalIDs.isEmpty())
            animalId = animalIDs.constLast();
    } else {
        animalId = animals->getPrimaryKeyCaseInsensitive(field, id->getID());
    }
    // Either branch can end with -1, for example when the row disappeared after the guard had
    // found it.
    if (animalId == -1) {
        animalGiveUp("selectAnimalRecord: no animal found for the ID");
        return;
    }
    animalMachine()->setAnimalID(animalId);
    animalRecordIdLookupUndo(animalId, field, id->getID());
    animalMachine()->setData(animals->getAllDataOfAvailableColumns(animalId));
}

void createAnimalRecord(QEvent* event)
{
    QLOG(Log::Debug | Log::State) << "createAnimalRecord";
    AnimalTableModel* animals = animalTable();
    const qint64 animalId = animals->addAnimalRecord();
    animalMachine()->setAnimalID(animalId);
    if (animalId == -1) {
        animalGiveUp("createAnimalRecord: the animal row was refused");
        return;
    }
    // An animal may also be created by an event without an ID. The new row then stays current with
    // no ID, and neither the new-animal signal nor an undo entry is made here.
    const auto* id = dynamic_cast<const IDReceived*>(event);
    if (!id)
        return;
    if (!animals->updateAnimalRow(animalId, id->getIDType(), id->getID())) {
        // A row without its ID would be an animal nobody can find again. It
        // stops being the current animal first, so its deletion does not end
        // the animal a second time.
        animalMachine()->setAnimalID(-1);
        // A failed deletion is logged but does not stop the clean-up, so EOA is posted in both
        // cases.
        if (!animals->deleteAnimalRecord(animalId))
            QLOG(Log::Error | Log::State) << "createAnimalRecord: the empty row stays" << animalId;
        animalGiveUp("createAnimalRecord: the ID was not written");
        return;
    }
    // The row is read back after the update, so the listeners receive it with the ID already in
    // it.
    animalSignaller()->emitNewAnimal(animals->getAnimalData(animalId));
    animalRecordIdLookupUndo(animalId, id->getIDType(), id->getID());
}

void closeAnimalRecord(QEvent*)
{
    QLOG(Log::Debug | Log::State) << "closeAnimalRecord";
    ISessionStateMachine* machine = animalMachine();
    machine->clearData();
    machine->setAnimalID(-1);
    machine->setIDFieldName(QString());
    animalClearFixTagSources();
}

// Unlike closeAnimalRecord, this also keeps the ID field name, so only the link to the row and the
// fix-tag sources are dropped.
void setToUnknownAnimal(QEvent*)
{
    QLOG(Log::Debug | Log::State) << "setToUnknownAnimal(): animalid=-1";
    animalMachine()->setAnimalID(-1);
    animalClearFixTagSources();
}

void processUnknownID(QEvent* event)
{
    const auto* id = asserting_cast<const IDReceived*>(event);
    QLOG(Log::Debug | Log::State) << "processUnknownID" << id->getID();
    // The answer is used twice: negated for the ID write, and at the end to decide whether
    // setAutoIncValue runs, whichever branch was taken.
    const bool autoIncField = sameAsAutoIncField(event);
    if (isBlankID(event)) {
        updateIDsInAnimalRecord(event, !autoIncField);
    } else {
        // The ID belongs to another animal: end this one, then handle it anew.
        sendEOA(event);
        // The order matters: sendEOA has already posted EOA, and the copy of the ID is queued
        // behind it so that it meets a chart without the old animal.
        reQueue<IDReceived>(event);
    }
    if (autoIncField)
        setAutoIncValue(event);
}

void updateForUnknownEID(QEvent* event)
{
    const auto* id = asserting_cast<const IDReceived*>(event);
    QLOG(Log::Debug | Log::State) << "updateForUnknownEID";
    animalSignaller()->emitFeaturesUpdated(id->getData());
}

void emitUnknownAnimalSignal(QEvent* event)
{
    QLOG(Log::Debug | Log::State) << "emitUnknownAnimalSignal";
    if (const auto* id = dynamic_cast<const IDReceived*>(event)) {
        animalSignaller()->emitUnknownAnimal(id->getData());
        return;
    }
    // Without an ID event, only an NCAReminder in auto-increment mode is announced. Null is tested
    // first because the type is read next.
    if (!event || event->type() != static_cast<QEvent::Type>(NCAReminder) || !isAutoIncMode(event))
        return;
    // An auto-increment value being typed is not announced half-way.
    if (ISessionScreen::instance()->isFieldBeingEdited())
        return;
    // A reminder carries no ID data, so the machine's auto-increment values are announced in its
    // place.
    animalSignaller()->emitUnknownAnimal(animalMachine()->getAllAutoIncData());
}

void emitUnknownAnimalSignalIfStateMachineHasEmtpyIDName(QEvent* event)
{
    QLOG(Log::Debug | Log::State) << "emitUnknownAnimalSignalIfStateMachineHasEmtpyIDName";
    // A name already set holds the signal back. closeAnimalRecord empties the name, which lets the
    // next unknown animal be announced.
    if (animalMachine()->getIDFieldName().isEmpty())
        emitUnknownAnimalSignal(event);
}

void emitDuplicateIdSignalAndClearDuplicateIdOnDataEntryForm(QEvent* event)
{
    QLOG(Log::Debug | Log::State) << "emitDuplicateIdSignalAndClearDuplicateIdOnDataEntryForm";
    const auto* id = dynamic_cast<const IDReceived*>(event);
    if (!id)
        return;
    animalSignaller()->emitDuplicateId(id->getIDType(), id->getID());
    // The map holds just the refused field with an empty text. The machine's own data buffer is
    // not changed here.
    animalSignaller()->emitFeaturesUpdated(AVMap {{id->getIDType(), QVariant(QString())}});
}

void emitPreIdLookupOfAnotherAnimalSignal(QEvent* event)
{
    QLOG(Log::Debug | Log::State) << "emitPreIdLookupOfAnotherAnimalSignal";
    if (const auto* started = dynamic_cast<const IDEntryStartedEvent*>(event))
        animalSignaller()->emitPreIdLookupOfAnotherAnimal(started->fieldName);
}

void fixTagScreenToSelectAnimal(QEvent* event)
{
    const auto* id = asserting_cast<const IDReceived*>(event);
    QLOG(Log::Debug | Log::State) << "fixTagScreenToSelectAnimal";
    animalCheckIdColumn(id);
    if (!id)
        return;
    // The context action exists only for this call and is triggered by hand, with the field and ID
    // taken from the event.
    FixTagContextAction open(id->getIDType(), id->getID());
    open.eh_actionTriggered();
}

void clearForm(QEvent*)
{
    QLOG(Log::Debug | Log::State) << "clearForm";
    animalSignaller()->emitClearForm();
}

void updateAnimalIdState(QEvent*)
{
    QLOG(Log::Debug | Log::State) << "updateAnimalIdState";
    animalSignaller()->emitAnimalIDStateChanged();
}

void display(QEvent*)
{
    QLOG(Log::Debug | Log::State) << "display";
    animalSignaller()->emitFeaturesUpdated(animalMachine()->getAllData());
}

void setStateMachineIDName(QEvent* event)
{
    QLOG(Log::Debug | Log::State) << "setStateMachineIDName";
    QString name;
    if (const auto* id = dynamic_cast<const IDReceived*>(event)) {
        name = id->getIDType();
    } else {
        // Without an ID event the name is the first key of the auto-increment data. The empty test
        // is needed because firstKey requires an entry; with no data the name stays empty and
        // replaces the one stored in the machine.
        const AVMap autoInc = animalMachine()->getAllAutoIncData();
        if (!autoInc.isEmpty())
            name = autoInc.firstKey();
    }
    animalMachine()->setIDFieldName(name);
}

void setDamID(QEvent* event)
{
    const auto* dam = asserting_cast<const SetDamEvent*>(event);
    QLOG(Log::Debug | Log::State) << "setDamID" << dam->damID;
    ISessionStateMachine* machine = animalMachine();
    // A dam ID of -1 in the event means the current animal: with current animal 42, an event with
    // -1 gives 42 and an event with 7 gives 7. If both are -1, the dam already set is left alone.
    const qint64 damId = dam->damID == -1 ? machine->getAnimalID() : dam->damID;
    if (damId == -1)
        return;
    machine->setDamID(damId, machine->getWeightID());
}

void clearDam(QEvent*)
{
    QLOG(Log::Debug | Log::State) << "clearDam";
    // Dam and weight record are reset as a pair, so no weight record is kept without its dam.
    animalMachine()->setDamID(-1, -1);
}

void clearExistingDam(QEvent* event)
{
    const auto* dam = asserting_cast<const SetDamEvent*>(event);
    QLOG(Log::Debug | Log::State) << "clearExistingDam";
    const qint64 damId = dam->damID == -1 ? animalMachine()->getAnimalID() : dam->damID;
    const qint64 sessionId = animalCurrentSessionId();
    const QList<qint64> otherSessions = animalOffspringRecords(damId, sessionId, false);
    // A pairing in another session stops the removal, provided its weight row still yields a
    // session ID. The table instance can be used without a test because a non-empty list can only
    // have come from it.
    if (!otherSessions.isEmpty() && WeightTableModel::_instance->sessionIdInWeightTable(otherSessions.constFirst()) != -1)
        return;
    // The removal concerns this session only, so without an offspring record here there is nothing
    // to undo.
    if (animalOffspringRecords(damId, sessionId, true).isEmpty())
        return;
    ReassignDamContextAction unpairing(damId, -1, sessionId, animalApp().fieldManager());
    unpairing.eh_actionTriggered();
}

void sendReassignDamConfirmation(QEvent*)
{
    QLOG(Log::Debug | Log::State) << "sendReassignDamConfirmation";
    animalSignaller()->emitReassignDamConfirmation();
}

void printAnimalLabel(QEvent*)
{
    QLOG(Log::Debug | Log::State) << "printAnimalLabel";
    // The label data comes from the machine's buffer and is not read again from the animal table.
    animalSignaller()->emitPrintAnimalLabel(animalMachine()->getAllData());
}

} // namespace SM
