// White wherever the mesh covers its texture.
#include "include/uv_space"

#ifdef VERTEX
void main() { gl_Position = FlatPosition(); }
#else
void main() { outColor = vec4(1.0); }
#endif
