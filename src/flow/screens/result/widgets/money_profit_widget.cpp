/*
 * Shows the coins earned and turns one tap into one outcome. ShowWidget resets the state of the
 * show and lets LayOut choose the buttons from the record. A tap must pass TakesChoice; declining
 * or continuing then pays the plain sum, while accepting waits for the video and pays the multiple
 * in OnMultiplierEarned. These payments meet in AddMoneyFromTag, which closes the result panel
 * once the payer is done. Replay restarts the level without paying here.
 */
#include "flow/screens/result/widgets/money_profit_widget.h"

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "flow/screens/result/result_screen_data.h"
#include "flow/screens/toolkit/panel_requests.h"
#include "framework/game_core/game_flow.h"
#include "framework/ui/format/game_strings.h"
#include "framework/ui/ui_manager.h"
#include "gameplay/util/ui_panels.h"

namespace flow {
namespace {

std::string MoneyText(double money) { return framework::GameStrings::GetMoneyShortVariant(money, "0"); }

}  // namespace

void MoneyProfitWidget::Describe(engine::Fields& fields) {
  UiAnimatedWidgetOf::Describe(fields);
  fields("m_placementPopupName", m_placementPopupName);
  fields("m_moneyProfitLayoutGroup", m_moneyProfitLayoutGroup);
  fields("m_moneyProfitText", m_moneyProfitText);
  fields("m_NoThanksButton", m_NoThanksButton);
  fields("m_multiplierRectTransform", m_multiplierRectTransform);
  fields("m_multiplierYesButton", m_multiplierYesButton);
  fields("m_multiplierYesTitleText", m_multiplierYesTitleText);
  fields("m_multiplierProfitText", m_multiplierProfitText);
  fields("m_noMultiplierRectTransform", m_noMultiplierRectTransform);
  fields("m_isShortNoMultiplier", m_isShortNoMultiplier);
  fields("m_noMultiplierContinue", m_noMultiplierContinue);
  fields("m_noMultiplierContinueShort", m_noMultiplierContinueShort);
  fields("m_isReplayButton", m_isReplayButton);
  fields("m_noMultiplierReplay", m_noMultiplierReplay);
  fields("m_noMultiplierReplayShort", m_noMultiplierReplayShort);
  fields("m_coinsPanelAnchorPosition", m_coinsPanelAnchorPosition);
}

void MoneyProfitWidget::Inject(engine::Container& container) {
  payer.Inject(container);
  offer.Inject(container);
  ResultScreenData = container.Resolve<flow::ResultScreenData>();
  uiManager = container.Resolve<framework::UIManager>();
  LevelResult = container.Resolve<framework::ILevelResult>();
}

void MoneyProfitWidget::OnWake() {
  m_multiplierYesButton->clicked.Add(this, &MoneyProfitWidget::OnYesClick);
  m_NoThanksButton->clicked.Add(this, &MoneyProfitWidget::OnNoThanksClick);
  // The pair of buttons is picked here by m_isShortNoMultiplier, so the flag must have its final
  // value before the wake. Changed later, it would make LayOut show buttons that have no handler.
  ContinueButton().clicked.Add(this, &MoneyProfitWidget::OnContinueClick);
  ReplayButton().clicked.Add(this, &MoneyProfitWidget::OnReplayClick);
}

// Only a show with coins sets showsCounter, and the exchange clears it, so each such show asks for
// at most one hide of the coins panel. The other two checks skip the request while the engine is
// not running or when no manager has been injected.
void MoneyProfitWidget::OnDisable() {
  // The panel switches its widgets off before their turn, too; a hide asked for then would overtake the show.
  if (std::exchange(showsCounter, false) && engine::Engine::IsRunning() && uiManager) {
    HideIfShown(*uiManager, gameplay::UIPanels::CoinsPanel);
  }
}

void MoneyProfitWidget::ShowWidget(const framework::PanelData& widgetData, bool immediate) {
  UiAnimatedWidgetOf::ShowWidget(widgetData, immediate);
  // This leaves before the counter is asked for, so OnDisable has no coins panel to hide.
  if (Data->SoftMoneyProfit <= 0) return HideWidget(true);

  // A widget shown again must take a choice again, so the mark of the last payout is cleared.
  m_received = false;
  showsCounter = true;
  payer.ShowCounter(engine::Vec2(m_coinsPanelAnchorPosition));
  m_moneyProfitText->SetText(MoneyText(Data->SoftMoneyProfit));
  // The new text can have another width, so the group is arranged again after it is set.
  if (m_moneyProfitLayoutGroup) m_moneyProfitLayoutGroup->Rebuild();
  LayOut();
}

engine::Button& MoneyProfitWidget::ContinueButton() const {
  return m_isShortNoMultiplier ? *m_noMultiplierContinueShort : *m_noMultiplierContinue;
}

engine::Button& MoneyProfitWidget::ReplayButton() const {
  return m_isShortNoMultiplier ? *m_noMultiplierReplayShort : *m_noMultiplierReplay;
}

// A win with multiplier 3 offers the video beside the refusal. A win with multiplier 1 shows the
// continue button, and the replay button if that is enabled. A loss gets no offer whatever its
// multiplier, and shows the refusal button instead of continue.
void MoneyProfitWidget::LayOut() {
  const bool offers = Data->IsWin && Data->HasMultiplier();
  const bool plainWin = Data->IsWin && !offers;
  m_multiplierRectTransform->SetActive(offers);
  m_noMultiplierRectTransform->SetActive(!offers);
  m_NoThanksButton->GetNode()->SetActive(!plainWin);
  ContinueButton().GetNode()->SetActive(plainWin);
  ReplayButton().GetNode()->SetActive(!offers && m_isReplayButton);
  if (offers) OfferMultiplier();
}

void MoneyProfitWidget::OfferMultiplier() {
  offer.ReportShown(m_placementPopupName);
  m_multiplierYesButton->GetNode()->SetActive(true);
  m_multiplierYesTitleText->SetText(engine::Format("x{0}", Data->Multiplier));
  // This is the same product that OnMultiplierEarned pays, so the promise and the payout agree:
  // 250 coins at 3 show "x3" and 750.
  m_multiplierProfitText->SetText(MoneyText(Data->SoftMoneyProfit * Data->Multiplier));
}

void MoneyProfitWidget::OnYesClick() {
  // Accepting pays nothing yet. While the video is pending TakesChoice turns down the other
  // buttons, so the plain sum cannot be paid beside the multiple.
  if (TakesChoice()) offer.Accept(m_placementPopupName, {this, &MoneyProfitWidget::OnMultiplierEarned});
}

void MoneyProfitWidget::OnMultiplierEarned() {
  // An earned multiple sets the index back to 0 and each refusal adds 1, so it counts the refusals
  // since the last earned one.
  ResultScreenData->Data().ProfitMultiplierTryIndex = 0;
  AddMoneyFromTag(Data->SoftMoneyProfit * Data->Multiplier, *m_multiplierYesButton);
}

void MoneyProfitWidget::OnNoThanksClick() {
  if (!TakesChoice()) return;
  offer.ReportSkipped(m_placementPopupName);
  ++ResultScreenData->Data().ProfitMultiplierTryIndex;
  AddMoneyFromTag(Data->SoftMoneyProfit, *m_NoThanksButton);
}

void MoneyProfitWidget::OnContinueClick() {
  if (TakesChoice()) AddMoneyFromTag(Data->SoftMoneyProfit, ContinueButton());
}

void MoneyProfitWidget::OnReplayClick() {
  // A second tap before the panel has gone would restart the level once more.
  if (!TakesChoice()) return;
  // The mark is shared with the paying buttons, so none of them can pay after a restart has been
  // asked for in this show.
  m_received = true;
  LevelResult->OnLevelRestart();
}

void MoneyProfitWidget::AddMoneyFromTag(double money, const engine::Button& source) {
  // Tests and marks in one step, before the payment starts. OnMultiplierEarned arrives without
  // asking TakesChoice, so this is the check that keeps it from paying a second time.
  if (std::exchange(m_received, true)) return;
  const auto close = [this] { HideIfShown(*uiManager, gameplay::UIPanels::ResultPanel); };
  payer.PayAndThen(money, source.GetNode(), {this, close});
}

}  // namespace flow
