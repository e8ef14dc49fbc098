#pragma once

#include "abstractfeature/abstractfeature.h"

#include <QDate>

class IDatabaseTable;
class IFieldManager;

// The age in whole months, from its date of birth, of the animal whose record
// is open; invalid while it has none.
class AnimalAgeModel : public AbstractFeature
{
    Q_OBJECT

public:
    // The one instance, made on the first call with the animal table and the
    // application's field manager; later calls ignore the parent.
    static AnimalAgeModel* instance(QObject* parent = nullptr);
    static AnimalAgeModel* m_instance;

    AnimalAgeModel(IFieldManager* fieldManager, IDatabaseTable* animalTable, QObject* parent);
    ~AnimalAgeModel() override;

    QString getFeatureName() const override;
    bool isUserEditable() const override { return false; }
    QString getValue() const override { return m_value; }
    // The value is computed, never set.
    void setValue(const QString&) override {}
    QString getUnits() const override;
    bool isCalculatedField() const override { return true; }
    // Shown on the data-entry form.
    bool isEnabled() override;

    // Whole months from birth to today; the last day of a month completes a
    // month whose birth day it does not have. 0 when either date is invalid.
    static int _calcAgeInMonths(const QDate& birth, const QDate& today);

public slots:
    void eh_animalRecordOpened(qint64 animalId);
    void eh_animalRecordUpdated(qint64 animalId);
    void reset();

private:
    void _calculate(qint64 animalId);

    IFieldManager* m_fieldManager;
    IDatabaseTable* m_animalTable;
    QString m_value = kInvalidValue;
};
