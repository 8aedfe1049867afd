/*
 * Loads the host settings from settings.json in the data folder. loadSettings starts from the
 * defaults and replaces a host only when the file holds a string that isPlainHost accepts. A
 * problem with one key leaves the other keys in force, while a file that cannot be parsed or is no
 * object leaves all the defaults.
 */
#include "shell/settings.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

namespace pv {

namespace {

/// One dot-separated label of a host name: 1 to 63 letters, digits and hyphens, neither
/// starting nor ending with a hyphen.
bool isLabel(const std::string& label) {
  if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-') return false;
  // The cast is needed because std::isalnum is undefined for negative char values.
  for (char c : label)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-') return false;
  return true;
}

/// A port: 1 to 65535 in plain digits.
bool isPort(const std::string& port) {
  // At most five digits means at most 99999, so std::stol below can neither overflow nor throw.
  // Leading zeros pass: "00080" is port 80.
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
  // The first colon splits off the port. A second colon would land in the port part and fail its
  // digit check, and "host:" fails on an empty port.
  if (const auto colon = host.find(':'); colon != std::string::npos) {
    if (!isPort(host.substr(colon + 1))) return false;
    name = host.substr(0, colon);
  }
  if (name.empty() || name.size() > 253) return false;
  std::size_t from = 0;
  for (;;) {
    const std::size_t dot = name.find('.', from);
    // Two dots in a row, or a dot at either end, give an empty label, which isLabel refuses.
    if (!isLabel(name.substr(from, dot == std::string::npos ? std::string::npos : dot - from))) return false;
    if (dot == std::string::npos) return true;
    from = dot + 1;
  }
}

Settings loadSettings(const std::string& dataDir) {
  Settings s;
  const std::string path = (std::filesystem::path(dataDir) / "settings.json").string();
  std::ifstream in(path);
  // A file that cannot be opened is no error: the defaults apply without a message.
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
    // Checked first because operator[] on a non-const object would insert the absent key.
    if (!j.contains(key)) return;
    // The type test must come before get<std::string>(), which throws on any other type.
    if (!j[key].is_string() || !isPlainHost(j[key].get<std::string>())) {
      std::fprintf(stderr, "pimlet-vossik: %s: \"%s\" must be a host name with an optional :port; keeping \"%s\"\n", path.c_str(), key,
                   field.c_str());
      return;
    }
    field = j[key].get<std::string>();
  };
  for (const auto& [key, value] : j.items()) {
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
