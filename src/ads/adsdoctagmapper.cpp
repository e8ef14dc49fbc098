/*
 * Builds a two-way dictionary between document element names and the columns of one database
 * table. The constructor picks a pair of parallel lists by table name and copies them into two
 * hashes, one for each direction, and the lookups then read only those hashes. The lists are
 * matched purely by position, so an entry added, removed or moved in one list needs the same
 * change in its partner.
 */
#include "ads/adsdoctagmapper.h"

#include "ads/adsdocument.h"
#include "database/animaltablemodel.h"
#include "database/database.h"
#include "database/ifieldattributetable.h"
#include "database/sessiontablemodel.h"
#include "database/weighttablemodel.h"
#include "drugs/drugattributetablemodel.h"
#include "logging/debuglogger.h"

ADSDocTagNameTableColumnNameMapper::ADSDocTagNameTableColumnNameMapper(const QString& tableName)
{
    const QStringList* tagNames = nullptr;
    const QStringList* columnNames = nullptr;
    if (tableName == Database::kFieldAttributeTableName) {
        // The lists are function-local statics, so these pointers stay valid after the accessor
        // returns, and a list is built only when first asked for.
        tagNames = &_fieldAttributeTagNames();
        columnNames = &_fieldAttributeColumnNames();
    } else if (tableName == Database::kAnimalTableName) {
        tagNames = &_animalTagNames();
        columnNames = &_animalColumnNames();
    } else if (tableName == Database::kSessionTableName) {
        tagNames = &_sessionTagNames();
        columnNames = &_sessionColumnNames();
    } else if (tableName == Database::kWeightTableName) {
        tagNames = &_weightTagNames();
        columnNames = &_weightColumnNames();
    } else if (tableName == Database::kDrugAttributeTableName) {
        tagNames = &_drugTagNames();
        columnNames = &_drugColumnNames();
    } else {
        QLOG(Log::Error | Log::Scp) << "Unsupported table name:" << tableName;
        QV_ASSERT(false);
        // Both hashes are still empty here. If the assertion lets execution go on, the mapper
        // exists but answers each lookup with an empty string.
        return;
    }
    // The loop below takes its bound from the tag list and uses it to index the column list, so a
    // shorter column list would be read past its end.
    QV_ASSERT(tagNames->size() == columnNames->size());
    // A later pair wins: in the session table "sessionid" reads back as
    // "ads:session_id".
    for (int i = 0; i < tagNames->size(); ++i) {
        m_tagToColumn.insert(tagNames->at(i), columnNames->at(i));
        // Inserting an existing key replaces its value. This matters where two tags share a
        // column: both tags still lead to the column, but the column leads back only to the later
        // tag.
        m_columnToTag.insert(columnNames->at(i), tagNames->at(i));
    }
}

QString ADSDocTagNameTableColumnNameMapper::tag2column(const QString& tag) const
{
    // A missing key gives a default-constructed string, so callers test for an unknown element
    // with isEmpty().
    return m_tagToColumn.value(tag);
}

QString ADSDocTagNameTableColumnNameMapper::column2tag(const QString& column) const
{
    return m_columnToTag.value(column);
}

const QStringList& ADSDocTagNameTableColumnNameMapper::_animalTagNames()
{
    // Position decides the meaning: ads:tag is third and so pairs with the VID column, not with a
    // column of its own name.
    static const QStringList names{ADSDocument::kInternalIdentifier, ADSDocument::kEid, ADSDocument::kTag,
                                   ADSDocument::kDob, ADSDocument::kBreed};
    return names;
}

const QStringList& ADSDocTagNameTableColumnNameMapper::_animalColumnNames()
{
    static const QStringList names{AnimalTableModel::kAnimalIdColumnName, AnimalTableModel::kEIDColumnName,
                                   AnimalTableModel::kVIDColumnName, AnimalTableModel::kDOBColumnName,
                                   AnimalTableModel::kBreedColumnName};
    return names;
}

const QStringList& ADSDocTagNameTableColumnNameMapper::_sessionTagNames()
{
    // The first two tags both name the session's id. ads:session_id must stay after
    // ads:internalIdentifier to remain the name that column2tag gives.
    static const QStringList names{ADSDocument::kInternalIdentifier,  ADSDocument::kSession_id,
                                   ADSDocument::kName,                ADSDocument::kSession_startDate,
                                   ADSDocument::kSession_startTime,   ADSDocument::kSession_endDate,
                                   ADSDocument::kSession_endTime};
    return names;
}

const QStringList& ADSDocTagNameTableColumnNameMapper::_sessionColumnNames()
{
    // The id column is listed twice on purpose, once for each of the two id tags. Removing the
    // repeat would shift the later columns by one, so that ads:session_id would map to the session
    // name.
    static const QStringList names{SessionTableModel::kSessionIdColumnName,        SessionTableModel::kSessionIdColumnName,
                                   SessionTableModel::kSessionNameColumnName,      SessionTableModel::kSessionStartDateColumnName,
                                   SessionTableModel::kSessionStartTimeColumnName, SessionTableModel::kSessionEndDateColumnName,
                                   SessionTableModel::kSessionEndTimeColumnName};
    return names;
}

const QStringList& ADSDocTagNameTableColumnNameMapper::_weightTagNames()
{
    // ads:internalIdentifier stands for the weight record itself here, while ads:animalId refers
    // to the animal that was weighed. In the animal table the first of these names means the
    // animal.
    static const QStringList names{ADSDocument::kInternalIdentifier, ADSDocument::kAnimalId, ADSDocument::kWeight,
                                   ADSDocument::kDateStamp, ADSDocument::kTimeStamp};
    return names;
}

const QStringList& ADSDocTagNameTableColumnNameMapper::_weightColumnNames()
{
    static const QStringList names{WeightTableModel::kWeightIdColumnName, WeightTableModel::kAnimalIdColumnName,
                                   WeightTableModel::kWeightColumnName, WeightTableModel::kDateStampColumnName,
                                   WeightTableModel::kTimeStampColumnName};
    return names;
}

const QStringList& ADSDocTagNameTableColumnNameMapper::_drugTagNames()
{
    static const QStringList names{ADSDocument::kInternalIdentifier,
                                   ADSDocument::kDrugType,
                                   ADSDocument::kProduct,
                                   ADSDocument::kDosage,
                                   ADSDocument::kUnits,
                                   ADSDocument::kDomesticSlaughterWithHoldingDays,
                                   ADSDocument::kExportSlaughterWithHoldingDays};
    return names;
}

const QStringList& ADSDocTagNameTableColumnNameMapper::_drugColumnNames()
{
    // The document and the table use different words in places: ads:product pairs with the name
    // column and ads:withholdingperiod with the domestic slaughter withholding days.
    static const QStringList names{DrugAttributeTableModel::kDrugIdColumnName,
                                   DrugAttributeTableModel::kTypeColumnName,
                                   DrugAttributeTableModel::kNameColumnName,
                                   DrugAttributeTableModel::kDosageColumnName,
                                   DrugAttributeTableModel::kUnitsColumnName,
                                   DrugAttributeTableModel::kDomesticSlaughterWithholdingDaysColumnName,
                                   DrugAttributeTableModel::kExportSlaughterWithholdingDaysColumnName};
    return names;
}

const QStringList& ADSDocTagNameTableColumnNameMapper::_fieldAttributeTagNames()
{
    static const QStringList names{ADSDocument::kName, ADSDocument::kValue, ADSDocument::kMaxLength,
                                   ADSDocument::kInternalIdentifier};
    return names;
}

const QStringList& ADSDocTagNameTableColumnNameMapper::_fieldAttributeColumnNames()
{
    // ads:name pairs with the label column, while the field name column is reached through
    // ads:internalIdentifier, the last pair. Swapping the two would make a label serve as the
    // field's identifier.
    static const QStringList names{IFieldAttributeTable::kLabelNameColumnName, IFieldAttributeTable::kListOfValuesColumnName,
                                   IFieldAttributeTable::kMaxInputLengthColumnName, IFieldAttributeTable::kFieldNameColumnName};
    return names;
}
