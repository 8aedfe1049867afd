// The Debian package of this build: its name, what it declares it needs, what it holds, and
// that the program unpacked from it finds its own files.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "tests/install/installed_tree.h"
#include "tests/support/headless_game.h"

namespace {

namespace fs = std::filesystem;
using namespace pvtest;

// Packs the build anew for each test, in a temporary folder of its own, so no test sees a package
// or an unpacked tree left by another.
class DebianPackage : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string log = work_.path() + "/cpack.txt";
    // The -B folder puts the package under the temporary folder, so the search below cannot pick
    // up an older one from the build folder.
    const int rc = runShell("cd " + shellQuoted(work_.path()) + " && " + shellQuoted(PV_CPACK_COMMAND) +
                                " -G DEB -B " + shellQuoted(work_.path() + "/out") + " --config " +
                                shellQuoted(buildFolder() + "/CPackConfig.cmake"),
                            log);
    // This must come before the directory walk: the iterator throws when the folder is missing,
    // while the assertion shows what cpack said.
    ASSERT_EQ(rc, 0) << fileText(log);
    for (const auto& f : fs::directory_iterator(work_.path() + "/out"))
      if (f.path().extension() == ".deb") debs_.push_back(f.path().string());
    // A fatal failure in SetUp keeps the test body from running, so deb() can take the first entry
    // without checking for an empty list.
    ASSERT_EQ(debs_.size(), 1u) << fileText(log);
    std::printf("note: %s is %ju bytes\n", fs::path(deb()).filename().c_str(), static_cast<std::uintmax_t>(fs::file_size(deb())));
  }

  const std::string& deb() const { return debs_.front(); }
  // Returns output and errors together, so a stray warning also breaks the exact comparisons
  // below. A failed command is recorded but does not end the test, since a fatal assertion cannot
  // be used in a function that returns a value. Each call overwrites the same file.
  std::string ask(const std::string& command) {
    const std::string out = work_.path() + "/asked.txt";
    EXPECT_EQ(runShell(command, out), 0) << command << "\n" << fileText(out);
    return fileText(out);
  }

  TempDir work_;
  std::vector<std::string> debs_;
};

TEST_F(DebianPackage, IsNamedAsAptExpectsAndDeclaresWhatTheGameNeeds) {
  // The whole file name has to match, with two or three version numbers:
  // pimlet-vossik_1.2_amd64.deb passes, and so does 1.2.3, but a lone 1 does not.
  EXPECT_TRUE(std::regex_match(fs::path(deb()).filename().string(),
                               std::regex("pimlet-vossik_[0-9]+\\.[0-9]+(\\.[0-9]+)?_[a-z0-9]+\\.deb")))
      << deb();
  EXPECT_EQ(ask("dpkg-deb -f " + shellQuoted(deb()) + " Package"), "pimlet-vossik\n");
  EXPECT_EQ(ask("dpkg-deb -f " + shellQuoted(deb()) + " Section"), "games\n");
  // Each package is looked up as plain text within the field, so version conditions and the order
  // of the list do not matter.
  const std::string depends = ask("dpkg-deb -f " + shellQuoted(deb()) + " Depends");
  for (const char* needed : {"libsdl2-2.0-0", "libsdl2-image-2.0-0", "libsdl2-mixer-2.0-0", "libsdl2-ttf-2.0-0",
                             "libbox2d2", "libsqlite3-0", "libstdc++6", "fonts-freefont-ttf"})
    EXPECT_NE(depends.find(needed), std::string::npos) << needed << " missing from: " << depends;
}

TEST_F(DebianPackage, HoldsTheGameUnderUsrAndItsMenuEntryButNoWinningScripts) {
  const std::string listing = ask("dpkg-deb -c " + shellQuoted(deb()));
  // A path ends its line in the listing, so the newline added to each name rules out longer names
  // that merely begin the same way.
  for (const char* f : {"./usr/bin/pimlet-vossik", "./usr/share/pimlet-vossik/data/world1/level01.json",
                        "./usr/share/pimlet-vossik/shapes/game1physics.json",
                        "./usr/share/pimlet-vossik/assets/IMAGES/bg.png", "./usr/share/applications/pimlet-vossik.desktop",
                        "./usr/share/icons/hicolor/16x16/apps/pimlet-vossik.png",
                        "./usr/share/icons/hicolor/256x256/apps/pimlet-vossik.png"})
    EXPECT_NE(listing.find(std::string(f) + "\n"), std::string::npos) << f;
  EXPECT_EQ(listing.find("solutions"), std::string::npos);
  EXPECT_EQ(listing.find(".script"), std::string::npos);
}

TEST_F(DebianPackage, TheUnpackedProgramFindsItsFilesAndTheMenuEntryIsValid) {
  const std::string root = work_.path() + "/root";
  ask("dpkg-deb -x " + shellQuoted(deb()) + " " + shellQuoted(root));
  // Symbolic links in the temporary path are resolved because the help text is compared letter by
  // letter. The folder has to exist for that, hence the unpacking first.
  const std::string share = fs::canonical(root).string() + "/usr/share/pimlet-vossik";
  const std::string help = ask(gameEnvironment(work_.path()) + " " + shellQuoted(root + "/usr/bin/pimlet-vossik") + " --help");
  EXPECT_NE(help.find(share + "  (beside the program, used now)"), std::string::npos) << help;
  EXPECT_NE(help.find(share + "/assets  (beside the program, used now)"), std::string::npos) << help;
  // The validator can print remarks and still exit with 0, so its output must be empty as well.
  EXPECT_EQ(ask("desktop-file-validate " + shellQuoted(root + "/usr/share/applications/pimlet-vossik.desktop")), "");
}

}  // namespace
