#pragma once

#include <vector>

#include "engine/core/ref.h"

namespace engine {

class Camera;
class Environment;
class Light;
class Renderer;

/// All that is enabled and takes part in the picture, each in the order of enabling, as `Global<Stage>()`. The
/// components put themselves on it. It also does the part of drawing that the game can notice, which therefore happens
/// in every frame, drawn or not: visibility notices and the cameras' command buffers.
class Stage : public Object {
 public:
  Stage();

  std::vector<Camera*> CamerasInDrawOrder() const;

  std::vector<Ref<Renderer>> renderers;
  std::vector<Ref<Camera>> cameras;
  std::vector<Ref<Light>> lights;
  std::vector<Ref<Environment>> environments;

 private:
  void RunCommandBuffers();
  void NoticeInvisible();
};

}  // namespace engine
