#pragma once

namespace sorvanta {

// Whether the open file fd still has a name: not removed, nor replaced by a
// new copy renamed into its place. Asks for the link count alone: a file
// asked for its times is stamped to the nanosecond at its next write, and
// its sync then writes its inode too.
bool StillLinked(int fd);

}  // namespace sorvanta
