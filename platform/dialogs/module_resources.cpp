/*
 * Builds one ResourceFile from the embedded bytes on first use and shares it.
 */
#include "platform/dialogs/module_resources.h"

#include "resources/embedded_resources.h"

const ResourceFile& ModuleResources(const TModule*) {
  static const ResourceFile resources(EmbeddedResources());
  return resources;
}
