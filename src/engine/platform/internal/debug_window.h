#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/debug_options.h"
#include "engine/platform/input.h"
#include "engine/render/screen_overlay.h"

struct ImDrawList;

namespace engine {

class DebugOverlay;
class Material;
class Texture;

/// The debug overlay's face: Dear ImGui, fed with touches and drawn by our own renderer. Only one exists at a time.
class DebugWindow : public Object, public ScreenOverlay {
 public:
  explicit DebugWindow(DebugOverlay& overlay);
  ~DebugWindow() override;

  /// Lays out this frame's page and pinned area, then carries out what the tester did on them.
  void Update();
  /// Takes the whole of a touch that begins on the page or the pinned area.
  bool TakeTouch(const Touch& touch);
  /// Takes text while a field has the focus.
  bool TakeText(std::string_view text);

  void DrawOverlay(DrawList& list) override;

 private:
  void FeedInput();
  void ShowPage(const std::vector<DebugOption>& options);
  void ShowPinned(std::vector<DebugOption> options);
  void ShowOption(const DebugOption& option);
  void ShowField(const DebugOption& option);
  void NoteArea();
  void Draw(const ImDrawList& source, DrawList& list) const;

  DebugOverlay& overlay;
  std::shared_ptr<Material> material;
  std::unique_ptr<Texture> font;
  /// Screen pixels to one of ImGui's.
  float scale = 1;
  /// What it covers, in ImGui's coordinates.
  std::vector<Rect> areas;
  std::optional<int> finger;
  std::deque<Touch> touchSteps;
  std::string typed;
  /// Put off until the layout is complete, since an option may throw or destroy its container.
  std::function<void()> action;
};

}  // namespace engine
