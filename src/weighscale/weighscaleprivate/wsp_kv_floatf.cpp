#include "weighscale/weighscaleprivate/wsp_kv_float.h"

#include "weighscale/weighscaleprivate/wsp_assert.h"

#include <QByteArray>

#include <cmath>
#include <cstring>

// The fixed-point number's no-value markers, its conversion from a real value
// and its text form.
namespace WeighScalePortPrivate {

namespace {

constexpr int kFloatfDigits = 10;
constexpr int kFloatfMaxExponent = 5;
constexpr quint8 kFloatfFallbackCode = 18;
constexpr double kFloatfTwoToThe31 = 2147483648.0;

qint32 floatfNoValueOf(quint8 type, bool* known)
{
    *known = true;
    switch (type) {
    case eSignedChar:
        return -128;
    case eUnsignedChar:
        return 255;
    case eSignedShort:
        return -32768;
    case eUnsignedShort:
    case eUnsignedShortHalf:
        return 65535;
    case eSignedLong:
    case eSignedLongQuarter:
        return FLOAT_NoValueLong;
    default:
        *known = false;
        return 0;
    }
}

} // namespace

void FLOATF_SetToNoValue(tFloat* pFloat)
{
    bool known = false;
    const qint32 marker = floatfNoValueOf(pFloat->Type, &known);
    if (!known) {
        WSP_FAIL(WSP_FALSE_TEXT);
        return;
    }
    pFloat->Counts = marker;
}

bool FLOATF_IsNoValue(const tFloat* pFloat)
{
    bool known = false;
    const qint32 marker = floatfNoValueOf(pFloat->Type, &known);
    if (!known) {
        WSP_FAIL(WSP_FALSE_TEXT);
        return false;
    }
    return pFloat->Counts == marker;
}

qint32 FLOATF_RealToQuarterDivisions(float value, quint8 code)
{
    const float f = float(FLOAT_GetTwiceFactorBetweenResolutions(eR1, code) / 2);
    float r = code > 20 ? 4.0f * value / f : 4.0f * value * f;
    r = r < 0.0f ? r - 0.5f : r + 0.5f;
    if (double(r) <= -kFloatfTwoToThe31 || double(r) > kFloatfTwoToThe31)
        return FLOAT_NoValueLong;
    return qint32(r);
}

void FLOATF_FloatToString(const tFloat* pFloat, int width, char* buffer, int bufferSize)
{
    WSP_ASSERT(width <= bufferSize, "Width<=BufferSize");
    if (bufferSize <= 0)
        return;
    buffer[0] = '\0';
    tFloat temp = *pFloat;
    if (temp.ResolutionCode < eRp00001 || temp.ResolutionCode > eHighestResolutionCode) {
        WSP_FAIL(WSP_FALSE_TEXT);
        temp.ResolutionCode = kFloatfFallbackCode;
    }
    if (FLOATF_IsNoValue(&temp)) {
        const int dashes = qMin(width, bufferSize - 1);
        std::memset(buffer, '-', size_t(dashes));
        buffer[dashes] = '\0';
        return;
    }
    const bool negative = temp.Counts < 0;
    if (negative)
        temp.Counts = -temp.Counts;
    FLOAT_AutoRange(&temp, false);
    WSP_ASSERT(temp.Counts >= 0, "TempFloat.Counts>=0");
    quint64 value = quint64(temp.Counts);
    if (temp.ResolutionCode % 3 == 1) {
        WSP_ASSERT(temp.Counts <= 0x7fffffff / 2, "TempFloat.Counts<=0x7fffffff/2");
        value *= 2;
    } else if (temp.ResolutionCode % 3 == 2) {
        WSP_ASSERT(temp.Counts <= 0x7fffffff / 5, "TempFloat.Counts<=0x7fffffff/5");
        value *= 5;
    }
    const int exponent = temp.ResolutionCode / 3 - 7;
    WSP_ASSERT(exponent <= kFloatfMaxExponent, "Exponent<=5");

    QByteArray digits = QByteArray::number(value).rightJustified(kFloatfDigits, '0');
    if (exponent < 0) {
        const int point = digits.size() + exponent;
        digits.insert(point, '.');
    } else {
        digits.append(QByteArray(exponent, '0'));
    }
    const int firstKept = digits.indexOf('.') >= 0 ? digits.indexOf('.') - 1 : digits.size() - 1;
    int start = 0;
    while (start < firstKept && digits.at(start) == '0')
        ++start;
    QByteArray text = digits.mid(start);
    if (negative && value != 0)
        text.prepend('-');
    if (text.size() + 1 > bufferSize)
        return;
    std::memcpy(buffer, text.constData(), size_t(text.size()));
    buffer[text.size()] = '\0';
    WSP_ASSERT(width + 1 <= bufferSize, "Width+1<=BufferSize");
}

} // namespace WeighScalePortPrivate
