// Sways a mesh in the wind. Of its fourth texture coordinates, x is how far a vertex moves and z the instance's phase.
#pragma cull none
#pragma property _Color 1 1 1 1
#pragma property _Sway 0.15 0 0.1 0
#pragma property _Speed 3
#include "include/camera"
#include "include/lighting"
#include "include/atmosphere"

// rgb: the lit colour; a: depth in metres.
VARYING vec4 vShaded;

#ifdef VERTEX
uniform vec4 _Color;
uniform vec3 _Sway;
uniform float _Speed;
uniform float _Time;

void main() {
  vec3 position, normal;
  ToWorld(aPosition, position, normal);
  gl_Position = ToClip(position + _Sway * aUv3.x * sin(_Time * _Speed + aUv3.z - 4.0 * aUv3.x));
  vShaded = vec4((aColor * _Color * _ObjectColor).rgb * (AmbientLight(normal) + SunLight(normal)), gl_Position.w);
}
#else
void main() { outColor = vec4(ThroughAir(vShaded.rgb, vShaded.a), 1.0); }
#endif
