#pragma once
// The calls a version reader makes, behind one seam: each defaults to the
// platform's own, and a test overrides the ones that touch files to read
// version data held in memory.

#include "platform/win_types.h"

class VersionOperations {
 public:
  virtual ~VersionOperations() = default;

  virtual int GetModuleFileName(HINSTANCE instance, char* buffer, int size);
  virtual DWORD GetFileVersionInfoSize(const char* path, DWORD* handle);
  virtual BOOL GetFileVersionInfo(const char* path, DWORD handle, DWORD size, void* buffer);
  virtual BOOL VerQueryValue(const void* block, const char* subBlock, void** buffer, UINT* length);
};

// The platform's own calls.
VersionOperations& SystemVersionOperations();
