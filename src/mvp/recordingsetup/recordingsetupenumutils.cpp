/*
 * Turns recording modes and weight types into translated display texts, and finds which weight
 * column belongs to a session. A session's type comes from its stored environment text, which the
 * application's recording setup model parses. The column lookup builds on that, or on the model's
 * current type when no session is given. Live weight is the fallback throughout the type and
 * column lookups.
 */
#include "mvp/recordingsetup/recordingsetupenumutils.h"

#include "database/sessiontablemodel.h"
#include "database/weighttablemodel.h"
#include "mvp/recordingsetup/recordingsetupmodel.h"
#include "startup/quorvelapp.h"

#include <QCoreApplication>
#include <QDebug>

QString RecordingSetupEnumUtils::weightRecordingEnumToStr(IRecordingSetupModel::WeightRecording mode)
{
    switch (mode) {
    case IRecordingSetupModel::WeightRecordingManual:
        // The context, the source text and the "Dropdown" remark together identify the
        // translation. Changing one of them here makes the lookup miss its entry and show the
        // English text.
        return QCoreApplication::translate("Settings_Weigh", "Manual, when record key pressed", "Dropdown");
    case IRecordingSetupModel::WeightRecordingAutoNoId:
        return QCoreApplication::translate("Settings_Weigh", "ID optional, do not wait for ID", "Dropdown");
    case IRecordingSetupModel::WeightRecordingAutoWithId:
        return QCoreApplication::translate("Settings_Weigh", "ID required, wait until ID received", "Dropdown");
    case IRecordingSetupModel::WeightRecordingOffspringPairing:
        return QCoreApplication::translate("Settings_Weigh",
                                           "Offspring pairing - Manually enter dam and offspring information",
                                           "Dropdown");
    case IRecordingSetupModel::WeightRecordingAutoWithMandatoryId:
        return QCoreApplication::translate("Settings_Weigh", "Mandatory ID required, wait for ID", "Dropdown");
    case IRecordingSetupModel::WeightRecordingAutoWithIdTimeout:
        break;
    }
    qDebug() << "RecordingSetupEnumUtils::weightRecordingEnumToStr - should not be here";
    return QString();
}

QString RecordingSetupEnumUtils::weightRecordingTypeEnumToStr(IRecordingSetupModel::WeightRecordingType type)
{
    // There is no default label, so a compiler with switch warnings on can point out a newly added
    // type that has no text here.
    switch (type) {
    case IRecordingSetupModel::LiveWeight:
        return QCoreApplication::translate("Settings_Weigh", "Liveweight", "Dropdown");
    case IRecordingSetupModel::FleeceWeight:
        return QCoreApplication::translate("Settings_Weigh", "Fleece", "Dropdown");
    case IRecordingSetupModel::VelvetWeight:
        return QCoreApplication::translate("Settings_Weigh", "Velvet", "Dropdown(Deer velvet)");
    }
    qDebug() << "RecordingSetupEnumUtils::weightRecordingTypeEnumToStr - no text for weight type"
             << static_cast<int>(type);
    return QString();
}

IRecordingSetupModel::WeightRecordingType RecordingSetupEnumUtils::getWeightRecordingTypeFromSessionID(
    qint64 sessionId)
{
    // Both the session table and the application are needed, one to supply the text and the other
    // to parse it. Without either, the answer is live weight.
    if (!SessionTableModel::_instance || !Singleton<QuorvelApp>::exists())
        return IRecordingSetupModel::LiveWeight;
    const QString environment
        = SessionTableModel::_instance->getOneField(sessionId, SessionTableModel::kSessionEnvColumnName).toString();
    // The model serves only as a parser here: fromXML is const and leaves its current weight type
    // alone.
    return Singleton<QuorvelApp>::instance().recordingSetupModel()->fromXML(environment);
}

QString RecordingSetupEnumUtils::getWeightColumnName(qint64 sessionId)
{
    IRecordingSetupModel::WeightRecordingType type = IRecordingSetupModel::LiveWeight;
    // With -1 and a current type of fleece the result is the fleece column, whatever older
    // sessions hold. If the application does not exist, type keeps its initial live weight.
    if (sessionId == -1) {
        if (Singleton<QuorvelApp>::exists())
            type = Singleton<QuorvelApp>::instance().recordingSetupModel()->weightRecordingType();
    } else {
        type = getWeightRecordingTypeFromSessionID(sessionId);
    }
    switch (type) {
    case IRecordingSetupModel::FleeceWeight: return WeightTableModel::kFleeceWeightColumnName;
    case IRecordingSetupModel::VelvetWeight: return WeightTableModel::kVelvetWeightColumnName;
    case IRecordingSetupModel::LiveWeight: break;
    }
    // Live weight ends here, and so would a value outside the enumeration, so the caller always
    // gets a column name.
    return WeightTableModel::kWeightColumnName;
}
