/*
 * Quits and relaunches the game with a shifted clock, and checks when a timed event is offered,
 * runs, ends and is teased. StartAfter moves the clock held in the options, so the launched game
 * sees the pause as time spent closed, while Pass lets time run in an open session. Remote queues
 * settings, which have to be set before the launch that is to read them. Results come from the
 * scheduler and from the saved record, which carries over between launches.
 */
#include <limits>

#include "engine/assets/time_codec.h"
#include "engine/inject/container.h"
#include "event/scheduling/event_config.h"
#include "event/scheduling/event_show_controller.h"
#include "event/scheduling/level_event_data.h"
#include "play/play_test.h"

namespace event {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class SchedulingTest : public testing_support::PlayTest {
 protected:
  template <class T>
  static T& Service() {
    return *engine::Scenes::Find("GameScene")->GetContainer().Resolve<T>();
  }
  static LevelEventDataModel& Record() { return Service<LevelEventData>().Data(); }
  static EventShowController& Scheduler() { return Service<EventShowController>(); }

  void Remote(std::string name, auto value) { options.remote.emplace_back(std::move(name), fmt::format("{}", value)); }
  void StartAfter(std::chrono::milliseconds pause) {
    Quit();
    options.clock += pause;
    Launch();
    Until("MenuPanel");
  }
  /// Runs that many seconds in long frames.
  void Pass(int seconds) { session->Step(seconds * 4, 0.25f); }

  /// The numbers of those among the next sessions in which a run starts.
  std::vector<int> SessionsWithARun(int count) {
    Remote("event_show_data", "[]");
    std::vector<int> sessions;
    for (int i = 0; i < count; ++i) {
      // A day is far beyond the quarter of an hour that separates sessions, so each launch counts
      // as a new one, and the run is looked for as soon as the menu is up.
      StartAfter(24h);
      if (Scheduler().EventAvailable()) sessions.push_back(Record().SessionNumber);
    }
    return sessions;
  }
};

TEST_F(SchedulingTest, ABreakOfAQuarterOfAnHourBeginsANewSession) {
  // The pauses add up on one clock. A second short of 15 minutes stays in session 1, exactly 15
  // minutes open session 2, and a clock set back by 3 hours opens none.
  for (const auto& [pause, number] : {std::pair{0ms, 1}, {15min - 1s, 1}, {15min, 2}, {-3h, 2}, {48h, 3}}) {
    StartAfter(pause);
    EXPECT_EQ(Record().SessionNumber, number) << pause.count();
  }
}

TEST_F(SchedulingTest, AsShippedTheEventComesMinutesIntoTheFirstSessionAndAgainInALaterOne) {
  StartAfter(0h);
  Pass(170);
  EXPECT_FALSE(Scheduler().EventAvailable());
  Pass(15);
  EXPECT_THAT(Look("panels"), Contains("EventPreviewPanel"));
  EXPECT_THAT(SessionsWithARun(2), ElementsAre(3));
}

TEST_F(SchedulingTest, OffersFollowTheFirstSessionAndThePeriod) {
  struct Case {
    int first;
    int period;
    std::vector<int> sessions;
  };
  constexpr int kMin = std::numeric_limits<int>::min();
  // A period of 0 means a single offer, and -2 repeats every second session: 2 and 4 out of the
  // first four. The smallest int has no positive counterpart in its type, and that case must
  // simply yield no offer.
  for (const Case& rule : {Case{2, 0, {2}}, {2, -2, {2, 4}}, {3, -1, {3, 4}}, {kMin, kMin, {}}}) {
    Quit();
    // A preferences file of its own restarts every case at session 1, and the fresh options drop
    // the remote values of the case before.
    options = {.preferences = folder.path / fmt::format("{}{}.json", rule.first, rule.period)};
    Remote("session_number_to_show", rule.first);
    Remote("session_count_for_repeat", rule.period);
    EXPECT_EQ(SessionsWithARun(4), rule.sessions) << rule.first << ", every " << rule.period;
  }
}

TEST_F(SchedulingTest, APendingOfferWaitsTheDelayOfItsNextTryAndASessionIsJudgedOnce) {
  Remote("event_show_data", R"([{"session_increase_number": 1, "session_available_delay": 600},
                                {"session_increase_number": 2, "session_available_delay": 10}])");
  StartAfter(0h);
  Pass(20);
  // A pause of a minute stays within the session, yet the relaunch is counted as a second try. The
  // 600 seconds of the first entry then no longer hold: 5 seconds after the last launch nothing
  // runs, and after 11 the 10 seconds of the second entry are over.
  StartAfter(1min);
  EXPECT_EQ(Record().TryStartSessionsCount, 2);
  StartAfter(1min);
  Pass(5);
  EXPECT_FALSE(Scheduler().EventAvailable());
  Pass(6);
  EXPECT_TRUE(Scheduler().EventAvailable());

  Scheduler().StopEvent();
  StartAfter(1min);
  EXPECT_FALSE(Record().EventTryShowing);
}

TEST_F(SchedulingTest, ARunOutlastsARestartAndEndsOnTimeWhetherTheGameIsOpenOrNot) {
  Remote("event_timer_minutes", 60);
  StartAfter(0h);
  Scheduler().ForceStartEvent();
  Service<LevelEventData>().NextLevel();
  const engine::UtcTime end = Scheduler().EndEventTime();
  StartAfter(30min);
  EXPECT_EQ(Scheduler().EndEventTime(), end);
  EXPECT_EQ(Record().CurrentLevel, 1);
  // 30 minutes closed and 1790 seconds open leave about 10 seconds of the hour, which Pass(11)
  // uses up. The end also puts the level back to 0.
  Do("wait 1790");
  Step();
  EXPECT_TRUE(Scheduler().EventAvailable());
  Pass(11);
  EXPECT_FALSE(Scheduler().EventAvailable());
  EXPECT_EQ(Record().CurrentLevel, 0);

  Scheduler().ForceStartEvent();
  StartAfter(61min);
  EXPECT_FALSE(Scheduler().EventAvailable());
  EXPECT_TRUE(Record().EventTryShowing) << "the third session makes its own offer";
}

TEST_F(SchedulingTest, AForcedStartTakesThePlaceOfThePendingOne) {
  Remote("event_timer_minutes", std::numeric_limits<int>::max());
  Remote("event_show_data", R"([{"session_increase_number": 1, "session_available_delay": 10}])");
  StartAfter(0h);
  Scheduler().ForceStartEvent();
  Service<LevelEventData>().NextLevel();
  // Goes past the 10 seconds of the pending offer. Level 1 at the end shows that this offer did
  // not begin the run anew.
  Pass(15);
  StartAfter(24h * 365);
  EXPECT_TRUE(Scheduler().EventAvailable());
  EXPECT_EQ(Record().CurrentLevel, 1);
}

TEST_F(SchedulingTest, TheTeaserComesBackOnlyAfterItsPause) {
  Remote("preview_repeat_hours", 2);
  StartAfter(0h);
  EXPECT_FALSE(Scheduler().TryShowPreviewPanel(true));
  Scheduler().ForceStartEvent();
  Until("EventPreviewPanel");
  // 119 minutes are one short of the 2 hours, and the next launch makes it 120. The second of play
  // gives a panel the chance to appear before its absence is checked.
  StartAfter(119min);
  StepSeconds(1);
  EXPECT_THAT(Look("panels"), Not(Contains("EventPreviewPanel")));
  StartAfter(1min);
  Until("EventPreviewPanel", 2);
}

TEST_F(SchedulingTest, AClaimedRewardIsNeverOfferedAgain) {
  StartAfter(0h);
  const std::string reward = Record().CurrentReward;
  ASSERT_TRUE(Service<EventConfig>().GetReward(reward));
  for (const std::string& id : {std::string(), reward, reward}) Service<LevelEventData>().ClaimReward(id);
  StartAfter(1h);
  Scheduler().ForceStartEvent();
  EXPECT_THAT(Record().ClaimedRewards, ElementsAre(reward));
  EXPECT_FALSE(Scheduler().HasReward());
  EXPECT_EQ(Record().CurrentReward, "");
}

TEST(EventCountdown, CountsHoursPastADayAndStopsAtZero) {
  // Hours are not wrapped into days, fractions of a second are cut off rather than rounded, and a
  // negative rest reads as zero.
  EXPECT_EQ(EventShowController::GetFormattedTime(26h + 3min + 4s), "26:03:04");
  EXPECT_EQ(EventShowController::GetFormattedTime(59s + 999ms), "0:00:59");
  EXPECT_EQ(EventShowController::GetFormattedTime(-2s), "0:00:00");
}

TEST_F(SchedulingTest, TimesAreStoredAsText) {
  StartAfter(0h);
  engine::UtcTime time;
  // 2030 is no leap year, so two seconds before midnight on 28 February lead into March. A day
  // that the month lacks is refused, not carried over.
  engine::FromJson(R"("2030-02-28T23:59:58.007Z")", time);
  EXPECT_EQ(engine::ToJson(time + 2s), R"("2030-03-01T00:00:00.007Z")");
  EXPECT_THROW(engine::FromJson(R"("2030-02-30T00:00:00Z")", time), engine::ContentError);
}

}  // namespace
}  // namespace event
