#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Renderer;
class Texture;
}  // namespace engine

namespace gameplay {

/// The faces, as offsets into an atlas of two by two.
namespace EmotionType {

inline constexpr engine::Vec2 Idle{0, 0};
inline constexpr engine::Vec2 Attack{0, 0.5f};
inline constexpr engine::Vec2 Hooked{0.5f, 0};
inline constexpr engine::Vec2 GetDamage{0.5f, 0.5f};
// These are in the atlas of the dead.
inline constexpr engine::Vec2 Dead_1{0, 0};
inline constexpr engine::Vec2 Dead_2{0, 0.5f};
inline constexpr engine::Vec2 Dead_3{0.5f, 0};

}  // namespace EmotionType

/// An enemy's drawn face.
class EmotionView final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  void PlayEmotion(engine::Vec2 emotion, bool isAlive);
  /// Winces for a moment and then shows `next`.
  void PlayGetDamageEmotion(engine::Vec2 next);
  /// A hit on the head has a sequence of its own, on a second face.
  void PlayDeadEmotion(bool hitOnHead);

 private:
  void OnWake() override;
  engine::Task ReturnTo(engine::Vec2 emotion);
  engine::Task PlayDeadFace();
  engine::Task PlayDeadHead();

  engine::Ref<engine::Renderer> targetRenderer;
  std::shared_ptr<engine::Texture> aliveEmotionTexture;
  std::shared_ptr<engine::Texture> deadEmotionTexture;
  engine::Ref<engine::Renderer> deadHead;
  std::vector<std::shared_ptr<engine::Texture>> deadTextures;
  engine::Routine returnRoutine;
};

}  // namespace gameplay
