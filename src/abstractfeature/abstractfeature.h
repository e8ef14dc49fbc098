#pragma once

#include <QObject>
#include <QString>

// A value computed while an animal is weighed (weight gains, the draft
// direction ...), kept as text. The invalid marker stands for "no value".
class AbstractFeature : public QObject
{
    Q_OBJECT

public:
    static inline const QString kInvalidValue = QStringLiteral("ABSTRACT_FEATURE_INVALID_VALUE");

    explicit AbstractFeature(QObject* parent = nullptr);
    ~AbstractFeature() override;

    // The column (or field name) the feature computes: its registry key.
    virtual QString getFeatureName() const = 0;
    virtual bool isUserEditable() const = 0;
    // The value as text, or kInvalidValue.
    virtual QString getValue() const = 0;
    virtual void setValue(const QString& value) = 0;
    virtual QString getUnits() const = 0;
    virtual bool isCalculatedField() const = 0;
    virtual bool isEnabled() = 0;

    // False for exactly kInvalidValue.
    bool isValueValid() const;
    void setValueInvalid();

signals:
    void valueChanged();
};
