/*
 * Registers one command that reads or writes the model record in the EEPROM and another that
 * reports what the features model derives from it. Both the write and the check go through a
 * helper that makes the features model read the record again, so neither leaves it working from an
 * older record.
 */
#include "productiontesting/productiontestingmodelscphandler.h"
#include "productiontesting/productionreplytext.h"

#include "features/featuresmodel.h"
#include "logging/debuglogger.h"
#include "platform/eeprom.h"
#include "startup/quorvelapp.h"

namespace {

const bool kProductionModelRegistered = ScpModel::addScpCommand(
    QStringLiteral("KVMODEL"), &ProductionTestingModelScpHandler::modelHandler, ScpModel::WiredTransports);
const bool kProductionCheckModelRegistered = ScpModel::addScpCommand(
    QStringLiteral("KVCHECKMODEL"), &ProductionTestingModelScpHandler::checkModelHandler, ScpModel::WiredTransports);

const QString kProductionUnknownModel = QStringLiteral("Unknown");

// The features model, made to read the EEPROM's model record again; null
// without the application object.
FeaturesModel* productionRereadFeatures()
{
    if (!Singleton<QuorvelApp>::exists())
        return nullptr;
    // The cast gives null both for a missing model and for one of another type, so callers have a
    // single case to handle.
    auto* features = dynamic_cast<FeaturesModel*>(Singleton<QuorvelApp>::instance().featureModel());
    if (features)
        features->checkAndInitModel();
    return features;
}

} // namespace

ScpModel::ScpErrorCode ProductionTestingModelScpHandler::modelHandler(const QString& parameters, QString& reply)
{
    Eeprom eeprom;
    if (parameters.isEmpty()) {
        reply = productionReplyText(eeprom.readModel());
        return ScpModel::SCP_OK;
    }
    // The record must be written before the features model reads it again, or the model would keep
    // the old one. The write stands even without a features model: that is logged as a warning and
    // the answer is still SCP_OK.
    eeprom.writeModel(parameters);
    if (!productionRereadFeatures())
        QLOG(Log::Warning | Log::Hw) << "ProductionTestingModelScpHandler::modelHandler - no features model to update";
    return ScpModel::SCP_OK;
}

ScpModel::ScpErrorCode ProductionTestingModelScpHandler::checkModelHandler(const QString& parameters, QString& reply)
{
    const ScpModel::ScpErrorCode extra = ScpModel::expectingNoParameter(parameters);
    if (extra != ScpModel::SCP_OK)
        return extra;
    const FeaturesModel* features = productionRereadFeatures();
    if (!features) {
        QLOG(Log::Error | Log::Hw) << "ProductionTestingModelScpHandler::checkModelHandler - no features model";
        return ScpModel::SCP_NOT_POSSIBLE;
    }
    const QString name = features->modelName();
    // Any name that begins with "Unknown" is cut to that one word, so the tester can compare the
    // reply with a fixed text.
    reply = name.startsWith(kProductionUnknownModel) ? kProductionUnknownModel : name;
    return ScpModel::SCP_OK;
}
