#pragma once

#include <string>

namespace pv {

/// The game's few settings that are not player options: the hosts of the pages it opens.
/// Defaults live here; a player or packager can override them without rebuilding in
/// "settings.json" in the data folder, e.g. {"socialHost": "...", "storeHost": "..."}.
struct Settings {
  std::string socialHost = "www.facebook.com";
  std::string storeHost = "play.google.com";
  std::string makerHost = "www.vexilor.com";

  /// The maker's social-network page, opened outside the game.
  std::string socialPageUrl() const { return "http://" + socialHost + "/VexilorApps/"; }
  /// The maker's page of its other apps, shown on the more-apps page.
  std::string makerAppsPageUrl() const { return "http://" + makerHost + "/apps/android.asp?game=pimletvossik"; }
  /// The store listing of an app by its package identifier.
  std::string storeListingUrl(const std::string& packageId) const {
    return "https://" + storeHost + "/store/apps/details?id=" + packageId;
  }
};

/// Reads DATA_DIR/settings.json over the defaults. A missing file is fine; a damaged one,
/// a value that is not a host name with an optional port, or an unknown key, is reported on
/// stderr and the default kept.
Settings loadSettings(const std::string& dataDir);

/// Whether a string is a host name with an optional port: dot-separated labels of 1 to 63
/// letters, digits and hyphens (no hyphen at either end of a label), at most 253 in all,
/// then optionally ':' and a port from 1 to 65535.
bool isPlainHost(const std::string& host);

}  // namespace pv
