#pragma once

#include "abstractfeature/abstractfeature.h"

// What the two prediction features share: the live weight at its last
// stability change and the overall daily gain last announced.
class PredictionFeature : public AbstractFeature
{
    Q_OBJECT

public:
    explicit PredictionFeature(QObject* parent);

    bool isUserEditable() const override { return false; }
    QString getValue() const override { return m_value; }
    void setValue(const QString& value) override { m_value = value; }
    bool isCalculatedField() const override { return true; }
    bool isEnabled() override;

    virtual void updateValue() = 0;

public slots:
    void eh_weightChanged(double weight, bool stable);
    void eh_overallDailyWeightGainChanged(QString gain);

protected:
    // A prediction: stored and announced when it changed.
    void takeValue(const QString& value);
    // No prediction: announced every time.
    void takeNoValue();

    double m_weight = 0;
    double m_dailyGain = 0;
    bool m_dailyGainValid = false;

private:
    QString m_value = kInvalidValue;
};

// Days until the animal reaches the field settings' target weight at its
// overall daily gain.
class DaysToTargetWeightModel : public PredictionFeature
{
    Q_OBJECT

public:
    static DaysToTargetWeightModel* m_instance;
    static DaysToTargetWeightModel* instance(QObject* parent = nullptr);
    explicit DaysToTargetWeightModel(QObject* parent);
    ~DaysToTargetWeightModel() override;

    QString getFeatureName() const override;
    QString getUnits() const override;
    void updateValue() override;
};

// The animal's weight on the field settings' target date at its overall
// daily gain.
class WeightOnDateModel : public PredictionFeature
{
    Q_OBJECT

public:
    static WeightOnDateModel* m_instance;
    static WeightOnDateModel* instance(QObject* parent = nullptr);
    explicit WeightOnDateModel(QObject* parent);
    ~WeightOnDateModel() override;

    QString getFeatureName() const override;
    QString getUnits() const override;
    void updateValue() override;
};
