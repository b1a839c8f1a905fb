/*
 * Keeps values and keywords in small lists that are searched from the front, each id at most once.
 * The typed getters go through `Find` and supply a default.
 */
#include "engine/render/property_set.h"

#include <algorithm>

namespace engine {
namespace {

template <class T>
T ValueOr(const PropertySet::Value* value, T fallback) {
  // Null both for a missing value and for one of another type, so a matrix read as a vector gives
  // the fallback too.
  const T* held = std::get_if<T>(value);
  return held ? *held : fallback;
}

}  // namespace

void PropertySet::Set(PropertyId id, Value value) {
  for (auto& [name, held] : values) {
    if (name == id) {
      held = std::move(value);
      return;
    }
  }
  values.emplace_back(id, std::move(value));
}

// The pointer leads into the list, so it holds only until a new name is set.
const PropertySet::Value* PropertySet::Find(PropertyId id) const {
  for (const auto& [name, held] : values) {
    if (name == id) return &held;
  }
  return nullptr;
}

Vec4 PropertySet::GetVector(PropertyId id) const { return ValueOr(Find(id), Vec4(0)); }

Mat4 PropertySet::GetMatrix(PropertyId id) const { return ValueOr(Find(id), Mat4(1)); }

std::shared_ptr<Texture> PropertySet::GetTexture(PropertyId id) const {
  return ValueOr<std::shared_ptr<Texture>>(Find(id), nullptr);
}

void PropertySet::Merge(const PropertySet& other) {
  for (const auto& [name, value] : other.values) Set(name, value);
  // Keywords are only switched on; those that `other` lacks stay as they are.
  for (PropertyId keyword : other.keywords) SetKeyword(keyword, true);
}

void PropertySet::SetKeyword(PropertyId keyword, bool on) {
  // Erasing first keeps a keyword from being listed twice.
  std::erase(keywords, keyword);
  if (on) keywords.push_back(keyword);
}

bool PropertySet::IsKeywordEnabled(PropertyId keyword) const {
  return std::find(keywords.begin(), keywords.end(), keyword) != keywords.end();
}

}  // namespace engine
