#include "weighscale/weighscaleprivate/wsp_kv_float.h"

#include "weighscale/weighscaleprivate/wsp_assert.h"
#include "weighscale/weighscaleprivate/wsp_autores.h"

#include <cstdlib>

namespace WeighScalePortPrivate {

namespace {

constexpr int kFloatAutoRangeThresholds = 5;
constexpr int kFloatCodesPerDecade = 3;

bool floatCodeIsValid(quint8 code)
{
    return code >= eRp00001 && code <= eHighestResolutionCode;
}

quint32 floatPower(quint32 base, int exponent)
{
    quint32 result = 1;
    for (int i = 0; i < exponent; ++i)
        result *= base;
    return result;
}

// Quarter units per count of the type.
int floatQuartersPerCount(quint8 type)
{
    if (type == eUnsignedShortHalf)
        return 2;
    if (type == eSignedLongQuarter)
        return 1;
    return 4;
}

} // namespace

void FLOAT_Initialize(tFloat* pFloat, quint8 type)
{
    pFloat->Type = type;
    pFloat->Counts = 0;
    pFloat->ResolutionCode = eR1;
    pFloat->FineSteps = 0;
    pFloat->GroupMinimumFineSteps = 0;
    pFloat->AutoRange = 0;
}

quint8 FLOAT_Check(tFloat* pFloat, quint8 type)
{
    const bool sound = floatCodeIsValid(pFloat->ResolutionCode) && pFloat->GroupMinimumFineSteps <= FLOAT_MaxFineSteps
                       && pFloat->FineSteps >= pFloat->GroupMinimumFineSteps && pFloat->Type == type;
    if (sound)
        return 0;
    FLOAT_Initialize(pFloat, type);
    return 1;
}

quint32 FLOAT_GetTwiceFactorBetweenResolutions(quint8 a, quint8 b)
{
    const int lo = qMin(a, b);
    const int n = std::abs(int(a) - int(b));
    const int phase = (lo + 1) % kFloatCodesPerDecade;
    if (phase + n <= 2)
        return floatPower(2, n + 1);
    const int q = (phase + n) / kFloatCodesPerDecade;
    return floatPower(5, q) * floatPower(2, n - 2 * q + 1);
}

void FLOAT_ChangeWeightsResolution(long* value, quint8 from, quint8 to)
{
    if (from == to)
        return;
    const qint64 t = FLOAT_GetTwiceFactorBetweenResolutions(from, to);
    if (to < from)
        *value = long(qint64(*value) * t / 2);
    else
        *value = long(qint64(*value) * 2 / t);
}

quint16 FLOAT_AutoRange(tFloat* pFloat, bool keepSameResolution)
{
    if (!floatCodeIsValid(pFloat->ResolutionCode)) {
        WSP_FAIL(WSP_FALSE_TEXT);
        return 1;
    }
    if (pFloat->GroupMinimumFineSteps > FLOAT_MaxFineSteps) {
        WSP_FAIL("pFloat->GroupMinimumFineSteps<=5");
        pFloat->GroupMinimumFineSteps = FLOAT_MaxFineSteps;
    }
    if (pFloat->FineSteps > FLOAT_MaxFineSteps || pFloat->FineSteps < pFloat->GroupMinimumFineSteps) {
        WSP_FAIL("pFloat->FineSteps<=5 && pFloat->FineSteps>=pFloat->GroupMinimumFineSteps");
        pFloat->FineSteps = pFloat->GroupMinimumFineSteps;
    }
    const bool negative = pFloat->Counts < 0;
    const quint32 magnitude = negative ? quint32(-qint64(pFloat->Counts)) : quint32(pFloat->Counts);
    const quint32 d = magnitude * quint32(floatQuartersPerCount(pFloat->Type));

    int steps = qMin<int>(pFloat->FineSteps, FLOAT_MaxFineSteps);
    if (pFloat->AutoRange) {
        const quint16* limits = AUTORES_Get(pFloat->ResolutionCode);
        int i = 0;
        while (i < kFloatAutoRangeThresholds && d >= quint32(limits[i]) * 4)
            ++i;
        steps = pFloat->FineSteps <= i ? i : qMin<int>(pFloat->FineSteps, FLOAT_MaxFineSteps);
    }
    const int newCode = pFloat->ResolutionCode + steps;
    WSP_ASSERT(newCode < eUpperResolutionCodeLimit, "NewResolutionCode<eUpperResolutionCodeLimit");
    WSP_ASSERT(newCode >= eRp00001, "NewResolutionCode>=eRp00001");

    const quint32 t = FLOAT_GetTwiceFactorBetweenResolutions(pFloat->ResolutionCode, quint8(newCode));
    const quint32 q = (d + t) / (2 * t);
    if (!keepSameResolution) {
        pFloat->ResolutionCode = quint8(newCode);
        pFloat->Type = eSignedLong;
        pFloat->Counts = negative ? -qint32(q) : qint32(q);
    } else {
        const qint64 rounded = qint64(q) * 2 * t / floatQuartersPerCount(pFloat->Type);
        pFloat->Counts = qint32(negative ? -rounded : rounded);
    }
    return quint16(2 * t);
}

} // namespace WeighScalePortPrivate
