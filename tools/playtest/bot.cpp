#include <nlohmann/json.hpp>

#include "engine/core/random.h"
#include "playtest/features.h"
#include "playtest/session.h"
#include "playtest/tactics.h"

namespace playtest {
namespace {

constexpr double kFrame = engine::ScriptedHost::kFrameSeconds;
constexpr double kLongestGame = 1e6;

/// The buttons that lead on without an ad or a purchase, the most obvious first.
constexpr std::string_view kOnwardButtons[] = {
    "btnOk",       "okButtonWidget",   "noAdButton",  "claimButton", "m_nextButton", "noThanksButton",
    "noThanksBtn", "m_NoThanksButton", "closeButton", "closeBtn",    "playButton",   "startButton",
};

/// A player who sees only what `look` gives and has one finger.
class Bot {
 public:
  /// `delay` is the seconds it rests after each touch; `aimError` the most pixels by which it misses.
  Bot(Session& session, double delay, float aimError)
      : session(session),
        delay(delay),
        aimError(aimError),
        random(session.options.seed + session.Look("frame").get<std::uint64_t>()),
        firstState(session.Look("state")) {}

  void Play(double seconds) {
    for (timeLeft = seconds; !IsDone();) {
      if (Fight() || PressOnward()) {
        idleTime = 0;
        Wait(delay);
      } else {
        idleTime += kFrame;
        Wait(kFrame);
      }
    }
  }

 private:
  /// Seconds without anything to do, after which it takes what it can get.
  static constexpr double kPatience = 8;
  static constexpr float kMaxHeat = 0.93f;
  /// How long a thrown catch is watched on its way. A shot of the hook any sooner could meet it in the air and only
  /// bring it back again.
  static constexpr double kThrowSeconds = 0.4;

  bool IsDone() const { return timeLeft < kFrame / 2 || session.HasEnded() || session.Look("state") != firstState; }

  void Wait(double seconds) {
    for (; seconds > kFrame / 2 && !IsDone(); seconds -= kFrame) {
      session.Step();
      timeLeft -= kFrame;
    }
  }

  void Lift() {
    session.finger.Up();
    session.Step();
    timeLeft -= kFrame;
  }

  void Touch(engine::Vec2 pixel) {
    session.finger.Down(pixel);
    session.Step();
    timeLeft -= kFrame;
  }

  bool Fight() {
    const Json player = session.Look("player");
    if (player.is_null() || player["alive"] == false || player["finished"] == true || FindOnwardButton()) return false;
    const engine::Vec2 screen = session.options.size;
    const Tactics tactics(player, Target::ListFrom(session.Look("targets")), session.Look("tutorial"), screen,
                          idleTime > kPatience);
    const std::optional<Move> move = tactics.Choose();
    if (!move) return false;
    Touch(glm::clamp(move->pixel + random.InsideUnitCircle() * aimError, engine::Vec2(0), screen - 1.0f));
    if (move->drills) KeepDrilling();
    Lift();
    if (player["holding"] == true && !move->drills) Wait(kThrowSeconds);
    return true;
  }

  float Heat() const {
    const Json player = session.Look("player");
    return player.is_null() ? 0 : player["heat"].get<float>();
  }

  /// The rising gauge is the sign that the drill is at work.
  void KeepDrilling() {
    constexpr double kArrivalSeconds = 0.3;
    bool started = false;
    for (double time = 0; !IsDone() && Heat() < kMaxHeat; time += kFrame) {
      const float before = Heat();
      Wait(kFrame);
      const bool working = Heat() > before;
      if (!working && (started || time > kArrivalSeconds)) return;
      started |= working;
    }
  }

  std::optional<engine::Vec2> FindOnwardButton() const {
    const Json buttons = session.Look("buttons");
    for (const std::string_view name : kOnwardButtons) {
      for (const Json& button : buttons) {
        if (button["name"] == name) return engine::Vec2(button["x"].get<int>(), button["y"].get<int>());
      }
    }
    return std::nullopt;
  }

  /// Tries every power-up that goes for coins. One that is too dear only shows a notice.
  void BuyAbilities() {
    for (const Json& button : session.Look("buttons")) {
      if (button["panel"] != "AbilityShopPanel" || button["name"] != "buyButton") continue;
      Touch(engine::Vec2(button["x"].get<int>(), button["y"].get<int>()));
      Lift();
    }
  }

  bool PressOnward() {
    // Time for the panel to go, so that the next press does not land on what was behind it.
    constexpr double kPanelSeconds = 0.3;
    const auto pixel = FindOnwardButton();
    if (!pixel) return false;
    BuyAbilities();
    Touch(*pixel);
    Lift();
    Wait(kPanelSeconds);
    return true;
  }

  Session& session;
  const double delay;
  const float aimError;
  engine::RandomGenerator random;
  const Json firstState;
  double timeLeft = 0;
  double idleTime = 0;
};

}  // namespace

void AddBot(Session& session) {
  session.AddCommand("bot SECONDS [DELAY] [AIM_ERROR]", [&](const Arguments& in) {
    const double seconds = in.Number(0, 0, kLongestGame);
    const double delay = in.Has(1) ? in.Number(1, 0, kLongestGame) : 0;
    const double aimError = in.Has(2) ? in.Number(2, 0, session.options.size.x) : 0;
    if (session.finger.IsDown()) throw std::invalid_argument("The bot needs the finger: lift it first");
    Bot(session, delay, static_cast<float>(aimError)).Play(seconds);
    return Json{{"frame", session.Look("frame")}, {"state", session.Look("state")}, {"player", session.Look("player")}};
  });
}

}  // namespace playtest
