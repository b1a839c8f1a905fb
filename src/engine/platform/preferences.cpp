#include "engine/platform/preferences.h"

#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "engine/platform/durable_file.h"

namespace engine {

Preferences::Preferences() { Engine::On(Phase::Save).Add(this, &Preferences::Flush); }

Preferences::~Preferences() { Flush(); }

void Preferences::Open(const std::filesystem::path& path) {
  Flush();
  values.clear();
  previous.clear();
  file = std::make_unique<DurableFile>(path);
  changed = !file->Read([this](const std::string& text) { values = Parse(text); });
  // Read now: the first write makes the present file the previous copy.
  file->ReadPrevious([this](const std::string& text) { previous = Parse(text); });
}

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

std::string Preferences::GetPreviousString(std::string_view key, std::string_view fallback) const {
  const std::string* value = Find<std::string>(previous, key);
  return value ? *value : std::string(fallback);
}

void Preferences::Set(std::string_view key, Value value) {
  const auto [entry, added] = values.try_emplace(std::string(key));
  changed |= added || entry->second != value;
  entry->second = std::move(value);
}

void Preferences::DeleteKey(std::string_view key) { changed |= values.erase(std::string(key)) > 0; }

void Preferences::DeleteAll() {
  changed |= !values.empty();
  values.clear();
}

bool Preferences::Flush() {
  if (!changed || !file) return true;
  try {
    file->Write(Serialize());
    changed = failing = false;
  } catch (const DurableFile::Blocked&) {
    // The file has said why, once. Like a full disk, every frame tries again, so that removing it is enough.
  } catch (const std::exception& problem) {
    if (!std::exchange(failing, true)) LogError("The preferences cannot be saved: {}", problem.what());
  }
  return !changed;
}

Preferences::Values Preferences::Parse(const std::string& text) {
  const auto document = nlohmann::json::parse(text);
  if (!document.is_object()) throw std::runtime_error("it is not a JSON object");
  Values parsed;
  for (const auto& [key, value] : document.items()) {
    if (value.is_string()) {
      parsed[key] = value.get<std::string>();
    } else if (value.is_number_integer() && value.get<double>() == value.get<int>()) {
      parsed[key] = value.get<int>();
    } else {
      throw std::runtime_error(fmt::format("\"{}\" is neither a string nor a 32-bit integer", key));
    }
  }
  return parsed;
}

std::string Preferences::Serialize() const {
  auto document = nlohmann::json::object();
  for (const auto& [key, value] : values) std::visit([&](const auto& held) { document[key] = held; }, value);
  // One string that is not UTF-8 must not keep everything else from being saved.
  return document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
}

}  // namespace engine
