// A ring of flickering flames. Each quad stands on the pivot in its second texture coordinates and faces the camera.
#pragma blend alpha
#pragma cull none
#pragma property _Color 0.15 0.45 1 1
#pragma property _CoreColor 0.8 0.97 1 1
#include "include/camera"

VARYING vec2 vUv;

#ifdef VERTEX
uniform float _Time;

void main() {
  vec3 foot = (_Model * aUv1).xyz;
  vec3 toEye = _CameraPosition - foot;
  vec3 across = normalize(vec3(-toEye.z, 0.0, toEye.x) + vec3(1e-5, 0.0, 0.0));
  float beat = _Time * 14.0 + dot(aUv1.xz, vec2(31.0, 47.0));
  vec2 corner = vec2(aPosition.x + 0.08 * aPosition.y * sin(beat * 0.7), aPosition.y * (0.9 + 0.1 * sin(beat)));
  gl_Position = ToClip(foot + (across * corner.x + vec3(0.0, corner.y, 0.0)) * length(_Model[1].xyz));
  vUv = aUv0.xy;
}
#else
uniform vec4 _Color;
uniform vec4 _CoreColor;

void main() {
  // A teardrop: round at the foot, pointed at the tip. 0 on its axis, 1 on its outline.
  float outwards = abs(vUv.x - 0.5) / max(1.25 * sqrt(vUv.y) * (1.0 - vUv.y), 1e-3);
  vec4 color = mix(_CoreColor, _Color, smoothstep(0.3, 0.9, outwards + vUv.y * 0.8));
  outColor = vec4(color.rgb, color.a * (1.0 - smoothstep(0.8, 1.0, outwards)));
}
#endif
