/*
 * Works out a combo box's drop-down width from the box width and a size code. The fractional
 * multiples use exact integer arithmetic with half-to-even rounding, instead of floating point.
 */
#include "widgets/ComboDropWidth.h"

#include <cstdint>

namespace braidmere {

namespace {

// numerator / denominator rounded to the nearest whole number, halves to the even neighbour.
int roundedHalfEven(std::int64_t numerator, std::int64_t denominator) {
    std::int64_t quotient = numerator / denominator;
    std::int64_t remainder = numerator % denominator;
    // C++ division truncates toward zero. This turns it into floor division: -3/2 gives quotient
    // -1 and remainder -1, which become -2 and 1, and the tie then stays at -2 because it is even.
    if (remainder < 0) {
        remainder += denominator;
        --quotient;
    }
    const std::int64_t twice = 2 * remainder;
    if (twice > denominator || (twice == denominator && quotient % 2 != 0))
        ++quotient;
    return int(quotient);
}

} // namespace

int ComboDropWidth(int boxWidth, int sizeCode) {
    // The width is widened so that 7 * w cannot overflow int.
    const std::int64_t w = boxWidth;
    switch (sizeCode) {
    case 0:
        // For example, a 101-pixel box gives 303/2 = 151.5, a tie that rounds to the even 152. Box
        // 102 with code 1 gives 714/4 = 178.5, which rounds to 178.
        return roundedHalfEven(3 * w, 2);
    case 1:
        return roundedHalfEven(7 * w, 4);
    case 2:
    case 3:
    case 4:
        return int(sizeCode * w);
    default:
        return boxWidth;
    }
}

} // namespace braidmere
