// Scenery, props and gear: vertex colour times _Color times _MainTex. It covers most of the screen, so it is lit at
// the vertices and a pixel pays only for shadow and fog.
#pragma batchable
#pragma keywords CUTOUT
#pragma property _Emission 0 0 0 0
#pragma property _SpecValue 0
#pragma property _RimValue 0
#include "include/camera"
#include "include/main_texture"
#include "include/lighting"
#include "include/atmosphere"
#include "include/near_fade"

VARYING vec4 vShaded;
// rgb: what the sun adds; a: depth in metres.
VARYING vec4 vSunlit;

#ifdef VERTEX
uniform vec3 _Emission;
uniform float _SpecValue;
uniform float _RimValue;

void main() {
  vec3 position, normal;
  ToWorld(aPosition, position, normal);
  gl_Position = ToClip(position);
  PrepareShadow(position, normal);
  PrepareMainTexture(aUv0.xy);

  vec4 albedo = aColor * _Color * _ObjectColor;
  vec3 toEye = normalize(_CameraPosition - position);
  float grazing = 1.0 - abs(dot(normal, toEye));
  vec3 rim = _RimColor * (_RimValue * grazing * grazing * grazing);
  vShaded = vec4(albedo.rgb * AmbientLight(normal) + rim + _Emission, albedo.a);
  vSunlit = vec4(albedo.rgb * SunLight(normal) + _SpecValue * Highlight(normal, toEye), gl_Position.w);
}
#else
void main() {
  FadeNear(vSunlit.a);
  vec4 color = vec4(vShaded.rgb + vSunlit.rgb * SunVisibility(vSunlit.a), vShaded.a) * MainTexture();
#ifdef CUTOUT
  if (color.a < 0.5) discard;
#endif
  outColor = vec4(ThroughAir(color.rgb, vSunlit.a), color.a);
}
#endif
