#pragma once
// Where a module's windows find their resources (dialog templates and the
// like). The program is its only module, so every module, null included, has
// the resources embedded in the running executable.

#include "platform/module.h"
#include "platform/resources/resource_file.h"

const ResourceFile& ModuleResources(const TModule* module);
