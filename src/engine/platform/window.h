#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"

struct SDL_Window;

namespace engine {

/// A window with a current OpenGL ES 3.0 context. Only one exists at a time.
class Window {
 public:
  /// Both throw, with a message fit to show, when it cannot be had. The first shrinks to fit the display.
  static std::unique_ptr<Window> OnScreen(const std::string& title, Vec2i size);
  /// Needs no display.
  static std::unique_ptr<Window> OffScreen(Vec2i size);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  Vec2i PixelSize() const;
  void Swap(bool verticalSync);

 private:
  /// Null lets the system choose its video driver.
  explicit Window(const char* driver);
  void Create(const std::string& title, Vec2i size, unsigned flags);

  SDL_Window* window = nullptr;
  void* context = nullptr;
  bool synced = false;
};

}  // namespace engine
