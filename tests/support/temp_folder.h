#pragma once

#include <filesystem>

namespace testing_support {

/// A new empty folder, removed with everything in it when this is destroyed.
struct TempFolder {
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  std::filesystem::path path;
};

}  // namespace testing_support
