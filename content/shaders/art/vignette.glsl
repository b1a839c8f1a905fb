// A frame round the picture. The mesh's outer ring (texture coordinate 0) sits on the screen's edge; the inner ring (1)
// is pulled in by _Width, equally far on all four sides. _MainTex runs from the outer edge, at its left, inwards.
#pragma blend alpha
#pragma cull none
#pragma depth off
#include "include/camera"

VARYING float vInwards;

#ifdef VERTEX
uniform float _Width;
uniform float _Ratio;
uniform float _Vertical;

void main() {
  vInwards = aUv0.x;
  vec2 inset = _Width * (_Vertical > 0.5 ? vec2(1.0, _Ratio) : vec2(1.0 / _Ratio, 1.0));
  gl_Position = vec4(aPosition.xy * (1.0 - inset * vInwards), 0.0, 1.0);
}
#else
uniform sampler2D _MainTex;
uniform vec4 _Tint;
uniform float _Transparency;

void main() {
  float fade = (1.0 - vInwards) * (1.0 - vInwards);
  outColor = texture(_MainTex, vec2(vInwards, 0.5)) * _Tint * vec4(1.0, 1.0, 1.0, fade * _Transparency);
}
#endif
