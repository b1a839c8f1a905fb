/*
 * Fills the session arguments with the records that the result widgets show. Both fillers resolve
 * their sources on injection and then wait on the signal bus for arguments to fill. Title and
 * level records that exist already are left as they are, while the money record is shared and
 * partly overwritten.
 */
#include "flow/screens/result/session_fillers.h"

#include "flow/screens/result/level_multipliers_config.h"
#include "flow/screens/result/result_screen_data.h"
#include "flow/screens/result/widgets/widget_records.h"
#include "framework/game_core/session_args.h"
#include "framework/storage/user.h"

namespace flow {
namespace {

/// A new record of that class, or null if another filler has added one already.
template <class T>
std::shared_ptr<T> AddIfMissing(const framework::SessionArgs& args) {
  return args.GetWidgetArgs<T>() ? nullptr : args.GetOrCreateWidgetArgs<T>();
}

}  // namespace

void ResultScreenSessionFiller::Inject(engine::Container& container) {
  User = container.Resolve<framework::User>();
  ResultScreenData = container.Resolve<flow::ResultScreenData>();
  LevelMultipliersConfig = container.Resolve<flow::LevelMultipliersConfig>();
  // Subscribed last, when the fields that the handler reads are in place.
  container.Resolve<engine::SignalBus>()->Subscribe(this, &ResultScreenSessionFiller::OnSessionArgsFill);
}

void ResultScreenSessionFiller::OnSessionArgsFill(const framework::SessionArgs& args) {
  const int levelNumber = User->Data().CurrentLevelNumber;
  if (const auto title = AddIfMissing<ResultTitleWidgetData>(args)) title->IsWin = args.IsWin;
  if (const auto level = AddIfMissing<ResultLevelWidgetData>(args)) level->LevelNumber = levelNumber;

  // Unlike the records above, this one may exist already: its multiplier and win flag are
  // replaced, and its other fields are kept.
  const auto money = args.GetOrCreateWidgetArgs<MoneyProfitData>();
  const int refusals = ResultScreenData->Data().ProfitMultiplierTryIndex;
  // The lookup takes the level less one, so level 1 is passed as 0.
  money->Multiplier = LevelMultipliersConfig->GetLevelMultiplier(levelNumber - 1, refusals);
  money->IsWin = args.IsWin;
}

void CustomResultScreenSessionFiller::Inject(engine::Container& container) {
  User = container.Resolve<framework::User>();
  container.Resolve<engine::SignalBus>()->Subscribe(this, &CustomResultScreenSessionFiller::OnSessionArgsFill);
}

void CustomResultScreenSessionFiller::OnSessionArgsFill(const framework::SessionArgs& args) {
  // The level goes only into a new record, so a title added earlier keeps its own.
  if (const auto title = AddIfMissing<CustomTitleData>(args)) title->Level = User->Data().CurrentLevelNumber;
}

}  // namespace flow
