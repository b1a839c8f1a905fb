#include "engine/platform/durable_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <stdexcept>
#include <system_error>

#include "engine/core/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPrevious = ".previous";

/// Repeats a system call that a signal cut short, and throws if it fails.
template <class Call>
auto Checked(Call call) {
  for (;;) {
    const auto result = call();
    if (result >= 0) return result;
    if (errno != EINTR) throw std::system_error(errno, std::generic_category());
  }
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

  void WriteAndSync(std::string_view text) const {
    while (!text.empty()) text.remove_prefix(Checked([&] { return write(fd, text.data(), text.size()); }));
    Checked([&] { return fsync(fd); });
  }

  const int fd;
};

/// Reads a whole file, refusing anything but a regular one: a pipe or a device may never begin or never end. Opening
/// does not wait, so a pipe with no writer cannot hang start-up either.
std::string ReadRegularFile(const fs::path& path) {
  const OpenFile file(path, O_RDONLY | O_NONBLOCK);
  struct stat status{};
  Checked([&] { return fstat(file.fd, &status); });
  if (!S_ISREG(status.st_mode)) throw std::runtime_error("it is not a regular file");
  return file.ReadAll();
}

bool IsAbsent(const fs::path& path) {
  std::error_code ignored;
  return fs::symlink_status(path, ignored).type() == fs::file_type::not_found;
}

}  // namespace

bool DurableFile::Read(const Reader& reader) {
  if (IsAbsent(path)) {
    if (IsAbsent(Beside(kPrevious))) return true;
    // A kill between two renames leaves this, and so may a hand that meant to remove only the one file.
    LogWarning("{} is missing, and its previous copy is used", path.string());
    Recover(reader);
    return false;
  }
  try {
    reader(ReadRegularFile(path));
    return true;
  } catch (const std::exception& problem) {
    LogError("{} cannot be read and is set aside: {}", path.string(), problem.what());
  }
  unreadable = true;
  Recover(reader);
  return false;
}

void DurableFile::Recover(const Reader& reader) {
  try {
    reader(ReadRegularFile(Beside(kPrevious)));
    // Renaming takes no room, so the good copy gets its name back even on a full disk.
    SetAside();
    fs::rename(Beside(kPrevious), path);
  } catch (const std::exception& problem) {
    LogWarning("The previous copy of {} cannot be put back: {}", path.string(), problem.what());
  }
}

bool DurableFile::ReadPrevious(const Reader& reader) const {
  if (IsAbsent(Beside(kPrevious))) return false;
  try {
    reader(ReadRegularFile(Beside(kPrevious)));
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

void DurableFile::Write(std::string_view text) {
  const fs::path draft = Beside(".new");
  fs::create_directories(path.parent_path());
  OpenFile(draft, O_WRONLY | O_CREAT | O_TRUNC).WriteAndSync(text);
  if (unreadable) {
    SetAside();
  } else {
    KeepPrevious();
  }
  fs::rename(draft, path);
  // Makes the rename itself outlast a power cut, on the file systems that can sync a folder.
  fsync(OpenFile(path.parent_path(), O_RDONLY | O_DIRECTORY).fd);
}

void DurableFile::WriteBoth(std::string_view text) {
  const fs::path draft = Beside(".new");
  const fs::path previousDraft = Beside(".previous.new");
  fs::create_directories(path.parent_path());
  OpenFile(draft, O_WRONLY | O_CREAT | O_TRUNC).WriteAndSync(text);
  OpenFile(previousDraft, O_WRONLY | O_CREAT | O_TRUNC).WriteAndSync(text);
  // The previous copy first: until the file itself is replaced, it is what the next start reads.
  fs::rename(previousDraft, Beside(kPrevious));
  if (unreadable) SetAside();
  fs::rename(draft, path);
  fsync(OpenFile(path.parent_path(), O_RDONLY | O_DIRECTORY).fd);
}

void DurableFile::SetAside() {
  int number = 1;
  const auto place = [&] { return Beside(".unreadable-" + std::to_string(number)); };
  for (std::error_code ignored; fs::exists(place(), ignored);) ++number;
  if (!IsAbsent(path)) fs::rename(path, place());
  unreadable = false;
}

/// A second name rather than a rename, so that there is no moment without the file. Failing here must not stop a save.
void DurableFile::KeepPrevious() const {
  std::error_code error;
  fs::remove(Beside(kPrevious), error);
  fs::create_hard_link(path, Beside(kPrevious), error);
  if (error) fs::copy_file(path, Beside(kPrevious), error);
}

}  // namespace engine
