// The main texture. A material without one compiles without TEXTURED and pays for no look-up.
#pragma keywords TEXTURED
#pragma property _Color 1 1 1 1
#pragma property _MainTex_ST 1 1 0 0

uniform vec4 _Color;
#ifdef TEXTURED
VARYING vec2 vUv;
#endif

#ifdef VERTEX
uniform vec4 _MainTex_ST;

void PrepareMainTexture(vec2 uv) {
#ifdef TEXTURED
  vUv = uv * _MainTex_ST.xy + _MainTex_ST.zw;
#endif
}
#else
uniform sampler2D _MainTex;

vec4 MainTexture() {
#ifdef TEXTURED
  return texture(_MainTex, vUv);
#else
  return vec4(1.0);
#endif
}
#endif
