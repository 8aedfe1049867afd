#pragma once

#include <map>
#include <optional>
#include <string>

#include "levels/level_layout.h"

namespace pv::levels {

/// Where a level scene finds the layout of a slot: a file "levelNN.json" in its world's
/// folder (levels/data/world1/ for world 1), unless a layout was put on the shelf for that slot.
class LayoutShelf {
 public:
  LayoutShelf(int world, std::string folder) : world_(world), folder_(std::move(folder)) {}
  int world() const { return world_; }

  /// Looks for layout files in another folder from now on (tests, the level prover).
  void setFolder(std::string folder) { folder_ = std::move(folder); }
  const std::string& folder() const { return folder_; }
  /// A layout for a slot that wins over the slot's file; nothing clears it.
  void put(int slot, LevelLayout layout) { placed_[slot] = std::move(layout); }
  void clearPlaced() { placed_.clear(); }

  /// The layout of a slot; nothing (and `error` set) when it has none or its file is faulty.
  std::optional<LevelLayout> layoutFor(int slot, std::string& error) const;
  std::string fileFor(int slot) const;

 private:
  int world_;
  std::string folder_;
  std::map<int, LevelLayout> placed_;
};

/// The shelf of world 1, 2 or 3.
LayoutShelf& layoutsOf(int world);

/// The level that a slot without a readable layout plays instead: ten vossiks straight up,
/// one above the other, and the banana over the last.
LevelLayout practiceLayout();

}  // namespace pv::levels
