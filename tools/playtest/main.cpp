/*
 * Runs a session on commands from standard input, with one line of JSON for each, until the
 * session or the input ends. An exception that gets this far is logged and ends the program with a
 * failure.
 */
#include <cstdlib>
#include <iostream>

#include "engine/core/log.h"
#include "playtest/command_line.h"
#include "playtest/session.h"

int main(int argc, char** argv) {
  const auto parsed = playtest::ParseCommandLine(argc, argv);
  if (const int* status = std::get_if<int>(&parsed)) return *status;
  try {
    playtest::Session session(std::get<playtest::Options>(parsed));
    for (std::string line; !session.HasEnded() && std::getline(std::cin, line);) {
      // An indent of -1 keeps the answer on one line, invalid UTF-8 is replaced instead of
      // throwing, and endl flushes for a reader that waits.
      std::cout << session.Execute(line).dump(-1, ' ', false, playtest::Json::error_handler_t::replace) << std::endl;
    }
    return EXIT_SUCCESS;
  } catch (const std::exception& problem) {
    engine::LogError("{}", problem.what());
    return EXIT_FAILURE;
  }
}
