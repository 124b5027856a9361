// Bitmaps and icon images: the bytes decoded both ways.

#include "fuzz/fuzz_targets.h"
#include "fuzz/support/reader_checks.h"
#include "platform/resources/dib_image.h"

void FuzzDibImage(FuzzInput data) {
  CheckImage(DecodeDib(data), data.size(), false);
  CheckImage(DecodeIconImage(data), data.size(), true);
}
