/*
 * Owns at most one file descriptor: a move hands it over and leaves -1 behind, and Reset closes
 * whatever was held before taking the next.
 */
#pragma once

#include <unistd.h>

#include <utility>

namespace sorvanta {

// An open file descriptor, closed when it goes.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int fd) : fd(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    Descriptor(Descriptor&& other) noexcept : fd(std::exchange(other.fd, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept
    {
        if (this != &other) {
            Reset(std::exchange(other.fd, -1));
        }
        return *this;
    }
    ~Descriptor() { Reset(-1); }

    int Get() const { return fd; }
    bool Ok() const { return fd >= 0; }
    // Passing the descriptor already held would close it and then keep its dead number.
    void Reset(int other)
    {
        if (fd >= 0) {
            close(fd);
        }
        fd = other;
    }

private:
    int fd = -1;
};

}  // namespace sorvanta
