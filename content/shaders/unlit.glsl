// Vertex colour times _Color times _MainTex, untouched by light: glowing trim, faces, particles.
// ADDITIVE is for materials that add to the picture: fog fades them out instead of tinting them.
#pragma batchable
#pragma keywords ADDITIVE CUTOUT
#include "include/camera"
#include "include/main_texture"
#include "include/atmosphere"
#include "include/near_fade"

VARYING vec4 vColor;
VARYING float vDepth;

#ifdef VERTEX
void main() {
  gl_Position = LocalToClip(aPosition);
  PrepareMainTexture(aUv0.xy);
  vColor = aColor * _Color * _ObjectColor;
  vDepth = gl_Position.w;
}
#else
void main() {
  FadeNear(vDepth);
  vec4 color = vColor * MainTexture();
#ifdef CUTOUT
  if (color.a < 0.5) discard;
#endif
#ifdef ADDITIVE
  outColor = vec4(Grade(color.rgb), color.a * (1.0 - FogAmount(vDepth)));
#else
  outColor = vec4(ThroughAir(color.rgb, vDepth), color.a);
#endif
}
#endif
