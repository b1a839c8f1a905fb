#pragma once

#include <map>
#include <string>

#include "engine/core/event.h"
#include "framework/storage/data_model.h"
#include "gameplay/skins/skins_config.h"

namespace gameplay {

/// By skin id: 1 is unlocked, less is the share of a progression skin that has been earned.
using SkinProgressMap = std::map<std::string, float, std::less<>>;

struct SkinDataModel {
  void Describe(engine::Fields& fields);

  SkinProgressMap DrillsProgress;
  SkinProgressMap GrapplesProgress;
  std::string EquippedDrillId;
  std::string EquippedGrappleId;
  int LastLevelRewardIndex = -1;
  /// By the name of an `ESkinType`: whether a new skin of that kind has yet to be seen in the shop.
  std::map<std::string, bool, std::less<>> NeedNotify;
  /// Empty when none is being earned.
  std::string CurrentProgressionSkinId;
  ESkinType CurrentProgressionSkinCategory = ESkinType::Unknown;
  /// The progression skin whose full bar is on offer while leaving the game would throw it away; else empty. A start
  /// that finds one was preceded by a kill, and forfeits it as leaving would have.
  std::string OpenOfferSkinId;
};

/// Which skins the player has, wears and is earning. Read it through `Data()`; every change is on disk at once.
class SkinData final : public framework::DataModel<SkinDataModel> {
 public:
  SkinData() : DataModel("AssetsContent.Scripts.Game.Skins.Data.SkinData") {}

  void Inject(engine::Container& container) override;
  std::shared_ptr<framework::SaveDataCommand> Save() override;

  /// An id with a "d" is a drill's; else one with a "g" is a grapple's.
  static ESkinType GetSkinTypeBy(std::string_view id);

  /// 0 for a skin without an entry.
  float Progress(ESkinType type, std::string_view id) const;
  bool IsUnlocked(ESkinType type, std::string_view id) const { return Progress(type, id) >= 1; }
  /// Empty for `Unknown`.
  std::string EquippedId(ESkinType type) const;
  bool NeedsNotify(ESkinType type) const;
  bool NeedsAnyNotify() const;

  // All of these ignore an empty id and the one that is equipped.
  void TryEquipDrill(const std::string& id) { TryEquip(ESkinType::Drill, id); }
  void TryEquipGrapple(const std::string& id) { TryEquip(ESkinType::Grapple, id); }
  void TryEquip(ESkinType type, std::string id);
  bool TryUnlockAndEquipDrill(const std::string& id) { return TryUnlockAndEquip(ESkinType::Drill, id); }
  bool TryUnlockAndEquipGrapple(const std::string& id) { return TryUnlockAndEquip(ESkinType::Grapple, id); }
  bool TryUnlockAndEquip(ESkinType type, const std::string& id);

  void SetDrillProgressPercent(const std::string& id, float percent) { SetProgress(ESkinType::Drill, id, percent); }
  void SetGrappleProgressPercent(const std::string& id, float percent) { SetProgress(ESkinType::Grapple, id, percent); }
  void SetProgress(ESkinType type, const std::string& id, float percent);
  /// The current progression skin's; nothing for an `Unknown` category. A full bar opens its offer.
  void SetCurrentProgress(float percent);
  void SetNotify(ESkinType type, bool flag);

  /// Gives every progression skin an entry.
  void UpdateProgressionSkins();
  bool AllProgressionSkinUnlocked();
  /// Goes on to the next locked progression skin. Past the end of the list it starts again only if the current one is
  /// the last or is unlocked; otherwise the current one stays. Either way the current one's offer is closed.
  void SetNextProgressionSkinId();

  /// Notes that the current progression skin's offer is open, or with an empty id that none is. Saves if it changes.
  void SetOpenOffer(const std::string& id);
  /// Throws the current progression skin's progress away, unless it has been claimed or is worn, and goes on to the
  /// next one, in one save.
  void ForfeitProgressionSkin();
  /// For the start: an offer that the record still holds open was never answered, nor forfeited by leaving.
  void ForfeitOfferLeftOpen();

  engine::Event<const std::string&> OnDrillChanged;
  engine::Event<const std::string&> OnGrappleChanged;

 private:
  /// Null for `Unknown`.
  SkinProgressMap* ProgressOf(ESkinType type) const;
  bool IsUnlocked(std::string_view id) const { return IsUnlocked(GetSkinTypeBy(id), id); }

  engine::Ref<SkinsProgressConfig> skinsProgressConfig;
};

}  // namespace gameplay
