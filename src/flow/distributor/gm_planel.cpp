/*
 * Runs the testers' panel: one button flips the no-ads flag, the other wipes the preferences, and
 * both then close it. The push view is held closed while the panel is enabled.
 */
#include "flow/distributor/gm_planel.h"

#include "engine/assets/fields.h"
#include "engine/platform/localization.h"
#include "engine/platform/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "flow/distributor/native_ad_manger.h"
#include "gameplay/util/global_date.h"

namespace flow {

void GMPlanel::Describe(engine::Fields& fields) {
  fields("level", level);
  fields("start", start);
  fields("skipLevelButton", skipLevelButton);
  fields("cleanUpButton", cleanUpButton);
}

void GMPlanel::OnWake() {
  skipLevelButton->clicked.Add(this, &GMPlanel::SkipLevel);
  cleanUpButton->clicked.Add(this, &GMPlanel::CleanUp);
}

// The bridge counts closes, so this one needs the matching open in `OnDisable`, or the push view
// would stay away.
void GMPlanel::OnEnable() { NativeAdManger::Instance()->ClosePushView(); }

void GMPlanel::OnDisable() { NativeAdManger::Instance()->OpenPushView(); }

void GMPlanel::SkipLevel() {
  // Text that does not parse counts as 0 and is refused like it; the panel then stays open.
  if (engine::ParseInt(level->GetText()).value_or(0) <= 0) {
    return NativeAdManger::Instance()->PopTip(engine::Global<engine::Localization>().Translate("tester_bad_level"));
  }
  bool& noAd = gameplay::GlobalDate::Get().noAd;
  noAd = !noAd;
  Close();
}

void GMPlanel::CleanUp() {
  // The bridge's level marks go too, so levels are reported afresh.
  engine::Global<engine::Preferences>().DeleteAll();
  Close();
}

void GMPlanel::Close() {
  engine::Time::SetScale(1);
  GetNode()->SetActive(false);
}

}  // namespace flow
