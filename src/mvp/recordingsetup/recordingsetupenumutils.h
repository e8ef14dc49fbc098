#pragma once

#include "mvp/recordingsetup/irecordingsetupmodel.h"

#include <QString>

// Display texts of the recording setup's enumerations and the weight type
// and weight column of any session.
class RecordingSetupEnumUtils
{
public:
    // Empty, with a debug message, for mode 3 and values outside 0 to 5.
    static QString weightRecordingEnumToStr(IRecordingSetupModel::WeightRecording mode);
    static QString weightRecordingTypeEnumToStr(IRecordingSetupModel::WeightRecordingType type);
    // From the session's environment snapshot; live weight when it has none.
    static IRecordingSetupModel::WeightRecordingType getWeightRecordingTypeFromSessionID(qint64 sessionId);
    // The weight column of the session; -1 means the current setting.
    static QString getWeightColumnName(qint64 sessionId);
};
