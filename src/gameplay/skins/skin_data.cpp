/*
 * Keeps the record of skin progress, equipped skins, shop notices and the progression skin being
 * earned. Changes go into the record first and are then saved, and the larger operations are built
 * on the smaller ones: claiming ends in equipping, and forfeiting ends in the step to the next
 * skin. Where only an id is known, its letters decide the kind and so the progress map. Injection
 * must come before any method that walks the list of progression skins.
 */
#include "gameplay/skins/skin_data.h"

#include <utility>

#include "engine/assets/fields.h"
#include "engine/core/enum_names.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/inject/container.h"
#include "engine/platform/preferences.h"

namespace gameplay {

void SkinDataModel::Describe(engine::Fields& fields) {
  fields("DrillsProgress", DrillsProgress);
  fields("GrapplesProgress", GrapplesProgress);
  fields("EquippedDrillId", EquippedDrillId);
  fields("EquippedGrappleId", EquippedGrappleId);
  fields("LastLevelRewardIndex", LastLevelRewardIndex);
  fields("NeedNotify", NeedNotify);
  fields("CurrentProgressionSkinId", CurrentProgressionSkinId);
  fields("CurrentProgressionSkinCategory", CurrentProgressionSkinCategory);
  fields("OpenOfferSkinId", OpenOfferSkinId);
}

void SkinData::Inject(engine::Container& container) {
  DataModel::Inject(container);
  skinsProgressConfig = container.Resolve<SkinsProgressConfig>();
}

// The setters save through this override, so the preferences are flushed after each of their saves
// and not left for later.
std::shared_ptr<framework::SaveDataCommand> SkinData::Save() {
  auto command = DataModel::Save();
  engine::Global<engine::Preferences>().Flush();
  return command;
}

ESkinType SkinData::GetSkinTypeBy(std::string_view id) {
  // The "d" is tested first, so an id such as "gold", which has both letters, counts as a drill's.
  // The search is case-sensitive: "G1" is `Unknown`.
  if (id.find('d') != id.npos) return ESkinType::Drill;
  return id.find('g') != id.npos ? ESkinType::Grapple : ESkinType::Unknown;
}

// The method is const, but the map it returns can be written to. Callers must check for null
// before they use it.
SkinProgressMap* SkinData::ProgressOf(ESkinType type) const {
  if (type == ESkinType::Drill) return &Data().DrillsProgress;
  return type == ESkinType::Grapple ? &Data().GrapplesProgress : nullptr;
}

float SkinData::Progress(ESkinType type, std::string_view id) const {
  const SkinProgressMap* progress = ProgressOf(type);
  if (!progress) return 0;
  const auto entry = progress->find(id);
  return entry == progress->end() ? 0 : entry->second;
}

std::string SkinData::EquippedId(ESkinType type) const {
  if (type == ESkinType::Drill) return Data().EquippedDrillId;
  return type == ESkinType::Grapple ? Data().EquippedGrappleId : "";
}

bool SkinData::NeedsNotify(ESkinType type) const {
  // A kind that was never flagged has no entry and reads as false.
  const auto entry = Data().NeedNotify.find(engine::EnumName(type));
  return entry != Data().NeedNotify.end() && entry->second;
}

bool SkinData::NeedsAnyNotify() const {
  return std::ranges::any_of(Data().NeedNotify, [](const auto& entry) { return entry.second; });
}

void SkinData::TryEquip(ESkinType type, std::string id) {
  // Nothing here checks that the skin is unlocked; that is up to the caller. Equipping the skin
  // already worn raises no event and saves nothing.
  if (type == ESkinType::Unknown || id.empty() || id == EquippedId(type)) return;
  const bool isDrill = type == ESkinType::Drill;
  (isDrill ? Data().EquippedDrillId : Data().EquippedGrappleId) = id;
  (isDrill ? OnDrillChanged : OnGrappleChanged).Raise(id);
  Save();
}

bool SkinData::TryUnlockAndEquip(ESkinType type, const std::string& id) {
  SkinProgressMap* progress = ProgressOf(type);
  if (!progress || id.empty() || id == EquippedId(type)) return false;
  (*progress)[id] = 1;
  // The guards above cover those of `TryEquip`, so it goes through, and its save also stores the
  // progress just set.
  TryEquip(type, id);
  return true;
}

void SkinData::SetProgress(ESkinType type, const std::string& id, float percent) {
  // The share is stored as given, without clamping. For `Unknown` nothing is written, though the
  // save still happens.
  if (SkinProgressMap* progress = ProgressOf(type)) (*progress)[id] = percent;
  Save();
}

void SkinData::SetCurrentProgress(float percent) {
  const ESkinType type = Data().CurrentProgressionSkinCategory;
  // Leaving here also keeps an offer from being opened for a skin that has no progress map.
  if (!ProgressOf(type)) return;
  // On offer from this very save on, so that no kill can leave the bar full with the offer closed.
  if (percent >= 1) Data().OpenOfferSkinId = Data().CurrentProgressionSkinId;
  // A share of 0.5 changes only the progress. A share of 1 has also set the offer above, and this
  // one save stores both.
  SetProgress(type, Data().CurrentProgressionSkinId, percent);
}

void SkinData::SetNotify(ESkinType type, bool flag) {
  Data().NeedNotify[std::string(engine::EnumName(type))] = flag;
  Save();
}

void SkinData::UpdateProgressionSkins() {
  for (const SkinProgressConfigStruct& skin : skinsProgressConfig->data) {
    // An existing entry is kept: a skin at 0.4 stays at 0.4, and only a missing one starts at 0.
    if (SkinProgressMap* progress = ProgressOf(GetSkinTypeBy(skin.Id))) progress->try_emplace(skin.Id, 0);
  }
  Save();
}

bool SkinData::AllProgressionSkinUnlocked() {
  // So this question also writes to the record and saves it.
  UpdateProgressionSkins();
  return std::ranges::all_of(skinsProgressConfig->data, [this](const SkinProgressConfigStruct& skin) {
    // A skin of unknown kind has no map and could never be unlocked, so it is passed over;
    // otherwise it would keep the answer false for good. An empty list gives true.
    return GetSkinTypeBy(skin.Id) == ESkinType::Unknown || IsUnlocked(skin.Id);
  });
}

void SkinData::SetNextProgressionSkinId() {
  const std::vector<SkinProgressConfigStruct>& skins = skinsProgressConfig->data;
  const auto isLocked = [this](const SkinProgressConfigStruct& skin) { return !IsUnlocked(skin.Id); };
  std::string& currentId = Data().CurrentProgressionSkinId;

  const auto current = std::ranges::find(skins, currentId, &SkinProgressConfigStruct::Id);
  // The distance is 0 if the current id is not in the list and 1 if it is the last; both search
  // from the beginning. In a list of three, the second skin has a distance of 2, so the search
  // starts at the third.
  const bool hasFollower = skins.end() - current > 1;
  auto next = std::find_if(hasFollower ? current + 1 : skins.begin(), skins.end(), isLocked);
  // Take A locked, B current and C unlocked. If B is unlocked, the search starts over and finds A;
  // if B is still locked, nothing is found and B stays.
  if (next == skins.end() && IsUnlocked(currentId)) next = std::ranges::find_if(skins, isLocked);
  if (next != skins.end()) {
    // This reference writes straight into the record, and the category below is then taken from
    // the new id.
    currentId = next->Id;
    Data().CurrentProgressionSkinCategory = GetSkinTypeBy(currentId);
  }
  // An offer is only ever of the current skin, and it has been answered by now.
  Data().OpenOfferSkinId.clear();
  Save();
}

void SkinData::SetOpenOffer(const std::string& id) {
  // The exchange stores the new id and returns the old one, so repeating the same id costs no
  // save.
  if (std::exchange(Data().OpenOfferSkinId, id) != id) Save();
}

void SkinData::ForfeitProgressionSkin() {
  const ESkinType type = Data().CurrentProgressionSkinCategory;
  // A reference into the record, which `SetNextProgressionSkinId` may overwrite. Everything about
  // the old skin has to be done before that call.
  const std::string& id = Data().CurrentProgressionSkinId;
  const bool owned = Progress(type, id) == 1 || id == EquippedId(type);
  if (SkinProgressMap* progress = ProgressOf(type); progress && !owned) (*progress)[id] = 0;
  SetNextProgressionSkinId();
}

void SkinData::ForfeitOfferLeftOpen() {
  const std::string offered = Data().OpenOfferSkinId;
  if (offered.empty()) return;
  // The offer belongs to another skin than the one now being earned, so it is only closed and the
  // current skin keeps its progress.
  if (offered != Data().CurrentProgressionSkinId) return SetOpenOffer("");
  engine::LogInfo("The offer of {} was left open when the game last ended, and is forfeited", offered);
  ForfeitProgressionSkin();
}

}  // namespace gameplay
