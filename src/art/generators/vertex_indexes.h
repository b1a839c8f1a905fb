#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace art {

enum class VertexInfo { Index = -1, UV, UV2, UV3, UV4, UV5, UV6, UV7, UV8 };
enum class SelectMode { Exact, Range };

/// The settings for a tool that labels the vertices of the mesh on this node.
struct VertexIndexes : engine::Component {
  void Describe(engine::Fields& fields) override {
    fields("Show", Show);
    fields("Info", Info);
    fields("LabelColor", LabelColor);
    fields("HighlightMode", HighlightMode);
    fields("HighlightIndexes", HighlightIndexes);
    fields("HighlightColor", HighlightColor);
  }

  bool Show = false;
  VertexInfo Info = VertexInfo::Index;
  engine::Color LabelColor = engine::kBlack;
  SelectMode HighlightMode = SelectMode::Exact;
  std::vector<int> HighlightIndexes;
  engine::Color HighlightColor = engine::kBlue;
};

}  // namespace art
