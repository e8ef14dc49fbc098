#pragma once

#include "abstractfeature/abstractfeature.h"

// The weights that every damping system would display (Damp3 first, then one
// per Vuda4 parameter set, in kilograms with one decimal, joined by "|"), as
// the value of the weight-record field labelled "MultiDampSys", so that the
// systems can be recorded side by side.
class MultipleVuda4Outputs : public AbstractFeature
{
    Q_OBJECT

public:
    static inline const QString k_NoMultipleVuda4Outputs = QStringLiteral("_NO_MDO_FIELD_");

    // The one instance, made on the first call with that parent (the damping
    // may need it before start-up makes it: then without one).
    static MultipleVuda4Outputs* instance(QObject* parent = nullptr);
    static MultipleVuda4Outputs* m_instance;

    explicit MultipleVuda4Outputs(QObject* parent = nullptr);
    ~MultipleVuda4Outputs() override;

    QString getFeatureName() const override;
    bool isUserEditable() const override { return false; }
    QString getValue() const override { return m_value; }
    // Notifies only a changed text.
    void setValue(const QString& value) override;
    QString getUnits() const override { return QString(); }
    bool isCalculatedField() const override { return true; }
    bool isEnabled() override;

private:
    QString m_value = kInvalidValue;
};
