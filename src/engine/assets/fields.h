#pragma once

// Include this to write a `Describe`, or to read and write described values.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/codecs.h"
#include "engine/assets/field.h"

namespace engine {

std::vector<Field> FieldsOf(Object& object);
/// Finds a field by name, or one inside nested records by a path such as "limits.top".
std::optional<Field> FindField(Object& object, std::string_view path);

enum class JsonStyle { Compact, Indented };

/// Reads JSON text into a field, whose range its numbers must keep to. Throws `ContentError`, and may by then have
/// filled part of it.
void ReadJson(std::string_view text, const Field& field, Dialect dialect);
/// Reads a record that the game stored, in the record dialect. A number beyond its type or its field's range is not
/// refused but brought into the range, with a warning naming `record` and the field: people edit saves by hand.
/// Returns whether any was.
bool ReadStoredRecord(std::string_view text, const Field& field, std::string_view record);
std::string WriteJson(const Field& field, JsonStyle style);

/// The same for any value that could be a field. An `Object` is read and written as its most derived class.
template <class T>
void FromJson(std::string_view text, T& value, Dialect dialect = Dialect::Record) {
  ReadJson(text, Field{"", &value, &kFieldType<T>, {}}, dialect);
}

template <class T>
std::string ToJson(const T& value, JsonStyle style = JsonStyle::Compact) {
  return WriteJson(Field{"", const_cast<T*>(&value), &kFieldType<T>, {}}, style);
}

}  // namespace engine
