#include "files.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace nuva {

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]);
        unsigned char y = static_cast<unsigned char>(b[i]);
        if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x + 32);
        if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y + 32);
        if (x != y) return false;
    }
    return true;
}

namespace {

std::string errorText(const fs::path& file, int err) {
    return "File: " + file.string() + ": " + std::strerror(err);
}

bool entryExists(const fs::path& file) {
    std::error_code ec;
    return fs::symlink_status(file, ec).type() != fs::file_type::not_found && !ec;
}

// The names in the folder (none when it cannot be listed), without "." and "..".
std::vector<std::string> entryNames(const fs::path& folder) {
    std::vector<std::string> entries;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return entries;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") entries.emplace_back(name);
    }
    ::closedir(dir);
    return entries;
}

// The entry matching name without regard to case, the first in byte order
// when several do (the exact spelling before all others); folder/name as
// spelt when none does.
fs::path firstMatch(const fs::path& folder, const std::vector<std::string>& entries, std::string_view name) {
    const std::string* first = nullptr;
    for (const std::string& entry : entries) {
        if (entry == name) return folder / entry;
        if (sameIgnoringCase(entry, name) && (!first || entry < *first)) first = &entry;
    }
    return folder / (first ? *first : std::string(name));
}

}  // namespace

fs::path findInFolder(const fs::path& folder, std::string_view name) {
    fs::path exact = folder / std::string(name);
    if (entryExists(exact)) return exact;
    return firstMatch(folder, entryNames(folder), name);
}

fs::path FolderListing::find(std::string_view name) const {
    // Once listed, the folder is not looked at again: the listing has the
    // exact spelling if there is one, and a name made since and not listed
    // comes out as spelt all the same.
    if (entries_) return firstMatch(folder_, *entries_, name);
    fs::path exact = folder_ / std::string(name);
    if (entryExists(exact)) return exact;
    entries_ = entryNames(folder_);
    return firstMatch(folder_, *entries_, name);
}

fs::path folderOfPrefix(std::string_view prefix) {
    std::string p(prefix);
    while (!p.empty() && (p.back() == '/' || p.back() == '\\')) p.pop_back();
    if (p.empty()) return fs::path(prefix.empty() ? "." : "/");
    return fs::path(p);
}

fs::path taskFile(std::string_view prefix, std::string_view name) {
    return findInFolder(folderOfPrefix(prefix), name);
}

FileBytes readFileUpToError(const fs::path& file) {
    FileBytes read;
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return read;
    read.opened = true;
    // Read straight into the string, sized by the file's length (one byte
    // more, so that the end shows without growing it); a file that grows
    // meanwhile is still read to its end.
    struct stat st {};
    std::size_t size = ::fstat(fd, &st) == 0 && st.st_size > 0 ? static_cast<std::size_t>(st.st_size) : 0;
    std::string& bytes = read.bytes;
    bytes.resize(size + 1);
    std::size_t filled = 0;
    for (;;) {
        if (filled == bytes.size()) bytes.resize(bytes.size() + 65536);
        ssize_t n = ::read(fd, bytes.data() + filled, bytes.size() - filled);
        if (n < 0) {
            if (errno == EINTR) continue;
            break;
        }
        if (n == 0) {
            read.whole = true;
            break;
        }
        filled += static_cast<std::size_t>(n);
    }
    bytes.resize(filled);
    ::close(fd);
    return read;
}

std::optional<std::string> readFileBytes(const fs::path& file) {
    FileBytes read = readFileUpToError(file);
    if (!read.whole) return std::nullopt;
    return std::move(read.bytes);
}

namespace {

// Writes bytes to fd whole; 0 or the system's error number.
int writeAll(int fd, const char* p, std::size_t left) {
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return 0;
}

}  // namespace

ReplacingFile::~ReplacingFile() { discard(); }

void ReplacingFile::discard() {
    if (fd_ >= 0) ::close(fd_);
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
    fd_ = -1;
    temporary_.clear();
    appendError_ = 0;
}

std::optional<std::string> ReplacingFile::open(const fs::path& file) {
    discard();
    file_ = file;
    target_ = file;
    std::error_code ec;
    // Writing through one of our spelling links writes the file it names.
    if (fs::is_symlink(target_, ec)) {
        fs::path resolved = fs::read_symlink(target_, ec);
        if (!ec) target_ = resolved.is_absolute() ? resolved : target_.parent_path() / resolved;
    }
    // A folder in the file's place would refuse the rename only at the end.
    if (fs::is_directory(target_, ec)) return errorText(file_, EISDIR);
    fs::path folder = target_.parent_path();
    if (folder.empty()) folder = ".";
    std::string pattern = (folder / ("." + target_.filename().string() + ".XXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    fd_ = ::mkstemp(name.data());
    if (fd_ < 0) return errorText(file_, errno);
    temporary_ = name.data();
    return std::nullopt;
}

void ReplacingFile::append(std::string_view bytes) {
    if (fd_ >= 0 && appendError_ == 0) appendError_ = writeAll(fd_, bytes.data(), bytes.size());
}

std::optional<std::string> ReplacingFile::commit(std::string_view bytes) {
    return commitWith([&](int fd) -> std::optional<std::string> {
        if (int err = writeAll(fd, bytes.data(), bytes.size())) return errorText(file_, err);
        return std::nullopt;
    });
}

std::optional<std::string> ReplacingFile::commitWith(const std::function<std::optional<std::string>(int fd)>& fill) {
    if (fd_ < 0) return errorText(file_, EBADF);
    if (appendError_ != 0) {
        const int err = appendError_;
        discard();
        return errorText(file_, err);
    }
    if (std::optional<std::string> failed = fill(fd_)) {
        discard();
        return failed;
    }
    // Keep the permissions of the file we replace; a new file gets the usual ones.
    struct stat st {};
    if (::stat(target_.c_str(), &st) == 0) ::fchmod(fd_, st.st_mode & 07777);
    else {
        mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd_, 0666 & ~mask);
    }
    int err = ::fsync(fd_) != 0 ? errno : 0;
    if (::close(fd_) != 0 && err == 0) err = errno;
    fd_ = -1;
    if (err == 0 && ::rename(temporary_.c_str(), target_.c_str()) != 0) err = errno;
    if (err != 0) {
        discard();
        return errorText(file_, err);
    }
    temporary_.clear();
    return std::nullopt;
}

std::optional<std::string> writeFileAtomic(const fs::path& file, std::string_view bytes) {
    ReplacingFile out;
    if (std::optional<std::string> error = out.open(file)) return error;
    return out.commit(bytes);
}

std::optional<std::string> copyFileAtomic(const fs::path& from, const fs::path& to) {
    int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return errorText(from, errno);
    ReplacingFile out;
    std::optional<std::string> failed = out.open(to);
    // Streamed in pieces, so a large file never sits in memory whole.
    if (!failed)
        failed = out.commitWith([&](int fd) -> std::optional<std::string> {
            std::vector<char> buf(65536);
            for (;;) {
                ssize_t n = ::read(in, buf.data(), buf.size());
                if (n < 0) {
                    if (errno == EINTR) continue;
                    return errorText(from, errno);
                }
                if (n == 0) return std::nullopt;
                if (int err = writeAll(fd, buf.data(), static_cast<std::size_t>(n))) return errorText(to, err);
            }
        });
    ::close(in);
    return failed;
}

void linkSpelling(const fs::path& folder, std::string_view target, std::string_view link) {
    std::error_code ec;
    fs::path linkPath = folder / std::string(link);
    if (fs::symlink_status(linkPath, ec).type() != fs::file_type::not_found) return;
    fs::create_symlink(std::string(target), linkPath, ec);
}

}  // namespace nuva
