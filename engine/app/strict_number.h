#pragma once

#include <string>

namespace engine {

/// A whole number written in plain decimal digits, with a leading '-' only: no spaces, no
/// '+', no hex, nothing after it. True and `out` set when it lies in [lo, hi].
bool parseWholeNumber(const std::string& s, long long lo, long long hi, long long& out);

/// A finite decimal number such as 12, -3.5, .25 or 1e3: digits with an optional '-',
/// fraction and exponent; no spaces, no '+', no hex, no inf or nan, nothing after it.
bool parseDecimalNumber(const std::string& s, double& out);

}  // namespace engine
