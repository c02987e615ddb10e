#pragma once
// Running sums of the grade windows over values read from fields.

namespace Sums {

// sum + value cut to a whole number, kept inside the range of int; a value that is no number
// leaves the sum as it is.
int addCut(int sum, double value);

} // namespace Sums
