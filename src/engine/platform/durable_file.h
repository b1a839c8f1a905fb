#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// A small file that is whole whenever the process is killed or the disk fails. Beside it lie NAME.previous, the good
/// copy before the last write, and NAME.unreadable-1, -2..., damaged ones that were set aside.
class DurableFile {
 public:
  /// Takes a file's text, or throws to refuse it.
  using Reader = std::function<void(const std::string&)>;

  explicit DurableFile(const std::filesystem::path& path) : path(std::filesystem::absolute(path)) {}

  /// Gives `reader` the file, or the previous copy when the file is missing or refused; one that cannot be read is set
  /// aside, with a word in the log. Returns false if the file should be written again.
  bool Read(const Reader& reader);
  /// Gives `reader` the previous copy, if there is one that is not refused. Logs nothing.
  bool ReadPrevious(const Reader& reader) const;
  /// Replaces the file by write, fsync, rename. Throws, leaving the old file as it was.
  void Write(std::string_view text);
  /// Like `Write`, but the text becomes the previous copy too, so that nothing the file held before can come back
  /// from there. A kill part-way leaves the old file, which is still whole.
  void WriteBoth(std::string_view text);

 private:
  std::filesystem::path Beside(const std::string& suffix) const { return path.string() + suffix; }
  void Recover(const Reader& reader);
  void SetAside();
  void KeepPrevious() const;

  std::filesystem::path path;
  /// The file under `path` could not be read, and must move before anything takes its name.
  bool unreadable = false;
};

}  // namespace engine
