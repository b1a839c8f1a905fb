#pragma once

namespace painter {

enum class DrawerState { NotInitialized = 0, Ready = 1, Drawing = 2 };

enum class BrushType { Solid = 0, Additive = 1 };

/// What a new surface starts from.
enum class ClearMode { MaterialTexture = 0, ClearTexture = 1, ClearColor = 2 };

/// Which of a mesh's texture-coordinate sets is painted.
enum class UV { UV0 = 0, UV1 = 1 };

/// The value is the edge length in texels, and is what content writes.
enum class TextureSize { Small = 256, Medium = 512, High = 1024, VeryHigh = 2048 };

}  // namespace painter
