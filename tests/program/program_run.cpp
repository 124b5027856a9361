/*
 * Starts the program as a child process, sends its output to files in a new folder, waits for it
 * to end and reads the files back. Files rather than pipes take the output, so the child cannot
 * block on a full pipe while the parent is waiting. The folder also serves as the child's HOME and
 * is not removed here.
 */
#include "tests/program/program_run.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace {

std::string Contents(const std::string& path) {
  // A file that cannot be opened reads as empty.
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The pointers lead into texts, which must outlive them unchanged; the null at the end marks where
// argv or envp stops.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  pointers.reserve(texts.size() + 1);
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

std::string NewFolder() {
  std::string pattern = testing::TempDir() + "program-XXXXXX";
  // mkdtemp writes the chosen name over the X's, so pattern then holds the folder's path.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  return pattern;
}

ProgramRun RunProgram(const std::vector<std::string>& arguments, const RunOptions& options) {
  const std::string folder = NewFolder();
  const std::string outPath = options.OutputFile.empty() ? folder + "/out" : options.OutputFile;
  const std::string errPath = folder + "/err";
  std::vector<std::string> argv = options.Launcher;
  argv.emplace_back(PROGRAM_PATH);
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  std::vector<std::string> envp{"PATH=/usr/bin:/bin", "HOME=" + folder};
  // A sanitized build's program reports as the tests do.
  for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"})
    if (const char* value = std::getenv(name)) envp.push_back(std::string(name) + "=" + value);
  envp.insert(envp.end(), options.Environment.begin(), options.Environment.end());

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t child = 0;
  // posix_spawn does not search PATH, so a launcher's first word must be a path, such as
  // /usr/bin/unshare. The pointer arrays are temporaries that last until the call returns.
  const int failed = posix_spawn(&child, argv.front().c_str(), &actions, nullptr,
                                 Pointers(argv).data(), Pointers(envp).data());
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0) throw std::runtime_error("cannot start " + argv.front());
  int status = 0;
  waitpid(child, &status, 0);
  return {.Exited = WIFEXITED(status),
          .ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1,
          .Out = options.OutputFile.empty() ? Contents(outPath) : "",
          .Err = Contents(errPath)};
}
