// What lies between a surface and the eye: fog in the sky's colours, then colour grading.
#pragma keywords SCREENSPACE_FOG LUT GRAYSCALE
#pragma property _FogLength 1

#ifdef FRAGMENT
uniform vec4 _FogTopColor;
uniform vec4 _FogBottomColor;
uniform float _FogStart;
uniform float _FogLength;
// Maps a pixel row to the gradient: 0 at the camera's horizon, 1 well above it.
uniform vec2 _SkyRamp;
uniform sampler2D _ColorGrade_LUT;
uniform float _LutColors;
uniform float _LutIntensity;
uniform float _GlobalGrayscaleProgress;

vec3 SkyColor() {
  return mix(_FogBottomColor.rgb, _FogTopColor.rgb, smoothstep(0.0, 1.0, gl_FragCoord.y * _SkyRamp.x + _SkyRamp.y));
}

// 0 where the air is clear, 1 where only sky is seen. The depth is in metres along the view's axis.
float FogAmount(float depth) {
#ifdef SCREENSPACE_FOG
  return clamp((depth - _FogStart) / max(_FogLength, 1e-4), 0.0, 1.0);
#else
  return 0.0;
#endif
}

#ifdef LUT
// The table is a row of _LutColors squares: red runs across a square, green up it, blue from square to square.
vec3 LookUp(vec3 color) {
  vec3 cell = clamp(color, 0.0, 1.0) * (_LutColors - 1.0);
  float square = floor(cell.b);
  vec2 uv = (cell.rg + 0.5 + vec2(square * _LutColors, 0.0)) / vec2(_LutColors * _LutColors, _LutColors);
  vec3 next = textureLod(_ColorGrade_LUT, uv + vec2(1.0 / _LutColors, 0.0), 0.0).rgb;
  return mix(textureLod(_ColorGrade_LUT, uv, 0.0).rgb, next, cell.b - square);
}
#endif

vec3 Grade(vec3 color) {
#ifdef LUT
  color = mix(color, LookUp(color), _LutIntensity);
#endif
#ifdef GRAYSCALE
  color = mix(color, vec3(dot(color, vec3(0.299, 0.587, 0.114))), _GlobalGrayscaleProgress);
#endif
  return color;
}

vec3 ThroughAir(vec3 color, float depth) {
#ifdef SCREENSPACE_FOG
  color = mix(color, SkyColor(), FogAmount(depth));
#endif
  return Grade(color);
}
#endif
