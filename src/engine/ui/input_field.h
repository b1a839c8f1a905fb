#pragma once

#include <string>

#include "engine/ui/control.h"

namespace engine {

class Text;

/// One line of text to type. A tap gives it the focus; enter, or a touch elsewhere, takes it away.
class InputField : public Control {
 public:
  void Describe(Fields& fields) override;

  const std::string& GetText() const { return text; }
  void SetText(std::string text);
  bool IsFocused() const { return focused; }
  void SetFocused(bool focused);

  void OnPointerDown(const Pointer&) override { held = true; }
  void OnPointerUp() override { held = false; }
  void OnPointerClick() override { SetFocused(true); }

  Event<const std::string&> textChanged;
  Event<const std::string&> editEnded;
  /// In characters; 0 for no limit.
  int characterLimit = 0;
  bool digitsOnly = false;

 private:
  void OnEnable() override { Show(); }
  void OnDisable() override { SetFocused(false); }
  void OnFrame() override;
  void Type(char32_t key);
  void Show();

  std::string text;
  Ref<Text> label;
  /// Active while there is nothing else to show.
  Ref<Node> placeholder;
  bool focused = false;
  bool held = false;
};

}  // namespace engine
