/*
 * Writes bytes to a file with bare system calls and returns the first failure as text.
 */
#include "platform/qt/startup/whole_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// False, errno set, when a write fails or the file takes no more.
bool WriteAll(int file, std::span<const char> bytes) {
  // One write may take just a part: if 4096 of 10000 bytes go out, the loop goes on with the other
  // 5904.
  while (!bytes.empty()) {
    const ssize_t written = write(file, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return false;
    if (written == 0) {
      errno = ENOSPC;
      return false;
    }
    bytes = bytes.subspan(static_cast<size_t>(written));
  }
  return true;
}

}  // namespace

std::string WriteWholeFile(const std::string& path, std::span<const char> bytes) {
  const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (file < 0) return std::strerror(errno);
  const bool written = WriteAll(file, bytes);
  // Kept now, as close may change errno.
  const int writeError = errno;
  const bool closed = close(file) == 0;
  if (written && closed) return "";
  // After good writes the failure is close's own, still in errno. The text is made before unlink
  // can change it.
  std::string reason = std::strerror(written ? errno : writeError);
  unlink(path.c_str());
  return reason;
}
