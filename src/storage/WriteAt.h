#pragma once

#include <sys/types.h>

#include <span>
#include <string_view>

namespace sorvanta {

// Writes all of bytes at offset, going on after a short write; answers 0
// or the error number.
int WriteAt(int fd, std::string_view bytes, off_t offset);

// The same for parts written one after the other, with as few calls as the
// system allows.
int WritePartsAt(int fd, std::span<const std::string_view> parts, off_t offset);

}  // namespace sorvanta
