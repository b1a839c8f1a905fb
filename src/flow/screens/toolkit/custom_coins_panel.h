#pragma once

#include <vector>

#include "framework/ui/coins/coins_panel.h"

namespace gameplay {
struct CustomCoinsAwaiter;
}

namespace flow {

/// The game's coins counter. Its coins can also start from a point, and it grows with its number.
class CustomCoinsPanel final : public framework::CoinsPanel {
 public:
  void Describe(engine::Fields& fields) override;
  void ShowPanel(bool showInstance) override;

  void RebuildTransforms();

 private:
  void OnCustomCoinsAwait(const gameplay::CustomCoinsAwaiter& awaiter);
  void OnTextChanged() override { RebuildTransforms(); }

  /// Further layouts that depend on the length of the number.
  std::vector<engine::Ref<engine::RectTransform>> rebuildTransforms;
};

}  // namespace flow
