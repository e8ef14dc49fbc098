#pragma once

#include "weighscale/weighscaleprivate/wsp_kv_float.h"

#include <QtGlobal>

#include <vector>

// The conversion step: the current damping system's output counts become the
// net weight in quarter display divisions, with the live-weight message, the
// near-zero and weights-and-measures rules, and the weight report to the
// facade.
namespace WeighScalePortPrivate {

constexpr quint8 CONVERT_TaskPriority = 15;
constexpr quint8 CONVERT_LatchedTaskPriority = 6;
constexpr quint32 CONVERT_FullScaleCounts = 1048559; // 0xFFFEF: the converter at its top
constexpr quint8 CONVERT_NoMessage = 255;

// Time stamps of one damping system's weighing; the damping fills it, the
// conversion clears it and reads the start.
class WeighingTimeCalculator
{
public:
    void clearTimeStamps() { m_timeStamps.clear(); }
    void addTimeStamp(quint16 time) { m_timeStamps.push_back(time); }
    int timeStampCount() const { return int(m_timeStamps.size()); }
    quint16 startTime() const { return m_startTime; }
    void setStartTime(quint16 time) { m_startTime = time; }
    bool isActive() const { return m_active; }
    void setActive(bool active) { m_active = active; }

private:
    std::vector<quint16> m_timeStamps;
    quint16 m_startTime = 0;
    bool m_active = false;
};

extern WeighingTimeCalculator wtCalculatorDamp3;
extern WeighingTimeCalculator wtCalculatorVuda4;

extern tFloat CONVERT_MainWeightOutput;
extern quint8 CONVERT_BaseResolutionCode;
extern bool CONVERT_NearZeroFlag;
extern bool CONVERT_LiveNearZeroOrNegativeFlag;
extern bool CONVERT_CentreOfZero;
extern bool CONVERT_LatchedStableFlag;
extern bool CONVERT_LiveStableFlag;
extern bool CONVERT_Overload;
extern bool CONVERT_Underload;
extern qint32 CONVERT_GrossQDivisions;
extern qint32 CONVERT_UnroundedNetQDivisions;
extern qint32 CONVERT_GrossAtoDCounts;
extern qint32 CONVERT_mVpV;
extern quint64 CONVERT_WeighingTime;
extern quint8 OldMessageNumber;

// One conversion pass; the damping systems schedule it when they publish.
void CONVERT_Task();
// The weight report to the facade (weightChanged).
void RECORD_OutputWeighOnChangeTask();
void NearZeroStableChangeTask();
// The trade tolerance in display divisions of the main weight.
quint16 CalculateWAndMTolerance(quint16 divisor);
bool WeightNearZero();
bool WeightNearZeroOrNegative();
bool CenterOfZero();
// A tare (taken by the zero key in an OIML mode, or the set tare) is taken
// off the weight: the weight shown is net.
bool TareHeld();
qint32 GrossAtoDCounts();
quint64 WeighingTime();
void SetRefGrossAtoDCounts(unsigned long counts);

} // namespace WeighScalePortPrivate
