/*
 * Lists the buttons and texts that can be seen, and presses a button by its name. A press searches
 * the same list that `look` gives, so it can only reach what a script could have read there.
 */
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"
#include "playtest/features.h"
#include "playtest/session.h"

namespace playtest {
namespace {

Json Buttons(const Session& session) {
  Json buttons = Json::array();
  if (!engine::EventSystem::Current()) return buttons;
  for (const auto& [button, position] : engine::EventSystem::ReachableButtons()) {
    const engine::Node& node = *button->GetNode();
    // Whole pixels from the top left, the same measure that the finger takes.
    const engine::Vec2i pixel = ToPixel(position);
    buttons.push_back({{"panel", session.panelOf(node)}, {"name", node.name}, {"x", pixel.x}, {"y", pixel.y}});
  }
  return buttons;
}

Json Texts() {
  Json texts = Json::array();
  for (const engine::Text* text : engine::EventSystem::VisibleTexts()) texts.push_back(text->GetText());
  return texts;
}

/// Of several buttons with that name, the one on top.
void Press(Session& session, const std::string& name) {
  std::optional<engine::Vec2> pixel;
  // Does not stop at the first match: a later button replaces an earlier one.
  for (const Json& button : Buttons(session)) {
    const std::string own = button["name"];
    // The panel's name can tell namesakes apart, as in "AbilityShopPanel/buyButton".
    if (name == own || name == button["panel"].get<std::string>() + "/" + own) {
      pixel = engine::Vec2(button["x"].get<int>(), button["y"].get<int>());
    }
  }
  if (!pixel) throw std::invalid_argument("No button called \"" + name + "\" can be pressed now");
  session.Tap(*pixel);
}

}  // namespace

void AddInterfaceLook(Session& session) {
  session.AddLookField("buttons", [&] { return Buttons(session); });
  session.AddLookField("texts", Texts);
  session.AddCommand("press NAME...", [&](const Arguments& in) { Press(session, in.Word(0)); });
}

}  // namespace playtest
