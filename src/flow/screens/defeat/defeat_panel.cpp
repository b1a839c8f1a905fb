/*
 * Presents a defeat in the main mode. Initialize picks the visuals from the cause of death, then
 * ShowPanel offers the buttons, opens the ads, reports the defeat and places the room tracker. The
 * injected user, level data and config must be resolved before either step needs them.
 */
#include "flow/screens/defeat/defeat_panel.h"

#include "engine/inject/container.h"
#include "engine/ui/rect_transform.h"
#include "flow/distributor/native_ad_manger.h"
#include "flow/screens/defeat/defeat_panel_data.h"
#include "flow/screens/toolkit/panel_requests.h"
#include "flow/screens/tracker/progress_tracker_panel_data.h"
#include "framework/storage/user.h"
#include "framework/ui/ui_manager.h"
#include "gameplay/level/level_data.h"
#include "gameplay/util/custom_game_config.h"
#include "gameplay/util/ui_panels.h"

namespace flow {

void DefeatPanel::Inject(engine::Container& container) {
  BaseDefeatPanel::Inject(container);
  CustomGameConfig = container.Resolve<gameplay::CustomGameConfig>();
  User = container.Resolve<framework::User>();
  levelData = container.Resolve<gameplay::LevelData>();
}

void DefeatPanel::Initialize(const framework::PanelData& data) {
  BaseDefeatPanel::Initialize(data);
  // A record of another type leaves the picture and the title unchanged.
  if (const auto record = framework::CastPanelData<DefeatPanelData>(data)) UpdateVisual(record->DeathType);
}

void DefeatPanel::ShowPanel(bool showInstance) {
  BaseDefeatPanel::ShowPanel(showInstance);
  OfferButtons();
  NativeAdManger::Instance()->OpenPlaqueAdOnShow(AdPosition::kLevelFail);
  NativeAdManger::Instance()->OpenNativeAd();
  // Runs on each ShowPanel, so showing the panel twice reports two defeats.
  ReportDefeat();
  Present();
  ShowProgressTracker();
  ShowProgressPointer();
}

void DefeatPanel::ReportDefeat() {
  // The index counts from 0 and still points at the lost level: index 4 is reported as level 5.
  const int level = User->Data().CurrentLevelIndex.Value() + 1;
  NativeAdManger::Instance()->LevelFailStat(level);
  // The third argument is 0 here, where ResultPanelQx passes 1 for a win.
  NativeAdManger::Instance()->GameInfoTj(level, levelData->CurrentRoomIndex(), 0, 0);
}

void DefeatPanel::ShowProgressTracker() {
  const auto place = ProgressTrackerPanelData::At(EProgressTrackerPanelState::Lose, *progressTrackerPos);
  // The tracker blinks only under the rule by which a defeat resets the rooms.
  place->BlinkAtFail = CustomGameConfig->defeatType == gameplay::CustomGameConfig::kDefeatResetsRooms;
  ShowOrUpdate(*UIManager, gameplay::UIPanels::ProgressTrackerPanel, place);
}

}  // namespace flow
