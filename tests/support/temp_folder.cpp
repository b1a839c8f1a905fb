/*
 * Makes a uniquely named folder under the system's temporary directory and removes it at
 * destruction.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <stdexcept>

namespace testing_support {

TempFolder::TempFolder() {
  std::string name = (std::filesystem::temp_directory_path() / "clawbit-test-XXXXXX").string();
  if (!mkdtemp(name.data())) throw std::runtime_error("No temporary folder can be made");
  path = name;
}

TempFolder::~TempFolder() {
  // Takes the error of a failed removal, which would otherwise be thrown out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

}  // namespace testing_support
