#pragma once

#include "engine/render/mesh_renderer.h"

namespace art {

/// Whether each vertex also gets the position of its source object, and in which channel: the next after those merged.
struct PivotsSettings {
  void Describe(engine::Fields& fields) {
    fields("Write", Write);
    fields("UVIndex", UVIndex);
  }

  bool Write = false;
  int UVIndex = 0;
};

/// What is merged besides positions, normals and triangles.
struct BatchSettings {
  void Describe(engine::Fields& fields) {
    fields("Colors", Colors);
    fields("UV0", UV0);
    fields("UV1", UV1);
    fields("Pivots", Pivots);
  }

  /// Channels cannot be skipped.
  bool IsValid() const { return (UV0 || !UV1) && (!Pivots.Write || Pivots.UVIndex == UV0 + UV1); }

  bool Colors = false;
  bool UV0 = false;
  bool UV1 = false;
  PivotsSettings Pivots;
};

/// One submesh of a source object.
struct MeshFilterData {
  engine::Ref<engine::MeshRenderer> Filter;
  int SubmeshIndex = 0;
};

}  // namespace art
