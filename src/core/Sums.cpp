/*
 * Sums in double and clamps before the cast, since converting an out-of-range double is undefined.
 */
#include "core/Sums.h"

#include <cmath>

namespace Sums {

int addCut(int sum, double value)
{
    const double v = std::trunc(double(sum) + value);
    if (!(v == v))
        return sum;
    if (v > 2147483647.0)
        return 2147483647;
    if (v < -2147483648.0)
        return -2147483647 - 1;
    return int(v);
}

} // namespace Sums
