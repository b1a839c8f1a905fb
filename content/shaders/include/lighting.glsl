// The sun with its shadow, a fill light and the two-colour ambient. Needs camera.glsl.
#pragma keywords SHADOWS
#pragma property _AmbientSky 0.74 0.76 0.88 1
#pragma property _AmbientGround 0.74 0.68 0.66 1
#pragma property _RimColor 1 1 1 1
#pragma property _ShadowDistance 15
#pragma property _ShadowFalloffLength 1

// Directions point towards the light.
uniform vec3 _SunDirection;
uniform vec3 _SunColor;
uniform vec3 _FillDirection;
uniform vec3 _FillColor;
uniform vec3 _AmbientSky;
uniform vec3 _AmbientGround;
uniform vec3 _RimColor;
uniform float _UseCustomSpecDir;
uniform vec3 _SpecDir;

// The light that no shadow takes away.
vec3 AmbientLight(vec3 normal) {
  return mix(_AmbientGround, _AmbientSky, normal.y * 0.5 + 0.5) + _FillColor * max(dot(normal, _FillDirection), 0.0);
}

vec3 SunLight(vec3 normal) { return _SunColor * max(dot(normal, _SunDirection), 0.0); }

// The strength of the glossy spot, from 0 to 1.
float Highlight(vec3 normal, vec3 toEye) {
  vec3 light = _UseCustomSpecDir > 0.5 ? _SpecDir : _SunDirection;
  return smoothstep(0.93, 0.995, dot(normal, normalize(light + toEye)));
}

#ifdef SHADOWS
VARYING vec3 vShadowCoord;
uniform mat4 _WorldToShadow;
// x: a texel of the map in texture units; y: the same in metres; z: the shadow's strength.
uniform vec3 _ShadowParams;
#endif

#ifdef VERTEX
void PrepareShadow(vec3 position, vec3 normal) {
#ifdef SHADOWS
  // Lifting the point off its surface keeps the filter's outer taps from shadowing the surface itself.
  vShadowCoord = (_WorldToShadow * vec4(position + normal * (2.0 * _ShadowParams.y), 1.0)).xyz;
#endif
}
#else
#ifdef SHADOWS
uniform highp sampler2DShadow _ShadowMap;
uniform float _ShadowDistance;
uniform float _ShadowFalloffLength;

float ShadowTap(vec2 offset) { return textureLod(_ShadowMap, vec3(vShadowCoord.xy + offset, vShadowCoord.z), 0.0); }
#endif

// How much of the sun reaches this pixel, from 0 to 1.
float SunVisibility(float depth) {
#ifdef SHADOWS
  // Four bilinear taps on a turned square, which hides the map's grid best.
  vec2 along = vec2(1.05, 0.45) * _ShadowParams.x;
  vec2 across = vec2(-along.y, along.x);
  float lit = 0.25 * (ShadowTap(along) + ShadowTap(-along) + ShadowTap(across) + ShadowTap(-across));
  vec2 fromCentre = abs(vShadowCoord.xy - 0.5);
  float insideMap = (0.5 - max(fromCentre.x, fromCentre.y)) * 25.0;
  float nearEnough = (_ShadowDistance - depth) / max(_ShadowFalloffLength, 1e-4);
  return mix(1.0, lit, _ShadowParams.z * clamp(min(insideMap, nearEnough), 0.0, 1.0));
#else
  return 1.0;
#endif
}
#endif
