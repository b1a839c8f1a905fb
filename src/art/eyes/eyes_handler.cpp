/*
 * Derives a direction for each eye whenever the focus point or scale is set, and applies these
 * late in each frame. In between, the directions are kept as they are, even if the head moves. The
 * post-processor limits them before the eyes turn.
 */
#include "art/eyes/eyes_handler.h"

#include "art/eyes/base_eye_post_processor.h"

namespace art {

using engine::Vec3;

void EyesHandler::Describe(engine::Fields& fields) {
  fields("headRoot", headRoot);
  fields("left", left);
  fields("right", right);
  fields("focusDistance", focusDistance);
  fields("focusScale", focusScale);
  fields("eyePostProcessor", eyePostProcessor);
  fields("focusPos", focusPos);
  fields("weight", weight);
}

void EyesHandler::Init(engine::Node* root) {
  headRoot = root;
  ResetTarget();
}

void EyesHandler::ResetTarget() {
  focusScale = 1;
  // Uses GetEyesPos, as the stored position dates from the last update.
  SetFocusTarget(GetEyesPos() + headRoot->Forward() * focusDistance);
}

void EyesHandler::SetFocusTarget(Vec3 target) {
  focusPos = target;
  UpdateTargets();
}

void EyesHandler::SetFocusScale(float scale) {
  focusScale = scale;
  UpdateTargets();
}

void EyesHandler::UpdateTargets() {
  // With eyes 0.06 apart, scale 1 shifts each focus by 0.015 and scale 2 by 0.03, half the gap,
  // which makes the lines of sight parallel.
  const Vec3 spread = headRoot->Right() * (glm::distance(left->Position(), right->Position()) * 0.25f * focusScale);
  leftFocus = focusPos - spread;
  rightFocus = focusPos + spread;
  leftDir = engine::Normalized(leftFocus - left->Position());
  rightDir = engine::Normalized(rightFocus - right->Position());
  eyesPos = GetEyesPos();
  focusDistance = glm::distance(focusPos, eyesPos);
}

Vec3 EyesHandler::GetEyesPos() const { return (left->Position() + right->Position()) * 0.5f; }

float EyesHandler::Constraint() const { return eyePostProcessor->Constraint(); }

void EyesHandler::ApplyEyeRotations() {
  leftDir = eyePostProcessor->PostProcess(leftDir);
  rightDir = eyePostProcessor->PostProcess(rightDir);
  const auto turn = [this, up = headRoot->Up()](engine::Node& eye, Vec3 direction) {
    // Starts from the eye's present direction, so a weight below 1 covers only part of the
    // remaining way in a frame.
    eye.SetRotation(engine::LookRotation(engine::Lerp(eye.Forward(), direction, weight), up));
  };
  turn(*left, leftDir);
  turn(*right, rightDir);
}

}  // namespace art
