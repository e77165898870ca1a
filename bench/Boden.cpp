/*
 * Times the floor for one output: a new file is opened, every byte written, fsynced and closed,
 * and any failed call throws std::system_error carrying errno.
 */
#include "Boden.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <system_error>

namespace valdrome::bench {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void wirf(const char* was) {
    throw std::system_error(errno, std::system_category(), was);
}

void schreibeGanz(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t geschrieben = ::write(fd, bytes.data(), bytes.size());
        // A write interrupted by a signal is retried, a short write loops on the rest, and a write
        // of zero bytes counts as failure so the loop cannot spin.
        if (geschrieben < 0 && errno == EINTR) continue;
        if (geschrieben <= 0) wirf("write");
        bytes.remove_prefix(static_cast<std::size_t>(geschrieben));
    }
}

}  // namespace

double bodenSekunden(const fs::path& datei, std::string_view bytes) {
    fs::remove(datei);
    const auto anfang = std::chrono::steady_clock::now();
    const int fd = ::open(datei.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) wirf("open");
    schreibeGanz(fd, bytes);
    if (::fsync(fd) != 0) wirf("fsync");
    if (::close(fd) != 0) wirf("close");
    const auto ende = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(ende - anfang).count();
}

}  // namespace valdrome::bench
