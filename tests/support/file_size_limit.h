#pragma once
// A full disk, as far as this process is concerned: while a FileSizeLimit
// lives no file grows beyond the given size (a write past it fails with
// EFBIG). Used by the tests and the fuzz targets.

#include <csignal>
#include <sys/resource.h>

namespace nuva::test {

class FileSizeLimit {
public:
    explicit FileSizeLimit(unsigned long long bytes) {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        // Without this the kernel ends the process instead of failing the write.
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        limit.rlim_cur = bytes < old_.rlim_max ? bytes : old_.rlim_max;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

}  // namespace nuva::test
