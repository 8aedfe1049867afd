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
/// or a value that is not a plain host name, is reported on stderr and the default kept.
Settings loadSettings(const std::string& dataDir);

/// Whether a string is a plain host name (letters, digits, dots, hyphens, an optional :port).
bool isPlainHost(const std::string& host);

}  // namespace pv
