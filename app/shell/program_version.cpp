#include <string>

#include "app/version/project_rc_version.h"
#include "platform/program_entry.h"

// The About box's version line: product name, the word "Version", product version.
std::optional<std::string> ProgramVersion() {
  const ProjectRCVersion version(nullptr);
  const char* name = nullptr;
  const char* number = nullptr;
  if (!version.GetProductName(name) || !version.GetProductVersion(number)) return std::nullopt;
  return std::string(name) + " Version " + number;
}
