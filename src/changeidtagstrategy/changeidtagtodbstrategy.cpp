#include "changeidtagstrategy/changeidtagtodbstrategy.h"

#include "database/animaltablemodel.h"
#include "database/weighttablemodel.h"
#include "logging/debuglogger.h"
#include "statemachine/isessionstatemachine.h"
#include "statemachine/statemachinesignaller.h"

namespace {

QString changeIdDbStoredValue(qint64 animalId, const FieldPtr& field)
{
    if (!field || !AnimalTableModel::m_instance)
        return QString();
    return AnimalTableModel::m_instance->getOneField(animalId, field->dbColumn()).toString();
}

} // namespace

ChangeIdTagToDbStrategy::ChangeIdTagToDbStrategy(qint64 animalId, const QString& fieldName, ISettings* settings,
                                                 IFieldManager* fieldManager, QObject* parent)
    : ChangeIdTagStrategy(fieldName, QString(), parent)
    , m_animalId(animalId)
    , m_settings(settings)
    , m_fieldManager(fieldManager)
{
    QV_ASSERT(m_settings != nullptr);
    QV_ASSERT(m_fieldManager != nullptr);
    setOldValue(changeIdDbStoredValue(m_animalId, field()));
}

bool ChangeIdTagToDbStrategy::isDuplicateId(const QString& newValue) const
{
    return AnimalTableModel::m_instance && AnimalTableModel::m_instance->isExistingId(m_animalId, field(), newValue);
}

ChangeIdTagStrategy::ReturnStatus ChangeIdTagToDbStrategy::actuallyChangeId(const QString& newValue)
{
    AnimalTableModel* animals = AnimalTableModel::m_instance;
    if (!animals || !animals->updateAnimalRow(m_animalId, field()->dbColumn(), newValue)) {
        QLOG(Log::Warning | Log::Data) << "ChangeIdTagToDbStrategy::actuallyChangeId - not written for animal"
                                       << m_animalId << field()->dbColumn();
        return ChangeFailed;
    }
    setOldValue(newValue);
    return Ok;
}

ChangeIdTagStrategy::ReturnStatus ChangeIdTagToDbStrategy::makeThisAnimalActiveAndAddAnimalNote(const QString& note)
{
    SM::ISessionStateMachine* machine = SM::ISessionStateMachine::instance();
    SM::StateMachineSignaller* signaller = machine ? machine->getSignaller() : nullptr;
    if (!signaller || m_animalId < 1)
        return ChangeFailed;

    if (m_animalId == machine->getAnimalID()) {
        // The notes being entered for the open record become the note.
        if (!note.isEmpty())
            signaller->eh_ScannedDataEntry(WeightTableModel::kAnimalNotesColumnName, note);
        return Ok;
    }

    // Another animal's record gets only its own change-of-ID text: the notes
    // typed for the open record belong to that record alone.
    const QString ownNote = changeOfIdNote();
    WeightTableModel* weights = WeightTableModel::_instance;
    if (ownNote.isEmpty() || !weights)
        return Ok;
    const QList<QVariant> records =
        weights->colValuesForThisAnimal(m_animalId, WeightTableModel::kWeightIdColumnName, false);
    if (records.isEmpty())
        return Ok;
    const qint64 latest = records.constFirst().toLongLong();
    const QString notes = weights->getWeightData(latest, WeightTableModel::kAnimalNotesColumnName).toString();
    const QString updated = notes.isEmpty() ? ownNote : notes + QStringLiteral("/") + ownNote;
    // The ID has changed already; a note that cannot be written is only logged.
    if (!weights->updateWeightRow(latest, WeightTableModel::kAnimalNotesColumnName, updated)) {
        QLOG(Log::Warning | Log::Data) << "ChangeIdTagToDbStrategy::makeThisAnimalActiveAndAddAnimalNote -"
                                       << "note not written to record" << latest;
    }
    return Ok;
}
