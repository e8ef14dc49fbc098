/*
 * Turns the model record held in the board EEPROM into a model, a serial number and the limits and
 * options that the getters hand out. Construction runs checkAndInitModel(), which reads the
 * record, matches its start against kRecordStarts, splits off the serial number, has
 * setupFeaturesForModel() fill in the rest and then emits modelChanged(). Limits and options are
 * the same for each model; what differs is the name, the name prefix and the minimum PC tool
 * version. Security answers and uploader flags are not kept here but asked from the EEPROM
 * accessor at each call.
 */
#include "features/featuresmodel.h"

#include "logging/debuglogger.h"

#include <QStringList>

namespace {

// The limits of the full model; every model of the family has them.
constexpr int kMaxAnimalRecords = 100000;
constexpr int kMaxWeightRecords = 1000000;
constexpr int kMaxSessions = 1000;
constexpr int kMaxCustomFields = 100;
constexpr int kMaxDraftingWays = 10;

const QString kOlderPcToolVersion = QStringLiteral("5.0.0.0907");
const QString kLW7200PcToolVersion = QStringLiteral("5.15.0.0000");

// Pairs a model with the text its record begins with. The pointer refers to a string literal, so
// nothing has to be freed.
struct ModelRow {
    IFeaturesModel::Model model;
    const char* recordStart;
};

// In the order the record is compared with.
constexpr ModelRow kRecordStarts[] = {
    {IFeaturesModel::MODEL_LW7300, "LW7300"},
    {IFeaturesModel::MODEL_LW7100, "LW7100"},
    {IFeaturesModel::MODEL_LW7200, "LW7200"},
    {IFeaturesModel::MODEL_UNKNOWN, "UNKNOWN7000"},
};

// Position after splitting the record at its commas: "LW7300,12345,x" has the model at 0 and the
// serial number "12345" at 1.
constexpr int kSerialNumberItem = 1;

} // namespace

// Later calls use the accessor too, so it must outlive this object. The modelChanged() emitted
// during construction reaches no slot, as nothing can be connected yet; creators have to read the
// getters once themselves.
FeaturesModel::FeaturesModel(IEEPROM* eeprom, QObject* parent)
    : QObject(parent)
    , m_eeprom(eeprom)
{
    QV_ASSERT(m_eeprom);
    checkAndInitModel();
}

QString FeaturesModel::rootNode() const
{
    return kRootNode;
}

bool FeaturesModel::load(FavouriteContainer*, QDomNode, bool)
{
    return true;
}

// Appends one "features" element with a "model" child to the parent. toString is handed over as
// the converter from enum to text, so changing a name there also changes what is saved.
bool FeaturesModel::save(QDomNode parent, QDomDocument document, bool)
{
    QDomElement element = document.createElement(kRootNode);
    QDomElement modelElement = document.createElement(kModelElement);
    m_model.save(modelElement, document, &FeaturesModel::toString);
    element.appendChild(modelElement);
    parent.appendChild(element);
    return true;
}

QString FeaturesModel::toString(IFeaturesModel::Model model)
{
    // Without a default label, a compiler that checks enum switches can point out a new model that
    // has no name here.
    switch (model) {
    case MODEL_UNKNOWN:
        return QStringLiteral("Unknown Model Number");
    case MODEL_LW7200:
        return QStringLiteral("LW7200");
    case MODEL_LW7100:
        return QStringLiteral("LW7100");
    case MODEL_LW7300:
        return QStringLiteral("LW7300");
    }
    return QString();
}

QString FeaturesModel::modelNamePrefix() const
{
    switch (model()) {
    case MODEL_LW7300:
        return QStringLiteral("lw73");
    case MODEL_LW7200:
        return QStringLiteral("lw72");
    // An unknown model shares the "lw71" prefix with the LW7100.
    default:
        return QStringLiteral("lw71");
    }
}

// Compares only the start of the record, with case: "LW7200,123" gives MODEL_LW7200, while
// "lw7200" or an empty record matches no row and gives MODEL_UNKNOWN.
IFeaturesModel::Model FeaturesModel::modelFromRecord(const QString& record)
{
    for (const ModelRow& row : kRecordStarts) {
        if (record.startsWith(QLatin1String(row.recordStart)))
            return row.model;
    }
    return MODEL_UNKNOWN;
}

void FeaturesModel::checkAndInitModel()
{
    m_modelRecord = m_eeprom ? m_eeprom->readModel() : QString();
    m_model.setValue(modelFromRecord(m_modelRecord));
    // value() gives an empty serial number when the record has no comma, where indexing the list
    // would run past its end.
    m_serialNumber = m_modelRecord.split(QLatin1Char(',')).value(kSerialNumberItem);
    // Has to follow setValue(), because the name is made from model(). The signal comes last so
    // that slots find the model, serial number and limits already in step.
    setupFeaturesForModel();
    emit modelChanged();
}

void FeaturesModel::setupFeaturesForModel()
{
    m_modelName = toString(model());
    m_maxAnimalRecords = kMaxAnimalRecords;
    m_maxWeightRecords = kMaxWeightRecords;
    m_maxSessions = kMaxSessions;
    m_maxCustomFields = kMaxCustomFields;
    m_maxDraftingWays = kMaxDraftingWays;
    m_weightOnlyDrafting = false;
    m_complexDrafting = true;
    m_draftRecalculation = true;
    m_createDataFields = true;
    m_createFavourites = true;
    m_createTreatments = true;
    m_animalSummary = true;
    m_offspringPairing = true;
    m_multipleWeighingType = true;
    m_statisticsGraphs = true;
}

bool FeaturesModel::securityFeatureEnabled() const
{
    return m_eeprom && m_eeprom->securityFeatureEnabled();
}

bool FeaturesModel::securityEnabled() const
{
    return m_eeprom && m_eeprom->securityEnabled();
}

bool FeaturesModel::licUploaderEnabled() const
{
    return false;
}

bool FeaturesModel::farLoUploaderEnabled() const
{
    return true;
}

bool FeaturesModel::customUploaderEnabled() const
{
    return true;
}

QFlags<IEEPROM::Uploader> FeaturesModel::uploadersEnabled() const
{
    QFlags<IEEPROM::Uploader> flags = m_eeprom ? m_eeprom->uploadedsEnabled() : QFlags<IEEPROM::Uploader>();
    // The Farlo flag is added whatever the EEPROM holds, which keeps this in line with
    // farLoUploaderEnabled().
    return flags | IEEPROM::FarloUploader;
}

QString FeaturesModel::minimumRequiredQuayletVersion() const
{
    return model() == MODEL_LW7200 ? kLW7200PcToolVersion : kOlderPcToolVersion;
}
