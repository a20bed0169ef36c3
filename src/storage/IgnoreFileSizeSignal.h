#pragma once

namespace sorvanta {

// A write past the file-size limit (ulimit -f) would end the process by
// SIGXFSZ, without a message and with a temporary left behind. Ignored, the
// write fails with EFBIG instead and is reported like a full disk. Each
// program calls this once at its start.
void IgnoreFileSizeSignal();

}  // namespace sorvanta
