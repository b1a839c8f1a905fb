// Lays one tinted stamp over what the target held before.
#include "include/blit"

#ifdef FRAGMENT
uniform sampler2D _BlendTex;
uniform sampler2D _RenderTex;
// xy: the stamp's centre, from the target's; zw: its size. Both as shares of the target.
uniform vec4 _Texture_ST;
uniform vec4 _Color;

void main() {
  vec2 uv = (vUv - 0.5 - _Texture_ST.xy) / _Texture_ST.zw + 0.5;
  vec4 stamp = texture(_RenderTex, uv) * _Color;
  float cover = uv == clamp(uv, 0.0, 1.0) ? stamp.a : 0.0;
  outColor = mix(texture(_BlendTex, vUv), vec4(stamp.rgb, 1.0), cover);
}
#endif
