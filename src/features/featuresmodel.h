#pragma once

#include "features/ifeaturesmodel.h"
#include "settings/extendedattributes.h"
#include "settings/favouriteclient.h"

#include <QObject>
#include <QString>

class IEEPROM;

// The unit's capability set, identified from the model record of the board
// EEPROM ("LW7300,<serial number>,..."). Settings element "features" records
// the model a document was saved from; loading a document never changes it.
class FeaturesModel : public QObject, public FavouriteClient, public IFeaturesModel
{
    Q_OBJECT

public:
    static inline const QString kRootNode = QStringLiteral("features");
    static inline const QString kModelElement = QStringLiteral("model");

    // Reads the model at once; the EEPROM accessor is not owned.
    FeaturesModel(IEEPROM* eeprom, QObject* parent);

    QString rootNode() const override;
    // Leaves the model as it is: it never comes from a settings document.
    bool load(FavouriteContainer* container, QDomNode node, bool isFavourite) override;
    bool save(QDomNode parent, QDomDocument document, bool isFavourite) override;

    Model model() const override { return m_model.value(); }
    const QString& modelName() const override { return m_modelName; }
    QString modelNamePrefix() const override;
    QString serialNumber() const override { return m_serialNumber; }
    int getMaxAnimalRecords() const override { return m_maxAnimalRecords; }
    int getMaxWeightRecords() const override { return m_maxWeightRecords; }
    int getMaxSessions() const override { return m_maxSessions; }
    int getMaxDraftingWays() const override { return m_maxDraftingWays; }
    int getMaxCustomFields() const override { return m_maxCustomFields; }
    bool canDoComplexDraft() const override { return m_complexDrafting; }
    bool weightOnlyDrafting() const override { return m_weightOnlyDrafting; }
    bool canCreateDataFields() const override { return m_createDataFields; }
    bool canCreateFavourites() const override { return m_createFavourites; }
    bool canCreateTreatments() const override { return m_createTreatments; }
    bool hasAnimalSummary() const override { return m_animalSummary; }
    bool canDoRecalcDraft() const override { return m_draftRecalculation; }
    bool offspringPairingAvailable() const override { return m_offspringPairing; }
    bool multipleWeighingType() const override { return m_multipleWeighingType; }
    bool canGraphStatistics() const override { return m_statisticsGraphs; }
    bool securityFeatureEnabled() const override;
    bool securityEnabled() const override;
    bool licUploaderEnabled() const override;
    bool farLoUploaderEnabled() const override;
    bool customUploaderEnabled() const override;
    QFlags<IEEPROM::Uploader> uploadersEnabled() const override;
    QString minimumRequiredQuayletVersion() const override;

    // Reads and identifies the model record, sets the limits and options and
    // emits modelChanged(). Called again after production writes a new record.
    void checkAndInitModel();
    void setupFeaturesForModel();

    // The model's name; empty for a value outside the enumeration.
    static QString toString(IFeaturesModel::Model model);

signals:
    void modelChanged();

private:
    static Model modelFromRecord(const QString& record);

    ExtendedAttributes<IFeaturesModel::Model> m_model{MODEL_UNKNOWN};
    QString m_modelRecord;
    int m_maxAnimalRecords = 0;
    int m_maxWeightRecords = 0;
    int m_maxSessions = 0;
    int m_maxCustomFields = 0;
    int m_maxDraftingWays = 0;
    bool m_weightOnlyDrafting = false;
    bool m_complexDrafting = false;
    bool m_draftRecalculation = false;
    QString m_modelName;
    bool m_createDataFields = false;
    bool m_createFavourites = false;
    bool m_createTreatments = false;
    bool m_animalSummary = false;
    bool m_offspringPairing = false;
    bool m_multipleWeighingType = false;
    bool m_statisticsGraphs = false;
    QString m_serialNumber;
    IEEPROM* m_eeprom;
};
