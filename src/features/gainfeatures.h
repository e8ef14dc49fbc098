#pragma once

#include "abstractfeature/abstractfeature.h"

#include <QDate>
#include <QString>

class AbstractFeatureMapper;
namespace SM {
class StateMachineSignaller;
}

// The calculated features that turn the weight gain model's results into the
// values of their own WeightTable columns. Each keeps its value as text; a
// signal that carries no usable value makes it the invalid value, which is
// neither shown nor stored.
class GainFeature : public AbstractFeature
{
    Q_OBJECT

public:
    explicit GainFeature(QObject* parent);

    bool isUserEditable() const override { return false; }
    QString getValue() const override { return m_value; }
    void setValue(const QString& value) override { m_value = value; }
    bool isCalculatedField() const override { return true; }

protected:
    // A gain text as the weight gain model wrote it, when it reads as a number.
    void takeText(const QString& text);
    // A number in fixed notation with two decimals, unless it is the mark
    // for no value.
    void takeNumber(double value, bool noValue);
    // Stores and announces a changed value.
    void takeValue(const QString& value);

    QString m_value = kInvalidValue;
};

class DailyGainModel : public GainFeature
{
    Q_OBJECT

public:
    static DailyGainModel* m_instance;
    static DailyGainModel* instance(QObject* parent = nullptr);
    explicit DailyGainModel(QObject* parent);
    ~DailyGainModel() override;

    QString getFeatureName() const override;
    void setValue(const QString& value) override;
    QString getUnits() const override;
    bool isEnabled() override;

public slots:
    void eh_recentDailyGainChanged(QString gain);
};

class OverallGainModel : public GainFeature
{
    Q_OBJECT

public:
    static OverallGainModel* m_instance;
    static OverallGainModel* instance(QObject* parent = nullptr);
    explicit OverallGainModel(QObject* parent);
    ~OverallGainModel() override;

    QString getFeatureName() const override;
    QString getUnits() const override;
    bool isEnabled() override;

public slots:
    void eh_overallGainChanged(QString gain);
};

class OverallDailyGainModel : public GainFeature
{
    Q_OBJECT

public:
    static OverallDailyGainModel* m_instance;
    static OverallDailyGainModel* instance(QObject* parent = nullptr);
    explicit OverallDailyGainModel(QObject* parent);
    ~OverallDailyGainModel() override;

    QString getFeatureName() const override;
    QString getUnits() const override;
    bool isEnabled() override;

public slots:
    void eh_overallDailyGainChanged(QString gain);
};

class PrevWeightModel : public GainFeature
{
    Q_OBJECT

public:
    static PrevWeightModel* m_instance;
    static PrevWeightModel* instance(QObject* parent = nullptr);
    explicit PrevWeightModel(QObject* parent);
    ~PrevWeightModel() override;

    QString getFeatureName() const override;
    QString getUnits() const override;
    bool isEnabled() override;

public slots:
    void eh_PrevWeightChanged(double weight);
};

class PrevWeightGainModel : public GainFeature
{
    Q_OBJECT

public:
    static PrevWeightGainModel* m_instance;
    static PrevWeightGainModel* instance(QObject* parent = nullptr);
    explicit PrevWeightGainModel(QObject* parent);
    ~PrevWeightGainModel() override;

    QString getFeatureName() const override;
    QString getUnits() const override;
    bool isEnabled() override;

public slots:
    void eh_PrevWeightGainChanged(double gain);
};

class PrevDailyWeightGainModel : public GainFeature
{
    Q_OBJECT

public:
    static PrevDailyWeightGainModel* m_instance;
    static PrevDailyWeightGainModel* instance(QObject* parent = nullptr);
    explicit PrevDailyWeightGainModel(QObject* parent);
    ~PrevDailyWeightGainModel() override;

    QString getFeatureName() const override;
    QString getUnits() const override;
    bool isEnabled() override;

public slots:
    void eh_PrevDailyWeightGainChanged(double gain);
};

class TotalDaysModel : public GainFeature
{
    Q_OBJECT

public:
    static TotalDaysModel* m_instance;
    static TotalDaysModel* instance(QObject* parent = nullptr);
    explicit TotalDaysModel(QObject* parent);
    ~TotalDaysModel() override;

    QString getFeatureName() const override;
    QString getUnits() const override { return QStringLiteral(""); }
    bool isEnabled() override;

public slots:
    void eh_totalDaysChanged(int days);
};

class GainDays : public GainFeature
{
    Q_OBJECT

public:
    static GainDays* m_instance;
    static GainDays* instance(QObject* parent = nullptr);
    explicit GainDays(QObject* parent);
    ~GainDays() override;

    QString getFeatureName() const override;
    void setValue(const QString& value) override;
    QString getUnits() const override { return QString(); }
    bool isEnabled() override;

public slots:
    // Stored and announced on every count, also an unchanged one.
    void eh_weightGainDaysChanged(int days);
};

// Makes the weight gain model and the eight features once, registers them with
// the feature mapper and connects them to the model, the live weight, the
// current session and the state machine's signaller (when there is one).
namespace GainFeatures {
void initialise(QObject* parent, AbstractFeatureMapper* mapper, SM::StateMachineSignaller* signaller);
}
