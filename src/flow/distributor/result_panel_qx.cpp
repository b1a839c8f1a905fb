#include "flow/distributor/result_panel_qx.h"

#include "engine/inject/container.h"
#include "flow/distributor/native_ad_manger.h"
#include "framework/storage/user.h"

namespace flow {

void ResultPanelQx::Inject(engine::Container& container) { user = container.Resolve<framework::User>(); }

void ResultPanelQx::OnEnable() {
  constexpr int kWonStage = 5;
  // The index points at the next level already, which makes it the number of the one just won.
  const int level = user->Data().CurrentLevelIndex.Value();
  const auto bridge = NativeAdManger::Instance();
  bridge->OpenNativeAd();
  bridge->LevelSueccessStat(level);
  bridge->GameInfoTj(level, kWonStage, 1, 0);
}

void ResultPanelQx::OnDisable() { NativeAdManger::Instance()->CloseNativeAd(); }

}  // namespace flow
