/*
 * Forwards each virtual call, arguments unchanged, to the free function of the same name, and
 * supplies one shared object that does so.
 */
#include "platform/version/version_operations.h"

#include "platform/version/module_file_name.h"
#include "platform/version/version_info.h"

int VersionOperations::GetModuleFileName(HINSTANCE instance, char* buffer, int size) {
  // The leading :: matters here and below: without it the name would find this member, and the
  // call would recurse without end.
  return ::GetModuleFileName(instance, buffer, size);
}

DWORD VersionOperations::GetFileVersionInfoSize(const char* path, DWORD* handle) {
  return ::GetFileVersionInfoSize(path, handle);
}

BOOL VersionOperations::GetFileVersionInfo(const char* path, DWORD handle, DWORD size,
                                           void* buffer) {
  return ::GetFileVersionInfo(path, handle, size, buffer);
}

BOOL VersionOperations::VerQueryValue(const void* block, const char* subBlock, void** buffer,
                                      UINT* length) {
  return ::VerQueryValue(block, subBlock, buffer, length);
}

VersionOperations& SystemVersionOperations() {
  // Built on the first call and shared by all callers, who must not delete it.
  static VersionOperations system;
  return system;
}
