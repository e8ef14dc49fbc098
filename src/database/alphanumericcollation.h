#pragma once

// The collation "ALPHA_NUMERIC_MIXED_NO_CASE_UTF8": purely numeric texts first,
// by value; otherwise the alphabetic heads compared byte by byte without case,
// then the numbers that end the texts compared as numbers ("Pen2" < "pen10").
namespace AlphaNumericCollation {

// Numeric value of the text's tail; headEnd receives the index of the last
// byte of the alphabetic head, or -1 when the whole text is a number.
double splitStrIntoAlphaAndNumericPart(const unsigned char* bytes, int length, int& headEnd);

// SQLite collation callback: -1, 0 or +1. The context pointer is not used.
int alpha_numeric_mixed_case_insensitive_compare(void* context, int lengthA, const void* textA, int lengthB,
                                                 const void* textB);

} // namespace AlphaNumericCollation
