// Writes depth alone, into the sun's shadow map.
#pragma batchable
#include "include/camera"

#ifdef VERTEX
void main() {
  gl_Position = LocalToClip(aPosition);
  // What stands between the sun and the map's volume is flattened onto its near side, and so still casts.
  gl_Position.z = max(gl_Position.z, -1.0);
}
#else
void main() {}
#endif
