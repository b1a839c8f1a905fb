/*
 * Edits a line of text from the keyboard while it has the focus. OnFrame hands each typed
 * character to Type, which changes a copy and passes it to SetText, so typed and assigned text
 * update the label and raise textChanged in the same way.
 */
#include "engine/ui/input_field.h"

#include "engine/core/global.h"
#include "engine/platform/input.h"
#include "engine/ui/internal/utf8.h"
#include "engine/ui/text.h"

namespace engine {

void InputField::Describe(Fields& fields) {
  Control::Describe(fields);
  fields("text", text);
  fields("label", label);
  fields("placeholder", placeholder);
  fields("characterLimit", characterLimit);
  fields("digitsOnly", digitsOnly);
}

void InputField::SetText(std::string changed) {
  if (text == changed) return;
  text = std::move(changed);
  Show();
  textChanged.Raise(text);
}

void InputField::SetFocused(bool wanted) {
  // Asking for the state it already has does nothing, so editEnded is raised once for each loss of
  // focus.
  if (std::exchange(focused, wanted) == wanted) return;
  Global<Input>().wantsKeyboard = focused;
  Show();
  if (!focused) editEnded.Raise(text);
}

void InputField::OnFrame() {
  if (!focused) return;
  Input& input = Global<Input>();
  for (char32_t key : internal::DecodeUtf8(input.TypedText())) {
    // Enter drops the focus in the middle of the loop, and what was typed after it is ignored.
    if (focused) Type(key);
  }
  const bool touchedElsewhere = !held && std::ranges::count(input.Touches(), TouchPhase::Began, &Touch::phase) > 0;
  if (touchedElsewhere || !IsInteractable()) SetFocused(false);
}

void InputField::Type(char32_t key) {
  if (key == '\n') return SetFocused(false);
  // Working on whole characters lets backspace remove one of several bytes, and makes the limit
  // count letters.
  std::u32string letters = internal::DecodeUtf8(text);
  const bool hasRoom = characterLimit <= 0 || std::ssize(letters) < characterLimit;
  if (key == '\b' && !letters.empty()) letters.pop_back();
  if (hasRoom && (digitsOnly ? key >= '0' && key <= '9' : key >= ' ')) letters += key;
  SetText(internal::EncodeUtf8(letters));
}

void InputField::Show() {
  if (label) label->SetText(focused ? text + "|" : text);
  if (placeholder) placeholder->SetActive(text.empty() && !focused);
}

}  // namespace engine
