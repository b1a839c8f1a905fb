// Flat colour and texture with neither light nor fog: the interface and debug drawing.
#pragma blend alpha
#pragma cull none
#pragma depth test
#pragma queue 3000
#include "include/camera"
#include "include/main_texture"

VARYING vec4 vColor;

#ifdef VERTEX
void main() {
  gl_Position = LocalToClip(aPosition);
  PrepareMainTexture(aUv0.xy);
  vColor = aColor * _Color * _ObjectColor;
}
#else
void main() { outColor = vColor * MainTexture(); }
#endif
