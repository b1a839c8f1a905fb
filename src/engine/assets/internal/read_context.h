#pragma once

#include <limits>
#include <string>
#include <string_view>

#include "engine/assets/reader.h"

namespace engine {

class Node;

/// What the readers of one document share.
struct ReadContext {
  Dialect dialect = Dialect::Content;
  /// The node whose components are being read, from which references are resolved. Null outside a node definition.
  Node* holder = nullptr;
  /// The name of the stored record being read, whose numbers are brought into range; empty for anything else.
  std::string_view record;
  /// How many of its numbers have been brought into range.
  int adjusted = 0;
  /// The range of the document's top value, from the field it is read into.
  double least = -std::numeric_limits<double>::infinity();
  double most = std::numeric_limits<double>::infinity();
};

/// Throws `ContentError`, with the line and column. Only content may have comments.
Json ParseJson(std::string_view text, Dialect dialect);

/// Lays `changes` over `base`: objects member by member, anything else whole.
void MergeJson(Json& base, const Json& changes);

/// A `ContentError` that already names its file.
struct PlacedError : ContentError {
  using ContentError::ContentError;
};

/// Runs `work`, and puts the file's name in front of whatever it throws.
void InFile(const std::string& path, const std::function<void()>& work);

}  // namespace engine
