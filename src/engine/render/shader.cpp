#include "engine/render/shader.h"

#include <algorithm>
#include <iomanip>
#include <sstream>
#include <stdexcept>

namespace engine {
namespace {

/// A variant is named by one bit for each keyword.
constexpr std::size_t kMaxKeywords = 30;

std::string NextWord(std::istream& words) {
  std::string word;
  words >> word;
  return word;
}

bool ReadKeywords(Shader& shader, std::istream& words) {
  for (std::string keyword; words >> keyword;) shader.keywords.push_back(keyword);
  return shader.keywords.size() <= kMaxKeywords;
}

bool ReadProperty(Shader& shader, std::istream& words) {
  const std::string name = NextWord(words);
  Vec4 value(0);
  int count = 0;
  for (float number = 0; count < 4 && words >> number;) value[count++] = number;
  shader.defaults.SetVector(name, value);
  // A short list ends in a failed read, which must be cleared or the check below could read
  // nothing. "_Color 1 1" gives (1, 1, 0, 0), while a fifth number is left over and makes the line
  // bad.
  words.clear();
  return count > 0 && NextWord(words).empty();
}

bool ReadPragma(Shader& shader, std::istream& words) {
  const std::string name = NextWord(words);
  if (name == "keywords") return ReadKeywords(shader, words);
  if (name == "property") return ReadProperty(shader, words);
  if (name == "batchable") return shader.batchable = true;
  return shader.state.Set(name, NextWord(words));
}

class Parser {
 public:
  Parser(Shader& shader, const std::function<std::string(const std::string&)>& readInclude)
      : shader(shader), readInclude(readInclude), included{shader.name} {}

  /// Each file is a GLSL source string of its own, so the compiler's messages give the line within the file.
  void Read(const std::string& text) {
    // Taken before a nested include lengthens the list: the shader itself is 0 and its first
    // include 1, also after the nested text has been read.
    const std::size_t file = included.size() - 1;
    std::istringstream lines(text);
    int number = 0;
    Resume(1, file);
    for (std::string line; std::getline(lines, line);) {
      ++number;
      if (line.starts_with("#pragma") || line.starts_with("#include")) {
        if (!ReadDirective(line)) throw std::runtime_error("line " + std::to_string(number) + ": bad " + line);
        Resume(number + 1, file);
      } else {
        shader.source += line + '\n';
      }
    }
  }

 private:
  void Resume(int line, std::size_t file) {
    shader.source += "#line " + std::to_string(line) + ' ' + std::to_string(file) + '\n';
  }

  bool ReadDirective(const std::string& line) {
    std::istringstream words(line);
    if (NextWord(words) == "#pragma") return ReadPragma(shader, words);
    std::string key;
    if (!(words >> std::quoted(key))) return false;
    // A key is read once, and is listed before it is read, so includes that name each other come
    // to an end.
    if (std::ranges::find(included, key) == included.end()) {
      included.push_back(key);
      Read(readInclude(key));
    }
    return true;
  }

  Shader& shader;
  const std::function<std::string(const std::string&)>& readInclude;
  std::vector<std::string> included;
};

}  // namespace

Shader::Shader(std::string name, std::string_view text,
               const std::function<std::string(const std::string&)>& readInclude)
    : name(std::move(name)) {
  Parser(*this, readInclude).Read(std::string(text));
}

}  // namespace engine
