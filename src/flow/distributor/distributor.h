#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/event.h"

namespace engine {
class RectTransform;
}

namespace flow {

/// The ads, statistics and pages of the store that the game is sold through. Screens go through `NativeAdManger`,
/// which adds the game's rules, for all but the pages.
class IDistributor {
 public:
  /// The result of an ad that was watched through, or closed normally.
  static constexpr int kCompleted = 0;
  using Attributes = std::map<std::string, std::string>;

  virtual ~IDistributor() = default;

  virtual bool IsAdReady(std::string_view position) const = 0;
  /// `ended` gets the result exactly once, on a later frame.
  virtual void OpenAd(std::string_view position, engine::Callback<int> ended) = 0;
  /// Opens the position inside that rectangle as soon as it is ready.
  virtual void OpenAdInside(std::string_view position, const engine::RectTransform* area) = 0;
  virtual void CloseAd(std::string_view position) = 0;
  /// The stage gate: whether a player who has come this far is to see that interstitial.
  virtual bool MayOpenAtLevel(std::string_view position, int level) const = 0;

  virtual void CustomEvent(std::string_view name, const Attributes& attributes) = 0;
  virtual void LevelStart(std::string_view level) = 0;
  virtual void LevelFinish(std::string_view level, std::string_view detail) = 0;
  virtual void LevelFail(std::string_view level, std::string_view detail) = 0;

  virtual std::string Channel() const = 0;
  virtual bool HasExitDialog() const = 0;
  virtual void OpenExitDialog() = 0;
  virtual void OpenMoreGames() = 0;
  virtual void OpenPrivacyPolicy() = 0;
  virtual void OpenUserAgreement() = 0;
};

/// The names under which the distributor knows the game's ads.
namespace AdPosition {
// Rewarded videos.
inline constexpr char kRevive[] = "level_fail_mfzs";
inline constexpr char kCoinsMultiplier[] = "double_mfzs";
inline constexpr char kShop[] = "shop_mfzs";
inline constexpr char kRewardSkin[] = "dj_mfzs";
inline constexpr char kAbility[] = "buff_mfzs";
inline constexpr char kAbilityGift[] = "gift_mfzs";
// Interstitials.
inline constexpr char kRoomWin[] = "game_win";
inline constexpr char kLevelWin[] = "level_win";
inline constexpr char kLevelFail[] = "level_fail";
inline constexpr char kRewardSkinRefused[] = "activity_fail";
inline constexpr char kExitGame[] = "exit_game";
// Shown beside the game.
inline constexpr char kNative[] = "load_msg";
inline constexpr char kPushView[] = "mini_video";
inline constexpr char kBanner[] = "banner";
}  // namespace AdPosition

/// The distribution channels that have rules of their own.
namespace Channel {
inline constexpr char kOppo[] = "oppo";
inline constexpr char kHuawei[] = "huawei";
inline constexpr char kVivo[] = "vivo";

/// Whether the game runs on that channel, as reported at start-up.
bool Is(std::string_view channel);
}  // namespace Channel

}  // namespace flow
