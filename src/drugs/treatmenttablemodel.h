#pragma once

#include "database/forwardingdatabasetable.h"
#include "singleton/singleton.h"

#include <QList>
#include <QObject>
#include <QString>

class DatabaseTableEventPublisher;

// The drug treatments of "TreatmentTable", one row per drug applied to a
// weight record. The generic operations go to the table unchanged and
// announce nothing; addRecord, deleteRecord and updateRow announce their
// changes on the treatment table's publisher. Writing a dose of 0 or less
// withdraws the treatment: its row is deleted.
class TreatmentTableModel : public Singleton<TreatmentTableModel>, public QObject, public ForwardingDatabaseTable
{
public:
    static inline const QString kTreatmentIdColumnName = QStringLiteral("treatmentid");
    static inline const QString kSessionIdColumnName = QStringLiteral("sessionid");
    static inline const QString kAnimalIdColumnName = QStringLiteral("animalid");
    static inline const QString kWeightIdColumnName = QStringLiteral("weightid");
    static inline const QString kDrugIdColumnName = QStringLiteral("drugid");
    static inline const QString kDrugBatchColumnName = QStringLiteral("drugbatch");
    static inline const QString kDrugDosageColumnName = QStringLiteral("drugdosage");
    static inline const QString kDrugExpiryColumnName = QStringLiteral("drugexpiry");
    static inline const QString kDomesticSlaughterWithholdingDateColumnName = QStringLiteral("domesticslaughterwithholdingdate");
    static inline const QString kExportSlaughterWithholdingDateColumnName = QStringLiteral("exportslaughterwithholdingdate");
    // What "drugexpiry" holds for a treatment without an expiry date.
    static constexpr quint32 kNoExpiryDate = 4294967295u;

    // The table lives until the process ends: the parent is not used.
    explicit TreatmentTableModel(QObject* parent);
    ~TreatmentTableModel() override;

    // A new, otherwise empty row; -1 on failure.
    qint64 addRecord();
    // True when the statement ran (also for an id that does not exist).
    bool deleteRecord(qint64 treatmentId);
    bool updateRow(qint64 treatmentId, const QString& column, const QVariant& value);
    // Foreign keys of 0 or less (or missing) are written as NULL; a dose of 0
    // or less (or missing) clears the animal's earliest slaughter dates and
    // deletes the row instead, and gives the deletion's result.
    bool updateRow(qint64 treatmentId, const AVMap& values);

    // Every row of a moved record follows it to its new record and session:
    // movedTable holds (oldid, newid) weight ids. One prepared statement, a
    // row at a time; the rows' other columns stay as stored. The animals of
    // the moved rows are added to animalIds. False when a statement failed.
    bool moveToRecords(const QString& movedTable, qint64 sessionId, QList<qint64>* animalIds);
    QList<qint64> drugIdsForSessionID(qint64 sessionId) const;
    QList<qint64> treatmentIdsForWeightID(qint64 weightId) const;
    QList<qint64> treatmentIdsForDrugID(qint64 drugId) const;
    // One row of the weight record for the drug; -1 when none.
    qint64 treatmentIdForWeightIDAndDrugID(qint64 weightId, qint64 drugId) const;

private:
    DatabaseTableEventPublisher* publisher() const;
    void adjustLayouts(const QString& column, const QVariant& value) const;
    QList<qint64> idsFor(const QString& resultColumn, const QString& matchColumn, qint64 value,
                         bool distinct) const;
};
