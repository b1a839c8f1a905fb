// The vertex half of any shader used for a blit: a quad that fills the target, with the source in _MainTex.
#pragma cull none
#pragma depth off

VARYING vec2 vUv;

#ifdef VERTEX
in vec3 aPosition;

void main() {
  vUv = aPosition.xy * 0.5 + 0.5;
  gl_Position = vec4(aPosition.xy, 0.0, 1.0);
}
#else
uniform sampler2D _MainTex;
#endif
