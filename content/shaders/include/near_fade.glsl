// What comes within _NearFade metres of the eye thins out, pixel by pixel in an even pattern, and is gone well before it
// reaches the eye: so that nothing close fills the picture, and the eye never sees the inside of what it is in. The
// camera switches NEAR_FADE on only for renderers that have some part of themselves that near. See-through draws drop
// the same pixels as opaque ones at the same depth, so that a face on a head thins out with the head beneath it.
#pragma keywords NEAR_FADE

#ifdef FRAGMENT
#ifdef NEAR_FADE
uniform float _NearFade;

// The depth is in metres along the view's axis.
void FadeNear(float depth) {
  // A 4 x 4 ordered dither: each pixel of a block drops out at its own step of the fade.
  const float kOrder[16] = float[16](0.0, 8.0, 2.0, 10.0, 12.0, 4.0, 14.0, 6.0, 3.0, 11.0, 1.0, 9.0, 15.0, 7.0, 13.0, 5.0);
  ivec2 cell = ivec2(gl_FragCoord.xy) & 3;
  float shown = (depth / max(_NearFade, 1e-4) - 0.6) / 0.4;
  if (shown < (kOrder[cell.y * 4 + cell.x] + 0.5) / 16.0) discard;
}
#else
void FadeNear(float depth) {}
#endif
#endif
