#include "framework/storage/storage.h"

#include <optional>

#include "engine/assets/fields.h"
#include "engine/core/global.h"
#include "engine/platform/preferences.h"
#include "framework/core/util/string_utils.h"

namespace framework {
namespace {

engine::Preferences& Store() { return engine::Global<engine::Preferences>(); }

std::string WriteRecord(IPersistence& object) {
  return engine::WriteJson(object.Persistence(), engine::JsonStyle::Indented);
}

/// A number or any other value under a record's key reads as its JSON, so that it is set aside like any other damage.
std::string StoredText(const std::string& key) { return Store().GetText(key); }

/// Why the text is no record of the object, or nothing when it has been read into it. A record whose values had to
/// be brought into range is stored again as it now is, so that the next load finds them mended.
std::optional<std::string> TryRead(IPersistence& object, const std::string& key, const std::string& text) {
  if (text.empty() || StringUtils::Trim(text) == "null") return "there is no record";
  bool adjusted = false;
  try {
    object.ReplacePersistence(
        [&](const engine::Field& record) { adjusted = engine::ReadStoredRecord(text, record, object.FullTypeName()); });
  } catch (const std::exception& failure) {
    return fmt::format("{}\r\n{}", failure.what(), engine::ClassName(typeid(failure)));
  }
  if (adjusted) Store().SetString(key, WriteRecord(object));
  return std::nullopt;
}

/// Keeps the text under the key plus ".unreadable", or "-2", "-3"... after it, never over an earlier one.
void SetAside(const std::string& key, const std::string& text) {
  for (int number = 1;; ++number) {
    const std::string place = key + Storage::kUnreadableSuffix + (number > 1 ? "-" + std::to_string(number) : "");
    if (!Store().HasKey(place)) return Store().SetString(place, text);
    if (StoredText(place) == text) return;
  }
}

}  // namespace

engine::Observable<bool> Storage::HasProperty(const std::string& propertyName) {
  // A record that is gone from the file but whole in its previous copy is there to be loaded, not made anew.
  return engine::Observable<bool>::Return(!StoredText(propertyName).empty() ||
                                          !Store().GetPreviousString(propertyName).empty());
}

engine::Observable<bool> Storage::Load(IPersistence& loadingObject, const std::string& keyName) {
  const std::string text = StoredText(keyName);
  if (text.empty()) return Recover(loadingObject, keyName);
  const auto problem = TryRead(loadingObject, keyName, text);
  if (!problem) return engine::Observable<bool>::Return(true);

  engine::LogError("Error on load {0} by key '{1}': {2}", loadingObject.FullTypeName(), keyName, *problem);
  SetAside(keyName, text);
  const std::string previous = Store().GetPreviousString(keyName);
  if (previous.empty() || previous == text) return engine::Observable<bool>::Return(false);
  if (const auto previousProblem = TryRead(loadingObject, keyName, previous)) {
    engine::LogWarning("The previous copy of '{}' cannot be read either: {}", keyName, *previousProblem);
    return engine::Observable<bool>::Return(false);
  }
  engine::LogWarning("'{}' is taken from the previous copy of the saved data", keyName);
  // Puts the good text back, so that the damage is not found again by the next load.
  if (StoredText(keyName) == text) Store().SetString(keyName, previous);
  return engine::Observable<bool>::Return(true);
}

engine::Observable<bool> Storage::Recover(IPersistence& loadingObject, const std::string& keyName) {
  const std::string previous = Store().GetPreviousString(keyName);
  if (previous.empty()) return engine::Observable<bool>::Return(false);
  if (const auto problem = TryRead(loadingObject, keyName, previous)) {
    engine::LogError("Error on load {0} by key '{1}': it is missing, and its previous copy cannot be read: {2}",
                     loadingObject.FullTypeName(), keyName, *problem);
    SetAside(keyName, previous);
    return engine::Observable<bool>::Return(false);
  }
  engine::LogWarning("'{}' is missing from the saved data, and is taken from its previous copy", keyName);
  if (StoredText(keyName).empty()) Store().SetString(keyName, previous);
  return engine::Observable<bool>::Return(true);
}

void Storage::Save(IPersistence& savingObject, const std::string& keyName) {
  Store().SetString(keyName, WriteRecord(savingObject));
}

}  // namespace framework
