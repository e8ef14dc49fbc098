#pragma once

#include "abstractfeature/abstractfeature.h"

#include <QDate>

class IDatabaseTable;
class IFieldManager;

// The days that the animal whose record is open has been on forage, counted
// from its "dofstartdate" to today; "0" while none has been computed.
class DaysOnForageModel : public AbstractFeature
{
    Q_OBJECT

public:
    static inline const QString kResetValue = QStringLiteral("0");

    // The one instance, made on the first call with the animal table and the
    // application's field manager; later calls ignore the parent.
    static DaysOnForageModel* instance(QObject* parent = nullptr);
    static DaysOnForageModel* m_instance;

    DaysOnForageModel(IFieldManager* fieldManager, IDatabaseTable* animalTable, QObject* parent);
    ~DaysOnForageModel() override;

    QString getFeatureName() const override;
    bool isUserEditable() const override { return false; }
    QString getValue() const override { return m_value; }
    // The value is computed, never set.
    void setValue(const QString&) override {}
    QString getUnits() const override;
    bool isCalculatedField() const override { return true; }
    // Shown on the data-entry form.
    bool isEnabled() override;

    // The plain number of days from start to today (negative for a start
    // later than today); 0 when either date is invalid.
    static qint64 _calcDOFInDays(const QDate& start, const QDate& today);

public slots:
    void eh_animalRecordOpened(qint64 animalId);
    void eh_animalRecordUpdated(qint64 animalId);
    void reset();

private:
    void _calculate(qint64 animalId);

    IFieldManager* m_fieldManager;
    IDatabaseTable* m_animalTable;
    QString m_value = kResetValue;
};
