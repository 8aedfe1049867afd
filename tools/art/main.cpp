// pv-art OUTDIR: draws every picture of the game into OUTDIR, each at its drawn size and
// at twice that ("@2"). Same bytes every run. Exits non-zero on the first failure.
// pv-art --menu-icons DIR: draws the game's desktop menu icon into DIR/NxN/apps/.

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#include "app_icon.h"
#include "picture_registry.h"
#include "picture_writer.h"

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--menu-icons") return art::writeAppIcons(argv[2]);
  if (argc != 2) {
    std::fprintf(stderr, "usage: pv-art OUTDIR | pv-art --menu-icons DIR\n");
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    std::fprintf(stderr, "pv-art: cannot create %s: %s\n", dir.c_str(), ec.message().c_str());
    return 1;
  }
  const art::PictureList pictures = art::allPictures();
  std::set<std::string> stems;
  int failures = 0;
  for (const art::Picture& p : pictures) {
    if (!stems.insert(p.stem).second) {
      std::fprintf(stderr, "pv-art: picture \"%s\" is listed twice\n", p.stem.c_str());
      ++failures;
      continue;
    }
    if (p.width <= 0 || p.height <= 0 || !p.draw) {
      std::fprintf(stderr, "pv-art: picture \"%s\" has no size or no drawing\n", p.stem.c_str());
      ++failures;
      continue;
    }
    for (int density : {1, 2}) {
      const std::string name = art::pictureFileName(p, density);
      std::string error;
      if (!art::writePicture(p, density, (dir / name).string(), error)) {
        std::fprintf(stderr, "pv-art: %s: %s\n", name.c_str(), error.c_str());
        ++failures;
      }
    }
  }
  if (failures > 0) {
    std::fprintf(stderr, "pv-art: %d picture file(s) failed\n", failures);
    return 1;
  }
  std::printf("pv-art: drew %zu pictures (%zu files) into %s\n", pictures.size(), 2 * pictures.size(), dir.c_str());
  return 0;
}
