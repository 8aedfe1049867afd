#include "shell/app_link.h"

namespace pv {

std::optional<std::string> appPackageOfLink(const std::string& url) {
  constexpr std::size_t kFirst = 7;  // the 8th character
  if (url.rfind("vantor", 0) != 0) return std::nullopt;
  if (url.size() < kFirst + 2) return std::nullopt;  // no character between the 8th and the last
  return "com.vexilor." + url.substr(kFirst, url.size() - 1 - kFirst);
}

}  // namespace pv
