/*
 * Reads and writes whole files as raw bytes, making missing parent folders before a write.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace testing_support {

/// Empty if there is no such file.
inline std::string ReadFile(const std::filesystem::path& path) {
  std::ostringstream text;
  // A file that did not open gives no characters, which only sets a failure flag on `text`, so the
  // result is empty.
  text << std::ifstream(path, std::ios::binary).rdbuf();
  return text.str();
}

inline void WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

}  // namespace testing_support
