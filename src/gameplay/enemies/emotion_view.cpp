/*
 * Shows a face by choosing a texture and shifting its offset, and plays short timed sequences for
 * pain and death. One routine handle tracks the pending return from a wince, so that a newer wince
 * or death can cancel it.
 */
#include "gameplay/enemies/emotion_view.h"

#include "engine/render/renderer.h"

namespace gameplay {

using namespace engine;

namespace {
constexpr float kWinceSeconds = 0.25f;
constexpr float kDeadFrameSeconds = 0.3f;
}  // namespace

void EmotionView::Describe(Fields& fields) {
  fields("targetRenderer", targetRenderer);
  fields("aliveEmotionTexture", aliveEmotionTexture);
  fields("deadEmotionTexture", deadEmotionTexture);
  fields("deadHead", deadHead);
  fields("deadTextures", deadTextures);
}

void EmotionView::OnWake() { deadHead->GetNode()->SetActive(false); }

void EmotionView::PlayEmotion(Vec2 emotion, bool isAlive) {
  Material& material = *targetRenderer->OwnMaterial();
  // The same offset means different faces in the two textures: Idle and Dead_1 are both at zero,
  // and isAlive decides between them.
  material.SetMainTexture(isAlive ? aliveEmotionTexture : deadEmotionTexture);
  material.SetTextureOffset(kMainTexture, emotion);
}

void EmotionView::PlayGetDamageEmotion(Vec2 next) {
  PlayEmotion(EmotionType::GetDamage, true);
  // Without this, a second wince 0.2 seconds after the first would be cut off after 0.05 seconds
  // by the older routine.
  returnRoutine.Stop();
  returnRoutine = Start(ReturnTo(next));
}

Task EmotionView::ReturnTo(Vec2 emotion) {
  co_await Seconds(kWinceSeconds);
  PlayEmotion(emotion, true);
}

void EmotionView::PlayDeadEmotion(bool hitOnHead) {
  // A return still pending would put a living face back on the dead enemy.
  returnRoutine.Stop();
  Start(hitOnHead ? PlayDeadHead() : PlayDeadFace());
}

Task EmotionView::PlayDeadFace() {
  for (const Vec2& face : std::array{EmotionType::Dead_1, EmotionType::Dead_2, EmotionType::Dead_3}) {
    PlayEmotion(face, false);
    co_await Seconds(kDeadFrameSeconds);
  }
}

// Swaps the usual face for the second one and leaves its last texture showing.
Task EmotionView::PlayDeadHead() {
  targetRenderer->SetEnabled(false);
  deadHead->GetNode()->SetActive(true);
  for (const std::shared_ptr<Texture>& texture : deadTextures) {
    deadHead->OwnMaterial()->SetMainTexture(texture);
    co_await Seconds(kDeadFrameSeconds);
  }
}

}  // namespace gameplay
