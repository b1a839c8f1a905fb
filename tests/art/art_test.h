/*
 * Lets a test fixture spawn nodes with the art components, by overriding the hook through which
 * its base registers types.
 */
#pragma once

#include "art/art_types.h"
#include "support/graphics_test.h"

namespace art {

template <class Base>
class WithArtTypes : public Base {
 protected:
  void RegisterTypes(engine::Registry& registry) override { RegisterArtTypes(registry); }
};

using ArtTest = WithArtTypes<testing_support::EngineTest>;
using DrawnArtTest = WithArtTypes<testing_support::GraphicsTest>;

}  // namespace art
