/*
 * Holds the saved values in memory and writes them out as one JSON object when something has
 * changed. Setters and deletions only mark what is due; `Flush`, called in the save phase, on
 * `Open` and at destruction, does the writing. A second map holds what the file's previous copy
 * contained, and deletions apply to both.
 */
#include "engine/platform/preferences.h"

#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "engine/platform/durable_file.h"

namespace engine {

Preferences::Preferences() { Engine::On(Phase::Save).Add(this, &Preferences::Flush); }

Preferences::~Preferences() { Flush(); }

void Preferences::Open(const std::filesystem::path& path) {
  // Pending changes still go to the file that was open before; values set while there was none are
  // dropped here.
  Flush();
  values.clear();
  previous.clear();
  deleted = false;
  file = std::make_unique<DurableFile>(path);
  // When `Read` returns false the values count as changed, so the next `Flush` writes a file even
  // if nothing was set.
  changed = !file->Read([&](const std::string& text) { values = Parse(text, path.string()); });
  // Read now: the first write makes the present file the previous copy.
  file->ReadPrevious([this](const std::string& text) { previous = Parse(text); });
}

// Null stands for a missing key and for one that holds another type, so the getters treat both
// alike.
template <class T>
const T* Preferences::Find(const Values& from, std::string_view key) {
  const auto entry = from.find(key);
  return entry == from.end() ? nullptr : std::get_if<T>(&entry->second);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
  const int* value = Find<int>(values, key);
  return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  const std::string* value = Find<std::string>(values, key);
  return value ? *value : std::string(fallback);
}

std::string Preferences::GetText(std::string_view key) const {
  const auto entry = values.find(key);
  if (entry == values.end()) return {};
  return std::visit(
      [](const auto& held) -> std::string {
        using Held = std::decay_t<decltype(held)>;
        if constexpr (std::is_same_v<Held, int>) return std::to_string(held);
        if constexpr (std::is_same_v<Held, std::string>) return held;
        if constexpr (std::is_same_v<Held, Foreign>) return held.json;
      },
      entry->second);
}

std::string Preferences::GetPreviousString(std::string_view key, std::string_view fallback) const {
  const std::string* value = Find<std::string>(previous, key);
  return value ? *value : std::string(fallback);
}

void Preferences::Set(std::string_view key, Value value) {
  const auto [entry, added] = values.try_emplace(std::string(key));
  // A new entry starts as the integer 0, so `added` is needed as well: setting a new key to 0
  // would otherwise compare equal and not be marked for saving.
  changed |= added || entry->second != value;
  entry->second = std::move(value);
}

void Preferences::DeleteKey(std::string_view key) {
  const bool held = values.erase(std::string(key)) > 0;
  // A key that only the previous copy holds counts as a change too, or that copy would keep it on
  // disk.
  const bool heldBefore = previous.erase(std::string(key)) > 0;
  deleted |= held || heldBefore;
  changed |= held || heldBefore;
}

void Preferences::DeleteAll() {
  const bool any = !values.empty() || !previous.empty();
  values.clear();
  previous.clear();
  deleted |= any;
  changed |= any;
}

bool Preferences::Flush() {
  if (!changed || !file) return true;
  try {
    deleted ? file->WriteBoth(Serialize()) : file->Write(Serialize());
    // Reached only when the write did not throw. After a failure `deleted` stays set, so the retry
    // still replaces both copies.
    changed = deleted = failing = false;
  } catch (const DurableFile::Blocked&) {
    // The file has said why, once. Like a full disk, every frame tries again, so that removing it is enough.
  } catch (const std::exception& problem) {
    if (!std::exchange(failing, true)) LogError("The preferences cannot be saved: {}", problem.what());
  }
  return !changed;
}

namespace {

bool FitsInt(const nlohmann::json& value) {
  // Unsigned values are tested on their own: 18446744073709551615 read as a signed 64-bit number
  // would become -1 and seem to fit. 2147483647 passes, 2147483648 does not.
  if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= std::numeric_limits<int>::max();
  if (!value.is_number_integer()) return false;
  const auto number = value.get<std::int64_t>();
  return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
}

}  // namespace

Preferences::Values Preferences::Parse(const std::string& text, const std::string& where) {
  const auto document = nlohmann::json::parse(text);
  if (!document.is_object()) throw std::runtime_error("it is not a JSON object");
  Values parsed;
  for (const auto& [key, value] : document.items()) {
    if (value.is_string()) {
      parsed[key] = value.get<std::string>();
    } else if (FitsInt(value)) {
      parsed[key] = value.get<int>();
    } else {
      // One value that this version cannot hold costs only itself.
      Foreign foreign{value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)};
      if (!where.empty()) {
        constexpr std::size_t kShown = 80;
        // Only the warning is shortened; `foreign` keeps the whole text.
        const std::string shown = foreign.json.size() > kShown ? foreign.json.substr(0, kShown) + "..." : foreign.json;
        LogWarning(
            "{}: \"{}\" holds {}, which is neither a string nor a 32-bit integer; it is not used, and kept as it is",
            where, key, shown);
      }
      parsed[key] = std::move(foreign);
    }
  }
  return parsed;
}

std::string Preferences::Serialize() const {
  auto document = nlohmann::json::object();
  for (const auto& [key, value] : values) {
    std::visit(
        [&](const auto& held) {
          if constexpr (std::is_same_v<std::decay_t<decltype(held)>, Foreign>) {
            // Parsed again so that [1, 2] is written as an array and not as a string holding that
            // text.
            document[key] = nlohmann::json::parse(held.json);
          } else {
            document[key] = held;
          }
        },
        value);
  }
  // One string that is not UTF-8 must not keep everything else from being saved.
  return document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
}

}  // namespace engine
