#pragma once

// The game's icon for desktop menus: the pimlet on a patch of sunny sky and hill, a banana
// beside it at the larger sizes.

#include <string>

namespace art {

/// The sizes, in pixels a side, that desktop menus look for.
inline constexpr int kAppIconSizes[] = {16, 32, 48, 64, 128, 256};

/// Writes DIR/NxN/apps/pimlet-vossik.png for every size, the layout of an icon theme
/// (share/icons/hicolor). Returns the process exit status; failures go to stderr.
int writeAppIcons(const std::string& dir);

}  // namespace art
