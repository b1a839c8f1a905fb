/*
 * Puts controls for ads, analytics, coins and levels on a debug page. Inject resolves the services
 * and starts a check on every frame, while Describe lists the options as callbacks that reach
 * those services through this object. The callbacks hold a plain pointer to it, so it must live as
 * long as they can be called. Level numbers count from 1 here but from 0 in the user's record and
 * the level table, so each crossing adds or subtracts 1.
 */
#include "framework/game_core/debug_game.h"

#include "engine/platform/debug_options.h"
#include "framework/core/ads/ads.h"
#include "framework/game_core/game_core_config.h"
#include "framework/game_core/game_flow.h"
#include "framework/game_core/levels/level_loader.h"
#include "framework/modules/registry/modules_controller.h"
#include "framework/storage/user.h"

namespace framework {

void DebugGame::Inject(engine::Container& container) {
  ModulesController = container.Resolve<framework::ModulesController>();
  LevelResult = container.Resolve<ILevelResult>();
  Ads = container.Resolve<IAds>();
  Analytics = container.Resolve<IAnalytics>();
  GameCoreConfig = container.Resolve<framework::GameCoreConfig>();
  User = container.Resolve<framework::User>();
  LevelLoader = container.Resolve<framework::LevelLoader>();
  // Updater reads the user's record, so it is subscribed only after User has been resolved.
  engine::OnEveryFrame().Subscribe(this, &DebugGame::Updater);
}

void DebugGame::Describe(engine::Fields& fields) {
  DescribeAds(fields);
  engine::DebugCategory(fields, "Analytics").Button("TestEvent", [this] {
    Analytics->CustomEvent("test_event", {}, AnalyticsType::All);
  });
  engine::DebugCategory(fields, "User")
      .Property("CoinsCount", [this] { return User->CoinsCount(); }, [this](double coins) { SetCoinsCount(coins); });
  DescribeGame(fields);
}

void DebugGame::DescribeAds(engine::Fields& fields) {
  engine::DebugCategory(fields, "Ads")
      .Property(
          "IsSkipRewardedVideo", [this] { return Ads->IsSkipRewardedVideo(); },
          [this](bool skip) { Ads->SetSkipRewardedVideo(skip); })
      .Property(
          "IsSkipInterstitial", [this] { return Ads->IsSkipInterstitial(); },
          [this](bool skip) { Ads->SetSkipInterstitial(skip); })
      .Button("ShowRewardedVideo", [this] { Ads->TryShowRewardedVideo({}); })
      .Button("DisplayBanner", [this] { Ads->DisplayBanner(); })
      .Button("HideBanner", [this] { Ads->HideBanner(); })
      .Button("ShowInterstitial", [this] { Ads->ShowInterstitial({}); })
      .Button("ClearInterstitialTimer", [this] { Ads->ClearInterstitialTimer(); });
}

void DebugGame::DescribeGame(engine::Fields& fields) {
  engine::DebugCategory game(fields, "Game");
  game.Property(
          "LevelNumber", [this] { return LevelNumber(); }, [this](int number) { SetLevelNumber(number); })
      .Property("LevelId", [this] { return LevelId(); })
      .Button("CompleteLevel", [this] { LevelResult->OnLevelComplete(); })
      .Button("FailLevel", [this] { LevelResult->OnLevelFail(); })
      .Button("RestartLevel", [this] { LevelResult->OnLevelRestart(); })
      .Button("ReloadLevel", [this] { ReloadLevel(); });
  for (const char* module : {"FortuneWheelModule", "BonusProgressGiftModule", "GiftsModule"}) {
    // The name is captured by value, since the loop variable is gone when the button is pressed;
    // the literal it points to lasts for the whole run.
    game.Button(module, [this, module] { ModulesController->TryShowModule(module); });
  }
  game.Button("UserSave", [this] { User->Save(); });
}

// Saves at once, unlike a change of the level number.
void DebugGame::SetCoinsCount(double coins) {
  User->SetCoinsCount(coins);
  User->Save();
}

int DebugGame::LevelNumber() const { return User->Data().CurrentLevelIndex.Value() + 1; }

void DebugGame::SetLevelNumber(int number) {
  // Number 1 is stored as index 0, and anything above kMostLevels as kMostLevels - 1.
  if (number >= 1) User->Data().CurrentLevelIndex.Set(std::min(number, UserModel::kMostLevels) - 1);
}

std::string DebugGame::LevelId() const {
  return GameCoreConfig->LevelsConfig->GetLevelConfig(LevelNumber() - 1).LevelId;
}

void DebugGame::ReloadLevel() {
  const auto& subLevels = GameCoreConfig->LevelsConfig->GetLevelConfig(LevelNumber() - 1).SubLevels;
  // A negative position turns into a huge unsigned one, so the range check below catches it as
  // well. With three sub-levels, both 3 and -1 lead to the first.
  const auto position = static_cast<std::size_t>(User->Data().CurrentSubLevel.Value());
  const std::string id = subLevels[position < subLevels.size() ? position : 0];
  // The current level is hidden only if the loader does not already count this id as its level.
  if (!LevelLoader->IsLevel(id)) LevelLoader->TryHideCurrentLevel();
  LevelLoader->Show(id);
}

void DebugGame::Updater() {
  // Stores the new number while comparing the old one, so a change is reported once. The stored
  // number starts at 0, so index 0, which is level 1, already counts as a change on the first
  // call.
  if (std::exchange(m_lastLevelNumberValue, LevelNumber()) == LevelNumber()) return;
  PropertyChanged.Raise("LevelNumber");
  // The id is looked up from the number, so it is reported along with it.
  PropertyChanged.Raise("LevelId");
}

}  // namespace framework
