#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <system_error>

#include "ports/UserInterface.h"

namespace sorvanta {

// Runs work that blocks in the file system (writing and syncing the edit
// journal and the track files of a whole piece) on a thread of its own and
// lets the screen redraw until it is done, so the window does not freeze for
// the length of a disk flush. The work must touch nothing the screen reads
// while it redraws: files and the journal, not the piece in memory. What it
// answers, or throws, comes back here. With no screen, or when no thread
// can be had, the work runs here (a thread would only add its start).
template <typename Work>
auto WhileScreenRedraws(UserInterface& ui, Work&& work)
{
    if (!ui.HasScreen()) {
        return work();
    }
    std::future<decltype(work())> done;
    try {
        done = std::async(std::launch::async, std::ref(work));
    } catch (const std::system_error&) {
        return work();
    }
    while (done.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready) {
        ui.LetScreenRedraw();
    }
    return done.get();
}

}  // namespace sorvanta
