/*
 * Stands between the score box and the screens: reads bring damaged values into range, and writes
 * go through the box's raise with an upper limit. reportBadValues applies the same limits but only
 * describes what it finds, so its ranges and fallbacks must stay in step with storedProgress and
 * storedBest.
 */
#include "game/stored_values.h"

#include <algorithm>
#include <cstdio>

#include "game/scores.h"

namespace pv::scores {

int storedProgress(const engine::Box& box, const std::string& progressKey) {
  // Clamps while still long long, so a huge value cannot wrap in the cast to int: 99 reads as 24,
  // -5 as 1.
  return static_cast<int>(std::clamp(box.getInt(progressKey, kFirstSlot), kFirstSlot, kLastProgress));
}

long long storedBest(const engine::Box& box, const std::string& bestKey) {
  const long long best = box.getInt(bestKey, 0);
  // A best out of range drops to 0 instead of the nearest bound: 2000000 would otherwise read as a
  // top score of 1000000.
  return best >= 0 && best <= kHighestScore ? best : 0;
}

void raiseProgress(engine::Box& box, const std::string& progressKey, long long slot) {
  box.raise(progressKey, slot, kLastProgress);
}

void raiseBest(engine::Box& box, const std::string& bestKey, long long score) {
  box.raise(bestKey, score, kHighestScore);
}

namespace {

void report(const engine::Box& box, const std::string& key, const std::string& holds, const std::string& readAs) {
  std::fprintf(stderr, "pimlet-vossik: box \"%s\": \"%s\" holds %s; reading it as %s\n", box.name().c_str(),
               key.c_str(), holds.c_str(), readAs.c_str());
}

std::string describe(const engine::StoreValue& v) {
  if (std::holds_alternative<bool>(v)) return std::string("the bool ") + (std::get<bool>(v) ? "true" : "false");
  return "the int " + std::to_string(std::get<long long>(v));
}

/// A whole-number key: reported when it is a boolean or outside [lo, hi].
bool checkWhole(const engine::Box& box, const std::string& key, long long lo, long long hi, long long readAs) {
  const auto v = box.get(key);
  // A missing key is normal, as for a slot not yet won, and is not reported.
  if (!v) return false;
  if (std::holds_alternative<long long>(*v)) {
    const long long n = std::get<long long>(*v);
    if (n >= lo && n <= hi) return false;
    report(box, key, describe(*v) + ", outside " + std::to_string(lo) + " to " + std::to_string(hi),
           std::to_string(readAs));
    return true;
  }
  report(box, key, describe(*v) + ", not a whole number", std::to_string(readAs));
  return true;
}

}  // namespace

int reportBadValues(const engine::Box& box) {
  int reported = 0;
  // Each option with the value named in the message when the stored one is not a bool.
  const std::pair<const char*, bool> options[] = {
      {kHelperOn, false}, {kSoundOn, true}, {kVibeOn, true}, {kHanded, true}};
  for (const auto& [key, fallback] : options) {
    const auto v = box.get(key);
    if (!v || std::holds_alternative<bool>(*v)) continue;
    report(box, key, describe(*v) + ", not a bool", fallback ? "true" : "false");
    ++reported;
  }
  for (int w = 1; w <= kWorlds; ++w) {
    const long long progress = box.getInt(progressKey(w), kFirstSlot);
    // The bool result counts as 0 or 1. The clamp mirrors storedProgress, so a stored 99 is
    // reported as read as 24.
    reported += checkWhole(box, progressKey(w), kFirstSlot, kLastProgress,
                           std::clamp(progress, kFirstSlot, kLastProgress));
  }
  for (int w = 1; w <= kWorlds; ++w)
    for (int slot = 1; slot <= kSlots; ++slot) reported += checkWhole(box, bestKey(w, slot), 0, kHighestScore, 0);
  return reported;
}

}  // namespace pv::scores
