/*
 * Finds the layout for a slot, reading and parsing its file again at each call unless one was put
 * on the shelf.
 */
#include "levels/layout_shelf.h"

#include <cstdio>

#include "levels/level_folders.h"
#include "levels/world_theme.h"

namespace pv::levels {

std::string LayoutShelf::fileFor(int slot) const {
  char name[32];
  std::snprintf(name, sizeof name, "level%02d.json", slot);
  return folder_ + "/" + name;
}

std::optional<LevelLayout> LayoutShelf::layoutFor(int slot, std::string& error) const {
  if (const auto it = placed_.find(slot); it != placed_.end()) return it->second;
  return loadLevelLayout(fileFor(slot), error, &worldTheme(world_));
}

LayoutShelf& layoutsOf(int world) {
  // Built at the first call, so a later setLevelsFolder doesn't reach these shelves; setFolder
  // does.
  static LayoutShelf shelves[] = {{1, levelsFolder() + "/data/world1"}, {2, levelsFolder() + "/data/world2"},
                                  {3, levelsFolder() + "/data/world3"}};
  // A world outside 1 to 3 gets the shelf of world 1.
  return shelves[world >= 1 && world <= 3 ? world - 1 : 0];
}

LevelLayout practiceLayout() {
  LevelLayout L;
  L.SwingPeriod = 500;
  for (int i = 0; i < 10; ++i) {
    VossikRecord v;
    v.x = 240;
    v.y = 280 - 150 * i;
    v.rotation = 0;
    v.rotateTo = 0;
    // The first vossik swings; kind 9 is neither turned nor slid by Game1's timers.
    v.vossikType = i == 0 ? 1 : 9;
    L.vossiks.push_back(v);
  }
  L.banana = {240, 280 - 150 * 9 - 120};
  return L;
}

}  // namespace pv::levels
