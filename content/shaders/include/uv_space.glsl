// Lays a mesh flat, so that each of its points lands on its own texel of the target.
#pragma keywords SECOND_UV
#pragma cull none
#pragma depth off
#include "include/camera"

#ifdef VERTEX
vec2 PaintedUv() {
#ifdef SECOND_UV
  return aUv1.xy;
#else
  return aUv0.xy;
#endif
}

vec4 FlatPosition() { return vec4(PaintedUv() * 2.0 - 1.0, 0.0, 1.0); }
#endif
