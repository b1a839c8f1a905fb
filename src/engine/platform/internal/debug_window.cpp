/*
 * Shows debug options with Dear ImGui and turns its geometry into draws for the engine's renderer.
 * `TakeTouch` and `TakeText` queue input; `Update` feeds ImGui a little of it, lays out the page
 * or the pinned options, renders, and then runs the action that the layout chose. The layout also
 * notes the areas of its windows, against which touches are tested until the next `Update`.
 * `DrawOverlay` converts the geometry of the last render, so there is nothing to draw before the
 * first `Update`.
 */
#include "engine/platform/internal/debug_window.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/core/global.h"
#include "engine/core/time.h"
#include "engine/platform/debug_overlay.h"
#include "engine/platform/screen.h"
#include "engine/render/draw_list.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr int kDrawOrder = 1'000'000;
/// The font is a bitmap, so the page grows only by whole steps, one for each such width of screen.
constexpr int kPixelsPerScaleStep = 480;
constexpr float kFieldWidth = 170;
constexpr auto kFixedWindow = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize;

// `ShowField` picks an overload by the type that a `DebugValue` holds, so a type added there needs
// one here. The result is true when the user has changed the value.
bool Edit(const char* label, bool& value) { return ImGui::Checkbox(label, &value); }
bool Edit(const char* label, int& value) { return ImGui::InputInt(label, &value); }
bool Edit(const char* label, float& value) { return ImGui::InputFloat(label, &value, 1, 0, "%g"); }
bool Edit(const char* label, double& value) { return ImGui::InputDouble(label, &value, 1, 0, "%.15g"); }
bool Edit(const char* label, std::string& value) { return ImGui::InputText(label, &value); }

/// Nothing when the option cannot be read just now; logging that on every frame would bury the log.
std::optional<DebugValue> TryGet(const DebugOption& option) {
  try {
    return option.get();
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::unique_ptr<Texture> BuildFontTexture() {
  Bitmap atlas;
  unsigned char* pixels = nullptr;
  ImGui::GetIO().Fonts->GetTexDataAsRGBA32(&pixels, &atlas.width, &atlas.height);
  // The atlas owns `pixels`, so they are copied, four bytes each: 512 by 64 pixels take 131,072
  // bytes.
  atlas.bytes.assign(pixels, pixels + 4 * atlas.width * atlas.height);
  auto texture = std::make_unique<Texture>(std::move(atlas));
  texture->filter = FilterMode::Point;
  return texture;
}

// The flip undoes itself, so it serves both ways: with a height of 800, 100 becomes 700 and 700
// becomes 100.
Vec2 FlipY(Vec2 pixel) { return {pixel.x, static_cast<float>(Global<Screen>().size.y) - pixel.y}; }

}  // namespace

DebugWindow::DebugWindow(DebugOverlay& overlay) : overlay(overlay), material(Assets::Load<Material>("ui")) {
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;
  io.KeyMap[ImGuiKey_Backspace] = '\b';
  io.KeyMap[ImGuiKey_Enter] = '\n';
  ImGui::GetStyle().FramePadding = {8, 7};
  ImGui::GetStyle().FrameRounding = 4;
  // Fetching the pixels builds the atlas, which ImGui needs before its first `NewFrame`. It works
  // on the current context, so that must exist by now.
  font = BuildFontTexture();
  Global<Graphics>().AddOverlay(this, kDrawOrder);
}

DebugWindow::~DebugWindow() { ImGui::DestroyContext(); }

void DebugWindow::Update() {
  const std::vector<DebugOption> options = overlay.Options();
  FeedInput();
  areas.clear();
  ImGui::NewFrame();
  if (overlay.IsOpen()) {
    ShowPage(options);
  } else {
    ShowPinned(options);
  }
  ImGui::Render();
  // `action` is emptied before it runs, so one that throws is not run again in the next frame.
  if (action) std::exchange(action, {})();
}

bool DebugWindow::TakeTouch(const Touch& touch) {
  const Vec2 point = glm::floor(FlipY(touch.position) / scale);  // As ImGui would round it.
  const bool inside = std::ranges::any_of(areas, [&](const Rect& area) { return area.Contains(point); });
  // Where a touch begins decides who gets all of it. While one finger is held, a second is not
  // captured, wherever it lands.
  if (touch.phase == TouchPhase::Began && (!finger || finger == touch.fingerId)) {
    finger = inside ? std::optional(touch.fingerId) : std::nullopt;
  }
  if (finger != touch.fingerId) return false;

  // At most one step is used up per frame, so a pending move gives way to whatever follows: Began,
  // Moved, Moved, Ended leaves Began, Ended.
  if (!touchSteps.empty() && touchSteps.back().phase == TouchPhase::Moved) touchSteps.pop_back();
  touchSteps.push_back({touch.fingerId, touch.phase, point});
  if (touch.IsOver()) finger.reset();
  return true;
}

bool DebugWindow::TakeText(std::string_view text) {
  if (ImGui::GetIO().WantTextInput) typed += text;
  return ImGui::GetIO().WantTextInput;
}

void DebugWindow::FeedInput() {
  ImGuiIO& io = ImGui::GetIO();
  const Vec2i size = Global<Screen>().size;
  // Integer division gives the whole steps: a width of 1080 gives 2, and 300 gives 0, raised to 1.
  scale = static_cast<float>(std::max(1, size.x / kPixelsPerScaleStep));
  io.DisplaySize = {static_cast<float>(size.x) / scale, static_cast<float>(size.y) / scale};
  // ImGui asserts that its time moves on, so a delta of zero is raised.
  io.DeltaTime = std::max(Time::UnscaledDelta(), 1e-4f);

  // A pointer cannot arrive and press within one of ImGui's frames, as a finger does.
  if (!touchSteps.empty()) {
    const Touch step = touchSteps.front();
    // The exact comparison works because `TakeTouch` floors its points. A fractional one would not
    // match after ImGui's rounding, and its Began would stay at the front of the queue.
    const bool arrived = step.position == Vec2(io.MousePos.x, io.MousePos.y);
    io.MousePos = {step.position.x, step.position.y};
    if (arrived || step.phase != TouchPhase::Began) {
      io.MouseDown[0] = !step.IsOver();
      touchSteps.pop_front();
    }
  }

  // Keys are told by their state, so each needs a frame down and a frame up, after the text that came before it.
  const bool keyWasDown = std::exchange(io.KeysDown['\b'], false) || std::exchange(io.KeysDown['\n'], false);
  if (typed.empty() || keyWasDown) return;
  // The letters ab and then enter take two frames: the first sends the characters, the second
  // finds the key at 0 and presses it. Without a key, `key` is npos and the whole text goes at
  // once.
  const std::size_t key = typed.find_first_of("\b\n");
  if (key == 0) io.KeysDown[static_cast<int>(typed[0])] = true;
  io.AddInputCharactersUTF8(typed.substr(0, key).c_str());
  typed.erase(0, std::max<std::size_t>(key, 1));
}

void DebugWindow::ShowPage(const std::vector<DebugOption>& options) {
  std::map<std::string, std::vector<const DebugOption*>> categories;
  for (const DebugOption& option : options) categories[option.category].push_back(&option);

  ImGui::SetNextWindowPos({0, 0});
  ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
  ImGui::Begin("Options", nullptr, kFixedWindow);
  for (const auto& [category, members] : categories) {
    if (!ImGui::CollapsingHeader(category.c_str(), ImGuiTreeNodeFlags_DefaultOpen)) continue;
    for (const DebugOption* option : members) ShowOption(*option);
  }
  NoteArea();
  ImGui::End();
}

void DebugWindow::ShowPinned(std::vector<DebugOption> options) {
  std::erase_if(options, [](const DebugOption& option) { return !option.pinOrder; });
  // With nothing pinned there is no window and no area, so no new touch is captured.
  if (options.empty()) return;
  std::ranges::stable_sort(options, {}, &DebugOption::pinOrder);

  ImGui::SetNextWindowPos({0, 0});
  ImGui::Begin("Pinned", nullptr, kFixedWindow | ImGuiWindowFlags_AlwaysAutoResize);
  for (const DebugOption& option : options) ShowOption(option);
  NoteArea();
  ImGui::End();
}

void DebugWindow::ShowOption(const DebugOption& option) {
  // The category keeps options of the same name apart, which ImGui would otherwise take for one
  // widget.
  ImGui::PushID((option.category + "/" + option.name).c_str());
  if (ImGui::RadioButton("##pin", option.pinOrder.has_value())) {
    overlay.Pin(option, option.pinOrder ? std::nullopt : std::optional(0));
  }
  ImGui::SameLine();
  if (option.get) {
    ShowField(option);
  } else if (ImGui::Button(option.name.c_str())) {
    action = option.press;
  }
  ImGui::PopID();
}

void DebugWindow::ShowField(const DebugOption& option) {
  std::optional<DebugValue> value = TryGet(option);
  if (!value) return ImGui::TextDisabled("%s", option.name.c_str());
  // Without a setter the field is greyed and cannot be edited, so an empty `set` is not called
  // below.
  ImGui::BeginDisabled(!option.set);
  ImGui::SetNextItemWidth(kFieldWidth);
  if (std::visit([&](auto& held) { return Edit(option.name.c_str(), held); }, *value)) {
    // Setter and value are captured by copy, since `ShowPinned` has destroyed its own options by
    // the time this runs.
    action = [set = option.set, edited = *value] { set(edited); };
  }
  ImGui::EndDisabled();
}

void DebugWindow::NoteArea() {
  const ImVec2 position = ImGui::GetWindowPos();
  areas.push_back({{position.x, position.y}, {ImGui::GetWindowWidth(), ImGui::GetWindowHeight()}});
}

void DebugWindow::DrawOverlay(DrawList& list) {
  const ImDrawData* data = ImGui::GetDrawData();
  for (int i = 0; data && i < data->CmdListsCount; ++i) Draw(*data->CmdLists[i], list);
}

void DebugWindow::Draw(const ImDrawList& source, DrawList& list) const {
  const auto toScreen = [this](float x, float y) { return FlipY(Vec2(x, y) * scale); };
  std::vector<DynamicVertex> vertices;
  for (const ImDrawVert& vertex : source.VtxBuffer) {
    const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
    vertices.push_back({Vec3(toScreen(vertex.pos.x, vertex.pos.y), 0),
                        {color.x, color.y, color.z, color.w},
                        {vertex.uv.x, vertex.uv.y}});
  }
  for (const ImDrawCmd& command : source.CmdBuffer) {
    const ImDrawIdx* first = source.IdxBuffer.Data + command.IdxOffset;
    const std::vector<std::uint32_t> indices(first, first + command.ElemCount);
    // ClipRect holds left, top, right and bottom, with y counted downwards, so its bottom becomes
    // the low edge: at height 800 and scale 2, (10, 20, 110, 70) gives low (20, 660) and size
    // (200, 100).
    const Vec2 low = toScreen(command.ClipRect.x, command.ClipRect.w);
    const Vec2 high = toScreen(command.ClipRect.z, command.ClipRect.y);
    list.Add(DynamicDraw{vertices, indices, material.get(), font.get(), Mat4(1), Rect{low, high - low}});
  }
}

}  // namespace engine
