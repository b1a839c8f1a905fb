/*
 * Offers a revive against a countdown, with a refusal as the other way out. Depending on
 * `RestartNeedRv`, the revive is immediate or has to be earned with a video. Since a press, the
 * video's callback and a hide can come close together, `answered` records that the matter is
 * settled, and `RestartLevel` does nothing after that.
 */
#include "flow/screens/result/lose_panel.h"

#include "engine/inject/container.h"
#include "engine/ui/button.h"
#include "flow/screens/result/result_screen_config.h"
#include "flow/screens/result/widgets/timer_widget.h"
#include "framework/game_core/game_flow.h"

namespace flow {
namespace {

// Shared by the shown, accepted and skipped calls, so that they all speak of the same placement.
constexpr char kPlacement[] = "level_revive";

}  // namespace

void LosePanel::Describe(engine::Fields& fields) {
  UiPanel::Describe(fields);
  fields("m_isReviveButtonSmall", m_isReviveButtonSmall);
  fields("m_reviveSmallButton", m_reviveSmallButton);
  fields("m_reviveDefaultButton", m_reviveDefaultButton);
  fields("m_noThanksButton", m_noThanksButton);
  fields("m_timerWidget", m_timerWidget);
}

void LosePanel::Inject(engine::Container& container) {
  UiPanel::Inject(container);
  offer.Inject(container);
  ResultScreenConfig = container.Resolve<flow::ResultScreenConfig>();
  LevelResult = container.Resolve<framework::ILevelResult>();
}

void LosePanel::OnWake() {
  m_reviveSmallButton->clicked.Add(this, &LosePanel::OnRestartLevel);
  m_reviveDefaultButton->clicked.Add(this, &LosePanel::OnRestartLevel);
  m_noThanksButton->clicked.Add(this, &LosePanel::OnReturnToMenu);
}

void LosePanel::Initialize(const framework::PanelData& data) {
  UiPanel::Initialize(data);
  // Both revive buttons have the same handler; just one is visible, as the layout setting decides.
  m_reviveSmallButton->GetNode()->SetActive(m_isReviveButtonSmall);
  m_reviveDefaultButton->GetNode()->SetActive(!m_isReviveButtonSmall);
}

void LosePanel::ShowPanel(bool showInstance) {
  UiPanel::ShowPanel(showInstance);
  offer.ReportShown(kPlacement);
  const auto countdown = std::make_shared<TimerWidgetData>();
  countdown->Seconds = ResultScreenConfig->m_retryTimerSeconds;
  countdown->EventTimerFinished = {this, &LosePanel::OnTimerFinished};
  m_timerWidget->ShowWidget(countdown, false);
}

void LosePanel::HidePanel(bool hideInstance) {
  // Set before the hide begins, so that a video callback arriving during or after it cannot
  // restart the level.
  answered = true;
  UiPanel::HidePanel(hideInstance);
  m_timerWidget->HideWidget(false);
}

void LosePanel::OnRestartLevel() {
  if (!TakesChoice()) return;
  // With a video, the restart waits for the offer's callback; otherwise it happens in this call.
  RestartNeedRv() ? offer.Accept(kPlacement, {this, &LosePanel::RestartLevel}) : RestartLevel();
}

void LosePanel::RestartLevel() {
  // The video may end long after the press, so the flag is tested again here and taken in the same
  // step.
  if (std::exchange(answered, true)) return;
  InvokeHidePanel();
  LevelResult->OnLevelRestart();
}

engine::Task LosePanel::RefuseAfterVideo() {
  // A video that was started in time still earns its revive.
  while (offer.IsVideoPending()) co_await engine::NextFrame();
  OnReturnToMenu();
}

void LosePanel::OnReturnToMenu() {
  if (!TakesChoice()) return;
  answered = true;
  // A refusal counts as a skipped video only if the revive would have cost one.
  if (RestartNeedRv()) offer.ReportSkipped(kPlacement);
  // This copy keeps the record at hand for the event, which is raised after the hide, whatever
  // hiding does to `Data`.
  const auto record = Data;
  InvokeHidePanel();
  if (record) record->EventReturnToMenu();
}

}  // namespace flow
