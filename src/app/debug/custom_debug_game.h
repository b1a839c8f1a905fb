#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace gameplay {
class AbilityController;
class CustomGameConfig;
class SkinData;
class SkinsConfig;
}  // namespace gameplay

namespace event {
class EventConfig;
class EventShowController;
class LevelEventData;
}  // namespace event

namespace app {

/// The game's page of the debug overlay: defeat rules, skins, the event and the language.
class CustomDebugGame final : public engine::Object {
 public:
  void Describe(engine::Fields& fields) override;
  void Inject(engine::Container& container) override;

  void OnPropertyChanged(const std::string& propertyName) { PropertyChanged.Raise(propertyName); }

  engine::Event<const std::string&> PropertyChanged;

 private:
  void SetDefeatType(int type);
  void SetSessionNumber(int number);
  /// The last skin of each kind ends up equipped.
  void UnlockAllSkins();
  void PassAllLevels();
  void WannaMyDrone();

  engine::Ref<gameplay::CustomGameConfig> customGameConfig;
  engine::Ref<gameplay::SkinData> skinData;
  engine::Ref<gameplay::SkinsConfig> skinsConfig;
  engine::Ref<event::EventConfig> eventConfig;
  engine::Ref<event::LevelEventData> levelEventData;
  engine::Ref<event::EventShowController> eventShowController;
  engine::Ref<gameplay::AbilityController> abilityController;
};

}  // namespace app
