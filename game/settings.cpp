#include "game/settings.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

namespace pv {

bool isPlainHost(const std::string& host) {
  if (host.empty() || host.size() > 253) return false;
  bool port = false;
  for (char c : host) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (c == ':') {
      if (port) return false;
      port = true;
      continue;
    }
    if (port ? !std::isdigit(u) : !(std::isalnum(u) || c == '.' || c == '-')) return false;
  }
  return host.front() != '.' && host.front() != '-' && host.front() != ':' && host.back() != ':';
}

Settings loadSettings(const std::string& dataDir) {
  Settings s;
  const std::string path = (std::filesystem::path(dataDir) / "settings.json").string();
  std::ifstream in(path);
  if (!in) return s;
  nlohmann::json j;
  try {
    in >> j;
  } catch (const std::exception&) {
    std::fprintf(stderr, "pimlet-vossik: %s is not valid JSON; using the default settings\n", path.c_str());
    return s;
  }
  if (!j.is_object()) {
    std::fprintf(stderr, "pimlet-vossik: %s should hold one JSON object; using the default settings\n", path.c_str());
    return s;
  }
  auto take = [&](const char* key, std::string& field) {
    if (!j.contains(key)) return;
    if (!j[key].is_string() || !isPlainHost(j[key].get<std::string>())) {
      std::fprintf(stderr, "pimlet-vossik: %s: \"%s\" must be a plain host name; keeping \"%s\"\n", path.c_str(), key,
                   field.c_str());
      return;
    }
    field = j[key].get<std::string>();
  };
  take("socialHost", s.socialHost);
  take("storeHost", s.storeHost);
  take("makerHost", s.makerHost);
  return s;
}

}  // namespace pv
