// Placing a vertex: the matrices of the draw and, with SKINNED, the bones.

#ifdef VERTEX
in vec3 aPosition;
in vec3 aNormal;
in vec4 aColor;
in vec4 aUv0;
in vec4 aUv1;
in vec4 aUv2;
in vec4 aUv3;

uniform mat4 _ViewProjection;
uniform mat4 _Model;
uniform mat4 _NormalMatrix;
uniform vec4 _ObjectColor;
uniform vec3 _CameraPosition;

#ifdef SKINNED
in vec4 aBones;
in vec4 aWeights;
// Three rows of each bone's mesh-to-world matrix.
uniform vec4 _Bones[3 * MAX_BONES];

mat3x4 Bone(float index) {
  int row = 3 * int(index);
  return mat3x4(_Bones[row], _Bones[row + 1], _Bones[row + 2]);
}

void ToWorld(vec3 localPosition, out vec3 position, out vec3 normal) {
  mat3x4 rows = Bone(aBones.x) * aWeights.x + Bone(aBones.y) * aWeights.y + Bone(aBones.z) * aWeights.z +
                Bone(aBones.w) * aWeights.w;
  position = vec4(localPosition, 1.0) * rows;
  normal = vec4(aNormal, 0.0) * rows;
  normal *= inversesqrt(max(dot(normal, normal), 1e-20));
}
#else
void ToWorld(vec3 localPosition, out vec3 position, out vec3 normal) {
  position = (_Model * vec4(localPosition, 1.0)).xyz;
  normal = mat3(_NormalMatrix) * aNormal;
  normal *= inversesqrt(max(dot(normal, normal), 1e-20));
}
#endif

vec4 ToClip(vec3 worldPosition) { return _ViewProjection * vec4(worldPosition, 1.0); }

vec4 LocalToClip(vec3 localPosition) {
  vec3 position, normal;
  ToWorld(localPosition, position, normal);
  return ToClip(position);
}
#endif
