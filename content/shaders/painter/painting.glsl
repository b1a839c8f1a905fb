// Lays the round brush and the ray over the paint so far, which is _MainTex.
#pragma keywords ADDITIVE_BRUSH
#include "include/uv_space"

VARYING vec3 vPosition;
VARYING vec3 vNormal;

#ifdef VERTEX
uniform mat4 MESH_MATRIX_M;

void main() {
  gl_Position = FlatPosition();
  vPosition = (MESH_MATRIX_M * vec4(aPosition, 1.0)).xyz;
  vNormal = mat3(MESH_MATRIX_M) * aNormal;
}
#else
uniform sampler2D _MainTex;
uniform sampler2D _ShapeTex;
uniform vec4 _BrushColor;
uniform vec3 _BrushPos;
uniform float _BrushSize;
uniform float _BrushHardness;
uniform float _BrushFalloff;
uniform float _BrushTransparency;
// w: the radius of the ray's mark, in metres.
uniform vec4 _RayStart;
// w: the share of that radius that is solid.
uniform vec4 _RayDir;

// In radii, from the ray's start. It goes right through a body, and reaches back a little since a hit point lies on a
// collider, which may be inside the skin.
const float kReachAhead = 3.0;
const float kReachBack = 1.5;
// How dark the bruise round the solid hole begins.
const float kBruise = 0.3;

// 1 up to `solid`, 0 from 1 on.
float Fade(float share, float solid) { return clamp((1.0 - share) / max(1.0 - solid, 1e-4), 0.0, 1.0); }

float RoundBrush() {
  vec3 offset = (vPosition - _BrushPos) / max(_BrushSize, 1e-6);
  // The shape is laid on along the axis that the surface faces most.
  vec3 facing = abs(vNormal);
  vec2 across = facing.x > max(facing.y, facing.z) ? offset.zy : facing.y > facing.z ? offset.xz : offset.xy;
  float shape = textureLod(_ShapeTex, across * 0.5 + 0.5, 0.0).a;
  return shape * pow(Fade(length(offset), _BrushHardness), 1.0 + max(_BrushFalloff, 0.0));
}

float Ray() {
  if (_RayStart.w <= 0.0) return 0.0;
  vec3 direction = _RayDir.xyz / max(length(_RayDir.xyz), 1e-6);
  vec3 offset = (vPosition - _RayStart.xyz) / _RayStart.w;
  float along = clamp(dot(offset, direction), -kReachBack, kReachAhead);
  float fromAxis = length(offset - direction * along);
  float hole = 1.0 - smoothstep(_RayDir.w - 0.1, _RayDir.w + 0.02, fromAxis);
  float bruise = Fade(fromAxis, _RayDir.w);
  return max(hole, kBruise * bruise * bruise);
}

void main() {
  vec4 before = texelFetch(_MainTex, ivec2(gl_FragCoord.xy), 0);
  float amount = max(RoundBrush(), Ray()) * (1.0 - clamp(_BrushTransparency, 0.0, 1.0));
#ifdef ADDITIVE_BRUSH
  outColor = before + _BrushColor * amount;
#else
  outColor = mix(before, _BrushColor, amount);
#endif
}
#endif
