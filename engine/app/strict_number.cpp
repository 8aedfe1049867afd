/*
 * Checks the shape of a number by hand before calling strtoll or strtod, since those also take
 * leading spaces, '+' and, for strtod, hex and inf. The C functions then settle the value and
 * whether it fits. `out` is written only on success, so a caller's old value survives a failure.
 */
#include "engine/app/strict_number.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace engine {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

/// Skips a run of digits from i; how many there were.
std::size_t digits(const std::string& s, std::size_t& i) {
  const std::size_t from = i;
  while (i < s.size() && isDigit(s[i])) ++i;
  return i - from;
}

}  // namespace

bool parseWholeNumber(const std::string& s, long long lo, long long hi, long long& out) {
  std::size_t i = (!s.empty() && s[0] == '-') ? 1 : 0;
  // A lone "-" or an empty string has no digits and fails here.
  if (digits(s, i) == 0 || i != s.size()) return false;
  errno = 0;
  char* end = nullptr;
  const long long v = std::strtoll(s.c_str(), &end, 10);
  if (errno != 0 || end != s.c_str() + s.size() || v < lo || v > hi) return false;
  out = v;
  return true;
}

bool parseDecimalNumber(const std::string& s, double& out) {
  std::size_t i = (!s.empty() && s[0] == '-') ? 1 : 0;
  // Counts digits on both sides of the point, so "5." and ".5" pass while "." fails.
  std::size_t mantissa = digits(s, i);
  if (i < s.size() && s[i] == '.') {
    ++i;
    mantissa += digits(s, i);
  }
  if (mantissa == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
    if (digits(s, i) == 0) return false;
  }
  if (i != s.size()) return false;
  errno = 0;
  char* end = nullptr;
  const double v = std::strtod(s.c_str(), &end);
  // errno catches values too large for a double, such as 1e999.
  if (errno != 0 || end != s.c_str() + s.size() || !std::isfinite(v)) return false;
  out = v;
  return true;
}

}  // namespace engine
