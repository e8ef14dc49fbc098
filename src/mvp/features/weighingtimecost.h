#pragma once

#include "abstractfeature/abstractfeature.h"

// The weighing time of the last stable weight in milliseconds, for the
// weight-record field labelled as the weighing time.
class WeighingTimeCost : public AbstractFeature
{
    Q_OBJECT

public:
    // The one instance, made on the first call with that parent (the
    // conversion may need it before start-up makes it: then without one).
    static WeighingTimeCost* instance(QObject* parent = nullptr);
    static WeighingTimeCost* m_instance;

    explicit WeighingTimeCost(QObject* parent = nullptr);
    ~WeighingTimeCost() override;

    QString getFeatureName() const override;
    bool isUserEditable() const override { return false; }
    QString getValue() const override { return m_value; }
    void setValue(const QString& value) override;
    QString getUnits() const override;
    bool isCalculatedField() const override { return true; }
    bool isEnabled() override;

    // A measured weighing time in milliseconds, as decimal text; 0 or no
    // number becomes the invalid value.
    void weighingTimeDone(QString milliseconds);

private:
    QString m_value = kInvalidValue;
};

// The column of the weight-table field with that label, or the fallback when
// there is none of a known type and category.
QString featureWeightTableColumnOf(const QString& label, const QString& fallback);
// The visible flag of the feature's own layout entry; false without one.
bool featureLayoutEntryVisible(const QString& name);
