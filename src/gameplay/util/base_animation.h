#pragma once

#include "engine/assets/fields.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace gameplay {

struct AnimationInfo {
  void Describe(engine::Fields& fields) {
    fields("StartDelay", StartDelay);
    fields("Duration", Duration);
    fields("Ease", Ease);
  }

  float StartDelay = 0;
  float Duration = 0;
  engine::Ease Ease = engine::Ease::Linear;
};

/// A movement that can be played and taken back, each way with a timing of its own.
class BaseAnimation : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override {
    fields("doAnimationInfo", doAnimationInfo);
    fields("undoAnimationInfo", undoAnimationInfo);
  }

  virtual void DoPlay() = 0;
  virtual void UndoPlay() = 0;

 protected:
  AnimationInfo doAnimationInfo;
  AnimationInfo undoAnimationInfo;
};

}  // namespace gameplay
