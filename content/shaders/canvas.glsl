// Everything on a canvas: plain colour, sprites and text, told apart by their vertices so that they share a draw call.
#pragma blend premultiplied
#pragma cull none
#pragma depth test
#pragma queue 3000
#pragma keywords PICTURES LETTERS MASKED
#include "include/camera"

VARYING vec4 vColor;
VARYING vec2 vUv;
// x: 0 plain, 1 a premultiplied picture, 2 a straight one, 3 a letter. y: the distance value at a letter's edge.
flat VARYING vec2 vPaint;
#ifdef MASKED
// Texture coordinates of the mask, and 1 if it cuts a hole.
VARYING vec3 vMask;
#endif

#ifdef VERTEX
void main() {
  gl_Position = LocalToClip(aPosition);
  vColor = vec4(aColor.rgb * aColor.a, aColor.a);
  vUv = aUv0.xy;
  vPaint = aUv1.xy;
#ifdef MASKED
  vMask = aNormal;
#endif
}
#else
uniform sampler2D _MainTex;
uniform sampler2D _GlyphTex;
uniform sampler2D _MaskTex;
// How far apart, in texture coordinates, the distance values 0 and 1 lie.
uniform float _GlyphRange;

// Leaning to the larger mip level keeps outlines sharp.
const float kSharpen = -0.4;

float LetterCover() {
  float uvPerPixel = 0.5 * (length(dFdx(vUv)) + length(dFdy(vUv)));
  float pixelsInside = (textureLod(_GlyphTex, vUv, 0.0).a - vPaint.y) * _GlyphRange / uvPerPixel;
  // Very small text would smooth its edge beyond the reach of the field, and show its quads.
  float pixelsToNothing = vPaint.y * _GlyphRange / uvPerPixel;
  return clamp(pixelsInside + min(0.5, pixelsToNothing), 0.0, 1.0);
}

void main() {
  outColor = vColor;
#ifdef LETTERS
  if (vPaint.x > 2.5) outColor *= LetterCover();
#endif
#ifdef PICTURES
  if (vPaint.x > 0.5 && vPaint.x < 2.5) {
    vec4 texel = texture(_MainTex, vUv, kSharpen);
    if (vPaint.x > 1.5) texel.rgb *= texel.a;
    outColor *= texel;
  }
#endif
#ifdef MASKED
  outColor *= abs(vMask.z - texture(_MaskTex, vMask.xy).a);
#endif
}
#endif
