#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

class Button;
class Canvas;
class Control;
class Text;
struct Touch;

/// A button, and a pixel at which a tap would press it.
struct ReachableButton {
  Button* button = nullptr;
  Vec2 pixel;
};

/// Hands touches to the controls they land on, at the start of each frame. The first enabled one is the current one;
/// a canvas that starts while there is none makes one. Pixels count from the bottom left of the screen.
class EventSystem : public Component {
 public:
  static EventSystem* Current();

  /// The nodes that would stop a touch at that pixel, topmost first.
  static std::vector<Node*> RaycastAll(Vec2 pixel);
  /// The buttons that a tap would really press, and the texts that can be seen, in drawing order.
  static std::vector<ReachableButton> ReachableButtons();
  static std::vector<const Text*> VisibleTexts();
  /// Raised for every button, before its own `clicked`: the place for a click sound.
  static Event<Button&>& ButtonClicked();

  int WakeOrder() const override { return kEngineOrder; }

  /// Whether that finger was over the UI when this frame began.
  bool IsPointerOverUi(int fingerId) const;
  void ProcessTouches();

 private:
  struct Finger {
    /// The pixel in the space of `control`.
    std::optional<Vec2> Locate(Vec2 pixel) const;

    Ref<Control> control;
    Ref<Canvas> canvas;
    Vec2 start;
    /// False if it came down on a control that was not listening, from which a drag can still be taken over.
    bool pressing = false;
    bool overUi = false;
    bool lifted = false;
  };

  void OnEnable() override;
  void OnDisable() override;
  void Process(const Touch& touch, Finger& finger);
  void Press(Finger& finger, Control* control, Vec2 pixel);
  void OfferDrag(Finger& finger, Vec2 pixel);
  static void Release(Finger& finger);

  std::map<int, Finger> fingers;
};

}  // namespace engine
