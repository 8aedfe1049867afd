/*
 * Loads the host settings from settings.json over the defaults in Settings. loadSettings first
 * needs a readable file holding a JSON object, then reports unknown keys, then reads each host
 * through take, which accepts only what isPlainHost allows. Faults go to stderr and never stop the
 * loading: the caller gets a usable Settings either way.
 */
#include "game/settings.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "game/json_reader.h"

namespace pv {

namespace {

/// One dot-separated label of a host name: 1 to 63 letters, digits and hyphens, neither
/// starting nor ending with a hyphen.
bool isLabel(const std::string& label) {
  // The empty test comes first because front() and back() need a character.
  if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-') return false;
  // The cast matters: isalnum is undefined for negative char values.
  for (char c : label)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-') return false;
  return true;
}

/// A port: 1 to 65535 in plain digits.
bool isPort(const std::string& port) {
  // Five digits at most keep stol from overflowing, and an empty text would make it throw. Leading
  // zeros pass: "00080" is 80.
  if (port.empty() || port.size() > 5) return false;
  for (char c : port)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  const long n = std::stol(port);
  return n >= 1 && n <= 65535;
}

/// The keys settings.json may hold.
constexpr const char* kKnownKeys[] = {"socialHost", "storeHost", "makerHost"};

}  // namespace

bool isPlainHost(const std::string& host) {
  std::string name = host;
  // Splits at the first colon, so "a.com:80:90" fails as the port "80:90".
  if (const auto colon = host.find(':'); colon != std::string::npos) {
    if (!isPort(host.substr(colon + 1))) return false;
    name = host.substr(0, colon);
  }
  if (name.empty() || name.size() > 253) return false;
  std::size_t from = 0;
  for (;;) {
    const std::size_t dot = name.find('.', from);
    // After a trailing dot, from equals the length and substr gives an empty label, so "a.com." is
    // refused.
    if (!isLabel(name.substr(from, dot == std::string::npos ? std::string::npos : dot - from))) return false;
    if (dot == std::string::npos) return true;
    from = dot + 1;
  }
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
  // Checked before items() below, which would walk a list by its indexes and report those as
  // unknown settings.
  if (!r.object(*doc, "")) {
    std::fprintf(stderr, "pimlet-vossik: %s; using the default settings\n", error.c_str());
    return s;
  }
  // Each host is read on its own: a faulty one keeps its default, the others still apply.
  auto take = [&](const char* key, std::string& field) {
    std::string error;
    JsonReader one(path, error);
    // Starting from the default lets an absent key pass through unchanged.
    std::string value = field;
    one.text(*doc, "", key, value);
    if (one.ok() && !isPlainHost(value)) one.fault(key, "must be a host name with an optional :port");
    if (!one.ok()) {
      std::fprintf(stderr, "pimlet-vossik: %s; keeping \"%s\"\n", error.c_str(), field.c_str());
      return;
    }
    field = value;
  };
  for (const auto& [key, value] : doc->items()) {
    bool known = false;
    for (const char* k : kKnownKeys) known = known || key == k;
    if (!known)
      std::fprintf(stderr, "pimlet-vossik: %s: unknown setting \"%s\" ignored (known: socialHost, storeHost, makerHost)\n",
                   path.c_str(), key.c_str());
  }
  take("socialHost", s.socialHost);
  take("storeHost", s.storeHost);
  take("makerHost", s.makerHost);
  return s;
}

}  // namespace pv
