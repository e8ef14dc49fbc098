#pragma once

#include <QList>
#include <QObject>
#include <QString>

class IFieldAttributeTable;

// Keeps a case-insensitive database index on every animal-table column whose
// field is a current ID field, and drops it when the field stops being one or
// is deleted, following the field catalogue's change events.
class IdIndexForAnimalFieldManager : public QObject
{
    Q_OBJECT

public:
    IdIndexForAnimalFieldManager(QObject* parent, IFieldAttributeTable* fat);
    ~IdIndexForAnimalFieldManager() override;

    // Brings the index of the row's column in line with the row's attributes.
    void createOrDropIndex(qint64 rowId);

public slots:
    void eh_fieldAttributeTableRowInserted(qint64 rowId);
    void eh_fieldAttributeTableRowUpdated(qint64 rowId, const QList<QString>& columns);

private:
    // Whether the animal table has the column; the animal table object may
    // not exist yet, the table itself always does.
    static bool isAnimalTableColumn(const QString& name);

    IFieldAttributeTable* m_FAT;
};
