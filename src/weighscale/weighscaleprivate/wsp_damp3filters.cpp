/*
 * Defines the constant filter bank from which InitializeFilters picks. Each descriptor ties a
 * window length to its weights and to the functions that construct, process and evaluate the
 * filter; the rectangle and kaiser helpers keep those functions matched. Running filters hold a
 * pointer to their descriptor, so the tables stay constant for the whole run. The prefilter
 * weights stand apart: they serve the decimation ahead of the bank.
 */
#include "weighscale/weighscaleprivate/wsp_damp3private.h"

// The Damp3 filter descriptors and their constant Kaiser windows, each scaled so
// that its largest value is 65535 (the 1-point window is a plain 32768).
namespace WeighScalePortPrivate {
namespace Damp3 {

namespace {

// With one weight the scale cancels in the division, so the output is simply the sample in output
// counts.
const quint16 Kaiser1Coefficients[] = {32768};
// The weights add up to 145129, the divisor for this window. Samples 100, 200, 100 give 21066400 x
// 16 / 145129 = 2322.502, which rounds to 2323.
const quint16 Kaiser3Coefficients[] = {39797, 65535, 39797}; // beta 1.5
const quint16 Kaiser5Coefficients[] = {19920, 51063, 65535, 51063, 19920}; // beta 2.5
// The 9-point filter uses the first nine values of this 15-point window (beta 3.3).
const quint16 Kaiser9Coefficients[] = {10498, 19565, 29916, 40589, 50480, 58499, 63722, 65535,
                                       63722, 58499, 50480, 40589, 29916, 19565, 10498};
// The weights need no fixed total, since DefaultConstructFilter adds them up and the window
// function divides by that sum. A changed table therefore keeps a gain of one.
const quint16 Kaiser13Coefficients[] = {8882, 19353, 31776, 44460, 55441, 62895, 65535,
                                        62895, 55441, 44460, 31776, 19353, 8882}; // beta 3.5
const quint16 Kaiser19Coefficients[] = {1838,  5726,  11778, 19907, 29611, 40005, 49938, 58178, 63629, 65535,
                                        63629, 58178, 49938, 40005, 29611, 19907, 11778, 5726,  1838}; // beta 5.3
const quint16 Kaiser25Coefficients[] = {1838,  4556,  8478,  13628, 19907, 27080, 34789, 42580, 49938,
                                        56341, 61309, 64457, 65535, 64457, 61309, 56341, 49938, 42580,
                                        34789, 27080, 19907, 13628, 8478,  4556,  1838}; // beta 5.3
const quint16 Kaiser31Coefficients[] = {1680,  3670,  6424,  9979,  14327, 19401, 25077, 31179, 37484, 43733, 49651,
                                        54960, 59401, 62748, 64829, 65535, 64829, 62748, 59401, 54960, 49651, 43733,
                                        37484, 31179, 25077, 19401, 14327, 9979,  6424,  3670,  1680}; // beta 5.4
const quint16 Kaiser39Coefficients[] = {1680,  3190,  5168,  7640,  10614, 14079, 18001, 22323, 26968, 31838,
                                        36818, 41782, 46595, 51118, 55218, 58767, 61654, 63786, 65094, 65535,
                                        65094, 63786, 61654, 58767, 55218, 51118, 46595, 41782, 36818, 31838,
                                        26968, 22323, 18001, 14079, 10614, 7640,  5168,  3190,  1680}; // beta 5.4
const quint16 Kaiser49Coefficients[] = {1680,  2838,  4285,  6036,  8101,  10480, 13168, 16150, 19401, 22888,
                                        26571, 30400, 34322, 38274, 42191, 46006, 49651, 53058, 56161, 58901,
                                        61223, 63080, 64434, 65258, 65535, 65258, 64434, 63080, 61223, 58901,
                                        56161, 53058, 49651, 46006, 42191, 38274, 34322, 30400, 26571, 22888,
                                        19401, 16150, 13168, 10480, 8101,  6036,  4285,  2838,  1680}; // beta 5.4
// Samples are five readings apart and each covers eleven, so this window reaches over 68 x 5 + 11
// = 351 readings.
const quint16 Kaiser69Coefficients[] = {
    1680,  2468,  3398,  4475,  5704,  7090,  8632,  10332, 12185, 14188, 16334, 18613, 21015, 23525,
    26129, 28809, 31547, 34322, 37112, 39895, 42647, 45344, 47962, 50477, 52865, 55104, 57173, 59050,
    60717, 62157, 63356, 64302, 64985, 65397, 65535, 65397, 64985, 64302, 63356, 62157, 60717, 59050,
    57173, 55104, 52865, 50477, 47962, 45344, 42647, 39895, 37112, 34322, 31547, 28809, 26129, 23525,
    21015, 18613, 16334, 14188, 12185, 10332, 8632,  7090,  5704,  4475,  3398,  2468,  1680}; // beta 5.4
// The sum of weights must stay within the 24-bit divisor limit. Even 99 weights of 65535 make only
// 6487965, and up to 256 such weights would fit.
const quint16 Kaiser99Coefficients[] = {
    1680,  2212,  2812,  3480,  4220,  5033,  5920,  6882,  7920,  9034,  10223, 11487, 12823, 14231, 15707,
    17249, 18853, 20515, 22231, 23997, 25805, 27652, 29531, 31434, 33356, 35289, 37226, 39158, 41079, 42980,
    44853, 46691, 48484, 50225, 51907, 53521, 55060, 56517, 57886, 59158, 60329, 61393, 62344, 63178, 63890,
    64479, 64939, 65270, 65469, 65535, 65469, 65270, 64939, 64479, 63890, 63178, 62344, 61393, 60329, 59158,
    57886, 56517, 55060, 53521, 51907, 50225, 48484, 46691, 44853, 42980, 41079, 39158, 37226, 35289, 33356,
    31434, 29531, 27652, 25805, 23997, 22231, 20515, 18853, 17249, 15707, 14231, 12823, 11487, 10223, 9034,
    7920,  6882,  5920,  5033,  4220,  3480,  2812,  2212,  1680}; // beta 5.4

// Carries no weights, so it must be paired with RectangularConstructFilter; DefaultConstructFilter
// would read through the null pointer.
constexpr tFilterDescriptor rectangle(quint16 length)
{
    return {FILTER_DESCRIPTOR_SIGNATURE, eShapeRectangular, RectangularConstructFilter, ProcessAFilter,
            length, nullptr, CalculateWindowRectangular};
}

// The length must not exceed the number of weights in the table, because both the constructor and
// the window function read that many.
constexpr tFilterDescriptor kaiser(quint16 length, const quint16* coefficients)
{
    return {FILTER_DESCRIPTOR_SIGNATURE, eShapeCoefficients, DefaultConstructFilter, ProcessAFilter,
            length, coefficients, CalculateWindowWithCoefficients};
}

// The five rectangular lengths here have to agree with isRectangularLength, which decides whether
// type 5 looks for a rectangle or a Kaiser window.
const tFilterDescriptor Rectangle1Descriptor = rectangle(1);
const tFilterDescriptor Rectangle3Descriptor = rectangle(3);
const tFilterDescriptor Rectangle5Descriptor = rectangle(5);
const tFilterDescriptor Rectangle9Descriptor = rectangle(9);
const tFilterDescriptor Rectangle49Descriptor = rectangle(49);
const tFilterDescriptor Kaiser1Descriptor = kaiser(1, Kaiser1Coefficients);
const tFilterDescriptor Kaiser3Descriptor = kaiser(3, Kaiser3Coefficients);
const tFilterDescriptor Kaiser5Descriptor = kaiser(5, Kaiser5Coefficients);
// The length, not the table size, sets how many weights count. The sum covers the same nine
// values, 402526, so the gain is still one although the peak is the eighth weight and not the
// middle one.
const tFilterDescriptor Kaiser9Descriptor = kaiser(9, Kaiser9Coefficients);
const tFilterDescriptor Kaiser13Descriptor = kaiser(13, Kaiser13Coefficients);
const tFilterDescriptor Kaiser19Descriptor = kaiser(19, Kaiser19Coefficients);
const tFilterDescriptor Kaiser25Descriptor = kaiser(25, Kaiser25Coefficients);
const tFilterDescriptor Kaiser31Descriptor = kaiser(31, Kaiser31Coefficients);
const tFilterDescriptor Kaiser39Descriptor = kaiser(39, Kaiser39Coefficients);
const tFilterDescriptor Kaiser49Descriptor = kaiser(49, Kaiser49Coefficients);
const tFilterDescriptor Kaiser69Descriptor = kaiser(69, Kaiser69Coefficients);
const tFilterDescriptor Kaiser99Descriptor = kaiser(99, Kaiser99Coefficients);
// Has neither length nor window function, so it uses CommonConstructFilter; the other two
// constructors assert that a window function exists. Its own process function does the work, on
// samples that are single readings in type 6.
const tFilterDescriptor InMotionDescriptor = {FILTER_DESCRIPTOR_SIGNATURE, eShapeInMotion, CommonConstructFilter,
                                              InMotionFilterProcess, 0, nullptr, nullptr};

} // namespace

// The weights add up to 491265. As a sample is formed every five readings, neighbouring windows
// share six, and each reading enters two or three samples. The symmetric shape puts the centre
// five readings behind the newest, a delay of one sample.
const quint16 PrefilterCoefficients_dividedBy5[kPrefilterLength] = {18444, 31491, 44480, 55522, 62928, 65535,
                                                                    62928, 55522, 44480, 31491, 18444}; // beta 2.6

// The order in which filters are activated and processed.
const tFilterDescriptor* const FilterDescriptorList[kNumberOfDescriptors] = {
    &Rectangle1Descriptor, &Rectangle3Descriptor, &Rectangle5Descriptor, &Rectangle9Descriptor,
    &Rectangle49Descriptor, &Kaiser1Descriptor, &Kaiser3Descriptor, &Kaiser5Descriptor,
    &Kaiser9Descriptor, &Kaiser13Descriptor, &Kaiser19Descriptor, &Kaiser25Descriptor,
    &Kaiser31Descriptor, &Kaiser39Descriptor, &Kaiser49Descriptor, &Kaiser69Descriptor,
    &Kaiser99Descriptor, &InMotionDescriptor,
};

} // namespace Damp3
} // namespace WeighScalePortPrivate
