#pragma once

#include <filesystem>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// A small file that is whole whenever the process is killed or the disk fails. Beside it lie NAME.previous, the good
/// copy before the last write, NAME.unreadable-1, -2..., damaged ones that were set aside, and while a write is under
/// way a draft NAME.new-PID-N.
///
/// Only regular files of its own are read, moved or replaced. Anything else found under one of these names (a
/// folder, a device, a pipe, a symbolic link) is left exactly as it is: at the file's own name that stops every write,
/// said once in the log, and at the previous copy's name it stops only the keeping of a previous copy. Drafts are
/// created under fresh names that nothing stood at, so no link planted beside the file is ever written through.
class DurableFile {
 public:
  /// Takes a file's text, or throws to refuse it.
  using Reader = std::function<void(const std::string&)>;

  /// Thrown by `Write` while something that is not a regular file stands at the file's name. It has been logged.
  struct Blocked : std::runtime_error {
    using std::runtime_error::runtime_error;
  };

  explicit DurableFile(const std::filesystem::path& path) : path(std::filesystem::absolute(path)) {}

  /// Gives `reader` the file, or the previous copy when the file is missing or refused; one that cannot be read is set
  /// aside, with a word in the log. Returns false if the file should be written again. Also removes the drafts of
  /// writes that a dead process left unfinished.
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
  /// Writes a draft of `text`, runs `beforePlacing`, and then puts the draft in the file's place.
  void Replace(std::string_view text, const std::function<void()>& beforePlacing);
  void SetAside(const std::filesystem::path& damaged);
  void KeepPrevious();
  void RemoveDeadDrafts() const;
  /// Says whether `name` is free or holds a regular file; otherwise logs, once until that changes, what is given up.
  bool Usable(const std::filesystem::path& name, std::string_view consequence);

  std::filesystem::path path;
  /// The file under `path` could not be read, and must move before anything takes its name.
  bool unreadable = false;
  /// The names found holding something of another kind, already told of in the log.
  std::set<std::filesystem::path> blocked;
};

}  // namespace engine
