#pragma once

#include "database/forwardingdatabasetable.h"
#include "field/field.h"

#include <QObject>
#include <QString>

class DatabaseTableEventPublisher;
class IFeaturesModel;
class IFieldAttributeTable;
class IFieldManager;

// The animals of "AnimalTable": finds them by ID, adds, updates and deletes
// them under the duplicate-ID rule, converts dates to and from their stored
// form, keeps the offspring's dam links when a dam's ID changes and announces
// every change on the AnimalTable publisher.
class AnimalTableModel : public QObject, public ForwardingDatabaseTable
{
    Q_OBJECT

public:
    static inline const QString kAnimalIdColumnName = QStringLiteral("animalid");
    static inline const QString kVIDColumnName = QStringLiteral("vid");
    static inline const QString kEIDColumnName = QStringLiteral("eid");
    static inline const QString kDOBColumnName = QStringLiteral("dob");
    static inline const QString kBreedColumnName = QStringLiteral("breed");
    static inline const QString kEarliestDomesticSlaughterDateColumnName = QStringLiteral("earliestdomesticslaughterdate");
    static inline const QString kEarliestExportSlaughterDateColumnName = QStringLiteral("earliestexportslaughterdate");
    static inline const QString kDamEIDColumnName = QStringLiteral("dameid");
    static inline const QString kDamVIDColumnName = QStringLiteral("damvid");
    static inline const QString kDOFStartDateColumnName = QStringLiteral("dofstartdate");

    // The one instance; null until Initialise().
    static AnimalTableModel* m_instance;

    // Makes the one instance. The object has no Qt parent and lives until
    // the process ends. The features model gives the capacity limit and
    // whether offspring pairing is available.
    static AnimalTableModel* Initialise(QObject* parent, IFieldManager* fieldManager,
                                        IFieldAttributeTable* fieldAttributeTable,
                                        DatabaseTableEventPublisher* publisher, IFeaturesModel* features);

    AnimalTableModel(IFieldManager* fieldManager, IFieldAttributeTable* fieldAttributeTable,
                     DatabaseTableEventPublisher* publisher, IFeaturesModel* features);
    ~AnimalTableModel() override;

    // Every column except foreign keys and deleted fields; dates as QDate.
    virtual AVMap getAllDataOfAvailableColumns(qint64 id);

    // IDatabaseTable: forwarded to the generic table, which announces
    // nothing; only updateOneField announces its change.
    // Writes the value as given (no date conversion, duplicate check or
    // offspring update) and announces it.
    bool updateOneField(qint64 id, const QString& column, const QVariant& value) override;

    // Animal whose ID equals the value ignoring case; -1 when none (an empty
    // value never matches).
    qint64 lookupByEid(const QString& eid) const;
    qint64 lookupByVid(const QString& vid) const;
    QString eidForAnimal(qint64 id) const;
    QString vidForAnimal(qint64 id) const;
    AVMap getAnimalData(qint64 id) const;
    // -1 when the count fails.
    int getRowCount() const;
    // A new empty animal; -1 on failure or when the table is full.
    qint64 addAnimalRecord();
    // Whether the table holds the device's limit of animals (or the file its
    // size limit): addAnimalRecord() would refuse.
    bool isFull() const;
    // True when another animal already holds the value in an ID field that
    // allows no duplicates; a negative id never has a duplicate.
    bool isExistingId(qint64 id, FieldPtr field, const QVariant& value) const;
    // Update with every rule: date conversion, duplicate refusal (reported by
    // duplicateId, still true), fix-tag undo data and the offspring's dam links.
    bool updateAnimalRow(qint64 id, const QString& column, const QVariant& value);
    bool updateAnimalRow(qint64 id, const AVMap& values);
    bool updateEID(qint64 id, const QString& eid);
    bool updateVID(qint64 id, const QString& vid);
    // True when at least one row changed; announces nothing.
    bool updateMultipleAnimalRows(const QString& matchColumn, const QVariant& matchValue,
                                  const QString& setColumn, const QVariant& newValue);
    // Deletes only the animal's row (true also for an unknown id).
    bool deleteAnimalRecord(qint64 id);
    // Animals whose dam links name this animal's IDs (ignoring case).
    QList<qint64> offspring(qint64 id) const;

signals:
    void newAnimal(qint64 id);
    // The columns whose requested ID values were refused, with those values.
    void duplicateId(qint64 id, AVMap refused);

private:
    struct Write;

    // The value as stored; false (logged) for a value the field cannot hold
    // (a text that is no date, a number that is not finite).
    bool _convertToSchemaType(const FieldPtr& field, const QVariant& value, QVariant* stored) const;
    QVariant _convertFromSchemaType(const FieldPtr& field, const QVariant& value) const;
    // Writes the dam's row and then her offspring's links in one transaction.
    bool writeWithOffspring(qint64 id, const AVMap& row, const QList<Write>& writes, int* offspringChanged);
    // Rows changed by the rewrite of the offspring's links after the dam's
    // field changed from oldValue to newValue; -1 when a statement failed.
    int _updateOffspringRecords(qint64 animalId, const FieldPtr& changedField, const QVariant& oldValue,
                                const QVariant& newValue, const AVMap& damRowBefore);
    void _publishUpdatedRelationalFieldChanges(const QList<qint64>& animalIds);
    QList<FieldPtr> relationalFields() const;
    void recordUndo(qint64 id, const QString& column, const QVariant& oldValue, const QVariant& newValue);
    void adjustLayouts(const FieldPtr& field, const QVariant& value);

    IFieldManager* m_fieldManager;
    IFieldAttributeTable* m_fieldAttributeTable;
    DatabaseTableEventPublisher* m_publisher;
    IFeaturesModel* m_features;
};
