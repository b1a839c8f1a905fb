/*
 * Puts files, links, pipes and folders at and beside the path of a DurableFile and checks what it
 * reads, writes, logs and leaves on disk. Open stands for a fresh start of the program: it makes a
 * new DurableFile and reads through a callback that throws on damaged text. The names beside the
 * file are .new and its variants for drafts, .previous for the copy to fall back on, and
 * .unreadable with a number for damaged files set aside.
 */
#include "engine/platform/durable_file.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/files.h"
#include "support/log_watch.h"
#include "support/mishaps.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAreArray;
using testing_support::ReadFile;
using testing_support::WriteFile;

/// The names in a folder, and what each one is, links not followed.
std::map<std::string, fs::file_type> Listing(const fs::path& folder) {
  std::map<std::string, fs::file_type> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names[entry.path().filename().string()] = entry.symlink_status().type();
  }
  return names;
}

/// The number of a process that has ended.
pid_t DeadProcess() {
  const pid_t child = fork();
  // _exit skips the exit handlers inherited from the parent. The wait then reaps the child; until
  // that, its number would still belong to a process that the system knows.
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  return child;
}

class DurableFileTest : public testing::Test {
 protected:
  /// What a newly started process finds in the file, as a reader that refuses text beginning with '!' sees it.
  std::string Open() {
    // Stays as it is unless the reader accepts some copy, so it also stands for damaged text with
    // nothing to fall back on.
    std::string found = "nothing";
    file = std::make_unique<DurableFile>(path);
    file->Read([&](const std::string& text) {
      if (text.starts_with('!')) throw std::runtime_error("damaged");
      found = text;
    });
    return found;
  }
  std::string At(const std::string& suffix) const { return ReadFile(path.string() + suffix); }
  fs::file_type KindAt(const std::string& suffix) const { return fs::symlink_status(path.string() + suffix).type(); }

  testing_support::LogWatch log;
  testing_support::TempFolder saves;
  // Members are initialised in order of declaration, so path and victim must come after saves.
  const fs::path path = saves.path / "save.json";
  const fs::path victim = saves.path / "victim";
  std::unique_ptr<DurableFile> file;
};

TEST_F(DurableFileTest, WhatIsNoRegularFileAtItsNameIsNeverReadMovedOrReplaced) {
  struct Case {
    std::string name;
    std::function<bool(const fs::path&)> make;
    fs::file_type kind;
  };
  // Opening a pipe for reading normally blocks until someone writes, so a DurableFile that tried
  // it would hang the test.
  const std::vector<Case> cases{
      {"pipe", [](const fs::path& at) { return mkfifo(at.c_str(), 0600) == 0; }, fs::file_type::fifo},
      {"device", [](const fs::path& at) { return mknod(at.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0; },
       fs::file_type::character},
      {"folder with a file",
       [](const fs::path& at) {
         WriteFile(at / "inside", "kept");
         return true;
       },
       fs::file_type::directory},
      {"link to a file", [&](const fs::path& at) { return symlink(victim.c_str(), at.c_str()) == 0; },
       fs::file_type::symlink},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // Clears what the last case left. A link is removed itself, not the file it leads to.
    fs::remove_all(path);
    WriteFile(path.string() + ".previous", "old");
    WriteFile(victim, "victim");
    if (!test.make(path)) {
      // Only a device needs rights that a test may lack.
      EXPECT_EQ(test.kind, fs::file_type::character) << std::strerror(errno);
      continue;
    }
    // The previous copy is read where it lies, and is kept where it is.
    EXPECT_EQ(Open(), "old");
    EXPECT_THROW(file->Write("new"), std::exception);
    EXPECT_THROW(file->Write("newer"), std::exception);
    // One start and two refused writes give a single warning, so a lasting obstacle is not
    // reported at every save.
    EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr(path.string() + " is not a regular file")));
    EXPECT_EQ(fs::symlink_status(path).type(), test.kind);
    if (test.kind == fs::file_type::directory) EXPECT_EQ(ReadFile(path / "inside"), "kept");
    EXPECT_EQ(ReadFile(victim), "victim");
    EXPECT_EQ(At(".previous"), "old");
    const auto names = Listing(saves.path);
    // Neither a draft of the refused text nor a file set aside may be left.
    EXPECT_THAT(names, testing::Not(testing::Contains(testing::Key(testing::StartsWith("save.json.new")))));
    EXPECT_THAT(names, testing::Not(testing::Contains(testing::Key(testing::StartsWith("save.json.unreadable")))));
  }
}

TEST_F(DurableFileTest, SavingStartsAgainOnceTheWayIsClear) {
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
  EXPECT_EQ(Open(), "nothing");
  EXPECT_THROW(file->Write("lost"), std::exception);
  // The same DurableFile goes on, so an earlier refusal must not keep it from writing once the
  // path is free.
  fs::remove(path);
  file->Write("saved");
  EXPECT_EQ(ReadFile(path), "saved");
  fs::remove(path);
  fs::create_directory(path);  // Something new in the way is told of again.
  EXPECT_THROW(file->Write("lost"), std::exception);
  // One for the pipe, which the failed write did not repeat, and one for the folder.
  EXPECT_EQ(log.TakeWarnings().size(), 2u);
}

TEST_F(DurableFileTest, LinksPlantedAtTheNamesBesideTheFileAreNeitherFollowedNorReplaced) {
  WriteFile(path, "one");
  WriteFile(victim, "victim");
  // Each link leads to victim, so writing through one would change victim's text, and reading
  // through one would bring that text into Open.
  std::vector<std::string> planted{".new", ".previous", ".unreadable-1"};
  // The names a draft of this process would try first.
  for (int n = 0; n < 8; ++n) planted.push_back(".new-" + std::to_string(getpid()) + "-" + std::to_string(n));
  for (const std::string& suffix : planted) {
    ASSERT_EQ(symlink(victim.c_str(), (path.string() + suffix).c_str()), 0);
  }

  EXPECT_EQ(Open(), "one");
  file->Write("two");
  file->Write("three");
  EXPECT_EQ(ReadFile(path), "three");
  // The link keeps the old text from being stored at .previous, yet both saves go through, with
  // one warning between them.
  EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr(".previous is not a regular file")));

  WriteFile(path, "!damaged");
  // The fallback at .previous is a link, so victim's text is not taken for a saved copy.
  EXPECT_EQ(Open(), "nothing");
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("cannot be read and is set aside")));
  log.TakeWarnings();
  file->Write("four");
  EXPECT_EQ(ReadFile(path), "four");
  // A planted link holds number 1, so the damaged file goes to the next one.
  EXPECT_EQ(At(".unreadable-2"), "!damaged");

  EXPECT_EQ(ReadFile(victim), "victim");
  for (const std::string& suffix : planted) EXPECT_EQ(KindAt(suffix), fs::file_type::symlink) << suffix;
}

TEST_F(DurableFileTest, DraftsOfEndedProcessesAreRemovedAndNothingElse) {
  const std::string dead = std::to_string(DeadProcess());
  // The parent process is still running, so a draft with its number may be in use.
  const std::string alive = std::to_string(getppid());
  WriteFile(path, "saved");
  WriteFile(victim, "victim");
  const std::vector<std::string> stale{".new", ".new-" + dead + "-0", ".new-" + dead + "-17"};
  // A draft of a living process, process number 0, a name without a counter, a longer word, and a
  // counter that is no number. A name has to fit in full before its file is deleted.
  const std::vector<std::string> kept{".new-" + alive + "-0", ".new-0-0", ".new-" + dead, ".newer",
                                      ".new-" + dead + "-x"};
  for (const std::string& suffix : stale) WriteFile(path.string() + suffix, "draft");
  for (const std::string& suffix : kept) WriteFile(path.string() + suffix, "not a stale draft");
  // Named like a stale draft, but a link, so it has to stay.
  ASSERT_EQ(symlink(victim.c_str(), (path.string() + ".new-" + dead + "-1").c_str()), 0);

  EXPECT_EQ(Open(), "saved");
  std::vector<std::string> left{"save.json", "victim", "save.json.new-" + dead + "-1"};
  for (const std::string& suffix : kept) left.push_back("save.json" + suffix);
  std::vector<std::string> names;
  for (const auto& [name, kind] : Listing(saves.path)) names.push_back(name);
  EXPECT_THAT(names, UnorderedElementsAreArray(left));
  EXPECT_EQ(ReadFile(victim), "victim");
}

TEST_F(DurableFileTest, AFailedWriteLeavesNoDraft) {
  WriteFile(path, "saved");
  Open();
  {
    // Writes fail as on a full disk while this object lives, so the block ends before the folder
    // is checked.
    const testing_support::FullDisk fullDisk;
    EXPECT_THROW(file->Write(std::string(100, 'x')), std::exception);
  }
  EXPECT_EQ(ReadFile(path), "saved");
  // Just save.json: the failed write left no draft and no previous copy.
  EXPECT_EQ(Listing(saves.path).size(), 1u);
}

TEST_F(DurableFileTest, ADamagedPreviousCopyBesideAMissingFileIsSetAsideNotDeleted) {
  WriteFile(path.string() + ".previous", "!damaged");
  EXPECT_EQ(Open(), "nothing");
  // With the file missing, the previous copy is tried and the reader refuses it, hence two
  // warnings.
  EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr("is missing"), HasSubstr("cannot be put back")));
  file->Write("new");
  EXPECT_EQ(ReadFile(path), "new");
  // The damaged text is kept under a new name and is not lost to the later write.
  EXPECT_EQ(At(".unreadable-1"), "!damaged");
}

TEST_F(DurableFileTest, ADamagedFileWithNoPreviousCopyIsSetAsideWithOneErrorAndNoWordOfACopy) {
  WriteFile(path, "!damaged");
  EXPECT_EQ(Open(), "nothing");
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("cannot be read and is set aside")));
  // There was no copy to fall back on, so the log must not speak of one.
  EXPECT_THAT(log.TakeWarnings(), testing::IsEmpty());
  file->Write("new");
  EXPECT_EQ(ReadFile(path), "new");
  EXPECT_EQ(At(".unreadable-1"), "!damaged");
}

}  // namespace
}  // namespace engine
