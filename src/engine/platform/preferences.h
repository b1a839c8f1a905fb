#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/object.h"

namespace engine {

class DurableFile;

/// The saved data, integers and strings by key: `Global<Preferences>()`. It is written at the end of any frame that
/// changed it, on `Flush` and at teardown. Until a host opens a file it lives only in memory.
class Preferences : public Object {
 public:
  Preferences();
  ~Preferences() override;

  /// Takes the values from a flat JSON file, which need not exist yet, and saves there from now on.
  void Open(const std::filesystem::path& path);

  /// A key that holds the other type, or a value of neither type as the file had it, reads as the fallback.
  int GetInt(std::string_view key, int fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  /// Whatever the key holds, even a value that neither getter gives.
  bool HasKey(std::string_view key) const { return values.contains(key); }
  /// A string as it is, a number as its digits, any other value as its JSON; empty when the key holds nothing.
  std::string GetText(std::string_view key) const;
  /// What the file's previous copy held under the key when the file was opened, which is where a value that cannot be
  /// used may still be whole. A key that the copy lacks, that holds no string or that has been deleted since reads as
  /// the fallback.
  std::string GetPreviousString(std::string_view key, std::string_view fallback = {}) const;

  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
  /// A deletion reaches the previous copy too, so that nothing deleted can come back from there.
  void DeleteKey(std::string_view key);
  void DeleteAll();

  /// Says whether everything is safely on disk. After a failure, which is logged once, every frame tries again.
  bool Flush();

 private:
  /// A value that is neither a string nor a 32-bit integer, as JSON text. It is not given out, but written back as it
  /// came, so that a later version's data outlasts this one.
  struct Foreign {
    std::string json;
    bool operator==(const Foreign&) const = default;
  };
  using Value = std::variant<int, std::string, Foreign>;
  using Values = std::map<std::string, Value, std::less<>>;

  /// Warns of each foreign value when `where` is given.
  static Values Parse(const std::string& text, const std::string& where = {});
  std::string Serialize() const;
  void Set(std::string_view key, Value value);
  template <class T>
  static const T* Find(const Values& from, std::string_view key);

  Values values;
  Values previous;
  std::unique_ptr<DurableFile> file;
  bool changed = false;
  /// Something was deleted since the last write, so the next one replaces the previous copy as well.
  bool deleted = false;
  bool failing = false;
};

}  // namespace engine
