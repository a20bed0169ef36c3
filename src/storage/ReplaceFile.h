#pragma once

#include <filesystem>
#include <string_view>

#include "storage/FileWriteResult.h"

namespace sorvanta {

// Replaces the file at target by bytes, all or nothing: the bytes go to a new
// file beside the target, are flushed to the disk and then renamed over it.
// When anything fails the old file stays as it was and no new file is left.
// A target the user made read-only is refused with nothing written. Before
// writing, the temporaries that killed runs left in the directory are removed.
FileWriteResult ReplaceFile(const std::filesystem::path& target, std::string_view bytes);

}  // namespace sorvanta
