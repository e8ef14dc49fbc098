#pragma once

#include <QString>
#include <QVector>

// How animals are drafted: on or off, when the direction is chosen, how the
// setup is organised, arrows or pens, the direction of an animal without an
// EID, and the rules in their table form.
class IDraftingConfiguration
{
public:
    enum DraftMode {
        DRAFTING_MANUAL = 0,
        DRAFTING_AUTO_NO_ID = 1,
        DRAFTING_AUTO_WITH_ID = 2,
        DRAFTING_AUTO_WITH_ID_TIMEOUT = 3,
    };

    enum DraftVisualisation {
        DRAFTING_SIMPLE = 0,
        DRAFTING_MULTI = 1,
        DRAFTING_RULES = 2,
    };

    virtual bool isDraftingEnabled() const = 0;
    virtual void setDraftingEnabled(bool enabled) = 0;
    virtual DraftMode draftingMode() const = 0;
    virtual void setDraftingMode(DraftMode mode) = 0;
    virtual DraftVisualisation draftingVisualisation() const = 0;
    virtual void setDraftingVisualisation(DraftVisualisation visualisation) = 0;
    virtual bool usesArrows() const = 0;
    virtual void setUsesArrows(bool arrows) = 0;
    virtual QString noEIDDirection() const = 0;
    virtual void setNoEIDDirection(const QString& direction) = 0;
    virtual void notifyConfigurationChanged() = 0;
    virtual QVector<QVector<QString>> asVecVecStr() = 0;

protected:
    // Never deleted through the interface.
    ~IDraftingConfiguration() = default;
};
