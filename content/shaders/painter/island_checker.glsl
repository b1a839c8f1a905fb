// Copies the fresh paint and spreads each island by one texel. Without that margin, bilinear filtering would draw a
// seam of unpainted colour along every island's edge.
#include "include/blit"

#ifdef FRAGMENT
uniform sampler2D _IslandTex;

void main() {
  ivec2 here = ivec2(gl_FragCoord.xy);
  ivec2 last = textureSize(_IslandTex, 0) - 1;
  // The last of these that lies on an island wins: the texel itself, or else a side before a corner.
  const ivec2 around[9] = ivec2[](ivec2(-1, -1), ivec2(1, -1), ivec2(-1, 1), ivec2(1, 1), ivec2(-1, 0), ivec2(1, 0),
                                  ivec2(0, -1), ivec2(0, 1), ivec2(0, 0));
  ivec2 source = here;
  for (int i = 0; i < 9; ++i) {
    ivec2 texel = clamp(here + around[i], ivec2(0), last);
    if (texelFetch(_IslandTex, texel, 0).r > 0.5) source = texel;
  }
  outColor = texelFetch(_MainTex, source, 0);
}
#endif
