#pragma once

namespace harness {

// Sets a test program up to run without a display or a sound device, with the test-only assets.
void PrepareHeadless();

}  // namespace harness
