#pragma once

#include "engine/assets/fields.h"
#include "framework/storage/data_model.h"

namespace flow {

struct ResultScreenDataModel {
  void Describe(engine::Fields& fields) { fields("ProfitMultiplierTryIndex", ProfitMultiplierTryIndex); }

  /// How many multiplier offers in a row the player has refused.
  int ProfitMultiplierTryIndex = 0;
};

/// Loaded at start-up but never saved, so every process counts from 0.
class ResultScreenData final : public framework::DataModel<ResultScreenDataModel> {
 public:
  ResultScreenData() : DataModel("Ondrel.ResultScreen.DataModel.ResultScreenData") {}
};

}  // namespace flow
