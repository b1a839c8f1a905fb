#include "framework/remote_config/remote_field.h"

#include <cmath>
#include <limits>

#include "engine/assets/fields.h"
#include "engine/core/format.h"
#include "framework/core/util/string_utils.h"

namespace framework {

std::unique_ptr<RemoteField> RemoteField::For(const engine::Field& field) {
  if (field.As<int>()) return std::make_unique<RemoteIntField>();
  if (field.As<float>()) return std::make_unique<RemoteFloatField>();
  return std::make_unique<RemoteJSONField>(*field.type);
}

std::shared_ptr<void> RemoteIntField::TryParse(std::string_view text) const {
  const std::optional<int> number = engine::ParseInt(text);
  return number ? std::make_shared<int>(*number) : nullptr;
}

std::shared_ptr<void> RemoteFloatField::TryParse(std::string_view text) const {
  const std::optional<double> number = engine::ParseDouble(text);
  const bool fits = number && std::abs(*number) <= std::numeric_limits<float>::max();
  return fits ? std::make_shared<float>(static_cast<float>(*number)) : nullptr;
}

std::shared_ptr<void> RemoteJSONField::TryParse(std::string_view text) const {
  if (StringUtils::IsBlank(text) || StringUtils::Trim(text) == "null") return nullptr;
  std::shared_ptr<void> value = ObjectType.make();
  try {
    engine::ReadJson(text, {"", value.get(), &ObjectType, {}}, engine::Dialect::Record);
  } catch (const engine::ContentError&) {
    return nullptr;
  }
  return value;
}

}  // namespace framework
