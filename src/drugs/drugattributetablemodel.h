#pragma once

#include "database/idatabasetable.h"
#include "singleton/singleton.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QVariant>

#include <memory>

class DatabaseTable;
class DatabaseTableEventPublisher;

// The write side of the drug catalogue "DrugAttributeTable": creates empty
// drug rows, writes their columns and marks drugs deleted or restored (rows
// are never removed, so treatments keep their drug), announcing each change
// on the drug table's publisher.
class DrugAttributeTableModel : public Singleton<DrugAttributeTableModel>, public QObject
{
public:
    static inline const QString kDrugIdColumnName = QStringLiteral("drugid");
    static inline const QString kNameColumnName = QStringLiteral("name");
    static inline const QString kTypeColumnName = QStringLiteral("type");
    static inline const QString kDosageColumnName = QStringLiteral("dosage");
    static inline const QString kUnitsColumnName = QStringLiteral("units");
    static inline const QString kIsProrataColumnName = QStringLiteral("isprorata");
    static inline const QString kDomesticSlaughterWithholdingDaysColumnName = QStringLiteral("domesticslaughterwithholdingdays");
    static inline const QString kExportSlaughterWithholdingDaysColumnName = QStringLiteral("exportslaughterwithholdingdays");
    static inline const QString kDescriptionColumnName = QStringLiteral("description");
    static inline const QString kIsDeletedColumnName = QStringLiteral("isdeleted");
    static inline const QString kDosageIncrementColumnName = QStringLiteral("dosageincrement");

    // The catalogue lives until the process ends: the parent is not used.
    explicit DrugAttributeTableModel(QObject* parent);
    ~DrugAttributeTableModel() override;

    // A new drug row with every column at its default; -1 on failure.
    qint64 addRecord();
    // Writes the columns of one drug (an empty text as NULL).
    bool updateRow(qint64 id, const AVMap& values);
    bool updateRow(qint64 id, const QString& column, const QVariant& value);
    // The deleted flag as the text "true" or "false".
    bool markDrugAsDeleted(qint64 id, bool deleted);
    // The row's non-null columns except foreign keys; the ids in table order.
    AVMap getAllFieldsExceptForeignKeys(qint64 id) const;
    QList<qint64> primaryKeys() const;

    // From deferLayoutWidths() on, a write widens the layouts' columns not at
    // once but in endLayoutWidths(true), once for the widest value written
    // to each column meanwhile; endLayoutWidths(false) forgets them (their
    // rows were rolled back).
    void deferLayoutWidths();
    void endLayoutWidths(bool apply);

private:
    DatabaseTableEventPublisher* publisher() const;
    void adjustLayouts(const QString& column, const QVariant& value);

    std::unique_ptr<DatabaseTable> m_table;
    bool m_widthsDeferred = false;
    QHash<QString, QVariant> m_widestValues;
};
