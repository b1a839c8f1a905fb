/*
 * Writes the number of the user's current level into a translated label, then refits the layouts
 * around it one frame later.
 */
#include "flow/screens/menu/level_lable_widget.h"

#include "engine/inject/container.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/storage/user.h"

namespace flow {

void LevelLableWidget::Describe(engine::Fields& fields) {
  fields("levelLabel", levelLabel);
  fields("levelLabelRootRT", levelLabelRootRT);
  fields("levelLabelRT", levelLabelRT);
  fields("translate_key", translate_key);
}

void LevelLableWidget::Inject(engine::Container& container) { User = container.Resolve<framework::User>(); }

engine::Task LevelLableWidget::WriteLabel() {
  // The index counts from 0 and the label from 1, so index 4 reads as 5.
  levelLabel->SetTerm(translate_key, {std::to_string(User->Data().CurrentLevelIndex.Value() + 1)});
  co_await engine::NextFrame();
  // The label is rebuilt before its root, so that the root measures a label that already fits its
  // text.
  for (const auto& rect : {levelLabelRT, levelLabelRootRT}) {
    if (rect) engine::ForceRebuildLayout(*rect->GetNode());
  }
}

}  // namespace flow
