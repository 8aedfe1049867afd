#include "game/settings.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "game/json_reader.h"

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
  if (!std::filesystem::exists(path)) return s;
  std::string error;
  const std::optional<Json> doc = readJsonFile(path, path, error);
  if (!doc) {
    std::fprintf(stderr, "pimlet-vossik: %s; using the default settings\n", error.c_str());
    return s;
  }
  JsonReader r(path, error);
  if (!r.object(*doc, "")) {
    std::fprintf(stderr, "pimlet-vossik: %s; using the default settings\n", error.c_str());
    return s;
  }
  // Each host is read on its own: a faulty one keeps its default, the others still apply.
  auto take = [&](const char* key, std::string& field) {
    std::string error;
    JsonReader one(path, error);
    std::string value = field;
    one.text(*doc, "", key, value);
    if (one.ok() && !isPlainHost(value)) one.fault(key, "must be a plain host name");
    if (!one.ok()) {
      std::fprintf(stderr, "pimlet-vossik: %s; keeping \"%s\"\n", error.c_str(), field.c_str());
      return;
    }
    field = value;
  };
  take("socialHost", s.socialHost);
  take("storeHost", s.storeHost);
  take("makerHost", s.makerHost);
  return s;
}

}  // namespace pv
