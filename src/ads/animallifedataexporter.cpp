#include "ads/animallifedataexporter.h"

#include "database/animaltablemodel.h"
#include "database/database.h"
#include "database/weighttablemodel.h"

#include <QSqlQuery>

AnimalLifeDataExporter::AnimalLifeDataExporter()
    : AnimalExporter(-1)
{
}

AnimalLifeDataExporter::~AnimalLifeDataExporter() = default;

QDomElement AnimalLifeDataExporter::writeOutADSSessions(QDomDocument document)
{
    const bool populated = _populateReferencedAnimals();
    if (populated && m_displayAnimalHistory)
        return _chainedWriteOutADSSessions(document);
    return QDomElement();
}

QDomElement AnimalLifeDataExporter::_chainedWriteOutADSSessions(QDomDocument document)
{
    return AnimalExporter::writeOutADSSessions(document);
}

bool AnimalLifeDataExporter::_populateReferencedAnimals()
{
    if (m_animalId != -1)
        return true;
    // A session without an animal: the animals of that session, paged like
    // the animal list.
    QSqlQuery query;
    if (!runStatement(query, _buildAnimalIdQuery(), "AnimalLifeDataExporter::_populateReferencedAnimals"))
        return false;
    while (query.next()) {
        const qint64 id = query.value(0).toLongLong();
        if (id != -1)
            m_referencedAnimals.insert(id);
    }
    return true;
}

AnimalExporter::Statement AnimalLifeDataExporter::_buildAnimalIdQuery()
{
    Statement statement;
    if (m_sessionId != -1) {
        const QString animalId = WeightTableModel::kAnimalIdColumnName;
        statement.text = QStringLiteral("SELECT DISTINCT\n%1\nFROM\n%2\nWHERE %3 = ? AND %1 NOT NULL\nORDER BY %1")
                             .arg(animalId, Database::kWeightTableName, WeightTableModel::kSessionIdColumnName);
        statement.values << m_sessionId;
    } else {
        // In id order: left to itself SQLite may walk an index of another
        // column, and pages would then neither follow the ids nor stay put.
        statement.text = QStringLiteral("SELECT\n%1\nFROM\n%2\nORDER BY %1")
                             .arg(AnimalTableModel::kAnimalIdColumnName, Database::kAnimalTableName);
    }
    appendAnimalPageClause(statement);
    return statement;
}

void AnimalLifeDataExporter::appendAnimalPageClause(Statement& statement)
{
    if (m_paginationSection != AnimalsSection)
        return;
    if (m_fromRecord == -1 && m_toRecord == -1) {
        // All animals of the herd, under the cap of a reply: one more than
        // the cap tells that the list is over it, and a herd of many
        // thousand is not read to learn it. (Each id is an animal's; those
        // of a session's records need not be, and are read whole.)
        if (!m_paginationDisabled && !m_countOnly && m_sessionId == -1) {
            statement.text += QStringLiteral("\nLIMIT ?");
            statement.values << qint64(_maxRecordCount()) + 1;
        }
        return;
    }
    // Unlike the session list, a page is never larger than the cap.
    qint64 limit = _maxRecordCount();
    if (m_fromRecord != -1 && m_toRecord != -1 && m_toRecord - m_fromRecord + 1 < limit)
        limit = m_toRecord - m_fromRecord + 1;
    statement.text += QStringLiteral("\nLIMIT ?");
    statement.values << limit;
    if (m_fromRecord != -1) {
        statement.text += QStringLiteral(" OFFSET ?");
        statement.values << m_fromRecord;
    }
}
