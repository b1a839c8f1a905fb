/*
 * Both animations work alike: set the mask to its starting size, leave the callback on the state
 * behaviour, then pull the trigger, so the callback is in place before that state can be left.
 */
#include "flow/screens/toolkit/folding_screen.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/ui/rect_transform.h"

namespace flow {

void FoldingScreen::Describe(engine::Fields& fields) {
  fields("animator", animator);
  fields("mask", mask);
}

void FoldingScreen::Reveal(engine::Callback<> ended) {
  mask->SetSizeDelta(engine::Vec2(0));
  engine::Ref(animator->GetBehaviour<RevealStateBehaviour>())->RevealEnded = std::move(ended);
  animator->SetTrigger("Reveal");
}

void FoldingScreen::Hide(engine::Callback<> ended) {
  mask->SetSizeDelta(engine::Vec2(kOpenMaskSize));
  engine::Ref(animator->GetBehaviour<HideStateBehaviour>())->HideEnded = std::move(ended);
  animator->SetTrigger("Hide");
}

engine::Callback<> FoldingScreen::ActivateUntilCalled() {
  GetNode()->SetActive(true);
  // Runs when the played state is left.
  return {this, [this] { GetNode()->SetActive(false); }};
}

}  // namespace flow
