/*
 * Shows the player's coins and lets a gain arrive as flying coins. `Await` parks an awaiter, and
 * the next wallet change takes it up in `OnCoinsChanged`: a gain starts a flight, anything else is
 * shown at once. The figure on screen is the wallet less the coins still in flight, so it climbs
 * as `OnCoinLanded` reports each share. The awaiter therefore has to come before the change it
 * belongs to.
 */
#include "framework/ui/coins/coins_panel.h"

#include <algorithm>

#include "engine/particles/particle_system.h"
#include "engine/ui/text.h"
#include "framework/storage/user.h"

namespace framework {

void CoinsPanel::Describe(engine::Fields& fields) {
  UIPanel::Describe(fields);
  fields("m_defaultFormat", m_defaultFormat);
  fields("m_targetTag", m_targetTag);
  fields("m_coinsValue", m_coinsValue);
  fields("m_coinPool", m_coinPool);
  fields("m_contentRectTransform", m_contentRectTransform);
  fields("m_contentLayoutGroup", m_contentLayoutGroup);
  fields("m_flyItemLogic", m_flyItemLogic);
  fields("m_increaseFxParticleSystem", m_increaseFxParticleSystem);
}

void CoinsPanel::Inject(engine::Container& container) {
  UIPanel::Inject(container);
  User = container.Resolve<framework::User>();
}

// Without data, the content's present position stands in, so that `Initialize` sets it back to
// where it already is.
PanelData CoinsPanel::OrCurrentPosition(const PanelData& data) const {
  if (data) return data;
  const auto current = std::make_shared<CoinsPanelData>();
  current->AnchorPosition = m_contentRectTransform->AnchoredPosition();
  return current;
}

void CoinsPanel::Initialize(const PanelData& data) {
  UiPanel::Initialize(OrCurrentPosition(data));
  m_contentRectTransform->SetAnchoredPosition(Data->AnchorPosition);
}

void CoinsPanel::UpdatePanel(const PanelData& data) { UiPanel::UpdatePanel(OrCurrentPosition(data)); }

void CoinsPanel::ShowPanel(bool showInstance) {
  UiPanel::ShowPanel(showInstance);
  // Set before subscribing, so that coins gained while the panel was away do not count as an
  // increase and play the effect.
  m_lastCoinsCount = User->CoinsCount();
  KeepForStage(m_signalBus->Subscribe(this, &CoinsPanel::OnCoinsAwait));
  Subscribe(User->CoinsCountReactive(), &CoinsPanel::OnCoinsChanged);
}

void CoinsPanel::HidePanel(bool hideInstance) {
  m_flyItemLogic->Stop();
  UiPanel::HidePanel(hideInstance);
}

// Only one awaiter can be pending. If one is still here, no coin change followed it, and its
// callback is called now because nothing else would. A given `start` takes precedence over the
// position of the awaiter's `Tag`.
void CoinsPanel::Await(const CoinsAwaiter& awaiter, std::optional<engine::Vec3> start) {
  if (const auto unused = std::exchange(m_lastAwaiter, std::nullopt)) {
    engine::LogWarning(
        "Some awaiter not cleared - mean that you not call User.Coins change. Anim not started. Callback force "
        "cellade");
    unused->awaiter.Callback();
  }
  m_lastAwaiter = {awaiter, start};
}

// Going from 100 to 130 is a gain of 30. The pending awaiter is cleared before its callback can
// run, so it is used once and the callback may lead to a new one.
void CoinsPanel::OnCoinsChanged(double value) {
  const double gain = value - std::exchange(m_walletCoins, value);
  const auto pending = std::exchange(m_lastAwaiter, std::nullopt);
  if (pending && gain > 0) return StartFlight(*pending, gain);
  ShowLandedCoins();
  if (pending) pending->awaiter.Callback();
}

void CoinsPanel::StartFlight(const PendingAwaiter& pending, double gain) {
  // The screen that paid may have gone already.
  const engine::Node* source = pending.awaiter.Tag ? pending.awaiter.Tag.Get() : GetNode();
  const FlyItemData flight{gain, m_targetTag->Position(), pending.start.value_or(source->Position()), &m_coinPool};
  // Both figures are raised before the flight starts, because its callbacks subtract from them.
  // Wallet and coins in flight have grown by the same gain, so the number on screen need not
  // change yet.
  ++m_flights;
  m_coinsInFlight += gain;
  // The callback is copied into the lambda, as `pending` is gone by the time the last coin lands.
  m_flyItemLogic->StartFlyItem(flight, {this, &CoinsPanel::OnCoinLanded},
                               {this, [this, callback = pending.awaiter.Callback] {
                                  // Comes first, so that the callback finds the counter already
                                  // brought up to date.
                                  OnFlightEnded();
                                  callback();
                                }});
  RebuildContent();
}

void CoinsPanel::OnCoinLanded(double share) {
  m_coinsInFlight -= share;
  ShowLandedCoins();
}

// While another flight is under way, `m_coinsInFlight` still holds its coins and must not be
// cleared.
void CoinsPanel::OnFlightEnded() {
  if (--m_flights > 0) return;
  m_coinsInFlight = 0;  // The shares add up only to within rounding.
  ShowLandedCoins();
}

// A wallet of 130 with 30 in flight shows 100. If 120 are then spent, 10 - 30 would give -20, and
// 0 is shown.
void CoinsPanel::ShowLandedCoins() {
  // Coins can be spent before they land, which is no reason to show a debt.
  SetShowedCoins(std::max(m_walletCoins - m_coinsInFlight, std::min(m_walletCoins, 0.0)));
}

void CoinsPanel::SetShowedCoins(double coins) {
  const auto& effect = m_increaseFxParticleSystem;
  if (coins > m_lastCoinsCount && effect && !effect->IsPlaying()) effect->Play();
  m_lastCoinsCount = coins;
  m_coinsValue->SetText(engine::FormatNumber(coins, m_defaultFormat));
  OnTextChanged();
}

void CoinsPanel::RebuildContent() {
  m_contentLayoutGroup->Rebuild();
  engine::ForceRebuildLayout(*m_contentRectTransform->GetNode());
}

// Takes up to 20 coins and pays them back as a flight: a wallet of 12 goes to 0 and returns to 12.
void CoinsPanel::TestValue() {
  // No more than the wallet holds, which cannot go below 0, so that all that is taken comes back.
  const double coins = std::min(20.0, std::max(User->CoinsCount(), 0.0));
  User->SetCoinsCount(User->CoinsCount() - coins);
  // Must stand between the two changes: fired earlier, the awaiter would be used up by the
  // decrease and nothing would fly.
  OnCoinsAwait({coins, GetNode()});
  User->SetCoinsCount(User->CoinsCount() + coins);
}

}  // namespace framework
