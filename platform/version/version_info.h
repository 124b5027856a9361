#pragma once
// The version information of executable files: the standard version block
// (VERSION 1) of the resources embedded in a program.
//
// The program works in code page 1252, the block holds UTF-16: the buffer
// GetFileVersionInfo fills carries a code page 1252 copy of every text, and
// VerQueryValue hands out those copies, valid as long as the buffer.

#include "platform/win_types.h"

// The most GetFileVersionInfoSize reports: the buffer for the largest tree a
// version block can hold (its length is a WORD), with a copy of its texts.
constexpr DWORD MaxFileVersionInfoSize = 0x1800B;

// The bytes to allocate for GetFileVersionInfo; 0 when the file cannot be
// read or holds no well-formed version block. The handle is set to 0.
DWORD GetFileVersionInfoSize(const char* path, DWORD* handle);
// Fills buffer with the file's version information; false when there is none
// or size is below what GetFileVersionInfoSize reports. The handle is unused.
BOOL GetFileVersionInfo(const char* path, DWORD handle, DWORD size, void* buffer);
// Looks up a path in a buffer that GetFileVersionInfo filled:
//   "\"                                  the fixed file information
//   "\VarFileInfo\Translation"           the translation table
//   "\StringFileInfo\<block>\<key>"      a text, zero-terminated
// True with a pointer into the buffer and the value's length in bytes (a
// text's with its terminator) when the path names a block with a value.
BOOL VerQueryValue(const void* block, const char* subBlock, void** buffer, UINT* length);
