// A figure's skin: glossy, rim-lit, and shading from _Color where it faces the eye to _ColorBack at its outline.
// _HoleTex multiplies all of that, so a hole painted into it stays dark. It is a texture of its own so that changing
// _MainTex, as dying does, leaves the holes.
#pragma property _ColorBack 1 1 1 1
#pragma property _SpecValue 0.3
#pragma property _FresnelColor 1 1 1 0.5
#pragma property _FresnelFrom 0.55
#pragma property _FresnelTo 1
#include "include/camera"
#include "include/main_texture"
#include "include/lighting"
#include "include/atmosphere"
#include "include/near_fade"

// xyz: normal; w: depth in metres.
VARYING vec4 vNormal;
VARYING vec3 vToEye;
VARYING vec4 vColor;
VARYING vec2 vHoleUv;

#ifdef VERTEX
void main() {
  vec3 position, normal;
  ToWorld(aPosition, position, normal);
  gl_Position = ToClip(position);
  PrepareShadow(position, normal * 2.0);
  PrepareMainTexture(aUv0.xy);
  vNormal = vec4(normal, gl_Position.w);
  vToEye = normalize(_CameraPosition - position);
  vColor = aColor * _ObjectColor;
  vHoleUv = aUv0.xy;
}
#else
uniform sampler2D _HoleTex;
uniform vec4 _ColorBack;
uniform float _SpecValue;
// Its alpha is the rim's strength. The rim rises between two values of "grazing": 0 head-on, 1 at the outline.
uniform vec4 _FresnelColor;
uniform float _FresnelFrom;
uniform float _FresnelTo;

void main() {
  FadeNear(vNormal.w);
  vec3 normal = normalize(vNormal.xyz);
  float grazing = 1.0 - abs(dot(normal, vToEye));
  float sun = SunVisibility(vNormal.w);
  vec4 albedo = mix(_Color, _ColorBack, grazing) * vColor * MainTexture();
  vec3 color = albedo.rgb * (AmbientLight(normal) + SunLight(normal) * sun);
  color += _SpecValue * Highlight(normal, vToEye) * (0.4 + 0.6 * sun);
  float rim = clamp((grazing - _FresnelFrom) / max(_FresnelTo - _FresnelFrom, 1e-4), 0.0, 1.0);
  color = mix(color, _FresnelColor.rgb * _RimColor, rim * _FresnelColor.a);
  outColor = vec4(ThroughAir(color * texture(_HoleTex, vHoleUv).rgb, vNormal.w), albedo.a);
}
#endif
