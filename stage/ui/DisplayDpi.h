#pragma once

namespace stage {

// The platform's own screen density. False while it cannot be asked yet (no window); true once
// asked, with *dpi set when the platform knew it.
bool askDisplayDpi(float* dpi);

}  // namespace stage
