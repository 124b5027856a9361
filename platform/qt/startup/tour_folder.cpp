/*
 * Makes the folder with its missing parents, checks that it can be used, and returns the first
 * problem found.
 */
#include "platform/qt/startup/tour_folder.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

std::string PrepareTourFolder(const std::string& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // is_directory sets the error anew, so the last test keeps its own failure from being
  // overwritten.
  if (!error && !std::filesystem::is_directory(folder, error) && !error)
    error = std::make_error_code(std::errc::not_a_directory);
  if (error) return "cannot make the tour folder '" + folder + "': " + error.message();
  // Making files in a folder takes both the write and the search permission.
  if (access(folder.c_str(), W_OK | X_OK) != 0)
    return "cannot write into the tour folder '" + folder + "': " + std::strerror(errno);
  return "";
}
