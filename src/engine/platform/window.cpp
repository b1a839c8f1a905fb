#include "engine/platform/window.h"

#include <SDL.h>
#include <malloc.h>

#include <stdexcept>

namespace engine {
namespace {

[[noreturn]] void Fail(const std::string& problem) { throw std::runtime_error(problem + ": " + SDL_GetError()); }

/// A software renderer takes more than twice as long a frame if the heap is handed back to the system in between.
void KeepHeap() {
#ifdef __GLIBC__
  mallopt(M_TRIM_THRESHOLD, 256 << 20);
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
#endif
}

/// Without a display SDL falls back on drivers that show nothing. They are fine only when asked for by name.
bool IsUnseen() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

Vec2i FitToDisplay(Vec2i size) {
  constexpr float kMostOfTheHeight = 0.9f;
  SDL_Rect room;
  if (SDL_GetDisplayUsableBounds(0, &room) != 0) return size;
  return Vec2(size) * std::min(1.0f, kMostOfTheHeight * static_cast<float>(room.h) / static_cast<float>(size.y));
}

}  // namespace

std::unique_ptr<Window> Window::OnScreen(const std::string& title, Vec2i size) {
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
  std::unique_ptr<Window> made(new Window(nullptr));
  if (IsUnseen()) throw std::runtime_error("There is no display to open a window on");
  made->Create(title, FitToDisplay(size), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_SetWindowMinimumSize(made->window, size.x / 4, size.y / 4);
  return made;
}

std::unique_ptr<Window> Window::OffScreen(Vec2i size) {
  // Nobody reads the events of this window, so a signal must not be turned into one.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  std::unique_ptr<Window> made(new Window("offscreen"));
  made->Create({}, size, SDL_WINDOW_HIDDEN);
  return made;
}

Window::Window(const char* driver) {
  KeepHeap();
  if (SDL_VideoInit(driver) != 0) Fail("There is no display to open a window on");
}

Window::~Window() {
  if (context) SDL_GL_DeleteContext(context);
  if (window) SDL_DestroyWindow(window);
  SDL_VideoQuit();
}

void Window::Create(const std::string& title, Vec2i size, unsigned flags) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  // The engine calls the system's GLES library directly, which goes with EGL.
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");

  window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                            flags | SDL_WINDOW_OPENGL);
  if (!window) Fail("The window cannot be opened");
  context = SDL_GL_CreateContext(window);
  if (!context) Fail("OpenGL ES 3.0 is not available");
  SDL_GL_SetSwapInterval(synced);
}

Vec2i Window::PixelSize() const {
  Vec2i size;
  SDL_GL_GetDrawableSize(window, &size.x, &size.y);
  return size;
}

void Window::Swap(bool verticalSync) {
  if (std::exchange(synced, verticalSync) != verticalSync) SDL_GL_SetSwapInterval(verticalSync);
  SDL_GL_SwapWindow(window);
}

}  // namespace engine
