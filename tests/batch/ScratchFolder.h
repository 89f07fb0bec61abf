/*
 * Backs file-writing tests with a temporary folder that gtest's SetUp and TearDown put around each
 * test body, and offers a scoped change of the process's working folder.
 */
#pragma once
// A fresh folder per test for the runner's files, removed afterwards.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace velmora {

class ScratchFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id separates test processes that run at the same time; with one shared name, the
    // TearDown of one would delete the files of another.
    dir_ = std::filesystem::temp_directory_path() /
           ("velmora-batch-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  static std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // An unopened file reads as an empty string, with no error.
    return {std::istreambuf_iterator<char>(in), {}};
  }
  std::filesystem::path dir_;
};

// Makes `folder` the working folder while it lives, for relative names.
class WorkingFolder {
 public:
  // The old folder is read in the initialiser list, before the change, so the destructor can
  // return to it.
  explicit WorkingFolder(const std::filesystem::path& folder) : old_(std::filesystem::current_path()) {
    std::filesystem::current_path(folder);
  }
  ~WorkingFolder() { std::filesystem::current_path(old_); }
  WorkingFolder(const WorkingFolder&) = delete;
  WorkingFolder& operator=(const WorkingFolder&) = delete;

 private:
  std::filesystem::path old_;
};

}  // namespace velmora
