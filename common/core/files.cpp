#include "files.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <memory>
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

// Links followed before a write gives up, as the system's own lookup does.
constexpr int kMaxLinkHops = 40;

std::string errorText(const fs::path& file, int err) {
    return "File: " + file.string() + ": " + std::strerror(err);
}

// The folder a file is in: "." for a bare name.
fs::path folderOf(const fs::path& target) { return target.has_parent_path() ? target.parent_path() : fs::path("."); }

bool entryExists(const fs::path& file) {
    std::error_code ec;
    return fs::symlink_status(file, ec).type() != fs::file_type::not_found && !ec;
}

using Entry = FolderListing::Entry;

// The names in the folder (none when it cannot be listed), without "." and "..".
std::vector<Entry> entryNames(const fs::path& folder) {
    std::vector<Entry> entries;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return entries;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") entries.push_back({std::string(name), entry->d_type});
    }
    ::closedir(dir);
    return entries;
}

// A spelling link whose file is gone: it names nothing a reader could take.
bool staleSpellingLink(const fs::path& file) {
    std::error_code ec;
    return isSpellingLink(file) && !fs::exists(file, ec);
}

bool sameTime(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }
bool later(const timespec& a, const timespec& b) {
    return a.tv_sec != b.tv_sec ? a.tv_sec > b.tv_sec : a.tv_nsec > b.tv_nsec;
}

// One file that one or more matching names lead to.
struct MatchedFile {
    dev_t device = 0;
    ino_t inode = 0;
    timespec changed{};
    std::string name;                // its own name; a link's only when every name of it is a link
    bool ownName = false;            // name is not a link's
    std::vector<std::string> names;  // every matching name that leads to it
};

// Whether a is taken before b: the one changed last, then the name first in
// byte order.
bool takenBefore(const MatchedFile& a, const MatchedFile& b) {
    if (!sameTime(a.changed, b.changed)) return later(a.changed, b.changed);
    return a.name < b.name;
}

// The matching names gathered by the file they lead to. A folder is passed
// over: no program reads or writes one for a file's name. Names that lead
// nowhere go to `nowhere`.
std::vector<MatchedFile> matchedFiles(const fs::path& folder, const std::vector<const Entry*>& matches,
                                      std::vector<const Entry*>& nowhere) {
    std::vector<MatchedFile> files;
    for (const Entry* entry : matches) {
        const fs::path path = folder / entry->name;
        struct stat st {};
        if (::stat(path.c_str(), &st) != 0) {
            nowhere.push_back(entry);
            continue;
        }
        if (S_ISDIR(st.st_mode)) continue;
        struct stat own {};
        const bool mayBeLink = entry->type == DT_LNK || entry->type == DT_UNKNOWN;
        const bool link = mayBeLink && ::lstat(path.c_str(), &own) == 0 && S_ISLNK(own.st_mode);
        auto same = std::find_if(files.begin(), files.end(), [&](const MatchedFile& f) {
            return f.device == st.st_dev && f.inode == st.st_ino;
        });
        if (same == files.end()) {
            files.push_back({st.st_dev, st.st_ino, st.st_mtim, entry->name, !link, {}});
            same = files.end() - 1;
        } else if (!link && !same->ownName) {
            same->name = entry->name;
            same->ownName = true;
        }
        same->names.push_back(entry->name);
    }
    return files;
}

// Records the different files met for one name, `files` in the order taken.
void recordTwins(const fs::path& folder, const std::vector<MatchedFile>& files) {
    const MatchedFile& taken = files.front();
    CaseTwins twins(folder, taken.name, {});
    for (auto other = files.begin() + 1; other != files.end(); ++other) twins.others.push_back(other->name);
    std::sort(twins.others.begin(), twins.others.end());
    // Changed at the same time as another: taken for its name alone.
    if (sameTime(files[1].changed, taken.changed))
        for (const MatchedFile& f : files)
            if (sameTime(f.changed, taken.changed)) twins.sameTime.push_back(f.name);
    CaseTwinsMet::record(twins);
}

// The entries whose names match name without regard to case.
std::vector<const Entry*> matchingEntries(const std::vector<Entry>& entries, std::string_view name) {
    std::vector<const Entry*> matches;
    for (const Entry& entry : entries)
        if (sameIgnoringCase(entry.name, name)) matches.push_back(&entry);
    return matches;
}

// The entry matching name without regard to case, by the rule findInFolder
// states; folder/name as spelt when none does.
fs::path firstMatch(const fs::path& folder, const std::vector<Entry>& entries, std::string_view name) {
    std::vector<const Entry*> matches = matchingEntries(entries, name);
    if (matches.empty()) return folder / std::string(name);
    // The usual case needs no look at the file: one plain file of the name.
    if (matches.size() == 1 && matches.front()->type == DT_REG) return folder / matches.front()->name;
    std::sort(matches.begin(), matches.end(), [](const Entry* a, const Entry* b) { return a->name < b->name; });

    std::vector<const Entry*> nowhere;
    std::vector<MatchedFile> files = matchedFiles(folder, matches, nowhere);
    if (!files.empty()) {
        std::sort(files.begin(), files.end(), takenBefore);
        const MatchedFile& taken = files.front();
        if (files.size() > 1) recordTwins(folder, files);
        const bool exact = std::find(taken.names.begin(), taken.names.end(), name) != taken.names.end();
        return folder / (exact ? std::string(name) : taken.name);
    }

    // No file: a name that leads nowhere, so that a write through it makes
    // its file (the exact spelling first, a stale spelling link last); the
    // name as spelt when only folders match.
    if (nowhere.empty()) return folder / std::string(name);
    auto exact = std::find_if(nowhere.begin(), nowhere.end(), [&](const Entry* e) { return e->name == name; });
    if (exact != nowhere.end()) std::rotate(nowhere.begin(), exact, exact + 1);
    for (const Entry* entry : nowhere)
        if (!staleSpellingLink(folder / entry->name)) return folder / entry->name;
    return folder / nowhere.front()->name;
}

thread_local CaseTwinsMet* recordingTwins = nullptr;

// Every name of the twins, in byte order.
std::vector<std::string> namesOf(const CaseTwins& twins) {
    std::vector<std::string> names = twins.others;
    names.push_back(twins.used);
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

fs::path findInFolder(const fs::path& folder, std::string_view name) {
    return firstMatch(folder, entryNames(folder), name);
}

fs::path FolderListing::find(std::string_view name) const {
    if (!entries_) entries_ = entryNames(folder_);
    return firstMatch(folder_, *entries_, name);
}

void makeTaken(const fs::path& file) {
    struct stat own {};
    if (::stat(file.c_str(), &own) != 0) return;
    const fs::path folder = folderOf(file);
    // The latest time of the other files of the name, met as a lookup meets them.
    const std::vector<Entry> entries = entryNames(folder);
    std::vector<const Entry*> nowhere;
    std::optional<timespec> latest;
    for (const MatchedFile& other : matchedFiles(folder, matchingEntries(entries, file.filename().string()), nowhere)) {
        if (other.device == own.st_dev && other.inode == own.st_ino) continue;
        if (!latest || later(other.changed, *latest)) latest = other.changed;
    }
    if (!latest || later(own.st_mtim, *latest)) return;
    // Just after it; a file system that keeps coarser times gets a second,
    // then two.
    for (const timespec step : {timespec{0, 1}, timespec{1, 0}, timespec{2, 0}}) {
        timespec times[2] = {{0, UTIME_OMIT}, *latest};
        times[1].tv_sec += step.tv_sec;
        times[1].tv_nsec += step.tv_nsec;
        if (times[1].tv_nsec >= 1000000000L) {
            times[1].tv_nsec -= 1000000000L;
            ++times[1].tv_sec;
        }
        if (::utimensat(AT_FDCWD, file.c_str(), times, 0) != 0) return;
        if (::stat(file.c_str(), &own) != 0 || later(own.st_mtim, *latest)) return;
    }
}

CaseTwinsMet::CaseTwinsMet() : recording_(recordingTwins == nullptr) {
    if (recording_) recordingTwins = this;
}

CaseTwinsMet::~CaseTwinsMet() {
    if (recording_) recordingTwins = nullptr;
}

void CaseTwinsMet::record(const CaseTwins& twins) {
    if (!recordingTwins) return;
    // The same files met again: the later meeting holds, for a write in
    // between may have made another of them the one changed last.
    std::vector<CaseTwins>& met = recordingTwins->twins_;
    auto same = std::find_if(met.begin(), met.end(), [&](const CaseTwins& t) {
        return t.folder == twins.folder && namesOf(t) == namesOf(twins);
    });
    if (same == met.end()) met.push_back(twins);
    else *same = twins;
}

std::string caseTwinsMessage(const std::vector<CaseTwins>& twins) {
    const auto listed = [](const std::vector<std::string>& names) {
        std::string text;
        for (std::size_t i = 0; i < names.size(); ++i)
            text += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
        return text;
    };
    std::string text;
    for (const CaseTwins& t : twins) {
        if (!text.empty()) text += "\n\n";
        text += "Folder " + t.folder.string() +
                " holds different files whose names differ only in letter case: " + listed(namesOf(t)) +
                ". Every program takes " + t.used;
        if (t.sameTime.empty())
            text += ", the one changed last";
        else
            text += ": " + listed(t.sameTime) +
                    " were changed at the same time, and its name comes first in byte order";
        text += std::string("; remove ") +
                (t.others.size() == 1 ? "the file that is stale." : "the files that are stale.");
    }
    return text;
}

fs::path fileTakenFor(const fs::path& chosen) {
    return findInFolder(folderOf(chosen), chosen.filename().string());
}

SaveTarget saveTarget(const fs::path& chosen, const fs::path& file) {
    std::error_code ec;
    if (file.filename() == chosen.filename() || !fs::exists(file, ec)) return {chosen, std::nullopt};
    return {file, file.filename().string() + " already exists.\nDo you want to replace it?"};
}

fs::path folderOfPrefix(std::string_view prefix) {
    std::string p(prefix);
    while (!p.empty() && (p.back() == '/' || p.back() == '\\')) p.pop_back();
    if (p.empty()) return fs::path(prefix.empty() ? "." : "/");
    return fs::path(p);
}

std::string folderWithSeparator(std::string_view prefix) {
    std::string folder = folderOfPrefix(prefix).string();
    if (folder.back() != '/') folder += '/';
    return folder;
}

fs::path taskFile(std::string_view prefix, std::string_view name) {
    return findInFolder(folderOfPrefix(prefix), name);
}

FileBytes readFileUpToError(const fs::path& file) {
    FileBytes read;
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        read.error = errno;
        return read;
    }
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
            read.error = errno;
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

FileStepFault& fileStepFault() {
    static FileStepFault fault;
    return fault;
}

// The errno a test injects into this step, or 0.
int injected(FileStep step, const fs::path& file) {
    const FileStepFault& fault = fileStepFault();
    return fault ? fault(step, file) : 0;
}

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

void setFileStepFault(FileStepFault fault) { fileStepFault() = std::move(fault); }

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
    // Writing through a link (a spelling link, or a chain of links to a
    // file kept elsewhere) replaces the file at the chain's end, and every
    // link stays a link.
    for (int hops = 0; fs::is_symlink(target_, ec); ++hops) {
        if (hops == kMaxLinkHops) return errorText(file_, ELOOP);
        const fs::path resolved = fs::read_symlink(target_, ec);
        if (ec) return errorText(file_, ec.value());
        target_ = resolved.is_absolute() ? resolved : target_.parent_path() / resolved;
    }
    // A folder in the file's place would refuse the rename only at the end.
    if (fs::is_directory(target_, ec)) return errorText(file_, EISDIR);
    // A write-protected file (dirkeep's Read Only: no write permission for
    // its owner) is refused as a write into it would be, though the folder
    // would let the rename replace it.
    struct stat old {};
    if (::stat(target_.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
        if ((old.st_mode & S_IWUSR) == 0) return errorText(file_, EACCES);
        if (::access(target_.c_str(), W_OK) != 0) return errorText(file_, errno);
    }
    std::string pattern = (folderOf(target_) / ("." + target_.filename().string() + ".XXXXXX")).string();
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
    if (std::optional<std::string> failed = prepareWith(fill)) return failed;
    return place();
}

std::optional<std::string> ReplacingFile::prepareWith(const std::function<std::optional<std::string>(int fd)>& fill) {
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
    int err = injected(FileStep::Sync, file_);
    if (err == 0 && ::fsync(fd_) != 0) err = errno;
    if (::close(fd_) != 0 && err == 0) err = errno;
    fd_ = -1;
    if (err != 0) {
        discard();
        return errorText(file_, err);
    }
    return std::nullopt;
}

std::optional<std::string> ReplacingFile::place() {
    if (temporary_.empty() || fd_ >= 0) return errorText(file_, EBADF);
    int err = injected(FileStep::Place, file_);
    if (err == 0 && ::rename(temporary_.c_str(), target_.c_str()) != 0) err = errno;
    if (err != 0) {
        discard();
        return errorText(file_, err);
    }
    temporary_.clear();
    makeTaken(file_);
    // A command that writes a name says which files of that name it met:
    // the one just written is now the one every program takes.
    if (recordingTwins) findInFolder(folderOf(file_), file_.filename().string());
    return std::nullopt;
}

namespace {

// The file that a new one replaces, held under a hidden name beside it
// until all the new ones are in place.
struct KeptFile {
    fs::path file;      // as the caller named it (for messages)
    fs::path target;    // where it stands
    std::string name;   // the hidden name; empty when there was no old file
};

// Folders that take no hard links say so with these.
bool noLinksHere(int err) { return err == EPERM || err == EOPNOTSUPP || err == EMLINK || err == EXDEV; }

// Holds the file at kept.target under the hidden name as well.
std::optional<std::string> keep(KeptFile& kept, const std::string& hidden) {
    int err = injected(FileStep::Keep, kept.file);
    // Not following a symbolic link: what stands at the name comes back.
    if (err == 0 && ::linkat(AT_FDCWD, kept.target.c_str(), AT_FDCWD, hidden.c_str(), 0) != 0) err = errno;
    std::error_code ec;
    if (err != 0 && noLinksHere(err) && !fs::is_symlink(kept.target, ec)) {
        struct stat st {};
        if (::stat(kept.target.c_str(), &st) != 0) return errorText(kept.file, errno);
        if (std::optional<std::string> failed = copyFileAtomic(kept.target, hidden)) return failed;
        ::chmod(hidden.c_str(), st.st_mode & 07777);
        err = 0;
    }
    if (err != 0) return errorText(kept.file, err);
    kept.name = hidden;
    return std::nullopt;
}

// Puts the old file back over the new one (or removes the new one where
// there was none); false when the system refuses.
bool putBack(const KeptFile& kept) {
    if (int err = injected(FileStep::PutBack, kept.file)) {
        errno = err;
        return false;
    }
    if (kept.name.empty()) return ::unlink(kept.target.c_str()) == 0 || errno == ENOENT;
    return ::rename(kept.name.c_str(), kept.target.c_str()) == 0;
}

std::optional<std::string> syncFolder(const fs::path& folder) {
    int err = injected(FileStep::FolderSync, folder);
    if (err == 0) {
        const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) err = errno;
        else {
            if (::fsync(fd) != 0) err = errno;
            ::close(fd);
        }
    }
    if (err != 0) return errorText(folder, err);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> replaceTogether(std::span<const FileContents> files) {
    const std::size_t n = files.size();
    std::unique_ptr<ReplacingFile[]> out(new ReplacingFile[n]);
    for (std::size_t i = 0; i < n; ++i)
        if (std::optional<std::string> failed = out[i].open(files[i].file)) return failed;
    for (std::size_t i = 0; i < n; ++i) {
        const std::string_view bytes = files[i].bytes;
        auto fill = [&](int fd) -> std::optional<std::string> {
            if (int err = writeAll(fd, bytes.data(), bytes.size())) return errorText(files[i].file, err);
            return std::nullopt;
        };
        if (std::optional<std::string> failed = out[i].prepareWith(fill)) return failed;
    }

    std::vector<KeptFile> kept(n);
    auto dropKept = [&kept] {
        for (const KeptFile& k : kept)
            if (!k.name.empty()) ::unlink(k.name.c_str());
    };
    for (std::size_t i = 0; i < n; ++i) {
        kept[i].file = files[i].file;
        kept[i].target = out[i].target_;
        if (!entryExists(kept[i].target)) continue;
        // Beside the temporary file, whose name is ours alone.
        if (std::optional<std::string> failed = keep(kept[i], out[i].temporary_ + ".old")) {
            dropKept();
            return failed;
        }
    }

    std::size_t placed = 0;
    std::optional<std::string> error;
    for (; placed < n && !error; ++placed) error = out[placed].place();
    if (error) --placed;  // the one that failed is not in place
    if (!error) {
        std::vector<fs::path> folders;
        for (const KeptFile& k : kept)
            if (std::find(folders.begin(), folders.end(), folderOf(k.target)) == folders.end())
                folders.push_back(folderOf(k.target));
        for (const fs::path& folder : folders)
            if (!error) error = syncFolder(folder);
    }
    if (error) {
        for (std::size_t j = placed; j-- > 0;) {
            if (putBack(kept[j])) {
                kept[j].name.clear();
            } else if (!kept[j].name.empty()) {
                *error += "; the old " + kept[j].file.filename().string() + " is kept as " + kept[j].name;
                kept[j].name.clear();  // never removed: it is all that is left of it
            } else {
                *error += "; the new " + kept[j].file.filename().string() + " could not be removed";
            }
        }
        for (const KeptFile& k : kept) syncFolder(folderOf(k.target));  // as far as it goes
    }
    dropKept();
    return error;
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

std::string includeSpelling(const fs::path& folder, std::string_view name, const fs::path& taken) {
    std::string spelt(name);
    struct stat file {};
    if (::stat(taken.c_str(), &file) != 0 || S_ISDIR(file.st_mode)) return spelt;
    const fs::path included = folder / spelt;
    const auto leadsToTaken = [&] {
        struct stat st {};
        return ::stat(included.c_str(), &st) == 0 && st.st_dev == file.st_dev && st.st_ino == file.st_ino;
    };
    if (leadsToTaken()) return spelt;
    linkSpelling(folder, taken.filename().string(), spelt);
    if (leadsToTaken()) return spelt;
    return taken.filename().string();
}

bool isSpellingLink(const fs::path& file) {
    std::error_code ec;
    if (!fs::is_symlink(file, ec)) return false;
    const fs::path target = fs::read_symlink(file, ec);
    if (ec || target.has_parent_path()) return false;
    const std::string to = target.string(), own = file.filename().string();
    return to != own && sameIgnoringCase(to, own);
}

void linkSpelling(const fs::path& folder, std::string_view target, std::string_view link) {
    std::error_code ec;
    const fs::path linkPath = folder / std::string(link);
    const fs::file_type type = fs::symlink_status(linkPath, ec).type();
    if (ec && type != fs::file_type::not_found) return;
    if (type == fs::file_type::not_found) {
        fs::create_symlink(std::string(target), linkPath, ec);
        return;
    }
    if (!isSpellingLink(linkPath) || fs::read_symlink(linkPath, ec) == fs::path(std::string(target))) return;
    // The new link is made beside the old one and renamed over it, so that
    // the name never leads nowhere on the way.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path fresh =
            folder / ("." + std::string(link) + "." + std::to_string(::getpid()) + "." + std::to_string(attempt));
        fs::create_symlink(std::string(target), fresh, ec);
        if (ec == std::errc::file_exists) continue;
        if (ec) return;
        if (::rename(fresh.c_str(), linkPath.c_str()) != 0) ::unlink(fresh.c_str());
        return;
    }
}

}  // namespace nuva
