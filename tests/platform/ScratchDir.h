// A fresh directory for one test, removed afterwards. With TScratchDir::Enter the process works
// in it (the settings file lives in the current directory) until the test ends.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <system_error>

namespace testfiles {

namespace fs = std::filesystem;

class TScratchDir {
public:
  enum TMode { Stay, Enter };

  explicit TScratchDir(TMode Mode = Stay) {
    std::random_device Random;
    std::error_code Error;
    for (int Try = 0; Try < 100; ++Try) {
      Path_ = fs::temp_directory_path(Error) /
              ("tamrivel-" + std::to_string(Random()) + "-" + std::to_string(Try));
      if (fs::create_directory(Path_, Error)) break;
    }
    if (Mode == Enter) {
      Previous_ = fs::current_path();
      fs::current_path(Path_);
    }
  }
  ~TScratchDir() {
    std::error_code Error;
    if (!Previous_.empty()) fs::current_path(Previous_, Error);
    // Whatever a test made read-only must be writable again to be removed.
    for (auto It = fs::recursive_directory_iterator(Path_, Error);
         !Error && It != fs::recursive_directory_iterator(); It.increment(Error)) {
      fs::permissions(It->path(), fs::perms::owner_all, fs::perm_options::add, Error);
    }
    fs::permissions(Path_, fs::perms::owner_all, fs::perm_options::add, Error);
    fs::remove_all(Path_, Error);
  }
  TScratchDir(const TScratchDir &) = delete;
  TScratchDir &operator=(const TScratchDir &) = delete;

  const fs::path &Path() const { return Path_; }
  std::string File(const std::string &Name) const { return (Path_ / Name).string(); }

private:
  fs::path Path_;
  fs::path Previous_;
};

inline std::string ReadBytes(const std::string &Path) {
  std::ifstream In(Path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::string &Path, const std::string &Bytes) {
  std::ofstream Out(Path, std::ios::binary | std::ios::trunc);
  Out << Bytes;
}

}  // namespace testfiles
