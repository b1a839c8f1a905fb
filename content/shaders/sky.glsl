// The gradient that the fog fades into. A sky is drawn as a screen-filling quad, after everything opaque.
#pragma cull none
#pragma depth test
#include "include/camera"
#include "include/atmosphere"

#ifdef VERTEX
void main() { gl_Position = vec4(aPosition.xy, 1.0, 1.0); }
#else
void main() { outColor = vec4(Grade(SkyColor()), 1.0); }
#endif
