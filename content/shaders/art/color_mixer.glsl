// Up to four colours in layers up a mesh one unit high, which _MixTransition stirs into the final colour. _MixShine
// runs a glint from the bottom to the top.
#include "include/camera"
#include "include/lighting"
#include "include/atmosphere"

VARYING vec3 vLight;
// x: the height from 0 to 1; y: depth in metres.
VARYING vec2 vPlace;

#ifdef VERTEX
void main() {
  vec3 position, normal;
  ToWorld(aPosition, position, normal);
  gl_Position = ToClip(position);
  vLight = AmbientLight(normal) + SunLight(normal);
  vPlace = vec2(aPosition.y + 0.5, gl_Position.w);
}
#else
uniform vec4 _MixColor1, _MixColor2, _MixColor3, _MixColor4, _MixFinalColor, _MixColorRatio;
uniform float _MixColorCount, _MixShine, _MixTransition;

float Above(float layer, float top) { return _MixColorCount > layer ? smoothstep(-0.01, 0.01, vPlace.x - top) : 0.0; }

void main() {
  vec4 color = mix(_MixColor1, _MixColor2, Above(1.0, _MixColorRatio.x));
  color = mix(color, _MixColor3, Above(2.0, _MixColorRatio.y));
  color = mix(color, _MixColor4, Above(3.0, _MixColorRatio.z));
  color = mix(color, _MixFinalColor, _MixTransition);
  float glint = 1.0 - smoothstep(0.0, 0.15, abs(vPlace.x - mix(-0.2, 1.2, _MixShine)));
  outColor = vec4(ThroughAir(color.rgb * vLight + 0.6 * glint, vPlace.y), 1.0);
}
#endif
