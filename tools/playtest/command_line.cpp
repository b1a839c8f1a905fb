/*
 * Turns the program's arguments into Options, or into an exit status. Each option is tied to a
 * field of one Options object, which is filled while CLI11 parses. The helpers that read a size, a
 * time or a pair throw the library's own kind of error, so a bad value ends the same way as an
 * unknown option.
 */
#include "playtest/command_line.h"

#include <CLI/CLI.hpp>
#include <chrono>
#include <iomanip>
#include <sstream>

#include "engine/core/format.h"

namespace playtest {
namespace {

engine::Vec2i ParseSize(const std::string& text) {
  constexpr int kLongestSide = 8192;
  const std::size_t cross = text.find('x');
  // Without an "x", the position plus one wraps round to 0 and both halves read the whole text.
  // "540" would pass as 540 by 540, hence the test for npos below. A half that is no number
  // becomes 0 and fails the lower limit.
  const engine::Vec2i size(engine::ParseInt(text.substr(0, cross)).value_or(0),
                           engine::ParseInt(text.substr(cross + 1)).value_or(0));
  if (cross == std::string::npos || std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > kLongestSide) {
    throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT, such as 540x960");
  }
  return size;
}

engine::UtcTime ParseClock(const std::string& text) {
  using namespace std::chrono;
  std::tm parts{};
  std::istringstream in(text);
  in >> std::get_time(&parts, "%Y-%m-%dT%H:%M:%S");
  // A tm counts years from 1900 and months from 0: January 2030 is held as 130 and 0.
  const year_month_day date = year(parts.tm_year + 1900) / (parts.tm_mon + 1) / parts.tm_mday;
  // A failed read makes get() return EOF instead of "Z", so bad text ends here too. The second
  // get() refuses anything after the "Z", and ok() refuses days such as 30 February.
  if (in.get() != 'Z' || in.get() != EOF || !date.ok()) {
    throw CLI::ValidationError("--clock", "expected a time such as 2030-01-01T00:00:00Z");
  }
  return sys_days(date) + hours(parts.tm_hour) + minutes(parts.tm_min) + seconds(parts.tm_sec);
}

std::pair<std::string, std::string> ParseRemote(const std::string& text) {
  // Only the first sign splits, so "a=b=c" gives "a" and "b=c". The text may be empty, the name
  // may not.
  const std::size_t sign = text.find('=');
  if (sign == 0 || sign == std::string::npos) throw CLI::ValidationError("--remote", "expected NAME=TEXT");
  return {text.substr(0, sign), text.substr(sign + 1)};
}

void Declare(CLI::App& app, Options& options) {
  const auto add = [&](const char* name, const char* help, std::function<void(const std::string&)> take) {
    return app.add_option(name)->description(help)->each(std::move(take));
  };
  add("--prefs", "The file of saved data", [&](auto& text) { options.preferences = text; })->required();
  add("--content", "A folder of content to play in place of the game's", [&](auto& text) {
    options.content = text;
  })->check(CLI::ExistingDirectory);
  app.add_option("--scene", options.scene, "The scene to open instead of the menu");
  app.add_option("--seed", options.seed, "The seed of the random generator");
  add("--size", "The screen, as 540x960", [&](auto& text) { options.size = ParseSize(text); });
  app.add_flag_callback("--draw-shots", [&] { options.drawing = engine::Drawing::OnRequest; }, "Draw only for shots");
  app.add_flag_callback("--draw", [&] { options.drawing = engine::Drawing::EveryFrame; }, "Draw every frame");
  add("--clock", "The wall clock, as 2030-01-01T00:00:00Z", [&](auto& text) { options.clock = ParseClock(text); });
  app.add_option("--channel", options.channel, "The distribution channel");
  app.add_option("--language", options.language, "The device's language: English, Chinese S...");
  app.add_option("--geo", options.geo, "The address of the privacy lookup");
  add("--remote", "A remote value, as NAME=TEXT", [&](auto& text) {
    options.remote.push_back(ParseRemote(text));
  })->take_all();
}

}  // namespace

std::variant<Options, int> ParseCommandLine(int argc, const char* const* argv) {
  CLI::App app("Plays Clawbit by commands on standard input, one a line. The command \"help\" lists them.");
  Options options;
  Declare(app, options);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& problem) {
    // Asking for help arrives here as well, with a status of 0.
    return app.exit(problem);
  }
  return options;
}

}  // namespace playtest
