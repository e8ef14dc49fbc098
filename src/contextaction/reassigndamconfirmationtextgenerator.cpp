/*
 * Words the question shown before an animal's dam is changed: mainMsg() tells what will happen,
 * auxMsg() which dam the animal has now. Both read the animal's row anew and name the animal by
 * its VID, or by its EID when the VID is empty. The new dam is looked up by m_damId, while the
 * present one comes from the dam columns in the animal's own row.
 */
#include "contextaction/reassigndamconfirmationtextgenerator.h"

#include "database/animaltablemodel.h"
#include "field/ifieldmanager.h"
#include "field/relationalfield.h"
#include "logging/debuglogger.h"

#include <QCoreApplication>

namespace {
QVariantMap reassignDamAnimalRow(qint64 animalId)
{
    // An empty row is an accepted result: idColumnOf() then picks the EID column and the message
    // shows a blank id.
    if (!AnimalTableModel::m_instance || animalId == -1)
        return {};
    return AnimalTableModel::m_instance->getAnimalData(animalId);
}
} // namespace

ReassignDamConfirmationTextGenerator::ReassignDamConfirmationTextGenerator(qint64 animalId, qint64 damId,
                                                                           IFieldManager* fieldManager,
                                                                           QObject* parent)
    : AbstractConfirmationTextGenerator(parent)
    , m_animalId(animalId)
    , m_damId(damId)
    , m_fieldManager(fieldManager)
{
    QV_ASSERT(m_fieldManager);
}

QString ReassignDamConfirmationTextGenerator::idColumnOf(const QVariantMap& animal)
{
    return animal.value(AnimalTableModel::kVIDColumnName).toString().isEmpty() ? AnimalTableModel::kEIDColumnName
                                                                               : AnimalTableModel::kVIDColumnName;
}

QString ReassignDamConfirmationTextGenerator::labelOf(const QString& column) const
{
    const FieldPtr field = m_fieldManager ? m_fieldManager->getField(column, false) : FieldPtr();
    return field ? field->longLabel() : QString();
}

QString ReassignDamConfirmationTextGenerator::topBarTitle() const
{
    return QCoreApplication::translate("ReassignDamConfirmation", "Reassign Dam");
}

QString ReassignDamConfirmationTextGenerator::mainMsg() const
{
    const QVariantMap animal = reassignDamAnimalRow(m_animalId);
    const QString column = idColumnOf(animal);
    const QString label = labelOf(column);
    const QString id = animal.value(column).toString();
    // An id of -1 means that the animal is to have no dam, so no second row is read.
    if (m_damId == -1)
        return QCoreApplication::translate("ReassignDamConfirmation", "About to clear the dam of %1:%2").arg(label, id);
    const QVariantMap dam = reassignDamAnimalRow(m_damId);
    const QString damColumn = idColumnOf(dam);
    // All four values go into one arg() call, which fills the places in a single pass; chained
    // calls would also replace a %1 that happened to stand inside a label or an id.
    return QCoreApplication::translate("ReassignDamConfirmation",
                                       "About to reassign the dam of %1:%2 to animal with %3:%4")
        .arg(label, id, labelOf(damColumn), dam.value(damColumn).toString());
}

QString ReassignDamConfirmationTextGenerator::auxMsg() const
{
    const QVariantMap animal = reassignDamAnimalRow(m_animalId);
    const QString column = idColumnOf(animal);
    // With an empty dam VID and a dam EID of 123, the EID column is chosen; with both empty it is
    // chosen as well, and the message ends in a blank id.
    const QString damColumn = animal.value(AnimalTableModel::kDamVIDColumnName).toString().isEmpty()
                                  ? AnimalTableModel::kDamEIDColumnName
                                  : AnimalTableModel::kDamVIDColumnName;
    // A dam column names the dam by the field it copies.
    QString damLabel = labelOf(damColumn);
    const FieldPtr field = m_fieldManager ? m_fieldManager->getField(damColumn, false) : FieldPtr();
    // The dam column's own label stays in use when the field is missing, is not relational or has
    // no base field.
    if (const auto relational = field.dynamicCast<RelationalField>()) {
        if (relational->baseField())
            damLabel = relational->baseField()->longLabel();
    }
    return QCoreApplication::translate("ReassignDamConfirmation",
                                       "Animal with the %1:%2 currently has the dam with %3:%4")
        .arg(labelOf(column), animal.value(column).toString(), damLabel, animal.value(damColumn).toString());
}

QString ReassignDamConfirmationTextGenerator::cancelKeyMainText() const
{
    return QCoreApplication::translate("Common", "Cancel");
}

QString ReassignDamConfirmationTextGenerator::okKeyMainText() const
{
    return QCoreApplication::translate("Common", "Continue");
}
