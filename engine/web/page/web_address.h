#pragma once

#include <string>

namespace engine {

/// A reference of a page (a link or an image source) made absolute against the page's
/// address, as a browser does.
std::string resolveWebAddress(const std::string& base, const std::string& reference);
/// Whether an absolute address is one the popup loads: http or https.
bool isLoadableAddress(const std::string& url);

}  // namespace engine
