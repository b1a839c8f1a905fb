#pragma once

#include "engine/assets/field.h"
#include "engine/core/ref.h"

namespace engine {
class Animator;
}

namespace framework {

/// The edge of the screen that a part slides in from, or out to.
enum class MoveHorizontalAlign { Center, Left, Right };
enum class MoveVerticalAlign { Center, Top, Bottom };

/// Shows and hides one part of a panel through an animator whose graph has the parameters and the two end states of
/// content/animators/ui/panel.json. Without an animator it does nothing.
struct UIPanelAnimator {
  struct Config {
    void Describe(engine::Fields& fields);

    /// Scaled seconds before the part starts to move. Only panels wait for it, widgets do not.
    float Delay = 0;
    float Speed = 1;
    /// Skips the animation.
    bool UseInstance = false;
    bool UseScale = false;
    MoveHorizontalAlign HorizontalAlign = MoveHorizontalAlign::Center;
    MoveVerticalAlign VerticalAlign = MoveVerticalAlign::Center;
  };

  void Describe(engine::Fields& fields);

  void PlayShow(bool showInstance) const;
  void PlayHide(bool hideInstance) const;
  /// Whether the animation has played to its end.
  bool IsShow() const;
  bool IsHide() const;

  engine::Ref<engine::Animator> m_animator;
  Config ShowConfig;
  Config HideConfig;
};

}  // namespace framework
