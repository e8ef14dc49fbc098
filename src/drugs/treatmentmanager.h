#pragma once

#include "database/idatabasetable.h"
#include "drugs/treatment.h"

#include <QList>
#include <QHash>
#include <QMap>
#include <QObject>
#include <QString>
#include <QVariant>

// Gives, changes, withdraws and looks up treatments. Doses of the animal on
// the platform stay pending in memory until their weight record is saved;
// a dose above 0 stores the row, a dose of 0 or less withdraws it. Also
// works out automatic doses from the stable live weight, and keeps the dose
// fields the user has overridden until they are cleared or the animal leaves.
class TreatmentManager : public QObject
{
    Q_OBJECT

public:
    // What an automatic dose field shows while there is no stable weight.
    static inline const QString kNoDoseText = QStringLiteral("---");

    explicit TreatmentManager(QObject* parent);
    ~TreatmentManager() override;

    // A new pending treatment; session -1 is the current session.
    Treatment applyTreatment(Drug drug, qint64 animalId, qint64 weightId, qint64 sessionId);
    // Keeps, stores or withdraws the treatment; false when a row could not
    // be written (the treatment then stays pending when it was).
    bool updateAppliedTreatment(Treatment& treatment, bool force);
    // The treatments of moved weight records (old id -> new id, also in the
    // temporary table movedTable) follow them into the session: stored ones
    // in one statement, pending ones and stored ones without a dose as
    // updateAppliedTreatment would treat them. False when any failed.
    bool moveTreatmentsOfRecords(const QHash<qint64, qint64>& newWeightIds, const QString& movedTable,
                                 qint64 sessionId);
    bool removeTreatment(Treatment& treatment);
    Treatment getTreatment(qint64& weightId, const Drug& drug);
    AVMap getTreatmentAsAVMap(qint64& weightId, const Drug& drug);
    QList<Treatment> allTreatments(qint64 weightId);
    QList<Treatment> allTreatmentsSavedToDatabase(qint64 weightId);
    QList<Treatment> allTreatments(Drug drug);
    bool treatmentAppliedInSession(Drug drug, qint64 sessionId);
    void enableFeature(const QString& column);
    void disableFeature(const QString& column, const QString& value);
    // The dose columns whose automatic calculation the user has overridden.
    QStringList disabledFeatureColumns() const { return m_overriddenFields.keys(); }
    // Sends the animal's earliest slaughter dates.
    void updateFeature(qint64 animalId);
    bool hasDefaultValues(Drug drug) const;
    QString defaultTreatmentBatch(Drug drug) const;
    void setDefaultTreatmentBatch(const QString& batch, Drug drug);
    void removeDefaultValues(Drug drug);

    // The dose text for a weight: rounded to the drug's increment, a half up.
    static QString dosageText(const Drug& drug, double weight);

signals:
    void featuresUpdated(AVMap values);
    void featureAvailabilityChanged(AVMap values);

public slots:
    // Connected at start-up to the live weight, the data-entry forms and the
    // end of each animal.
    void eh_calculateDosage(double weight, bool stable);
    void eh_dataEntry(const QString& column, const QString& value);
    void eh_EOA();

private slots:
    void eh_drugUpdated();
    void eh_documentApplied();
    void eh_slicedDocumentEnded();

private:
    Treatment _getTreatment(qint64 treatmentId);
    Treatment _avmapToTreatment(const AVMap& values);
    int pendingIndex(qint64 weightId, long long drugId) const;

    QMap<qint64, QString> m_defaultBatches;
    QMap<QString, QVariant> m_overriddenFields;
    QList<Treatment> m_pending;
    // A drug of a document not yet applied changed: the doses are worked out
    // once, when it is.
    bool m_dosesOutdated = false;
};
