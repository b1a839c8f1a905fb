#include "engine/platform/durable_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <climits>
#include <csignal>
#include <optional>
#include <system_error>

#include "engine/core/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPrevious = ".previous";
/// Drafts are NAME.new-PID-N; older builds wrote NAME.new itself.
constexpr const char* kDraft = ".new";
constexpr const char* kNotSaved = "the game plays on without saving";
constexpr const char* kNoPrevious = "no previous copy is kept";

/// Repeats a system call that a signal cut short, and throws if it fails.
template <class Call>
auto Checked(Call call) {
  for (;;) {
    const auto result = call();
    if (result >= 0) return result;
    if (errno != EINTR) throw std::system_error(errno, std::generic_category());
  }
}

/// What stands at a name. A symbolic link is not followed, and counts as something else, whatever it points at.
enum class Entry { Absent, Regular, Other };

Entry EntryAt(const fs::path& name) {
  struct stat status{};
  if (lstat(name.c_str(), &status) == 0) return S_ISREG(status.st_mode) ? Entry::Regular : Entry::Other;
  if (errno == ENOENT || errno == ENOTDIR) return Entry::Absent;
  throw std::system_error(errno, std::generic_category(), name.string());
}

class OpenFile {
 public:
  OpenFile(const fs::path& path, int flags)
      : fd(Checked([&] { return open(path.c_str(), flags | O_CLOEXEC, 0600); })) {}
  OpenFile(const OpenFile&) = delete;
  ~OpenFile() { close(fd); }

  std::string ReadAll() const {
    std::string text;
    std::array<char, 4096> block;
    while (const auto count = Checked([&] { return read(fd, block.data(), block.size()); })) {
      text.append(block.data(), count);
    }
    return text;
  }

  const int fd;
};

/// Reads a whole file, refusing anything but a regular one: a pipe or a device may never begin or never end, and a
/// link may lead anywhere. Opening does not wait, so a pipe with no writer cannot hang start-up either.
std::string ReadRegularFile(const fs::path& path) {
  const OpenFile file(path, O_RDONLY | O_NONBLOCK | O_NOFOLLOW);
  struct stat status{};
  Checked([&] { return fstat(file.fd, &status); });
  if (!S_ISREG(status.st_mode)) throw std::runtime_error("it is not a regular file");
  return file.ReadAll();
}

/// A file beside another under a name that nothing stood at, removed again unless it is put in place. Whatever a
/// draft's first choice of name already holds, a planted link above all, is skipped rather than written through.
class Draft {
 public:
  /// An empty file, to be filled.
  explicit Draft(const fs::path& stem) {
    Create(stem, [&] { return fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600); });
  }
  /// A second name for `original`.
  Draft(const fs::path& stem, const fs::path& original) {
    Create(stem, [&] { return link(original.c_str(), name.c_str()); });
  }
  Draft(const Draft&) = delete;
  ~Draft() {
    if (fd >= 0) close(fd);
    if (!placed) unlink(name.c_str());
  }

  void Fill(std::string_view text) const {
    while (!text.empty()) text.remove_prefix(Checked([&] { return write(fd, text.data(), text.size()); }));
    Checked([&] { return fsync(fd); });
  }

  /// Replaces the entry at `target`, which a rename never writes through.
  void PlaceAt(const fs::path& target) {
    Checked([&] { return rename(name.c_str(), target.c_str()); });
    placed = true;
  }

 private:
  template <class Make>
  void Create(const fs::path& stem, Make make) {
    for (int tries = 0;; ++tries) {
      name = stem.string() + kDraft + '-' + std::to_string(getpid()) + '-' + std::to_string(tries);
      if (make() >= 0) return;
      // A name that is taken, by anything at all, is passed over; so is one whose call a signal cut short.
      if ((errno != EEXIST && errno != EINTR) || tries == 100) {
        throw std::system_error(errno, std::generic_category(), name.string());
      }
    }
  }

  fs::path name;
  int fd = -1;
  bool placed = false;
};

/// Says whether a draft, named by what follows NAME.new, was left by a process that has ended. Another that is still
/// running may be saving there this moment.
bool LeftByTheDead(std::string_view rest) {
  if (rest.empty()) return true;
  const char* end = rest.data() + rest.size();
  unsigned pid = 0;
  unsigned number = 0;
  const auto [afterPid, pidError] = std::from_chars(rest.data() + 1, end, pid);
  if (rest[0] != '-' || pidError != std::errc() || afterPid == end || *afterPid != '-') return false;
  const auto [afterNumber, numberError] = std::from_chars(afterPid + 1, end, number);
  if (numberError != std::errc() || afterNumber != end) return false;
  // Zero and negative numbers would address whole groups of processes.
  if (pid == 0 || pid > INT_MAX || static_cast<pid_t>(pid) == getpid()) return false;
  return kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

}  // namespace

bool DurableFile::Read(const Reader& reader) {
  RemoveDeadDrafts();
  try {
    switch (EntryAt(path)) {
      case Entry::Absent:
        if (EntryAt(Beside(kPrevious)) != Entry::Regular) {
          Usable(Beside(kPrevious), kNoPrevious);  // Says so if something else stands there.
          return true;
        }
        // A kill between two renames leaves this, and so may a hand that meant to remove only the one file.
        LogWarning("{} is missing, and its previous copy is used", path.string());
        Recover(reader);
        return false;
      case Entry::Other:
        // Not ours to read, move or replace. The previous copy can still say where the player was.
        Usable(path, kNotSaved);
        return !ReadPrevious(reader);
      case Entry::Regular: reader(ReadRegularFile(path)); return true;
    }
  } catch (const std::exception& problem) {
    LogError("{} cannot be read and is set aside: {}", path.string(), problem.what());
  }
  unreadable = true;
  Recover(reader);
  return false;
}

void DurableFile::Recover(const Reader& reader) {
  const fs::path previous = Beside(kPrevious);
  bool read = false;
  try {
    // With no copy there is nothing to put back, and nothing to say of it.
    if (!Usable(previous, kNoPrevious) || EntryAt(previous) == Entry::Absent) return;
    reader(ReadRegularFile(previous));
    read = true;
    // Renaming takes no room, so the good copy gets its name back even on a full disk.
    if (unreadable) SetAside(path);
    Checked([&] { return rename(previous.c_str(), path.c_str()); });
  } catch (const std::exception& problem) {
    LogWarning("The previous copy of {} cannot be put back: {}", path.string(), problem.what());
  }
  if (read) return;
  // A damaged copy is kept like any other damaged file; the first write would otherwise remove it.
  try {
    if (EntryAt(previous) == Entry::Regular) SetAside(previous);
  } catch (const std::exception&) {
  }
}

bool DurableFile::ReadPrevious(const Reader& reader) const {
  try {
    if (EntryAt(Beside(kPrevious)) != Entry::Regular) return false;
    reader(ReadRegularFile(Beside(kPrevious)));
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

void DurableFile::Write(std::string_view text) {
  Replace(text, [&] {
    if (unreadable) {
      SetAside(path);
    } else {
      KeepPrevious();
    }
  });
}

void DurableFile::WriteBoth(std::string_view text) {
  Replace(text, [&] {
    // The previous copy first: until the file itself is replaced, it is what the next start reads.
    if (Usable(Beside(kPrevious), kNoPrevious)) {
      Draft previous(path);
      previous.Fill(text);
      previous.PlaceAt(Beside(kPrevious));
    }
    if (unreadable) SetAside(path);
  });
}

void DurableFile::Replace(std::string_view text, const std::function<void()>& beforePlacing) {
  const auto refuse = [&] { return Blocked(path.string() + " is not a regular file"); };
  if (!Usable(path, kNotSaved)) throw refuse();
  fs::create_directories(path.parent_path());
  Draft draft(path);
  draft.Fill(text);
  beforePlacing();
  // Once more just before the rename, which would take the place of whatever has come to stand there.
  if (!Usable(path, kNotSaved)) throw refuse();
  draft.PlaceAt(path);
  // Makes the rename itself outlast a power cut, on the file systems that can sync a folder.
  fsync(OpenFile(path.parent_path(), O_RDONLY | O_DIRECTORY).fd);
}

/// Moves a damaged regular file to the first free NAME.unreadable-N. A number held by anything at all is passed over.
void DurableFile::SetAside(const fs::path& damaged) {
  int number = 1;
  const auto place = [&] { return Beside(".unreadable-" + std::to_string(number)); };
  while (EntryAt(place()) != Entry::Absent) ++number;
  if (EntryAt(damaged) == Entry::Regular) Checked([&] { return rename(damaged.c_str(), place().c_str()); });
  if (damaged == path) unreadable = false;
}

/// A second name rather than a rename, so that there is no moment without the file, put in place of the old copy in
/// one rename, so that there is none without a previous copy either. Failing here must not stop a save.
void DurableFile::KeepPrevious() {
  try {
    if (EntryAt(path) != Entry::Regular || !Usable(Beside(kPrevious), kNoPrevious)) return;
    std::optional<Draft> copy;
    try {
      copy.emplace(path, path);
    } catch (const std::system_error&) {
      // Some file systems have no hard links.
      copy.emplace(path);
      copy->Fill(ReadRegularFile(path));
    }
    copy->PlaceAt(Beside(kPrevious));
  } catch (const std::exception&) {
  }
}

void DurableFile::RemoveDeadDrafts() const {
  const std::string stem = path.filename().string() + kDraft;
  std::error_code error;
  for (fs::directory_iterator entry(path.parent_path(), error), end; !error && entry != end; entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    if (!name.starts_with(stem) || !LeftByTheDead(std::string_view(name).substr(stem.size()))) continue;
    std::error_code ignored;
    if (entry->symlink_status(ignored).type() == fs::file_type::regular) unlink(entry->path().c_str());
  }
}

bool DurableFile::Usable(const fs::path& name, std::string_view consequence) {
  if (EntryAt(name) != Entry::Other) {
    blocked.erase(name);
    return true;
  }
  if (blocked.insert(name).second) {
    LogWarning("{} is not a regular file and is left as it is: {}", name.string(), consequence);
  }
  return false;
}

}  // namespace engine
