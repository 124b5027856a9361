#include "app/version/project_rc_version.h"

#include <cstdio>
#include <cstring>
#include <utility>

#include "platform/version/version_info.h"

namespace {

constexpr int PathBufferBytes = 256;
constexpr int PathLimit = 255;
constexpr UINT TranslationEntryBytes = 4;

}  // namespace

ProjectRCVersion::ProjectRCVersion(const TModule* module, VersionOperations& operations)
    : Operations(operations) {
  char path[PathBufferBytes];
  const HINSTANCE instance = module != nullptr ? module->GetInstance() : nullptr;
  const int pathLength = Operations.GetModuleFileName(instance, path, PathLimit);
  // A cut path names some other file, or none.
  if (pathLength <= 0 || pathLength >= PathLimit) return;

  DWORD handle = 0;
  const DWORD size = Operations.GetFileVersionInfoSize(path, &handle);
  // No version block needs more: a larger size is not the platform's.
  if (size == 0 || size > MaxFileVersionInfoSize) return;

  auto data = std::make_unique<unsigned char[]>(size);
  if (!Operations.GetFileVersionInfo(path, handle, size, data.get())) return;

  void* translation = nullptr;
  UINT length = 0;
  const bool found =
      Operations.VerQueryValue(data.get(), "\\VarFileInfo\\Translation", &translation, &length);
  // Only the first entry is ever read, as one 32-bit value.
  if (!found || length < TranslationEntryBytes) return;
  Translation = static_cast<const unsigned char*>(translation);
  VersionData = std::move(data);
}

bool ProjectRCVersion::GetProductName(const char*& text) const {
  return QueryString("ProductName", text);
}

bool ProjectRCVersion::GetProductVersion(const char*& text) const {
  return QueryString("ProductVersion", text);
}

bool ProjectRCVersion::GetLegalCopyright(const char*& text) const {
  return QueryString("LegalCopyright", text);
}

bool ProjectRCVersion::GetSpecialBuild(const char*& text) const {
  return QueryString("SpecialBuild", text);
}

uint32_t ProjectRCVersion::TranslationValue() const {
  return static_cast<uint32_t>(Translation[0]) | static_cast<uint32_t>(Translation[1]) << 8 |
         static_cast<uint32_t>(Translation[2]) << 16 | static_cast<uint32_t>(Translation[3]) << 24;
}

bool ProjectRCVersion::QueryString(const char* key, const char*& text) const {
  if (!VersionData) return false;
  char path[PathBufferBytes];
  // High word first: a code page stored first lands in the block name's second half.
  std::snprintf(path, sizeof path, "\\StringFileInfo\\%08lx\\%s",
                static_cast<unsigned long>(TranslationValue()), key);
  void* value = nullptr;
  UINT length = 0;
  if (!Operations.VerQueryValue(VersionData.get(), path, &value, &length)) return false;
  // A text value always ends inside its length; a binary one is text only
  // when it holds its own terminator, else reading it would run on past it.
  if (std::memchr(value, 0, length) == nullptr) return false;
  text = static_cast<const char*>(value);
  return true;
}
