#pragma once

#include <QDate>
#include <QMap>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVector>

// The settings that belong to single data fields rather than to a screen:
// each field's display size on the data-entry form and the parameters of
// the calculated weight features.
class IFieldSettingsModel : public QObject
{
    Q_OBJECT

public:
    enum DisplaySize {
        Normal = 0,
        Large = 1,
        ExtraLarge = 2,
    };
    Q_ENUM(DisplaySize)

    explicit IFieldSettingsModel(QObject* parent)
        : QObject(parent)
    {
    }

    virtual double carcassWeightPercent() const = 0;
    virtual void setCarcassWeightPercent(double percent) = 0;
    virtual QMap<QString, QVariant> targetWeightBreedWeights() const = 0;
    virtual void setTargetWeightBreedWeights(QMap<QString, QVariant> weights) = 0;
    virtual int targetWeightInDTT() const = 0;
    virtual void setTargetWeightInDTT(int weight) = 0;
    virtual QDate targetDate() const = 0;
    virtual void setTargetDate(const QDate& date) = 0;
    virtual QString fieldDisplaySizeToString(DisplaySize size) const = 0;
    virtual void setFieldDisplaySize(const QString& fieldName, DisplaySize size) = 0;
    virtual DisplaySize getFieldDisplaySize(const QString& fieldName) const = 0;
    virtual QVector<int> targetWeightAges() const = 0;
    virtual QVector<double> targetWeightPercentages() const = 0;
    virtual void setTargetWeightBreedAgePercentages(QVector<int> ages, QVector<double> fractions) = 0;
    virtual void resetTargetWeightBreedAgePercentages() = 0;

signals:
    void carcassWeightPercentChanged();
    void targetWeightBreedWeightsChanged();
    void targetWeightPercentagesChanged();
    void targetWeightPercentagesReset();
    void targetWeightInDTTChanged();
    void targetDateChanged();
};
