#pragma once

#include "abstractfeature/abstractfeature.h"

// The estimated dressed weight of the animal on the platform: the field
// settings' carcass percentage of the stable live weight, in the unit and
// with the decimals of the displayed weight.
class CarcassWeightModel : public AbstractFeature
{
    Q_OBJECT

public:
    static CarcassWeightModel* m_instance;
    static CarcassWeightModel* instance(QObject* parent = nullptr);

    explicit CarcassWeightModel(QObject* parent);
    ~CarcassWeightModel() override;

    QString getFeatureName() const override;
    bool isUserEditable() const override { return false; }
    QString getValue() const override { return m_value; }
    void setValue(const QString&) override {}
    QString getUnits() const override;
    bool isCalculatedField() const override { return true; }
    bool isEnabled() override;

public slots:
    void eh_calculateCarcassWeight(double weight, bool stable);
    void eh_carcassWeightPercentageChanged();
    void eh_animalRecordOpened(qint64 animalId);
    void eh_unknownAnimal();
    void eh_loadbarConnectStatusChanged(bool connected);

private:
    QString m_value = kInvalidValue;
};
