/*
 * Applies remote texts to the fields of a config that carry a remote name, and dumps those fields
 * for diagnostics. A text passes through the field's parsing rule, then the config's own
 * RemoteProblem check, and only then is copied into the record. A refusal at either step logs a
 * warning and leaves the field as it was.
 */
#include "framework/remote_config/remote_config.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"
#include "framework/remote_config/remote_field.h"

namespace framework {
namespace {

/// Remote values refer to no nodes, so there is nothing to map.
struct ValueCopier final : engine::Copier {
  engine::Object* Map(engine::Object* original) const override { return original; }
};

// The fields refer to the record's own memory, so a write through `address` changes the record
// itself.
std::vector<engine::Field> RemoteFieldsOf(RemoteConfig& record) {
  std::vector<engine::Field> fields = engine::FieldsOf(record);
  std::erase_if(fields, [](const engine::Field& field) { return field.options.remote.empty(); });
  return fields;
}

/// A long list is cut short in the log; the start of it is enough to know it again.
std::string Shortened(std::string_view text) {
  constexpr std::size_t kShown = 160;
  // A text of exactly 160 is kept whole; one of 200 becomes its first 160 followed by "... (200
  // characters)".
  if (text.size() <= kShown) return std::string(text);
  return fmt::format("{}... ({} characters)", text.substr(0, kShown), text.size());
}

// Must run before any copy into the field, since it prints the field's present value as the one
// kept.
void WarnIgnored(const engine::Field& field, std::string_view value, std::string_view problem) {
  engine::LogWarning("The remote value {} = '{}' is ignored: {}. {} keeps {}", field.options.remote, Shortened(value),
                     problem, field.name, Shortened(engine::WriteJson(field, engine::JsonStyle::Compact)));
}

}  // namespace

void RemoteConfig::SetJsonToConfig(std::string_view fieldName, std::string_view value) {
  RemoteConfigExtensions::SetJson(*this, fieldName, value);
}

std::string RemoteConfig::GetConfigJson() {
  std::string dump;
  // A field named "result_claim_reward" that holds 5 gives the line "result_claim_reward - 5 ". A
  // duplicate remote name makes the whole dump throw.
  for (const auto& [name, json] : RemoteConfigExtensions::GetRemappedData(*this)) dump += name + " - " + json + " \n";
  return dump;
}

void RemoteConfigExtensions::SetJson(RemoteConfig& record, std::string_view fieldName, std::string_view value) {
  for (const engine::Field& field : RemoteFieldsOf(record)) {
    // The loop goes on after a match or a refusal, so fields that share a name are each judged by
    // their own type and range.
    if (field.options.remote != fieldName) continue;
    const std::unique_ptr<RemoteField> rule = RemoteField::For(field);
    const std::shared_ptr<void> parsed = rule->TryParse(value);
    if (!parsed) {
      WarnIgnored(field, value, fmt::format("it does not read as {}", rule->Expected()));
      continue;
    }
    // The candidate borrows the field's name, type and options but points at the parsed value, so
    // the config can judge it while the record still holds the old one.
    const std::string problem = record.RemoteProblem({field.name, parsed.get(), field.type, field.options});
    if (!problem.empty()) {
      WarnIgnored(field, value, problem);
      continue;
    }
    field.type->copy(parsed.get(), field.address, ValueCopier());
  }
}

std::vector<std::pair<std::string, std::string>> RemoteConfigExtensions::GetRemappedData(RemoteConfig& record) {
  std::vector<std::pair<std::string, std::string>> data;
  for (const engine::Field& field : RemoteFieldsOf(record)) {
    const std::string name(field.options.remote);
    // The search covers the entries gathered so far, so the second field with a name is the one
    // that throws.
    if (std::ranges::any_of(data, [&](const auto& entry) { return entry.first == name; })) {
      throw std::logic_error(record.ClassName() + " uses the remote name '" + name + "' twice");
    }
    data.emplace_back(name, engine::WriteJson(field, engine::JsonStyle::Compact));
  }
  return data;
}

}  // namespace framework
