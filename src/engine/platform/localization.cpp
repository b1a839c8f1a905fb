/*
 * Merges the texts of all term files into one map and answers lookups from it. A lookup picks the
 * text in the current language, else the English one, and then fills its named placeholders from
 * the sources in their order. `Refresh` gathers the terms and the set of languages together, and
 * that set decides which names besides English `SetLanguage` accepts.
 */
#include "engine/platform/localization.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/core/global.h"
#include "engine/platform/preferences.h"

namespace engine {
namespace {

constexpr std::string_view kLanguageKey = "Localization_Language";

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  // The search goes on behind the inserted text, so a value that holds its own placeholder cannot
  // loop forever.
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

}  // namespace

Localization::Localization() {
  // Must come first, since `HasLanguage` knows only English until the files are read.
  Refresh();
  const std::string remembered = Global<Preferences>().GetString(kLanguageKey);
  if (HasLanguage(remembered)) language = remembered;
}

std::string Localization::Translate(std::string_view term) {
  if (auto text = TryTranslate(term)) return *text;
  LogError("No file in content/terms has the term \"{}\"", term);
  return std::string(term);
}

std::optional<std::string> Localization::TryTranslate(std::string_view term) {
  const auto entry = terms.find(term);
  if (entry == terms.end()) return std::nullopt;
  for (const std::string_view wanted : {std::string_view(language), kEnglish}) {
    const auto text = entry->second.find(wanted);
    if (text != entry->second.end()) return FillParameters(text->second);
  }
  return std::nullopt;
}

void Localization::SetLanguage(std::string_view name) {
  if (!HasLanguage(name)) return;
  Global<Preferences>().SetString(kLanguageKey, std::string(name));
  // `exchange` gives back the old name and the right side refers to the new one, so choosing the
  // current language again raises nothing.
  if (std::exchange(language, std::string(name)) != language) languageChanged.Raise();
}

void Localization::AddParameterSource(Ref<TermParameters> source) {
  if (!std::ranges::count(parameterSources, source.Get(), &Ref<TermParameters>::Get)) {
    parameterSources.push_back(source);
  }
}

void Localization::Refresh() {
  terms.clear();
  languages.clear();
  for (const std::string& key : Assets::Keys("terms")) {
    const auto file = Assets::Load<TermFile>(key);
    if (!file) continue;
    for (const auto& [term, texts] : file->terms) {
      if (!terms.emplace(term, texts).second) LogWarning("terms/{}.json repeats the term \"{}\"", key, term);
      for (const auto& text : texts) languages.insert(text.first);
    }
  }
}

std::string Localization::FillParameters(std::string text) const {
  for (const auto& source : parameterSources) {
    if (!source) continue;
    for (const auto& [name, value] : source->values) ReplaceAll(text, "{" + name + "}", value);
  }
  return text;
}

}  // namespace engine
