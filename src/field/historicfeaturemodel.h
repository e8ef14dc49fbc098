#pragma once

#include "abstractfeature/abstractfeature.h"
#include "field/field.h"

class HistoricField;

// The value of one historic field for the animal whose record is open: one
// query over the animal's weight records, chosen by the field's source (its
// last value, its value in a session, its latest value in a date range).
// The value becomes invalid again when the animal ends.
class HistoricFeatureModel : public AbstractFeature
{
    Q_OBJECT

public:
    explicit HistoricFeatureModel(QObject* parent);
    ~HistoricFeatureModel() override;

    // Null for a null field; the field's class is not checked here.
    static HistoricFeatureModel* createInstance(FieldPtr field, QObject* parent);

    // The field as a historic field, or null.
    HistoricField* pHistoricField() const;

    // The historic field's name; empty when the field is not a historic one.
    QString getFeatureName() const override;
    bool isUserEditable() const override { return false; }
    QString getValue() const override { return m_value; }
    // Replaces the value; no signal.
    void setValue(const QString& value) override { m_value = value; }
    // The base field's units; a null text without a base field.
    QString getUnits() const override;
    bool isCalculatedField() const override { return true; }
    // Shown on the data-entry form.
    bool isEnabled() override;

    // Computes the value for the animal last given; nothing without a
    // historic field with a base field.
    void updateValue();
    // Sets the value as it is and emits valueChanged(), changed or not.
    void setValueAndEmitEvent(const QString& value);

public slots:
    void eh_animalRecordOpened(qint64 animalId);
    void eh_animalChanged(qint64 animalId);
    void eh_endOfAnimal(qint64 animalId);

private:
    FieldPtr m_field;
    qint64 m_animalId = -1;
    QString m_value = kInvalidValue;
};
