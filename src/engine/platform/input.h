#pragma once

#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// One finger in one frame. Positions are pixels from the bottom left of the screen.
struct Touch {
  bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }

  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;
  /// The way it has come since the frame before.
  Vec2 delta;
};

/// What the player does in this frame: `Global<Input>()`. A host, or a test, queues what happens between frames. A
/// finger takes one step a frame, so even the quickest tap is seen to begin and to end.
class Input : public Object {
 public:
  Input();

  /// In the order the fingers came down. A finger is still listed in the frame in which it is lifted.
  std::span<const Touch> Touches() { return Current().touches; }
  /// Whether the back key went down in this frame.
  bool BackPressed() { return Current().back; }
  /// UTF-8 typed in this frame, with '\b' for backspace and '\n' for enter.
  const std::string& TypedText() { return Current().text; }

  /// Whether the key for that lower-case letter, or the space bar, is down. Only samples and tools have a keyboard.
  bool KeyHeld(char key) const { return heldKeys.find(key) != std::string::npos; }

  /// An input field sets this while it has the focus, to bring up a phone's keyboard.
  bool wantsKeyboard = false;

  // For hosts and tests.

  /// Anything but `Began` is passed over for a finger that is not down.
  void QueueTouch(TouchPhase phase, Vec2 position, int fingerId = 0);
  void QueueBack() { ++queuedBacks; }
  void QueueText(std::string_view text) { queuedText += text; }
  void SetKeyHeld(char key, bool held) {
    std::erase(heldKeys, key);
    if (held) heldKeys += key;
  }
  /// Forgets the steps that no frame has seen yet and cancels every finger that is down.
  void CancelTouches();

  /// Lets a queued move take the place of the one before it, for devices that report more often than once a frame.
  bool mergesMoves = false;

 private:
  struct Frame {
    std::vector<Touch> touches;
    bool back = false;
    std::string text;
  };

  /// Catches up on first use in a frame, so it does not matter which system asks first.
  const Frame& Current();
  void AdvanceTouches();
  void Apply(const Touch& step);

  Frame frame;
  std::int64_t frameNumber;
  std::deque<Touch> queuedSteps;
  int queuedBacks = 0;
  std::string queuedText;
  std::string heldKeys;
};

}  // namespace engine
