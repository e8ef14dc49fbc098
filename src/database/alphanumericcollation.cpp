/*
 * Orders texts for the database by splitting each at the last byte that cannot belong to its
 * closing number. The scan runs from the end; then number-only texts come before mixed ones, and
 * mixed ones are compared by head and, if the heads are equal, by number. An empty text counts as
 * the number 0.
 */
#include "database/alphanumericcollation.h"

#include <algorithm>
#include <cctype>

namespace AlphaNumericCollation {

namespace {

int compareValues(double a, double b)
{
    if (a < b)
        return -1;
    if (a > b)
        return 1;
    return 0;
}

} // namespace

double splitStrIntoAlphaAndNumericPart(const unsigned char* bytes, int length, int& headEnd)
{
    headEnd = -1;
    if (length <= 0 || !bytes)
        return 0.0;

    double value = 0.0;
    double placeValue = 1.0;
    int decimalPoint = -1;
    int index = length - 1;
    for (; index >= 0; --index) {
        const unsigned char byte = bytes[index];
        if (byte >= '0' && byte <= '9') {
            value += (byte - '0') * placeValue;
            placeValue *= 10.0;
        } else if (byte == '.') {
            decimalPoint = index;
        } else {
            // A minus sign belongs to the number only at the very start.
            if (byte == '-' && index == 0)
                value = -value;
            else
                headEnd = index;
            break;
        }
    }
    // The scan gathered the digits as if there were no point: "Pen12.5" gives 125, and one
    // division for the digit after the point makes it 12.5, with headEnd 2.
    if (decimalPoint >= 0) {
        for (int i = decimalPoint + 1; i < length; ++i)
            value /= 10.0;
    }
    return value;
}

int alpha_numeric_mixed_case_insensitive_compare(void* context, int lengthA, const void* textA, int lengthB,
                                                 const void* textB)
{
    (void)context;
    const auto* a = static_cast<const unsigned char*>(textA);
    const auto* b = static_cast<const unsigned char*>(textB);
    int headEndA = -1;
    int headEndB = -1;
    const double valueA = splitStrIntoAlphaAndNumericPart(a, lengthA, headEndA);
    const double valueB = splitStrIntoAlphaAndNumericPart(b, lengthB, headEndB);

    if (headEndA < 0 && headEndB < 0)
        return compareValues(valueA, valueB);
    if (headEndA < 0)
        return -1;
    if (headEndB < 0)
        return 1;

    const int headLengthA = headEndA + 1;
    const int headLengthB = headEndB + 1;
    const int common = std::min(headLengthA, headLengthB);
    for (int i = 0; i < common; ++i) {
        // The bytes are unsigned, which std::toupper needs for values above 127.
        const int byteA = std::toupper(a[i]);
        const int byteB = std::toupper(b[i]);
        if (byteA != byteB)
            return byteA < byteB ? -1 : 1;
    }
    if (headLengthA == headLengthB)
        return compareValues(valueA, valueB);
    // One head begins with the other, and the shorter goes first: "Pen2" before "Penny1".
    return headLengthA < headLengthB ? -1 : 1;
}

} // namespace AlphaNumericCollation
