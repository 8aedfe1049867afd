/*
 * Makes page references absolute with litehtml and tells by their beginning which addresses may be
 * loaded, whatever the case of the scheme.
 */
#include "engine/web/page/web_address.h"

#include <litehtml/litehtml.h>
#include <litehtml/url.h>

#include <cctype>

namespace engine {

std::string resolveWebAddress(const std::string& base, const std::string& reference) {
  if (base.empty()) return reference;
  return litehtml::resolve(litehtml::url(base), litehtml::url(reference)).string();
}

bool isLoadableAddress(const std::string& url) {
  std::string scheme;
  for (char c : url) {
    if (c == ':') break;
    scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  // No colon was found, so there is no scheme, as in "pics/a.png".
  if (scheme.size() == url.size()) return false;
  return (scheme == "http" || scheme == "https") && url.size() > scheme.size() + 3 &&
         url.compare(scheme.size(), 3, "://") == 0;
}

}  // namespace engine
