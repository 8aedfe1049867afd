#pragma once

#include <optional>
#include <string>

namespace pv {

/// The maker's page names another app by a link that begins with "vantor": its characters
/// from the 8th to the last but one (the first counted as 1) are the app's name, and
/// "com.vexilor." followed by the name is its package identifier. Nothing for a link that
/// does not begin with "vantor", or that leaves no name.
std::optional<std::string> appPackageOfLink(const std::string& url);

}  // namespace pv
