/*
 * Gives a test a scratch folder that lives as long as one object, with the test name and process
 * id in its path so that parallel runs stay apart.
 */
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

namespace pvtest {

/// A fresh, empty folder named after the running test, removed when it goes out of scope.
class TempFolder {
 public:
  TempFolder() {
    // This is null when no test is running, so build the object inside a test or its fixture.
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "-" + info->name();
    for (char& c : name)
      if (c == '/') c = '_';
    path_ = std::filesystem::temp_directory_path() /
            ("pv-" + name + "-" + std::to_string(::getpid()));
    // Clears what a crashed run with the same process id left behind.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ec;
    // The error_code form does not throw, which a destructor must not do.
    std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::string file(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

}  // namespace pvtest
