/*
 * Turns a world's JSON theme into a WorldTheme and keeps one finished theme per world for the rest
 * of the run. The text or document goes through one JsonReader, which carries the fault state from
 * field to field, and a theme reaches the caller only if the whole document was read without a
 * fault. The cached lookup adds the file access and the fallback on top of that. The values
 * derived from a theme, such as its chrome and folder, are worked out anew at each call.
 */
#include "levels/world_theme.h"

#include <algorithm>
#include <iostream>
#include <map>
#include <mutex>

#include "game/json_reader.h"
#include "game/scores.h"
#include "levels/level_folders.h"
#include "levels/vossiks/vossik_kind.h"

namespace pv::levels {

// Asks whether this world allows the kind, which is narrower than whether the kind exists: 5 has
// traits, yet the default list leaves it out.
bool WorldTheme::hasKind(int vossikType) const {
  return std::find(vossikTypes.begin(), vossikTypes.end(), vossikType) != vossikTypes.end();
}

std::string WorldTheme::folder() const { return levelsFolder() + "/data/world" + std::to_string(world); }

ChromeValues WorldTheme::chrome(double levelScale) const {
  ChromeValues v;
  v.world = world;
  v.levelMusicFile = levelMusicFile;
  v.levelMusicVolume = levelMusicVolume;
  v.progressKey = scores::progressKey(world);
  v.smileImage = smileImage;
  v.cryImage = cryImage;
  v.hudLevelLabel = "LEVEL: ";
  v.hudScoreX = 240;
  v.hudLevelX = 380;
  v.starRowX = 240;
  v.smilePark = {-600, -600};
  // The start scale follows the level's scale: at a levelScale of 0.5 it is 0.13.
  v.smileStartScale = 0.26 * levelScale;
  return v;
}

namespace {

// Reads one nested picture object. It does nothing after an earlier fault, and the prefix in at
// makes a fault name the full path, such as "scenery.width".
void readPicture(JsonReader& r, const Json& doc, const char* key, PlacedPicture& p) {
  if (!r.ok()) return;
  if (!doc.contains(key)) {
    r.fault(key, "missing");
    return;
  }
  const Json& o = doc[key];
  const std::string at = std::string(key) + ".";
  if (!r.object(o, key)) return;
  r.onlyKeys(o, at, {"picture", "width", "height", "x", "y"});
  r.text(o, at, "picture", p.picture, true);
  r.number(o, at, "width", p.width, ranges::kSize, true);
  r.number(o, at, "height", p.height, ranges::kSize, true);
  r.number(o, at, "x", p.x, ranges::kPosition, true);
  r.number(o, at, "y", p.y, ranges::kPosition, true);
}

void readRocketCourse(JsonReader& r, const Json& doc, RocketCourseLook& look) {
  if (!r.ok()) return;
  if (!doc.contains("bonus")) {
    r.fault("bonus", "missing");
    return;
  }
  const Json& o = doc["bonus"];
  if (!r.object(o, "bonus")) return;
  r.onlyKeys(o, "bonus.", {"rocketSheet", "longLog", "shortLog"});
  r.text(o, "bonus.", "rocketSheet", look.rocketSheet, true);
  r.text(o, "bonus.", "longLog", look.longLog, true);
  r.text(o, "bonus.", "shortLog", look.shortLog, true);
}

void readTexts(JsonReader& r, const Json& doc, const char* key, std::vector<std::string>& out) {
  if (!r.list(doc, "", key, 16, true)) return;
  // The file's list replaces what the vector held instead of adding to it.
  out.clear();
  for (std::size_t i = 0; i < doc[key].size() && r.ok(); ++i) {
    if (!doc[key][i].is_string()) r.fault(std::string(key) + "[" + std::to_string(i) + "]", "is not a text");
    else out.push_back(doc[key][i].get<std::string>());
  }
}

}  // namespace

bool parseWorldTheme(const std::string& text, const std::string& source, WorldTheme& out, std::string& error) {
  const std::optional<Json> parsed = parseJson(text, source, error);
  return parsed && readWorldTheme(*parsed, source, out, error);
}

bool readWorldTheme(const Json& doc, const std::string& source, WorldTheme& out, std::string& error) {
  JsonReader r(source, error);
  // Reading fills this local theme, which starts from the struct's defaults, so a fault halfway
  // through leaves the caller's out untouched.
  WorldTheme t;
  if (!r.object(doc, "")) return false;
  r.onlyKeys(doc, "", {"world", "scene", "background", "scenery", "vossikSheet", "targetSheet", "pimletPicture",
                       "smileImage", "cryImage", "levelMusicFile", "levelMusicVolume", "sounds", "bounceChannels",
                       "popChannel", "deathTicks", "slideDivisor", "shapeSet", "shapeSetScale", "logAlpha",
                       "nightLayer", "ambient", "hintImages", "snowballs", "balloonsPerLevel", "vossikTypes", "bonus", "note", "blackHoleSound"});
  r.whole(doc, "", "world", t.world, {1, 3}, true);
  r.text(doc, "", "scene", t.scene, true);
  readPicture(r, doc, "background", t.background);
  readPicture(r, doc, "scenery", t.scenery);
  // Pairs each key with the member it fills. The first entry spells out std::pair so that the type
  // of the braced list can be deduced.
  for (auto [key, field] : {std::pair{"vossikSheet", &t.vossikSheet}, {"targetSheet", &t.targetSheet},
                            {"pimletPicture", &t.pimletPicture}, {"smileImage", &t.smileImage},
                            {"cryImage", &t.cryImage}, {"levelMusicFile", &t.levelMusicFile},
                            {"shapeSet", &t.shapeSet}})
    r.text(doc, "", key, *field, true);
  r.number(doc, "", "levelMusicVolume", t.levelMusicVolume, ranges::kVolume, true);
  readTexts(r, doc, "sounds", t.sounds);
  if (r.list(doc, "", "bounceChannels", 2, true)) {
    if (doc["bounceChannels"].size() != 2) r.fault("bounceChannels", "names two channels, taken in turn");
    // The r.ok() test also guards the indexing: a list with one entry has already raised a fault,
    // so the loop does not run and entry 1 is not touched.
    for (std::size_t i = 0; i < 2 && r.ok(); ++i) {
      double c = 0;
      if (r.numberAt(doc["bounceChannels"][i], "bounceChannels[" + std::to_string(i) + "]", c, ranges::kChannel))
        t.bounceChannels[i] = static_cast<int>(c);
    }
  }
  r.whole(doc, "", "popChannel", t.popChannel, ranges::kChannel, true);
  r.text(doc, "", "blackHoleSound", t.blackHoleSound);
  // This check needs the sounds list, so it must stay after the reading of "sounds". An empty name
  // passes, as it means the world has no such sound.
  if (r.ok() && !t.blackHoleSound.empty() &&
      std::find(t.sounds.begin(), t.sounds.end(), t.blackHoleSound) == t.sounds.end())
    r.fault("blackHoleSound", "\"" + t.blackHoleSound + "\" is not one of the world's sounds");
  r.whole(doc, "", "deathTicks", t.deathTicks, {2, 100}, true);
  r.number(doc, "", "slideDivisor", t.slideDivisor, ranges::kScale, true);
  r.number(doc, "", "shapeSetScale", t.shapeSetScale, ranges::kScale, true);
  r.number(doc, "", "logAlpha", t.logAlpha, ranges::kAlpha, true);
  r.boolean(doc, "", "nightLayer", t.nightLayer, true);
  r.boolean(doc, "", "hintImages", t.hintImages, true);
  r.boolean(doc, "", "snowballs", t.snowballs);
  r.whole(doc, "", "balloonsPerLevel", t.balloonsPerLevel, {0, 8}, false);
  std::string ambient;
  r.text(doc, "", "ambient", ambient, true);
  // The word is compared only while no fault stands; otherwise a failed read would be judged here
  // as an unknown effect too.
  if (r.ok()) {
    if (ambient == "none") t.ambient = AmbientEffect::None;
    else if (ambient == "clouds") t.ambient = AmbientEffect::Clouds;
    else if (ambient == "snowfall") t.ambient = AmbientEffect::Snowfall;
    else r.fault("ambient", "\"" + ambient + "\" is none of \"none\", \"clouds\", \"snowfall\"");
  }
  if (r.list(doc, "", "vossikTypes", 16, true)) {
    // The default kinds must go first, or a world would keep allowing kinds that its file does not
    // list.
    t.vossikTypes.clear();
    for (std::size_t i = 0; i < doc["vossikTypes"].size() && r.ok(); ++i) {
      const std::string at = "vossikTypes[" + std::to_string(i) + "]";
      double k = 0;
      if (!r.numberAt(doc["vossikTypes"][i], at, k, {0, 99})) break;
      // The range alone is not enough: 7 lies within 0 to 99 but has no row in the kind table, so
      // it is refused, while 10 is accepted.
      if (!kindTraits(static_cast<int>(k))) r.fault(at, std::to_string(static_cast<int>(k)) + " is no vossik kind");
      else t.vossikTypes.push_back(static_cast<int>(k));
    }
  }
  readRocketCourse(r, doc, t.bonus);
  if (!r.ok()) return false;
  out = std::move(t);
  return true;
}

const WorldTheme& worldTheme(int world) {
  static std::mutex mutex;
  static std::map<int, WorldTheme> themes;
  // The lock is held through the file read, so a second thread asking for the same world waits and
  // then finds the finished entry.
  std::lock_guard<std::mutex> lock(mutex);
  // The returned reference stays valid as other worlds are added, because a std::map does not move
  // its elements on insertion and nothing is erased here.
  if (const auto it = themes.find(world); it != themes.end()) return it->second;
  WorldTheme theme;
  const std::string name = "world" + std::to_string(world) + "/theme.json";
  std::string error;
  const std::optional<Json> file = readJsonFile(levelsFolder() + "/data/" + name, name, error);
  if (!file || !readWorldTheme(*file, name, theme, error)) {
    std::cerr << "world theme: " << error << "; world " << world << " plays with world 1's theme\n";
    theme = WorldTheme{};
    // The fallback keeps the world's own number and scene, so world 2 still has the scene "game2"
    // and takes its layouts from the world2 folder and its progress key from its own number.
    theme.world = world;
    theme.scene = "game" + std::to_string(world);
  }
  // A fallback theme is stored like a good one, so a faulty file is not read again during this
  // run, even if it has been corrected meanwhile.
  return themes.emplace(world, std::move(theme)).first->second;
}

}  // namespace pv::levels
