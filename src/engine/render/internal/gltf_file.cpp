/*
 * Parses glTF bytes and turns accessors into plain floats, checking each range before it is read.
 * `ViewBytes` holds a view to its buffer, `CopyNumbers` holds the numbers to that view, and
 * `ReadNumbers` joins the two and lays sparse changes on top. `ReadVectors` is the same path with
 * the width taken from the accessor itself. Bad data ends in a `ContentError`.
 */
#include "engine/render/internal/gltf_file.h"

#include <cstring>
#include <limits>

namespace engine::internal {
namespace {

/// Also keeps every index exact as a float.
constexpr std::size_t kMaxElements = 1 << 22;

/// Where an accessor's numbers lie.
struct Layout {
  std::string_view bytes;
  std::size_t offset = 0;
  /// 0 when the elements follow each other directly.
  std::size_t stride = 0;
  int componentType = 0;
  bool normalized = false;
};

template <class T>
void CopyNumbers(const Layout& layout, std::size_t width, std::vector<float>& numbers) {
  const std::size_t count = numbers.size() / width;
  const std::size_t stride = layout.stride ? layout.stride : width * sizeof(T);
  const std::size_t size = layout.bytes.size();
  // The last element needs only its own bytes, not a whole stride: 3 elements of 3 floats with a
  // stride of 16 take 2 * 16 + 12 = 44. The offset is compared first, so that the subtraction
  // cannot wrap.
  if (count > 0 && (layout.offset > size || (count - 1) * stride + width * sizeof(T) > size - layout.offset)) {
    throw ContentError("an accessor runs past its buffer view");
  }
  // Normalized integers are divided by their type's largest value, so an unsigned byte of 51
  // becomes 0.2. Floats are left alone.
  const float unit = layout.normalized && std::is_integral_v<T> ? static_cast<float>(std::numeric_limits<T>::max()) : 1;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    T number;
    // Copied byte by byte, as nothing here ensures that the number is aligned for its type. With a
    // width of 3, number 7 is component 1 of element 2.
    std::memcpy(&number, layout.bytes.data() + layout.offset + i / width * stride + i % width * sizeof(T), sizeof(T));
    numbers[i] = static_cast<float>(number) / unit;
    if (!std::isfinite(numbers[i])) throw ContentError("an accessor holds something that is not a number");
  }
}

std::vector<float> ReadLayout(const Layout& layout, std::size_t count, std::size_t width) {
  // Comes before the allocation, so that a count from the file cannot ask for unlimited memory.
  if (count > kMaxElements) throw ContentError("an accessor is too long");
  std::vector<float> numbers(count * width);
  switch (layout.componentType) {
    case TINYGLTF_COMPONENT_TYPE_BYTE: CopyNumbers<std::int8_t>(layout, width, numbers); break;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: CopyNumbers<std::uint8_t>(layout, width, numbers); break;
    case TINYGLTF_COMPONENT_TYPE_SHORT: CopyNumbers<std::int16_t>(layout, width, numbers); break;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: CopyNumbers<std::uint16_t>(layout, width, numbers); break;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: CopyNumbers<std::uint32_t>(layout, width, numbers); break;
    case TINYGLTF_COMPONENT_TYPE_FLOAT: CopyNumbers<float>(layout, width, numbers); break;
    default: throw ContentError("an accessor has an unknown type of number");
  }
  return numbers;
}

/// A sparse accessor lists the elements that differ from its base.
void ApplySparse(const GltfFile& file, const tinygltf::Accessor& accessor, std::size_t width,
                 std::vector<float>& numbers) {
  const auto& [count, isSparse, where, what] = accessor.sparse;
  const auto places = ReadLayout(
      {file.ViewBytes(where.bufferView), static_cast<std::size_t>(where.byteOffset), 0, where.componentType}, count, 1);
  // The replacements have the same type and width as the accessor's own elements; only the places
  // have a type of their own.
  const auto values = ReadLayout({file.ViewBytes(what.bufferView), static_cast<std::size_t>(what.byteOffset), 0,
                                  accessor.componentType, accessor.normalized},
                                 count, width);
  for (std::size_t i = 0; i < places.size(); ++i) {
    // `ReadNumbers` has already sized the list to the accessor's count, so a place below that
    // count lies inside it.
    if (places[i] < 0 || places[i] >= static_cast<float>(accessor.count))
      throw ContentError("a sparse index is too large");
    std::copy_n(&values[i * width], width, &numbers[static_cast<std::size_t>(places[i]) * width]);
  }
}

/// Leaves pictures encoded. One in a buffer view is left there too, as the parser has not checked the view's range.
bool KeepImage(tinygltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* bytes, int size,
               void*) {
  if (image->bufferView < 0) image->image.assign(bytes, bytes + size);
  return true;
}

}  // namespace

GltfFile::GltfFile(const std::string& bytes) {
  tinygltf::TinyGLTF parser;
  parser.SetImageLoader(KeepImage, nullptr);
  // With no file callbacks the parser has no means of opening other files, so buffers have to come
  // inside these bytes.
  parser.SetFsCallbacks({});
  std::string error;
  std::string warning;
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  // Binary files start with these four letters; everything else is tried as JSON text.
  const bool parsed = bytes.starts_with("glTF")
                          ? parser.LoadBinaryFromMemory(this, &error, &warning, data, bytes.size())
                          : parser.LoadASCIIFromString(this, &error, &warning, bytes.data(), bytes.size(), "");
  if (!parsed) throw ContentError("not a self-contained glTF file: " + error.substr(0, error.find('\n')));
  // Extensions that are used but not required do not stop the import.
  if (!extensionsRequired.empty()) throw ContentError("it needs the extension " + extensionsRequired.front());
  nodeNames = UniqueNames(nodes, "Node");
}

std::vector<float> GltfFile::ReadNumbers(int index, int width) const {
  const tinygltf::Accessor& accessor = At(accessors, index);
  if (width != tinygltf::GetNumComponentsInType(accessor.type) || accessor.count > kMaxElements) {
    throw ContentError("an accessor has the wrong shape");
  }
  std::vector<float> numbers;
  // Without a view the elements are all zero, which `resize` supplies below; a sparse list may
  // then fill some in.
  if (accessor.bufferView >= 0) {
    numbers = ReadLayout({ViewBytes(accessor.bufferView), accessor.byteOffset,
                          bufferViews.at(accessor.bufferView).byteStride, accessor.componentType, accessor.normalized},
                         accessor.count, width);
  }
  numbers.resize(accessor.count * width);
  if (accessor.sparse.isSparse) ApplySparse(*this, accessor, width, numbers);
  return numbers;
}

std::vector<Vec4> GltfFile::ReadVectors(int accessor) const {
  // Matrices of 9 or 16 numbers and unknown types are clamped to a width that is not theirs, which
  // makes `ReadNumbers` throw. The width can thus not be 0 in the division below.
  const int width = std::clamp(tinygltf::GetNumComponentsInType(At(accessors, accessor).type), 1, 4);
  const std::vector<float> numbers = ReadNumbers(accessor, width);
  std::vector<Vec4> vectors(numbers.size() / width, Vec4(0, 0, 0, 1));
  for (int i = 0; i < std::ssize(numbers); ++i) vectors[i / width][i % width] = numbers[i];
  return vectors;
}

// The result points into the file's own buffer, so it must not outlive the file.
std::string_view GltfFile::ViewBytes(int index) const {
  const tinygltf::BufferView& view = At(bufferViews, index);
  const std::vector<unsigned char>& buffer = At(buffers, view.buffer).data;
  // Subtracting rather than adding the two lengths keeps huge values from wrapping round to a
  // small sum.
  if (view.byteOffset > buffer.size() || view.byteLength > buffer.size() - view.byteOffset) {
    throw ContentError("a buffer view runs past its buffer");
  }
  return {reinterpret_cast<const char*>(buffer.data()) + view.byteOffset, view.byteLength};
}

}  // namespace engine::internal
