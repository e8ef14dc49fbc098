#pragma once

#include "abstractfeature/abstractfeature.h"

#include <QDate>
#include <QVector>

// The target live weight of an animal on a day: the growth table's fraction
// of the mature weight at its age in months, interpolated between the table's
// rows from 0 at birth, and the mature weight past the table's last age.
// 0 means no target.
double CalculateTargetWeight(double matureWeight, QDate birth, QDate day, QVector<int> breedAges,
                             QVector<double> breedPercentages);
// The target today of an animal, from its breed and date of birth and the
// field settings; a blank breed takes the "default-breed" weight. 0: none.
double CalculateTargetWeight(qint64 animalId);
// The displayed live weight while stable and valid, else -1.
double GetCurrentLiveWeight();

// What the three target features share: the animal whose record is open and
// the recalculation on each change of it, of the live weight or the settings.
class TargetFeature : public AbstractFeature
{
    Q_OBJECT

public:
    static inline const QString kDefaultBreed = QStringLiteral("default-breed");

    explicit TargetFeature(QObject* parent);

    bool isUserEditable() const override { return false; }
    QString getValue() const override { return m_value; }
    // The animal whose record is open; -1 for none.
    qint64 animalId() const { return m_animalId; }
    void setValue(const QString&) override {}
    bool isCalculatedField() const override { return true; }
    bool isEnabled() override;

public slots:
    void eh_recalculate();
    void eh_animalRecordOpened(qint64 id);
    void eh_animalRecordUpdated(qint64 id);
    void reset();

protected:
    // The new value for the open animal, or the invalid value.
    virtual QString calculate() const = 0;

    qint64 m_animalId = -1;

private:
    QString m_value = kInvalidValue;
};

class TargetWeightFeature : public TargetFeature
{
    Q_OBJECT

public:
    static TargetWeightFeature* m_instance;
    static TargetWeightFeature* instance(QObject* parent = nullptr);
    explicit TargetWeightFeature(QObject* parent);
    ~TargetWeightFeature() override;

    QString getFeatureName() const override;
    QString getUnits() const override;

protected:
    QString calculate() const override;
};

class TargetWeightDifferenceFeature : public TargetFeature
{
    Q_OBJECT

public:
    static TargetWeightDifferenceFeature* m_instance;
    static TargetWeightDifferenceFeature* instance(QObject* parent = nullptr);
    explicit TargetWeightDifferenceFeature(QObject* parent);
    ~TargetWeightDifferenceFeature() override;

    QString getFeatureName() const override;
    QString getUnits() const override;

protected:
    QString calculate() const override;
};

class TargetWeightPercentageFeature : public TargetFeature
{
    Q_OBJECT

public:
    static TargetWeightPercentageFeature* m_instance;
    static TargetWeightPercentageFeature* instance(QObject* parent = nullptr);
    explicit TargetWeightPercentageFeature(QObject* parent);
    ~TargetWeightPercentageFeature() override;

    QString getFeatureName() const override;
    QString getUnits() const override { return QStringLiteral(""); }

protected:
    QString calculate() const override;
};
