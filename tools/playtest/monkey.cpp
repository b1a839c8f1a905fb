/*
 * Plays the game at random, or finds the way back to the menu. For each action the monkey draws
 * one weighted habit, then notes the state and panels on show. The habits work through the
 * session's finger, host and commands, and leave the finger up when they are done, as the bot
 * demands. Going home involves no chance: it presses known buttons until the menu holds.
 */
#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/random.h"
#include "playtest/features.h"
#include "playtest/session.h"

namespace playtest {
namespace {

using engine::Vec2;

Vec2 PixelOf(const Json& seen) { return {seen["x"].get<int>(), seen["y"].get<int>()}; }

std::optional<Vec2> FindButton(const Session& session, std::span<const std::string_view> names) {
  const Json buttons = session.Look("buttons");
  // The order of the names decides, not that of the buttons, so callers list their first choice
  // first.
  for (const std::string_view name : names) {
    for (const Json& button : buttons) {
      if (button["name"] == name) return PixelOf(button);
    }
  }
  return std::nullopt;
}

/// A careless player. It does anything at any time, except quit the game or wipe its progress.
class Monkey {
 public:
  // The frame is part of the seed, so a second run later in a session plays differently, while the
  // same seed at the same frame draws the same numbers. Seed 2 at frame 100 gives 15938.
  explicit Monkey(Session& session)
      : session(session), random(session.options.seed * 7919 + session.Look("frame").get<std::uint64_t>()) {}

  std::set<std::string> Play(int actions) {
    for (; actions > 0 && !session.HasEnded(); --actions) {
      Act();
      // Looked at only between actions, so a panel that comes and goes within one is not noted.
      seen.insert(session.Look("state").get<std::string>());
      for (const Json& panel : session.Look("panels")) seen.insert(panel.get<std::string>());
    }
    return seen;
  }

 private:
  struct Habit {
    int weight;
    void (Monkey::*act)();
  };

  void Act() {
    // Fighting weighs much, or it would never see a room's end.
    static constexpr Habit kHabits[] = {
        {24, &Monkey::PressButtons}, {8, &Monkey::TouchTarget}, {8, &Monkey::TouchAnywhere}, {10, &Monkey::Dawdle},
        {24, &Monkey::Fight},        {2, &Monkey::GoBack},      {2, &Monkey::SwitchApps},    {3, &Monkey::ChangeAds},
        {1, &Monkey::JumpClock},     {8, &Monkey::LookAway},
    };
    int total = 0;
    for (const Habit& habit : kHabits) total += habit.weight;
    // The weights add up to 90. A draw of 30 loses 24 to the first habit and goes below zero at
    // the second, which is TouchTarget. The draw must stay below the total, or the search would
    // run off the end.
    int draw = random.Range(0, total);
    std::invoke(std::ranges::find_if(kHabits, [&](const Habit& habit) { return (draw -= habit.weight) < 0; })->act,
                this);
  }

  bool Chance(float share) { return random.Value() < share; }

  // The list must not be empty. The result points into it, so the list has to outlive its use.
  const Json& AnyOf(const Json& list) { return list[random.Range(0, static_cast<int>(list.size()))]; }

  Vec2 AnyPixel() { return glm::floor(Vec2{random.Value(), random.Value()} * Vec2(session.options.size)); }

  void Frames(int count) {
    // About one frame in twenty is a slow one, of 0.05 to 0.33 seconds; the others last from 1/120
    // to 0.05.
    for (; count > 0; --count)
      session.Step(1, Chance(0.05f) ? random.Range(0.05f, 1.0f / 3) : random.Range(1.0f / 120, 0.05f));
  }

  /// Whether a touch there could land on a button from which there is no way back.
  bool IsFatal(Vec2 pixel) const {
    constexpr std::string_view kFatal[] = {"closeGameButton", "cleanUpButton"};
    const auto fatal = FindButton(session, kFatal);
    // Only heights are compared, which bars the whole row beside the button: 48 pixels up and down
    // on a screen 960 high.
    return fatal && std::abs(fatal->y - pixel.y) < static_cast<float>(session.options.size.y) / 20;
  }

  void Touch(Vec2 pixel, int heldFrames) {
    if (IsFatal(pixel)) return;
    session.finger.Down(pixel);
    // Frames pass between the steps, so that the game sees the press before any move or lift. With
    // no held frames there is no drag either, and the touch stays a tap.
    Frames(1 + heldFrames);
    if (heldFrames > 0 && Chance(0.4f)) {
      session.finger.Move(AnyPixel());
      Frames(1);
    }
    Chance(0.1f) ? session.finger.Cancel() : session.finger.Up();
    Frames(1);
  }

  /// Up to three of those that were there at first, one right after the other.
  void PressButtons() {
    const Json buttons = session.Look("buttons");
    for (int taps = random.Range(1, 4); taps > 0 && !buttons.empty(); --taps) {
      const Json& button = AnyOf(buttons);
      // Or no level would last.
      if (button["name"] != "restartButton" || Chance(0.1f)) Touch(PixelOf(button), 0);
    }
  }

  void TouchTarget() {
    if (const Json targets = session.Look("targets"); !targets.empty())
      Touch(PixelOf(AnyOf(targets)), random.Range(0, 40));
  }

  void TouchAnywhere() { Touch(AnyPixel(), Chance(0.5f) ? 0 : random.Range(1, 20)); }

  void Dawdle() { Frames(random.Range(1, 30)); }

  /// For long enough to lose, often with the finger left on a target.
  void LookAway() {
    // Kept from before the wait, which ends early once the state changes, as when the level is
    // lost.
    const Json state = session.Look("state");
    const Json targets = session.Look("targets");
    if (!IsPlaying()) return;
    // Touch would lift the finger again, and here it has to stay down through the wait.
    if (!targets.empty() && Chance(0.3f)) session.finger.Down(PixelOf(AnyOf(targets)));
    session.StepUntil([&] { return session.Look("state") != state; }, random.Range(4, 16));
    if (session.finger.IsDown()) session.finger.Up();
    Frames(1);
  }

  /// The bot helps out a second at a time and only against enemies, or it would answer every panel of a level itself.
  void Fight() {
    constexpr std::string_view kBreaks[] = {"btnOk", "closeBtn"};
    const auto isAwaited = [](const Json& target) { return target["awaited"] == true; };
    // Ends when one of these buttons shows, since the bot would press it itself.
    for (int spells = random.Range(1, 9); spells > 0 && IsPlaying() && !FindButton(session, kBreaks); --spells) {
      // With no awaited enemy in reach the bot still gets some of the spells, so that the level
      // can move on.
      if (std::ranges::any_of(session.Look("targets"), isAwaited) || Chance(0.15f)) {
        session.Execute("bot 1");
      } else {
        Frames(15);
      }
    }
  }

  // Without its first letter the ending fits names with "Level" as well as "level".
  bool IsPlaying() const { return session.Look("state").get<std::string>().ends_with("evelStartState"); }

  void GoBack() {
    session.host.SendBack();
    Frames(1);
  }

  void SwitchApps() {
    const Vec2 pixel = AnyPixel();
    // The app may thus go to the background in the middle of a touch. The finger still counts as
    // down afterwards and is lifted below.
    if (Chance(0.5f) && !IsFatal(pixel)) session.finger.Down(pixel);
    Frames(2);
    session.Execute("background");
    session.host.Wait(random.Range(0.0f, 120.0f));
    session.Execute("foreground");
    if (session.finger.IsDown()) session.finger.Up();
    Frames(2);
  }

  // "watched" stands twice, which gives it half of the draws.
  void ChangeAds() { session.Execute("ads " + AnyOf({"watched", "watched", "skipped", "unready"}).get<std::string>()); }

  // Mostly between 600 back and 1800 ahead, so time can also run backwards; now and then it is
  // 21600 at once.
  void JumpClock() { session.host.Wait(Chance(0.15f) ? 6 * 3600 : random.Range(-600.0f, 1800.0f)); }

  Session& session;
  engine::RandomGenerator random;
  std::set<std::string> seen;
};

bool IsAtHome(const Session& session) {
  constexpr std::string_view kPlay[] = {"playButton"};
  // The state alone is not enough: the play button must be within reach too.
  return session.Look("state") == "CustomMenuState" && FindButton(session, kPlay);
}

/// Takes the way out of every screen until the menu has stayed for a while.
bool GoHome(Session& session) {
  // The first name found is pressed, so "restartButton" and "startButton" serve only when no other
  // way out is offered.
  constexpr std::string_view kWaysOut[] = {
      "closeExitButton", "closePageButton", "closeAdButton", "m_confirmButton", "btnOk",      "okButtonWidget",
      "noThanksBtn",     "noThanksButton",  "claimButton",   "exitBtn",         "backButton", "closeButton",
      "closeBtn",        "rewardBtn",       "restartButton", "startButton",
  };
  constexpr int kTurns = 120;
  constexpr int kFramesATurn = 20;
  for (int turn = 0, turnsAtHome = 0; turn < kTurns; ++turn) {
    // One look away from home starts the count again. Success takes four looks in a row, with 20
    // frames after each of the first three. The search gives up after 120 turns.
    turnsAtHome = IsAtHome(session) ? turnsAtHome + 1 : 0;
    if (turnsAtHome == 4) return true;
    if (const auto pixel = FindButton(session, kWaysOut)) session.Tap(*pixel);
    session.Step(kFramesATurn);
  }
  return false;
}

}  // namespace

void AddMonkey(Session& session) {
  session.AddCommand("monkey ACTIONS", [&](const Arguments& in) {
    // Checked up front, because a press with the finger already down would throw in the middle of
    // the run.
    if (session.finger.IsDown()) throw std::invalid_argument("The monkey needs the finger: lift it first");
    const std::set<std::string> seen = Monkey(session).Play(in.Count(0));
    return Json{{"frame", session.Look("frame")}, {"seen", seen}};
  });
  session.AddCommand("home", [&](const Arguments&) {
    // Failing to get home is reported in the answer and is not an error.
    const bool reached = GoHome(session);
    return Json{{"frame", session.Look("frame")}, {"reached", reached}};
  });
}

}  // namespace playtest
