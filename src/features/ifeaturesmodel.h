#pragma once

#include "platform/ieeprom.h"

#include <QFlags>
#include <QMetaType>
#include <QString>

// The unit's model, serial number, capacity limits and optional functions.
// Every model offers every function with the limits of the full model.
class IFeaturesModel
{
public:
    enum Model {
        MODEL_UNKNOWN = 0,
        MODEL_LW7200 = 1,
        MODEL_LW7100 = 2,
        MODEL_LW7300 = 3,
    };

    virtual ~IFeaturesModel() = default;

    virtual Model model() const = 0;
    virtual const QString& modelName() const = 0;
    // "lw73", "lw72" or "lw71": names the factory settings files of a model.
    virtual QString modelNamePrefix() const = 0;
    virtual QString serialNumber() const = 0;
    virtual int getMaxAnimalRecords() const = 0;
    virtual int getMaxWeightRecords() const = 0;
    virtual int getMaxSessions() const = 0;
    virtual int getMaxDraftingWays() const = 0;
    // Animal and weight fields counted together.
    virtual int getMaxCustomFields() const = 0;
    virtual bool canDoComplexDraft() const = 0;
    virtual bool weightOnlyDrafting() const = 0;
    virtual bool canCreateDataFields() const = 0;
    virtual bool canCreateFavourites() const = 0;
    virtual bool canCreateTreatments() const = 0;
    virtual bool hasAnimalSummary() const = 0;
    virtual bool canDoRecalcDraft() const = 0;
    virtual bool offspringPairingAvailable() const = 0;
    virtual bool multipleWeighingType() const = 0;
    virtual bool canGraphStatistics() const = 0;
    virtual bool securityFeatureEnabled() const = 0;
    virtual bool securityEnabled() const = 0;
    virtual bool licUploaderEnabled() const = 0;
    virtual bool farLoUploaderEnabled() const = 0;
    virtual bool customUploaderEnabled() const = 0;
    virtual QFlags<IEEPROM::Uploader> uploadersEnabled() const = 0;
    // The oldest PC tool version that can talk to the unit.
    virtual QString minimumRequiredQuayletVersion() const = 0;
};

Q_DECLARE_METATYPE(IFeaturesModel::Model)
