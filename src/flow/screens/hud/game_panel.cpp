/*
 * Runs the HUD of a level: its side panels, the tutorial hints and the card that congratulates on
 * a cleared room. CongratulationsNextRoom opens the card and stores a first-pass reward; OK, or
 * the next ShowPanel, pays it and closes the card. Tutorial progress and the pause flag live in
 * GlobalDate, shared with the rest of the game. The hints stay hidden under their root while the
 * card is up.
 */
#include "flow/screens/hud/game_panel.h"

#include "engine/inject/container.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "flow/distributor/native_ad_manger.h"
#include "flow/screens/hud/boss_info_widget.h"
#include "flow/screens/toolkit/panel_requests.h"
#include "flow/screens/tracker/progress_tracker_panel_data.h"
#include "framework/game_core/state_manager_proxy.h"
#include "framework/modules/audio/audio_manager.h"
#include "framework/storage/user.h"
#include "framework/ui/ui_manager.h"
#include "gameplay/level/level_data.h"
#include "gameplay/util/global_date.h"
#include "gameplay/util/ui_panels.h"

namespace flow {
namespace {

namespace tween = engine::tween;
namespace Tutorial = gameplay::Tutorial;
namespace UIPanels = gameplay::UIPanels;
using gameplay::GlobalDate;

// Axis numbers for the tween calls below.
constexpr int kX = 0, kY = 1;
constexpr int kTutorialBossRoom = 2;
// Matches no index, so ChangeTutorailText switches every hint off.
constexpr int kNoHint = -1;

/// Each show makes a new HUD, so a reward that the last one left unpaid is kept outside it.
struct FirstPass {
  bool firstPassReward = false;
};

/// The hint that says what to do once that step is over.
int HintAfter(int step) {
  // The results are indexes into tutorailGame, so its order must match these numbers. A step not
  // listed gets hint 0.
  switch (step) {
    case Tutorial::kFirstStop:
    case Tutorial::kFirstThrow: return 1;
    case Tutorial::kFirstCatch: return 2;
    case Tutorial::kSecondCatch:
    case Tutorial::kDrillStop: return 3;
    case Tutorial::kBossShot: return 4;
    case Tutorial::kBulletCatch: return 5;
    case Tutorial::kHelmetOff: return 6;
    default: return 0;
  }
}

}  // namespace

void GamePanel::Describe(engine::Fields& fields) {
  UIPanel::Describe(fields);
  fields("progressTrackerPos", progressTrackerPos);
  fields("bossInfoWidget", bossInfoWidget);
  fields("restartButton", restartButton);
  fields("congratulationsBg", congratulationsBg);
  fields("congratulationsItem", congratulationsItem);
  fields("fristSucess", fristSucess);
  fields("btnOk", btnOk);
  fields("tutorailGame", tutorailGame);
  fields("hintsRoot", hintsRoot);
}

void GamePanel::Inject(engine::Container& container) {
  UIPanel::Inject(container);
  payer.Inject(container);
  stateManagerProxy = container.Resolve<framework::StateManagerProxy>();
  User = container.Resolve<framework::User>();
  levelData = container.Resolve<gameplay::LevelData>();
}

void GamePanel::OnWake() {
  restartButton->clicked.Add(this, &GamePanel::ReturnToMenu);
  btnOk->clicked.Add(this, &GamePanel::OnOkClick);
}

void GamePanel::ShowPanel(bool showInstance) {
  UIPanel::ShowPanel(showInstance);
  // Pays what an earlier HUD left unpaid and puts the card in its closed pose, without the ad that
  // a click brings.
  ResetCongratulationsNextRoom(false);
  GlobalDate::Get().gameState = GlobalDate::GameState::PLAY;
  HideIfShown(*UIManager, UIPanels::SettingsPanel);
  UIManager->ShowPanel(UIPanels::CoinsPanel);
  ShowOrUpdate(*UIManager, UIPanels::ProgressTrackerPanel,
               ProgressTrackerPanelData::At(EProgressTrackerPanelState::Game, *progressTrackerPos));
  bossInfoWidget->Show();
  BeginTutorial();
}

void GamePanel::HidePanel(bool hideInstance) {
  UIPanel::HidePanel(hideInstance);
  bossInfoWidget->Hide();
  // Leaving with the card still open, or its ad unfinished, would otherwise keep the game paused.
  EndCongratulationPause();
}

void GamePanel::ReturnToMenu() {
  UIManager->HidePanel(UIPanels::GamePanel);
  stateManagerProxy->OnReturnToMenu();
}

int GamePanel::LevelIndex() const { return User->Data().CurrentLevelIndex.Value(); }

// The tutorial

void GamePanel::BeginTutorial() {
  GlobalDate& flags = GlobalDate::Get();
  // Rewritten on each show, so it turns false once the player is past the first level.
  flags.startTutorail = LevelIndex() == 0;
  if (!flags.startTutorail || levelData->CurrentRoomIndex() != 0) return;
  // Hints are chosen by the step just finished, so the index starts one before kFirstStop and
  // moves on to it once the first hint is out.
  flags.tutorailIndex = Tutorial::kFirstStop - 1;
  ShowGameTutorail();
  ++flags.tutorailIndex;
}

void GamePanel::ShowGameTutorail() {
  const int step = GlobalDate::Get().tutorailIndex;
  // Once the tutorial is over this changes nothing; a hint still on screen goes only through
  // HideGameTutorail.
  if (step < Tutorial::kOver && LevelIndex() <= 0) ChangeTutorailText(HintAfter(step));
}

void GamePanel::HideGameTutorail() { ChangeTutorailText(kNoHint); }

void GamePanel::ChangeTutorailText(int pointIndex) {
  for (int i = 0; i < std::ssize(tutorailGame); ++i) tutorailGame[i]->SetActive(i == pointIndex);
}

// The congratulation

void GamePanel::CongratulationsNextRoom(bool firstPass) {
  NativeAdManger::Instance()->OpenPlaqueAdOnShow(AdPosition::kRoomWin);
  framework::AudioManager::Instance()->PlaySound("Congratulation");
  // Only noted here; ResetCongratulationsNextRoom pays it.
  engine::Global<FirstPass>().firstPassReward = firstPass;
  // Marks this panel as the one that has to lift the pause. The pause itself is not set here.
  holdsPause = true;

  SetHintsShown(false);
  PoseClosed();
  congratulationsBg->GetNode()->SetActive(true);
  // Unscaled tweens ignore the time scale. The background fades from 0 to 0.3 seconds, the card
  // unrolls from 0.1 to 0.4, and the button unfolds from 0.5 to 0.8.
  tween::Fade(this, congratulationsBg, 0.3f, 0.3f).Unscaled();
  tween::ScaleAxis(this, congratulationsItem->GetNode(), kY, 1, 0.3f).Delayed(0.1f).Unscaled();
  tween::MoveAnchoredAxis(this, congratulationsItem, kY, 300, 0.3f).Delayed(0.1f).Unscaled();
  tween::ScaleAxis(this, btnOk->GetNode(), kX, 1, 0.3f).Delayed(0.5f).Unscaled();
  // On a repeated pass the badge keeps the zero width that PoseClosed gave it.
  if (firstPass) tween::ScaleAxis(this, fristSucess->GetNode(), kX, 1, 0.3f).Delayed(0.5f).Unscaled();
}

void GamePanel::OnOkClick() {
  // Closing switches the background off at once, so a second click during the shrink brings no
  // second ad.
  if (congratulationsBg->GetNode()->IsActiveSelf()) ResetCongratulationsNextRoom(true);
}

void GamePanel::ResetCongratulationsNextRoom(bool onclick) {
  // The flag is cleared as it is read, so the reward is paid once, whether OK or the next HUD gets
  // here first.
  if (std::exchange(engine::Global<FirstPass>().firstPassReward, false)) {
    AddMoneyFromTag(kFirstPassCoins, btnOk->GetNode());
  }
  if (onclick) {
    if (levelData->CurrentRoomIndex() == kTutorialBossRoom) Tutorial::TryAdvance(UIManager, {Tutorial::kBossRoom});
    // The pause lasts until the ad calls back, not just until the card closes.
    NativeAdManger::Instance()->OpenPlaqueAdOnConfirm(AdPosition::kRoomWin, {this, &GamePanel::EndCongratulationPause});
  }
  CloseCongratulation();
}

void GamePanel::CloseCongratulation() {
  constexpr float kSeconds = 0.1f;
  StopCongratulationTweens();
  engine::Node* bg = congratulationsBg->GetNode();
  // Nothing is on screen, as when a HUD is first shown, so the pose is set without an animation.
  if (!bg->IsActiveSelf()) {
    PoseClosed();
    SetHintsShown(true);
    return;
  }
  // The card shrinks whole, badge and all, and the hints come back only once it has gone.
  bg->SetActive(false);
  tween::Fade(this, congratulationsBg, 0, kSeconds).Unscaled();
  tween::MoveAnchoredAxis(this, congratulationsItem, kY, 0, kSeconds).Unscaled();
  // This shrinks x as well, which the opening never tweens; PoseClosed has to set it back to 1
  // afterwards.
  tween::Scale(this, congratulationsItem->GetNode(), engine::Vec3(0, 0, 1), kSeconds).Unscaled().OnComplete([this] {
    PoseClosed();
    SetHintsShown(true);
  });
}

void GamePanel::StopCongratulationTweens() {
  // An early OK would otherwise be overtaken by the rest of the opening, and a new opening by the last close.
  tween::KillAll(congratulationsBg);
  // Tweens are stopped by target, and the card has two: its rect for moving and its node for
  // scaling. A tween on a new target needs its own line here.
  tween::KillAll(btnOk->GetNode());
  tween::KillAll(fristSucess->GetNode());
  tween::KillAll(congratulationsItem);
  tween::KillAll(congratulationsItem->GetNode());
}

// Where every opening starts: the card rolled up, and the button and the badge folded away, so that neither shows
// before the card that they belong to.
void GamePanel::PoseClosed() {
  // A tween left running would overwrite the pose on its next update.
  StopCongratulationTweens();
  congratulationsBg->color.a = 0;
  // Only y is reset, since the opening moves the card from 0 to 300 on that axis and leaves x to
  // the layout.
  congratulationsItem->SetAnchoredPosition({congratulationsItem->AnchoredPosition().x, 0});
  congratulationsItem->GetNode()->SetLocalScale({1, 0, 1});
  for (engine::Node* folded : {btnOk->GetNode(), fristSucess->GetNode()}) {
    // The opening restores x alone, so y and z must keep their values.
    const engine::Vec3 scale = folded->LocalScale();
    folded->SetLocalScale({0, scale.y, scale.z});
  }
}

// A hint that a step shows meanwhile waits under the hidden root, and comes out with the present one.
void GamePanel::SetHintsShown(bool shown) { hintsRoot->SetActive(shown); }

void GamePanel::EndCongratulationPause() {
  // HidePanel and the ad's callback can both arrive here. Only the first lifts the pause; a late
  // one finds the flag cleared and leaves a newer pause by someone else alone.
  if (std::exchange(holdsPause, false)) GlobalDate::Get().gamePause = false;
}

void GamePanel::AddMoneyFromTag(double money, engine::Node* coinsTag) {
  payer.Pay(money, coinsTag);
  // Saved after the payment, so that the stored data includes it.
  User->Save();
}

}  // namespace flow
