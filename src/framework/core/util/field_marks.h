#pragma once

#include "engine/assets/field.h"

// Marks for the last argument of `fields(...)`. They tell the reader, and any editing tool, what a field is for; the
// game treats the field like any other.
namespace framework {

/// The field is for looking at, not for editing.
inline constexpr engine::FieldOptions ReadOnlyAttribute{};
/// The field holds the id of a reward.
inline constexpr engine::FieldOptions RewardIdAttribute{};
/// The field holds ids of sub-levels.
inline constexpr engine::FieldOptions LevelIdAttribute{};

}  // namespace framework
