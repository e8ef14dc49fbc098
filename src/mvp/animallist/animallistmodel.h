#pragma once

#include "database/sqltablemodel.h"

// Every animal of the unit, one row per AnimalTable record, with the columns
// of the "AllAnimalHistory" layout. Edits go through the animal table with
// its duplicate-ID rule; animals added anywhere join the list without a
// reload, and a deleted row takes the animal's weight records with it.
class AnimalListModel : public SqlTableModel
{
    Q_OBJECT

public:
    AnimalListModel(IFieldManager* fieldManager, IRegionalSettingsModel* regionalSettingsModel,
                    ISecurityManager* securityManager, QObject* parent = nullptr);

    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    // A new empty animal at the row for each of count.
    bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    // Each row's animal goes with its weight records, both or neither.
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    // The list never writes a whole row.
    bool updateRow(qint64 primaryKey, const QMap<QString, QVariant>& values) override;

    // The animal of a loaded row, or -1.
    qint64 animalIdOfRow(int row) const;

signals:
    // A value refused because another animal holds it, at its cell.
    void duplicateId(int row, int column, QString columnName, QString value);

private slots:
    void eh_animalTableRowUpdated(qint64 id, QList<QString> columns);
    void eh_animalTableRowInserted(qint64 id);
    void eh_animalTableDuplicateIdEmitted(qint64 id, AVMap values);

private:
    // Deletes the animal's weight records, then the animal.
    static bool deleteAnimal(qint64 animalId);
};
