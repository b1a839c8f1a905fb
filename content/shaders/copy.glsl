// A blit that changes nothing but the size.
#include "include/blit"

#ifdef FRAGMENT
void main() { outColor = texture(_MainTex, vUv); }
#endif
