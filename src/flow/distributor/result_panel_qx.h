#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace framework {
class User;
}

namespace flow {

/// Sits on the panel of a won level: reports the win to the distributor, and keeps a native ad open beside it.
class ResultPanelQx final : public engine::Component {
 public:
  void Inject(engine::Container& container) override;

 private:
  void OnEnable() override;
  void OnDisable() override;

  engine::Ref<framework::User> user;
};

}  // namespace flow
