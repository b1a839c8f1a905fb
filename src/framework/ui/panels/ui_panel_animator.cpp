/*
 * Turns a part's show or hide settings into animator parameters and a trigger, and reports when
 * the animator has reached the matching end state. The names used here have to match those in the
 * animator's graph.
 */
#include "framework/ui/panels/ui_panel_animator.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"

namespace framework {
namespace {

constexpr char kPlayShow[] = "play_show";
constexpr char kPlayHide[] = "play_hide";

void Play(engine::Animator& animator, const UIPanelAnimator::Config& config, bool instant, std::string_view trigger,
          std::string_view opposite) {
  animator.speed = config.Speed;
  animator.SetBool("use_instance", instant || config.UseInstance);
  // The graph receives the enumerator's number, here 0 for `Center`, 1 for `Left` and 2 for
  // `Right`, so reordering the enum changes what it is told.
  animator.SetInteger("horizontal_align", static_cast<int>(config.HorizontalAlign));
  animator.SetInteger("vertical_align", static_cast<int>(config.VerticalAlign));
  animator.SetBool("use_scale", config.UseScale);
  // A trigger stays set until a transition uses it up, so one left over from an interrupted show
  // or hide could send the part back.
  animator.ResetTrigger(opposite);
  animator.SetTrigger(trigger);
}

}  // namespace

void UIPanelAnimator::Config::Describe(engine::Fields& fields) {
  fields("m_delay", Delay);
  fields("m_speed", Speed);
  fields("m_useInstance", UseInstance);
  fields("m_useScale", UseScale);
  fields("m_horizontalAlign", HorizontalAlign);
  fields("m_verticalAlign", VerticalAlign);
}

void UIPanelAnimator::Describe(engine::Fields& fields) {
  fields("m_animator", m_animator);
  fields("m_showConfig", ShowConfig);
  fields("m_hideConfig", HideConfig);
}

void UIPanelAnimator::PlayShow(bool showInstance) const {
  if (m_animator) Play(*m_animator, ShowConfig, showInstance, kPlayShow, kPlayHide);
}

void UIPanelAnimator::PlayHide(bool hideInstance) const {
  if (m_animator) Play(*m_animator, HideConfig, hideInstance, kPlayHide, kPlayShow);
}

// False without an animator, as is `IsHide`, so a caller that waits has to check `m_animator`
// itself.
bool UIPanelAnimator::IsShow() const { return m_animator && m_animator->IsInState("ui_panel_anim_show"); }

bool UIPanelAnimator::IsHide() const { return m_animator && m_animator->IsInState("ui_panel_anim_hide"); }

}  // namespace framework
