/*
 * Holds project-wide settings as a described record, so the generic field readers can fill it;
 * members that content leaves out keep their defaults.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/assets/fields.h"

namespace engine {

/// content/project.json.
struct Project {
  void Describe(Fields& fields) {
    fields("firstScene", firstScene);
    fields("projectContext", projectContext);
    fields("layers", layers);
  }

  std::string firstScene;
  std::string projectContext;
  std::vector<std::string> layers = {"Default"};
};

}  // namespace engine
