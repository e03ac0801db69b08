#pragma once

namespace stage {

// Pictures come and go in blocks of megabytes: the decoded pixels and the texture storage of a
// software GL driver, which lives in the process's heap. glibc raises its mapping threshold to
// the size of the first such block freed and then serves the later ones from the heap, where
// what each scene frees stays resident and fragments (an hour of scene trips took the drawn
// game from 300 MB to over 1 GB). A fixed threshold gives every block over kBigBlockBytes a
// mapping of its own, handed back to the system when freed. Idempotent; does nothing where the
// C library is not glibc.
inline constexpr int kBigBlockBytes = 256 * 1024;
void mapBigBlocksApart();

}  // namespace stage
