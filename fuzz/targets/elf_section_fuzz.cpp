// Executable files: the bytes as a file on disk (a memory file) from which
// the resource section and the version information are read.

#include <sys/mman.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_targets.h"
#include "platform/resources/elf_section.h"
#include "platform/version/version_info.h"
#include "platform/version/version_resource_file.h"

namespace {

// A file that lives in memory only and goes when closed.
class MemoryFile {
 public:
  explicit MemoryFile(FuzzInput bytes) : Descriptor(memfd_create("fuzz-input", MFD_CLOEXEC)) {
    FuzzExpect(Descriptor >= 0, "no memory file");
    // A constructor that throws gets no destructor call, so the descriptor is closed by hand
    // before the violation leaves.
    if (!WriteAll(bytes)) {
      close(Descriptor);
      throw FuzzViolation("the memory file took no bytes");
    }
  }
  ~MemoryFile() { close(Descriptor); }
  // A copy would close the same descriptor a second time.
  MemoryFile(const MemoryFile&) = delete;
  MemoryFile& operator=(const MemoryFile&) = delete;

  // Good only while this object lives. Opening this path gives a fresh read position at the start,
  // although the writes left the descriptor's own at the end.
  std::string Path() const { return "/proc/self/fd/" + std::to_string(Descriptor); }

 private:
  bool WriteAll(FuzzInput bytes) {
    // One write may take fewer bytes than asked, so each round goes on from what is already there.
    // A step of zero counts as failure, or the loop would never end; an empty input needs no round
    // and leaves an empty file.
    for (size_t written = 0; written < bytes.size();) {
      const ssize_t step = write(Descriptor, bytes.data() + written, bytes.size() - written);
      if (step <= 0) return false;
      written += static_cast<size_t>(step);
    }
    return true;
  }

  int Descriptor;
};

}  // namespace

void FuzzElfSection(FuzzInput data) {
  const MemoryFile file(data);
  const std::string path = file.Path();
  if (const std::optional<std::vector<uint8_t>> section = ReadResourceSection(path))
    FuzzExpect(section->size() <= data.size(), "a section larger than the file");
  FuzzExpect(ReadVersionResource(path.c_str()).size() <= data.size(),
             "a version resource larger than the file");
  DWORD handle = 0;
  const DWORD size = GetFileVersionInfoSize(path.c_str(), &handle);
  // No version information is a fair answer for arbitrary bytes; a size above zero binds the
  // second call to succeed.
  if (size == 0) return;
  std::vector<uint8_t> buffer(size);
  FuzzExpect(GetFileVersionInfo(path.c_str(), handle, size, buffer.data()) != 0,
             "version information announced but not given");
}
