#pragma once

#include "engine/assets/codecs.h"
#include "engine/core/time.h"

namespace engine {

/// A moment is written as in "2030-01-01T12:00:00.000Z"; the milliseconds may be left out.
template <>
struct Codec<UtcTime> : PlainCopy<UtcTime> {
  static void Read(const Reader& in, UtcTime& value);
  static void Write(Writer& out, UtcTime value);
};

}  // namespace engine
