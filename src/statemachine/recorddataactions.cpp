#include "statemachine/recorddataactions.h"

#include "logging/debuglogger.h"

namespace SM {

SaveBufferedData::SaveBufferedData(bool overwrite)
    : m_overwrite(overwrite)
{
}

void SaveBufferedData::operator()(QEvent*)
{
}

void SaveBufferedData::operator()(const AVMap&)
{
}

void bufferData(QEvent*)
{
    QLOG(Log::Debug | Log::State) << "bufferData: not yet";
}

void bufferRepeatData(QEvent*)
{
    QLOG(Log::Debug | Log::State) << "bufferRepeatData: not yet";
}

void bufferGroupCountData(QEvent*)
{
    QLOG(Log::Debug | Log::State) << "bufferGroupCountData: not yet";
}

void bufferAutoIncFields(QEvent*)
{
    QLOG(Log::Debug | Log::State) << "bufferAutoIncFields: not yet";
}

void displayAutoIncFields(QEvent*)
{
    QLOG(Log::Debug | Log::State) << "displayAutoIncFields: not yet";
}

void setAutoIncValue(QEvent*)
{
    QLOG(Log::Debug | Log::State) << "setAutoIncValue: not yet";
}

void bufferAllAbsctractFeatures(QEvent*)
{
    QLOG(Log::Debug | Log::State) << "bufferAllAbsctractFeatures: not yet";
}

void saveAbstractFeatures(QEvent*)
{
    QLOG(Log::Debug | Log::State) << "saveAbstractFeatures: not yet";
}

void saveAutoCalculationFields(QEvent*)
{
    QLOG(Log::Debug | Log::State) << "saveAutoCalculationFields: not yet";
}

void saveDataEntryFields(QEvent*)
{
    QLOG(Log::Debug | Log::State) << "saveDataEntryFields: not yet";
}

void saveRepeatFields(QEvent*)
{
    QLOG(Log::Debug | Log::State) << "saveRepeatFields: not yet";
}

void saveNonRepeatFields(bool)
{
    QLOG(Log::Debug | Log::State) << "saveNonRepeatFields: not yet";
}

void saveRelationalFields(QEvent*)
{
    QLOG(Log::Debug | Log::State) << "saveRelationalFields: not yet";
}

void clearAllData(QEvent*)
{
    QLOG(Log::Debug | Log::State) << "clearAllData: not yet";
}

bool updateWeightInWeightRecord()
{
    QLOG(Log::Debug | Log::State) << "updateWeightInWeightRecord: not yet";
    return false;
}

void updateWeightInWeightRecord(QEvent*)
{
    QLOG(Log::Debug | Log::State) << "updateWeightInWeightRecord: not yet";
}

bool updateRefGrossAtoDCountsInWeightRecord()
{
    QLOG(Log::Debug | Log::State) << "updateRefGrossAtoDCountsInWeightRecord: not yet";
    return false;
}

void updateRefGrossAtoDCountsInWeightRecord(QEvent*)
{
    QLOG(Log::Debug | Log::State) << "updateRefGrossAtoDCountsInWeightRecord: not yet";
}

void updateAnimalIDInWeightRecord(QEvent*)
{
    QLOG(Log::Debug | Log::State) << "updateAnimalIDInWeightRecord: not yet";
}

void updateAnimalIDInTreatmentRecord(QEvent*)
{
    QLOG(Log::Debug | Log::State) << "updateAnimalIDInTreatmentRecord: not yet";
}

void updateIDsInAnimalRecord(QEvent*, bool)
{
    QLOG(Log::Debug | Log::State) << "updateIDsInAnimalRecord: not yet";
}

} // namespace SM
