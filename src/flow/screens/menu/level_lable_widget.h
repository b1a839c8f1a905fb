#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine
namespace framework {
class User;
}

namespace flow {

/// Names the level that the user is to play next.
class LevelLableWidget final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void Inject(engine::Container& container) override;

  /// Writes the text inside the call; the routine goes on to fit the layouts to it.
  engine::Routine UpdateData() { return Start(WriteLabel()); }

 private:
  engine::Task WriteLabel();

  engine::Ref<engine::Text> levelLabel;
  // Either may be empty.
  engine::Ref<engine::RectTransform> levelLabelRootRT;
  engine::Ref<engine::RectTransform> levelLabelRT;
  std::string translate_key = "level_ui";
  engine::Ref<framework::User> User;
};

}  // namespace flow
