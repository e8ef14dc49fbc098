#pragma once

#include <QtGlobal>

// The engine's fixed-point weight number: a count, the resolution code that
// says how large one count is, and the fine-step and auto-range settings that
// choose the displayed step. Weights never travel as floating-point numbers
// of kilograms or pounds inside the engine.
namespace WeighScalePortPrivate {

enum tFloatType : quint8 {
    eSignedChar = 1,
    eUnsignedChar = 2,
    eSignedShort = 3,
    eUnsignedShort = 4,
    eSignedLong = 5,
    eUnsignedShortHalf = 6,
    eSignedLongQuarter = 7,
};

constexpr quint8 eRp00001 = 6;   // lowest resolution code, 0.00001
constexpr quint8 eRp0001 = 9;
constexpr quint8 eRp001 = 12;
constexpr quint8 eRp01 = 15;
constexpr quint8 eRp1 = 18;
constexpr quint8 eR1 = 21;
constexpr quint8 eR10 = 24;
constexpr quint8 eHighestResolutionCode = 29;
constexpr quint8 FLOAT_MaxFineSteps = 5;
constexpr qint32 FLOAT_NoValueLong = qint32(0x80000000u);

struct tFloat {
    qint32 Counts;
    quint8 ResolutionCode;
    quint8 FineSteps : 3;             // displayed step: this many codes coarser
    quint8 GroupMinimumFineSteps : 3; // never above FineSteps
    quint8 AutoRange : 1;             // the displayed step grows with the weight
    quint8 Reserved : 1;              // kept unchanged by every operation
    quint8 Type;
};

void FLOAT_Initialize(tFloat* pFloat, quint8 type);
// 0 when sound; otherwise re-initialises the number and answers 1.
quint8 FLOAT_Check(tFloat* pFloat, quint8 type);
// Twice the ratio of the larger step to the smaller (2 for equal codes).
quint32 FLOAT_GetTwiceFactorBetweenResolutions(quint8 a, quint8 b);
// Converts a count between codes, truncating toward zero.
void FLOAT_ChangeWeightsResolution(long* value, quint8 from, quint8 to);
// Rounds to the displayed step; keepSameResolution false also moves the number
// to the displayed step's code (type 5). Answers the step in quarter units.
quint16 FLOAT_AutoRange(tFloat* pFloat, bool keepSameResolution);

void FLOATF_SetToNoValue(tFloat* pFloat);
bool FLOATF_IsNoValue(const tFloat* pFloat);
// Quarter steps of the code, 0x80000000 when out of range.
qint32 FLOATF_RealToQuarterDivisions(float value, quint8 code);
// Decimal text of the number in the buffer (terminated); dashes for no value,
// an empty text when it does not fit.
void FLOATF_FloatToString(const tFloat* pFloat, int width, char* buffer, int bufferSize);

} // namespace WeighScalePortPrivate
