/*
 * Counts or deletes the animals without weight and treatment records, through one shared SQL
 * condition. The two are separate statements, so the numbers can differ if records change in
 * between.
 */
#include "contextaction/cleanupanimalscontextaction.h"

#include "contextaction/actionobject.h"
#include "database/sqlutils.h"
#include "logging/debuglogger.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

// The inner queries refer to AnimalTable by name, so a statement that uses the condition must name
// that table without an alias. An animal with one weight row makes the inner query return a row
// and is kept; one with no row in either table matches. NULL is enough, as EXISTS looks at rows,
// not values.
const QString CleanUpAnimalsContextAction::kUnrecordedAnimalCondition = QStringLiteral(
    "NOT EXISTS ( SELECT NULL FROM WeightTable AS w WHERE w.animalid = AnimalTable.animalid "
    "UNION ALL SELECT NULL FROM TreatmentTable AS t WHERE t.animalid = AnimalTable.animalid )");

CleanUpAnimalsContextAction::CleanUpAnimalsContextAction()
    : AbstractContextAction(OtherOptionCategory, Role::DeleteData)
    , m_action(new ActionObject(QCoreApplication::translate("Menu", "Clean Up Animals", "Popup"), this))
{
    connect(m_action, &QAction::triggered, this, &CleanUpAnimalsContextAction::eh_cleanUpAnimalsActionTriggered);
}

int CleanUpAnimalsContextAction::countUnrecordedAnimals(bool* ok)
{
    return SqlUtils::execSqlScalarIntegerQuery(
        QStringLiteral("SELECT count(animalid) FROM AnimalTable WHERE ") + kUnrecordedAnimalCondition, ok);
}

void CleanUpAnimalsContextAction::eh_cleanUpAnimalsActionTriggered()
{
    QSqlQuery query(QSqlDatabase::database());
    const bool ok = query.exec(QStringLiteral("DELETE FROM AnimalTable WHERE ") + kUnrecordedAnimalCondition);
    // 0 is a success that found nothing to delete, so test for failure with a value below zero.
    m_lastDeleted = ok ? query.numRowsAffected() : -1;
    if (ok) {
        QLOG(Log::Debug | Log::Data) << "CleanUpAnimalsContextAction::eh_cleanUpAnimalsActionTriggered - true"
                                     << m_lastDeleted;
    } else {
        QLOG(Log::Error | Log::Data) << "CleanUpAnimalsContextAction::eh_cleanUpAnimalsActionTriggered - false"
                                     << query.lastError().text();
    }
}
