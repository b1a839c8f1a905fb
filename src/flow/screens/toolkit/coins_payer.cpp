/*
 * Adds coins to the user's wallet and, when the counter is shown, first signals where they fly
 * from. The wallet is paid whether or not anything flies.
 */
#include "flow/screens/toolkit/coins_payer.h"

#include "engine/inject/container.h"
#include "framework/storage/user.h"
#include "framework/ui/coins/coins_panel.h"
#include "framework/ui/ui_manager.h"
#include "gameplay/signals/custom_coins_awaiter.h"
#include "gameplay/util/ui_panels.h"

namespace flow {
namespace {

void WarnNothingFlies() { engine::LogWarning("SoftMoney must be filled! Or may be not need show MoneyProfitWidget"); }

}  // namespace

void CoinsPayer::Inject(engine::Container& container) {
  uiManager = container.Resolve<framework::UIManager>();
  signalBus = container.Resolve<engine::SignalBus>();
  user = container.Resolve<framework::User>();
}

bool CoinsPayer::Pay(double money, engine::Node* from, engine::Callback<> landed) const {
  const bool counterShown = uiManager->IsShow(gameplay::UIPanels::CoinsPanel);
  // Fired before the wallet changes, so the counter already holds the flight and its callback when
  // the new count arrives.
  if (counterShown) signalBus->Fire(framework::CoinsAwaiter{money, from, std::move(landed)});
  user->SetCoinsCount(user->CoinsCount() + money);
  return counterShown;
}

void CoinsPayer::PayAndThen(double money, engine::Node* from, engine::Callback<> then) const {
  // Paying nothing does not change the wallet, so the counter would keep the callback until some later gain.
  if (money != 0 && Pay(money, from, then)) return;
  // Reached with no money or a hidden counter. In the second case `Pay` has already added the
  // coins, so only the callback is left to run; `Pay` was given a copy, so `then` is still usable
  // here.
  WarnNothingFlies();
  then();
}

void CoinsPayer::PayFromPoint(double money, engine::Vec3 from) const {
  if (money != 0 && uiManager->IsShow(gameplay::UIPanels::CoinsPanel)) {
    signalBus->Fire(gameplay::CustomCoinsAwaiter(money, from, nullptr, {}));
  } else {
    WarnNothingFlies();
  }
  // As in `Pay`, the wallet changes after the signal.
  user->SetCoinsCount(user->CoinsCount() + money);
}

void CoinsPayer::ShowCounter(engine::Vec2 position) const {
  if (uiManager->IsShow(gameplay::UIPanels::CoinsPanel)) return;
  const auto data = std::make_shared<framework::CoinsPanelData>();
  data->AnchorPosition = position;
  uiManager->ShowPanel(gameplay::UIPanels::CoinsPanel, data);
}

}  // namespace flow
