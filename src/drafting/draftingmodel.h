#pragma once

#include "abstractfeature/abstractfeature.h"

#include <QString>
#include <QStringList>

// The draft direction of the animal on the platform, a calculated feature
// named after the column "draftdirection". So far its value with the
// override lock, whether drafting is on and the draft for a no-ID time-out,
// and the value functions that build and split a draft value: a direction
// code alone ("-3", "7", "S") or followed by a space and its label in round
// brackets ("-2 (No IDs)"). Everything that needs the code or the label of a
// stored value goes through them.
class DraftingModel : public AbstractFeature
{
    Q_OBJECT

public:
    static inline const QString kUnknownDirectionString = AbstractFeature::kInvalidValue;

    // The one model, made on first call with the parent; it binds itself in
    // the naming service under its class name.
    static DraftingModel* instance(QObject* parent = nullptr);
    static DraftingModel* _instance;

    ~DraftingModel() override;

    QString getFeatureName() const override;
    bool isUserEditable() const override { return true; }
    QString getValue() const override { return m_value; }
    // Ignored while the value is locked; a new value is announced, and a stop
    // code also as a draft to stop.
    void setValue(const QString& value) override;
    QString getUnits() const override { return QString(); }
    bool isCalculatedField() const override { return true; }
    // Whether drafting is on in the drafting setup.
    bool isEnabled() override;

    // On: locks the value to the direction. Off: unlocks it, the value stays.
    void setOverride(bool on, const QString& direction);
    // The no-ID time-out ran out: the rules' direction (with rules drafting)
    // or the configured no-ID direction, locked until the end of the animal.
    void draftForTimeout();

    // The code and the label of a value; always at least two entries.
    static QStringList directionParts(const QString& value);
    static QString direction(const QString& value);
    static QString label(const QString& value);

    // "%1 (%2)": an empty label still gives the brackets.
    static QString valueFromDirectionAndLabel(const QString& direction, const QString& label);
    // The same from the first two entries; a missing entry counts as empty.
    static QString valueFromDirectionAndLabel(const QStringList& parts);

signals:
    void draftedToStop();

private:
    explicit DraftingModel(QObject* parent);

    QString m_value = kUnknownDirectionString;
    bool m_override = false;
};
