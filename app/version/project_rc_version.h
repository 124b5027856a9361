#pragma once
// The program's version resource, read from its own executable file: what
// the About box shows of product name, version, copyright and special build.

#include <cstdint>
#include <memory>

#include "platform/module.h"
#include "platform/version/version_operations.h"

class ProjectRCVersion {
 public:
  // A null module stands for the program itself.
  explicit ProjectRCVersion(const TModule* module,
                            VersionOperations& operations = SystemVersionOperations());
  virtual ~ProjectRCVersion() = default;
  ProjectRCVersion(const ProjectRCVersion&) = delete;
  ProjectRCVersion& operator=(const ProjectRCVersion&) = delete;

  // True with text pointing into the reader's copy of the resource, valid
  // while the reader lives; false, text unchanged, when there is no version
  // data, no such key, or a binary value without a terminator of its own
  // (a binary value with one reads up to it).
  bool GetProductName(const char*& text) const;
  bool GetProductVersion(const char*& text) const;
  bool GetLegalCopyright(const char*& text) const;
  bool GetSpecialBuild(const char*& text) const;

 private:
  bool QueryString(const char* key, const char*& text) const;
  // The first translation entry as one 32-bit value, its first word in the
  // low half.
  uint32_t TranslationValue() const;

  const unsigned char* Translation = nullptr;    // inside VersionData
  std::unique_ptr<unsigned char[]> VersionData;  // null: no usable version resource
  VersionOperations& Operations;
};
