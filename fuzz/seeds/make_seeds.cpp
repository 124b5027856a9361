// Writes the seed corpora of the fuzz targets: the program's own resources
// and, made from them, the damaged shapes that readers of such data trip on.
//   make_fuzz_seeds <corpus folder>

#include <iostream>

#include "fuzz/seeds/seed_set.h"
#include "platform/embedded_resources.h"
#include "platform/resources/resource_file.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_fuzz_seeds <corpus folder>\n";
    return 2;
  }
  const Bytes programBytes(EmbeddedResources().begin(), EmbeddedResources().end());
  const ResourceFile program(programBytes);
  SeedSet seeds;
  AddContainerSeeds(seeds, program, programBytes);
  AddTemplateSeeds(seeds, program);
  AddImageSeeds(seeds, program);
  AddVersionSeeds(seeds, program);
  AddElfSeeds(seeds, programBytes);
  AddOptionTreeSeeds(seeds);
  return seeds.WriteTo(argv[1]) ? 0 : 1;
}
