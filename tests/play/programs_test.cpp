// The two programs themselves, as child processes.

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <nlohmann/json.hpp>
#include <thread>

#include "support/engine_test.h"
#include "support/files.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing_support::ReadFile;
using testing_support::WriteFile;

/// A program started by a line of shell, which ends with this object at the latest.
class Process {
 public:
  // In the child the shell replaces itself with env, and env with the program, so `pid` is the
  // program's own and a signal sent to it meets no shell in between. env also lets a command begin
  // with `-u NAME` or `NAME=value`.
  Process(const fs::path& folder, const std::string& command) {
    const std::string line = fmt::format("cd '{}' && exec env {}", folder.string(), command);
    pid = fork();
    if (pid != 0) return;
    // The kernel sends this signal if the test dies without running destructors, so that no X
    // server or game is left behind. The setting survives the exec.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    execl("/bin/sh", "sh", "-c", line.c_str(), nullptr);
    // Reached only if the shell cannot be started. `_exit` skips the exit handlers and the
    // buffered output that the child has copied from the test.
    _exit(127);
  }
  ~Process() {
    // After `Wait` the pid is 0, and `kill` with 0 would signal the test's whole process group.
    if (pid > 0) Terminate();
  }

  /// Both give the exit status, or -1 if a signal ended it.
  int Wait() {
    int status = 0;
    // The pid is cleared as the child is reaped, so the destructor does not signal a number that
    // may by then belong to another process.
    waitpid(std::exchange(pid, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  int Terminate() {
    kill(pid, SIGTERM);
    return Wait();
  }

 private:
  pid_t pid;
};

bool Eventually(const std::function<bool()>& condition) {
  // 1200 attempts 50 ms apart make about a minute, plus the time that the condition itself takes.
  for (int attempt = 0; attempt < 1200; ++attempt) {
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

/// A copy of the programs' folder whose first scene is one screen-filling slider, red on blue.
class ProgramsTest : public testing::Test {
 protected:
  void SetUp() override {
    for (const fs::path& root : testing_support::GameContentRoots()) {
      fs::copy(root, folder.path / root.filename(), fs::copy_options::recursive);
    }
    // The last two arguments keep exceptions on and allow comments in the file; `dump` then writes
    // it back without them.
    auto project = nlohmann::json::parse(ReadFile(folder.path / "content/project.json"), nullptr, true, true);
    project["firstScene"] = "SliderOnly";
    WriteFile(folder.path / "content/project.json", project.dump());
    WriteFile(folder.path / "content/scenes/SliderOnly.json", R"({"children": [{
      "name": "Canvas", "components": {"Canvas": {}},
      "children": [{
        "name": "Slider",
        "components": {"Image": {"color": "#0000FF"}, "Slider": {"fill": "Fill", "interactable": true}},
        "children": [{"name": "Fill", "components": {"RectTransform": {"anchor": "stretch"}, "Image": {"color": "#FF0000"}}},
                     {"name": "corner", "components": {"RectTransform": {"anchor": "top-left", "position": [30, -30], "size": 60},
                                                       "Image": {"color": "#00FF00"}, "Button": {}}}]}]}]})");
  }

  /// The start of a command line that runs one of the programs on this content.
  std::string Program(const std::string& name) const {
    // `fs::copy` throws if the target exists, so a test can call this only once for each program.
    fs::copy(testing_support::GameContentRoots()[0].parent_path() / name, folder.path / name);
    return "XDG_DATA_HOME=\"$PWD\" ALSOFT_DRIVERS=null ./" + name;
  }
  int Run(const std::string& command) const { return Process(folder.path, command).Wait(); }
  std::string Read(const std::string& name) const { return ReadFile(folder.path / name); }

  /// 0xRRGGBB on the X server's screen, which it keeps in an XWD file.
  std::uint32_t ScreenColor(int x, int y) const {
    const std::string dump = Read("Xvfb_screen0");
    const auto word = [&](std::size_t at) { return *reinterpret_cast<const std::uint32_t*>(&dump.at(at)); };
    // The header's words are big-endian, hence `ntohl`, while the pixels are read in the machine's
    // order. In a screen 800 wide with 4 bytes a pixel a row takes 3200 bytes, so (400, 600) lies
    // 600 * 3200 + 1600 = 1921600 bytes after the palette.
    const std::size_t headerSize = ntohl(word(0)), rowSize = ntohl(word(48)), paletteSize = 12 * ntohl(word(76));
    return word(headerSize + paletteSize + y * rowSize + x * 4) & 0xFFFFFF;
  }

  testing_support::TempFolder folder;
};

TEST_F(ProgramsTest, TheGameDrawsInARealWindowFollowsTheMouseResizesAndQuitsInOrder) {
  // The server chooses a free display number and writes it to the file `display`. Declared before
  // the game, it is also destroyed after it.
  const Process server(folder.path,
                       "Xvfb -displayfd 1 -screen 0 800x1200x24 -fbdir . -nolisten tcp >display 2>/dev/null");
  // The line break comes last, so the number before it is complete.
  ASSERT_TRUE(Eventually([&] { return Read("display").ends_with('\n'); }));
  const std::string onDisplay = "SDL_VIDEODRIVER=x11 DISPLAY=:$(cat display) ";
  const auto toWindow = [&](const std::string& actions) {
    return Run(onDisplay + "xdotool search --onlyvisible --name Clawbit " + actions) == 0;
  };
  const auto shows = [&](int x, int y, std::uint32_t color) {
    return Eventually([&] { return ScreenColor(x, y) == color; });
  };

  Process game(folder.path, onDisplay + Program("clawbit") + " 2>log");
  ASSERT_TRUE(shows(400, 600, 0x0000FF)) << Read("log");
  ASSERT_TRUE(toWindow("windowmove 0 0 windowsize %1 400 600"));
  // The button is 60 wide with its centre 30 from both edges. With the window moved to 0, 0,
  // window and screen coordinates agree.
  EXPECT_TRUE(shows(30, 30, 0x00FF00));
  // At the top of the window this drag would land on the button instead.
  ASSERT_TRUE(toWindow("mousemove 30 570 mousedown 1 sleep 0.2 mousemove 300 570"));
  // The pointer stops at 300, so the fill must end between 290 and 310.
  EXPECT_TRUE(shows(290, 300, 0xFF0000));
  EXPECT_EQ(ScreenColor(310, 300), 0x0000FFu);
  // A game that the signal itself killed would give -1; 0 means that it shut down on its own.
  EXPECT_EQ(game.Terminate(), 0) << Read("log");
  EXPECT_THAT(Read("log"), testing::Not(HasSubstr("[error]")));
}

TEST_F(ProgramsTest, WithoutADisplayTheGameSaysSoAndFails) {
  // env takes its options before its assignments, so the `-u` list has to precede what `Program`
  // returns.
  EXPECT_EQ(Run("-u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER " + Program("clawbit") + " 2>log"),
            1);
  EXPECT_THAT(Read("log"), HasSubstr("no display"));
}

TEST_F(ProgramsTest, PlaytestAnswersEachLineWithOneOfJsonUntilQuit) {
  // The third line is not valid UTF-8 and must cost one error answer, not the program. The line
  // after `quit` must get no answer, so six lines give five.
  WriteFile(folder.path / "script", "step 2\nlook\n\xff\nshot a picture.png\nquit\nstep 1\n");
  ASSERT_EQ(Run(Program("playtest") + " --prefs p.json --draw-shots <script >answers 2>log"), 0) << Read("log");
  std::vector<nlohmann::json> answers;
  std::istringstream lines(Read("answers"));
  for (std::string line; std::getline(lines, line);) answers.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(answers.size(), 5u);
  EXPECT_EQ(answers[1]["buttons"][0]["name"], "corner");
  EXPECT_NEAR(answers[1]["buttons"][0]["y"], 30, 1);
  EXPECT_TRUE(answers[2].contains("error"));
  EXPECT_THAT(Read("a picture.png"), testing::StartsWith("\x89PNG"));
}

}  // namespace
