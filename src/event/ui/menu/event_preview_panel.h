#pragma once

#include <string>

#include "event/ui/menu/event_lobby_panel.h"

namespace engine {
class RawImage;
class Text;
}  // namespace engine

namespace flow {
class IEventState;
}

namespace event {

class CutscenePreview;

/// The teaser over the menu, with a cutscene that it films for as long as it is up. Its one button enters the event.
class EventPreviewPanel final : public EventLobbyPanel {
 public:
  void Describe(engine::Fields& fields) override;
  void Inject(engine::Container& container) override;
  void ShowPanel(bool showInstance) override;

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnTimeOff() override;
  void PlayCutscene();

  engine::Ref<engine::Text> timerText;
  engine::Ref<engine::RawImage> previewImage;
  /// The key of a template with a `CutscenePreview`.
  std::string previewPath;

  engine::Ref<CutscenePreview> preview;
  engine::Ref<flow::IEventState> eventState;
};

}  // namespace event
