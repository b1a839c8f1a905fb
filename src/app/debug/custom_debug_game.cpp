/*
 * Puts editable values and buttons on the debug overlay and carries each out on objects resolved
 * from the container or on the global localization. Values are read back through the same objects,
 * so the overlay holds no copy of them. Changes to the event's session and level are saved at
 * once, while the defeat type is only set in its config.
 */
#include "app/debug/custom_debug_game.h"

#include <algorithm>

#include "engine/core/global.h"
#include "engine/platform/debug_options.h"
#include "engine/platform/localization.h"
#include "event/scheduling/event_config.h"
#include "event/scheduling/event_show_controller.h"
#include "event/scheduling/level_event_data.h"
#include "gameplay/abilities/ability_controller.h"
#include "gameplay/skins/skin_data.h"
#include "gameplay/util/custom_game_config.h"

namespace app {

void CustomDebugGame::Inject(engine::Container& container) {
  customGameConfig = container.Resolve<gameplay::CustomGameConfig>();
  skinData = container.Resolve<gameplay::SkinData>();
  skinsConfig = container.Resolve<gameplay::SkinsConfig>();
  eventConfig = container.Resolve<event::EventConfig>();
  levelEventData = container.Resolve<event::LevelEventData>();
  eventShowController = container.Resolve<event::EventShowController>();
  abilityController = container.Resolve<gameplay::AbilityController>();
}

void CustomDebugGame::Describe(engine::Fields& fields) {
  // The lambdas hold `this` and reach the members only when called, so Inject must have run before
  // a value is read or a button is pressed.
  engine::DebugCategory(fields, "Game")
      .Property(
          "DefeatType", [this] { return customGameConfig->defeatType; }, [this](int type) { SetDefeatType(type); })
      .Button("UnlockAllSkins", [this] { UnlockAllSkins(); });
  engine::DebugCategory(fields, "Event")
      .Property(
          "SessionNumber", [this] { return levelEventData->SessionNumber(); },
          [this](int number) { SetSessionNumber(number); })
      .Button("PassAllLevels", [this] { PassAllLevels(); })
      .Button("StartEvent", [this] { eventShowController->ForceStartEvent(); })
      .Button("StopEvent", [this] { eventShowController->StopEvent(); })
      .Button("WannaMyDrone", [this] { WannaMyDrone(); });
  engine::DebugCategory(fields, "Language")
      .Button("SetChinese", [] { engine::Global<engine::Localization>().SetLanguage("Chinese S"); })
      .Button("SetEnglish", [] { engine::Global<engine::Localization>().SetLanguage("English"); });
}

void CustomDebugGame::SetDefeatType(int type) {
  // Input out of range is pulled to the nearest end: -1 becomes 0, and anything above
  // kDefeatResetsRooms becomes that.
  customGameConfig->defeatType = std::clamp(type, 0, gameplay::CustomGameConfig::kDefeatResetsRooms);
}

void CustomDebugGame::SetSessionNumber(int number) {
  // Data() gives access to the live record, so the new number counts at once, and Save follows to
  // keep it.
  levelEventData->Data().SessionNumber = number;
  levelEventData->Save();
}

void CustomDebugGame::UnlockAllSkins() {
  using gameplay::ESkinType;
  for (const gameplay::SkinTypeConfigs& kind : skinsConfig->data) {
    // Any kind that isn't Drill is unlocked as Grapple.
    const ESkinType type = kind.SkinType == ESkinType::Drill ? ESkinType::Drill : ESkinType::Grapple;
    for (const gameplay::SkinConfig& skin : kind.Data) skinData->TryUnlockAndEquip(type, skin.Id);
  }
}

void CustomDebugGame::PassAllLevels() {
  // Stores the count itself: with 12 levels configured, CurrentLevel becomes 12.
  levelEventData->Data().CurrentLevel = eventConfig->LevelCount();
  levelEventData->Save();
}

void CustomDebugGame::WannaMyDrone() {
  // When there is no turret ability, the button does nothing.
  if (auto* turret = abilityController->GetAbility(gameplay::EAbilityType::Turret)) turret->ForceUse();
}

}  // namespace app
