#include "framework/storage/storage.h"

#include "engine/assets/fields.h"
#include "engine/core/global.h"
#include "engine/platform/preferences.h"
#include "framework/core/util/string_utils.h"

namespace framework {
namespace {

engine::Preferences& Store() { return engine::Global<engine::Preferences>(); }

/// A number under a record's key reads as its digits, so that it is set aside like any other damage.
std::string StoredText(const std::string& key) {
  return Store().HasKey(key) ? Store().GetString(key, std::to_string(Store().GetInt(key))) : std::string();
}

bool TryRead(IPersistence& object, const std::string& key, const std::string& text) {
  if (text.empty() || StringUtils::Trim(text) == "null") return false;
  try {
    object.ReplacePersistence([&](const engine::Field& record) { ReadJson(text, record, engine::Dialect::Record); });
    return true;
  } catch (const std::exception& failure) {
    engine::LogError("Error on load {0} by key '{1}': {2}\r\n{3}", object.FullTypeName(), key, failure.what(),
                     engine::ClassName(typeid(failure)));
    return false;
  }
}

}  // namespace

engine::Observable<bool> Storage::HasProperty(const std::string& propertyName) {
  return engine::Observable<bool>::Return(!StoredText(propertyName).empty());
}

engine::Observable<bool> Storage::Load(IPersistence& loadingObject, const std::string& keyName) {
  const std::string text = StoredText(keyName);
  const bool loaded = TryRead(loadingObject, keyName, text);
  if (!loaded && !text.empty()) Store().SetString(keyName + kUnreadableSuffix, text);
  return engine::Observable<bool>::Return(loaded);
}

void Storage::Save(IPersistence& savingObject, const std::string& keyName) {
  Store().SetString(keyName, engine::WriteJson(savingObject.Persistence(), engine::JsonStyle::Indented));
}

}  // namespace framework
