#pragma once

#include "ads/adsdocument.h"
#include "field/field.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>

// Base of every document writer that reads the database: the table that
// decides under which element a database column or a data field is written
// (a fixed tag, a tag recognised by the field's display label, a name/value
// pair under the label, or nothing), the writers of one row of values by that
// table, and the running of the writers' statements with their failures
// recorded.
class DataExporter : public ADSDocument
{
public:
    // Display labels recognised by their text.
    static inline const QString kRegionalId = QStringLiteral("RegionalId");
    static inline const QString kGUIDId = QStringLiteral("GUID");
    static inline const QString kChangeId = QStringLiteral("ChangeId");
    static inline const QString kGroup = QStringLiteral("Group");
    static inline const QString kSex = QStringLiteral("Sex");
    static inline const QString kColour = QStringLiteral("Colour");
    static inline const QString kSire = QStringLiteral("Sire");
    static inline const QString kDam = QStringLiteral("Dam");
    static inline const QString kOriginalTag = QStringLiteral("OriginalTag");
    static inline const QString kOriginalLocationId = QStringLiteral("OriginalLocationId");
    static inline const QString kLocationFarm = QStringLiteral("LocationFarm");
    static inline const QString kLocationProperty = QStringLiteral("LocationProperty");
    static inline const QString kLocationArea = QStringLiteral("LocationArea");
    static inline const QString kDonorDam = QStringLiteral("DonorDam");
    static inline const QString kAnimalNote = QStringLiteral("AnimalNote");
    static inline const QString kStatus = QStringLiteral("Status");
    static inline const QString kConditionScore = QStringLiteral("C.Score");
    static inline const QString kBreed = QStringLiteral("Breed");
    static inline const QString kDOB = QStringLiteral("DOB");
    // Their tags, and the other tags of the mappings.
    static inline const QString kRegionalIdTag = QStringLiteral("ads:regionalId");
    static inline const QString kGUIDTag = QStringLiteral("ads:guid");
    static inline const QString kChangeIdTag = QStringLiteral("ads:changeId");
    static inline const QString kGroupTag = QStringLiteral("ads:group");
    static inline const QString kSexTag = QStringLiteral("ads:sex");
    static inline const QString kColourTag = QStringLiteral("ads:colour");
    static inline const QString kSireTag = QStringLiteral("ads:sire");
    static inline const QString kDamTag = QStringLiteral("ads:dam");
    static inline const QString kOriginalTagTag = QStringLiteral("ads:originalTag");
    static inline const QString kOriginalLocationIdTag = QStringLiteral("ads:originalLocationId");
    static inline const QString kLocationFarmTag = QStringLiteral("ads:locationFarm");
    static inline const QString kLocationPropertyTag = QStringLiteral("ads:locationProperty");
    static inline const QString kLocationAreaTag = QStringLiteral("ads:locationArea");
    static inline const QString kDonorDamTag = QStringLiteral("ads:donorDam");
    static inline const QString kAnimalNoteTag = QStringLiteral("ads:animalNote");
    static inline const QString kStatusTag = QStringLiteral("ads:status");
    static inline const QString kConditionScoreTag = ADSDocument::kConditionScore;
    static inline const QString kDOBTag = ADSDocument::kDob;
    static inline const QString kBreedTag = ADSDocument::kBreed;
    static inline const QString kDraftTag = QStringLiteral("ads:draft");
    static inline const QString kDateStampTag = ADSDocument::kDateStamp;
    static inline const QString kTimeStampTag = ADSDocument::kTimeStamp;

    // One row of the session list.
    struct SessionData
    {
        qint64 id = -1;
        QString name;
        QDate startDate;
        QTime startTime;
        QDate endDate;
        QTime endTime;
        int animalCount = 0;
    };
    // A session as the session-list statements give it: id, name, start
    // date and time, end date and time, and its number of animals.
    static SessionData sessionDataOf(const QSqlQuery& query);
    // The columns of a session-list statement, in the order sessionDataOf
    // reads them, the dates as local dates.
    static QString sessionListColumns();

    // One entry of the table.
    struct ColumnMapping
    {
        // The column whose value is written; empty until a field claims a label entry.
        QString fieldName;
        // An "ads:" tag, or a display label (written as a name/value pair);
        // empty: nothing is written.
        QString xmlTag;
        // (display label, column) of the field that claimed the entry.
        QStringList sourceNames;
        // When the tag is empty at claim time, the field's label becomes it.
        bool visible = false;
    };

    // A data field as the Field Attribute Table describes it.
    struct FieldInformation
    {
        // Table that holds the column ("AnimalTable", "WeightTable", ...).
        QString location;
        QString label;
        // As stored: "generaltype", "numerictype", "datetype", ...
        QString fieldType;
    };
    using FieldInformationMap = QMap<QString, FieldInformation>;

    // A statement with its values, bound in order.
    struct Statement
    {
        QString text;
        QList<QVariant> values;
    };

    DataExporter() = default;
    ~DataExporter() override;

    // Clears the table and installs the animal block, then the weight-record block.
    virtual void _setupDefaultMappings(bool weightMappings, bool animalMappings);

    void resetColumnMappings();
    void mapInternalFieldNameToXMLTag(const QString& column, const QString& tag);
    void mapDisplayLabelToXMLTag(const QString& label, const QString& tag);
    void mapInternalFieldNameToShow(const QString& column);
    // The column is never written.
    void mapInternalFieldNameToNotShow(const QString& column);
    void setInternalFieldVisibilty(const QString& key, bool visible);
    // Completes the table for the fields of one export; custom fields of the
    // location's table get entries of their own.
    void populateColumnMappings(FieldInformationMap fields, FieldLocation location);
    void setColumnOrder(QStringList keys);
    bool isMapped(const QString& key) const;
    QString fieldMappedTo(const QString& key) const;
    ColumnMapping columnMapping(const QString& key) const { return m_columnMappings.value(key); }

    // Appends the row's mapped values (column name to value) to parent: the
    // keys of the column order first, then the others in key order.
    void rowToXML(QMap<QString, QVariant> row, QDomDocument document, QDomElement parent,
                  const QString& pairElementName);
    // An element named after an "ads:" tag, otherwise a name/value pair;
    // nothing for an empty name or value.
    void nameValueToXML(const QString& name, const QString& value, QDomDocument document, QDomElement parent,
                        const QString& pairElementName);

    // True when a statement of this writer failed: the document misses a part.
    bool statementFailed() const { return m_statementFailed; }

protected:
    // Prepares the statement on the default connection, binds its values and
    // runs it forward-only; a failure is logged with the caller's name and
    // recorded (statementFailed()).
    bool runStatement(QSqlQuery& query, const Statement& statement, const char* caller);
    // Whether the column exists in the table (from the database's own column list).
    bool isTableColumn(const QString& table, const QString& column);
    // The expression that reads one field in a statement: the quoted table
    // and column, through date() for a date field. Empty, with a log entry,
    // when the table is not one of allowedTables or has no such column.
    QString fieldSelectItem(const QString& key, const FieldInformation& info, const QStringList& allowedTables,
                            const char* caller);
    // The text of a value read from the database: empty for a missing or NULL value.
    static QString valueText(const QVariant& value);

    QMap<QString, ColumnMapping> m_columnMappings;
    QStringList m_columnOrder;

private:
    QMap<QString, QStringList> m_tableColumns;
    bool m_statementFailed = false;
};
