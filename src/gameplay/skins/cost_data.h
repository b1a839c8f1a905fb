#pragma once

namespace engine {
class Fields;
}

namespace gameplay {

/// `Quest` is earned by level progress, and `Event` given by the level event.
enum class CostType { Money, Ads, Quest, Event };

/// How a skin or an ability is obtained.
struct CostData {
  void Describe(engine::Fields& fields);

  gameplay::CostType CostType = gameplay::CostType::Money;
  int Value = 0;
};

}  // namespace gameplay
