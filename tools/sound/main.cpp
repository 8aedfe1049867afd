// pv-sound OUTDIR: synthesizes every sound and music loop of the game into OUTDIR as
// 16-bit 44100 Hz WAV files. Same bytes every run. Exits non-zero if any sound fails its
// checks (silent, clipping, clicking at its edges or its loop seam) or cannot be written.

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#include "sound_checks.h"
#include "sound_list.h"
#include "wav_writer.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: pv-sound OUTDIR\n");
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    std::fprintf(stderr, "pv-sound: cannot create %s: %s\n", dir.c_str(), ec.message().c_str());
    return 1;
  }
  int failures = 0;
  std::set<std::string> stems;
  const auto sounds = synth::allSounds();
  for (const synth::SoundAsset& a : sounds) {
    const std::string name = a.stem + ".wav";
    if (!stems.insert(a.stem).second) {
      std::fprintf(stderr, "pv-sound: sound \"%s\" is listed twice\n", a.stem.c_str());
      ++failures;
      continue;
    }
    const synth::Sound s = a.make();
    const std::string problem = synth::checkSound(s, a.loops);
    if (!problem.empty()) {
      std::fprintf(stderr, "pv-sound: %s %s\n", name.c_str(), problem.c_str());
      ++failures;
      continue;
    }
    std::string error;
    if (!synth::writeWav((dir / name).string(), s, error)) {
      std::fprintf(stderr, "pv-sound: %s: %s\n", name.c_str(), error.c_str());
      ++failures;
    }
  }
  if (failures > 0) {
    std::fprintf(stderr, "pv-sound: %d sound(s) failed\n", failures);
    return 1;
  }
  std::printf("pv-sound: synthesized %zu sounds into %s\n", sounds.size(), dir.c_str());
  return 0;
}
