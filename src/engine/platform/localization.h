#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/event.h"
#include "engine/core/format.h"
#include "engine/core/ref.h"

namespace engine {

/// One file of content/terms: {"level_ui": {"English": "Level {0}", "Chinese S": "第{0}关"}}.
struct TermFile : Asset {
  using Texts = std::map<std::string, std::string, std::less<>>;
  std::map<std::string, Texts, std::less<>> terms;
};

/// Values for named placeholders in terms, such as "{player}". The game-wide set is `Global<TermParameters>()`.
struct TermParameters : Object {
  std::map<std::string, std::string> values;
};

/// The texts of all term files in the current language: `Global<Localization>()`. A term that lacks that language
/// is given in English.
class Localization : public Object {
 public:
  static constexpr std::string_view kEnglish = "English";

  /// Starts in the language that was remembered, else in English.
  Localization();

  /// An unknown term is an error, and shows as itself.
  std::string Translate(std::string_view term);
  /// The same with "{0}", "{1}"... filled as by `Format`.
  template <class First, class... Rest>
  std::string Translate(std::string_view term, const First& first, const Rest&... rest) {
    return Format(Translate(term), first, rest...);
  }
  /// For terms that may well be missing.
  std::optional<std::string> TryTranslate(std::string_view term);

  const std::string& CurrentLanguage() const { return language; }
  bool HasLanguage(std::string_view name) const { return name == kEnglish || languages.contains(name); }
  /// Remembers the choice for later starts. A language that no term has is passed over.
  void SetLanguage(std::string_view name);

  /// Appends a source unless it is there already. The first source that has a name fills it.
  void AddParameterSource(Ref<TermParameters> source);
  /// Gathers the terms from the files again.
  void Refresh();

  Event<> languageChanged;

 private:
  std::string FillParameters(std::string text) const;

  std::string language{kEnglish};
  std::set<std::string, std::less<>> languages;
  std::map<std::string, TermFile::Texts, std::less<>> terms;
  std::vector<Ref<TermParameters>> parameterSources;
};

}  // namespace engine
