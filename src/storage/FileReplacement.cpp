#include "storage/FileReplacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "storage/OpenRegularFile.h"
#include "storage/ReadOnlyFile.h"
#include "storage/StrayTemporaries.h"

namespace sorvanta {
namespace {

// Opens a fresh file beside the target; O_EXCL so two writers never share one.
int CreateSiblingFile(const std::filesystem::path& target, std::string& siblingName)
{
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        siblingName = TemporaryFileName(target, getpid(), ++counter);
        const int fd = open(siblingName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

int WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

// The new file takes the old one's permissions, so a settings file the user
// made private stays private after it is rewritten.
void KeepPermissionsOf(const std::filesystem::path& target, int fd)
{
    struct stat old {};
    if (stat(target.c_str(), &old) == 0) {
        fchmod(fd, old.st_mode & 07777);
    }
}

// The rename is only durable once the directory entry itself is on disk.
void SyncDirectory(const std::filesystem::path& directory)
{
    const int fd = open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

}  // namespace

FileReplacement::FileReplacement(std::filesystem::path target) : target(std::move(target)) {}

FileReplacement::~FileReplacement() { Abandon(); }

FileWriteResult FileReplacement::Outcome(int errorNumber) const { return {target.string(), errorNumber, {}}; }

FileWriteResult FileReplacement::Begin()
{
    FileWriteResult result = Outcome(0);
    // The rename would replace a file the user made read-only as readily as
    // any other: its permissions are what the rename ignores.
    if (IsReadOnly(target)) {
        result.readOnly = true;
        return result;
    }
    // A pipe or device in the file's place is someone's on purpose; it is
    // not replaced by a file.
    if (struct stat existing {}; stat(target.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode)) {
        result.reason = NotRegularFileReason(existing.st_mode);
        return result;
    }
    RemoveStrayTemporaries(target.parent_path());
    fd = CreateSiblingFile(target, sibling);
    if (fd < 0) {
        result.errorNumber = errno;
        sibling.clear();  // not ours to remove
        return result;
    }
    KeepPermissionsOf(target, fd);
    error = 0;
    written = 0;
    started = 0;
    return result;
}

bool FileReplacement::Write(std::string_view bytes)
{
    if (fd < 0 || error != 0) {
        return false;
    }
    error = WriteAll(fd, bytes);
    if (error != 0) {
        return false;
    }
    written += bytes.size();
    // Each megabyte goes to the disk while the next parts are made, so the
    // flush in Commit has less left to wait for. Only a head start: the
    // flush alone decides that the file is on the disk.
    constexpr std::size_t headStart = 1 << 20;
    if (written - started >= headStart) {
        sync_file_range(fd, static_cast<off_t>(started), static_cast<off_t>(written - started), SYNC_FILE_RANGE_WRITE);
        started = written;
    }
    return true;
}

FileWriteResult FileReplacement::Commit()
{
    if (fd < 0) {
        return Outcome(EBADF);  // Begin failed or the file was given up
    }
    int failed = error;
    if (failed == 0 && fsync(fd) != 0) {
        failed = errno;
    }
    if (close(fd) != 0 && failed == 0) {
        failed = errno;
    }
    fd = -1;
    if (failed == 0 && rename(sibling.c_str(), target.c_str()) != 0) {
        failed = errno;
    }
    if (failed != 0) {
        unlink(sibling.c_str());
        sibling.clear();
        return Outcome(failed);
    }
    sibling.clear();
    SyncDirectory(target.parent_path());
    return Outcome(0);
}

void FileReplacement::Abandon()
{
    if (fd >= 0) {
        close(fd);
        fd = -1;
    }
    if (!sibling.empty()) {
        unlink(sibling.c_str());
        sibling.clear();
    }
}

}  // namespace sorvanta
