/*
 * Opens a teaser whose picture is a live cutscene, rendered by a separate stage into a texture
 * that the panel's image displays. ShowPanel builds the stage, records that the preview was shown
 * and then lets the base class open the panel. The stage lives outside the panel, so OnDestroy has
 * to remove it. When time runs out, the panel hides itself and brings the settings panel back.
 */
#include "event/ui/menu/event_preview_panel.h"

#include <memory>
#include "engine/ui/button.h"
#include "event/scheduling/level_event_data.h"

#include "engine/assets/assets.h"
#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "event/ui/menu/cutscene_preview.h"
#include "event/ui/menu/event_timer_view.h"
#include "flow/distributor/native_ad_manger.h"
#include "flow/screens/toolkit/panel_requests.h"
#include "flow/states/event_link.h"
#include "gameplay/util/ui_panels.h"

namespace event {

namespace UIPanels = gameplay::UIPanels;

void EventPreviewPanel::Describe(engine::Fields& fields) {
  EventLobbyPanel::Describe(fields);
  fields("timerText", timerText);
  fields("previewImage", previewImage);
  fields("previewPath", previewPath);
}

void EventPreviewPanel::Inject(engine::Container& container) {
  EventLobbyPanel::Inject(container);
  eventState = container.Resolve<flow::IEventState>();
}

void EventPreviewPanel::OnWake() {
  // Keeps the base class's subscription, without which OnTimeOff would never be called.
  EventLobbyPanel::OnWake();
  // The base class holds the start button but gives it no action, so each panel has to attach its
  // own.
  startButton->clicked.Add(this, [this] { eventState->OnEventState(); });
  EventTimerView::CountDown(*eventShowController, *timerText);
}

void EventPreviewPanel::OnEnable() {
  // The push view stays closed while the teaser is enabled; OnDisable opens it again, so the two
  // calls have to remain a pair.
  flow::NativeAdManger::Instance()->ClosePushView();
  EventLobbyPanel::OnEnable();
}

void EventPreviewPanel::OnDisable() {
  flow::NativeAdManger::Instance()->OpenPushView();
  EventLobbyPanel::OnDisable();
}

void EventPreviewPanel::OnDestroy() {
  // The stage is kept across scenes, so no scene change would clear it away. It is null if the
  // panel was never shown.
  if (preview) preview->GetNode()->Destroy();
  engine::Assets::ReleaseUnused();
}

void EventPreviewPanel::ShowPanel(bool showInstance) {
  PlayCutscene();
  levelEventData->MarkPreviewShowed();
  EventLobbyPanel::ShowPanel(showInstance);
}

void EventPreviewPanel::PlayCutscene() {
  const auto renderTexture = std::make_shared<engine::RenderTexture>(512, 512, 24, 2);
  // The image and the stage's camera share this one texture: what the camera draws appears in the
  // panel without any copying.
  previewImage->texture = renderTexture;
  preview = engine::Instantiate(*engine::Assets::Require<engine::Template>(previewPath))->Get<CutscenePreview>();
  // The active scene is the menu's level, which may be replaced while the teaser is up.
  preview->GetNode()->KeepAcrossScenes();
  // The target is set before the stage becomes active, so that the camera does not draw to the
  // screen first.
  preview->SetRenderTexture(renderTexture);
  preview->Show();
}

// The menu state is the current one already, and has nothing to return from: the teaser has to clear up by itself.
void EventPreviewPanel::OnTimeOff() {
  EventLobbyPanel::OnTimeOff();
  InvokeHidePanel();
  // Undoes the hiding of the settings panel that the base class did in ShowPanel.
  flow::ShowUnlessShown(*UIManager, UIPanels::SettingsPanel);
}

}  // namespace event
