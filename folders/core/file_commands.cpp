#include "file_commands.h"

#include "common/core/files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace nuva::folders {

namespace {

std::string reason(int err) { return std::strerror(err); }

bool isThere(const fs::path& p) {
    std::error_code ec;
    return fs::symlink_status(p, ec).type() != fs::file_type::not_found;
}

bool isFolder(const fs::path& p) {
    std::error_code ec;
    return fs::symlink_status(p, ec).type() == fs::file_type::directory;
}

// "move", "copy" or "rename", for the messages.
std::string verb(FileOperation operation) {
    std::string v = operationName(operation);
    v[0] = static_cast<char>(v[0] - 'A' + 'a');
    return v;
}

// Why an existing `target` may not be replaced, or 0. A file marked Read
// Only (its owner may not write it) is kept as a write into it would be:
// the folder alone decides a rename or a replacing copy on this system, and
// root may write any file, so the permission is asked first. The rest of
// the system's refusals come from access().
int replaceProtection(const fs::path& target) {
    struct stat st {};
    if (::stat(target.c_str(), &st) != 0) return 0;  // nothing there to keep
    if (S_ISREG(st.st_mode) && (st.st_mode & S_IWUSR) == 0) return EACCES;
    return ::access(target.c_str(), W_OK) == 0 ? 0 : errno;
}

// Renames; unless `mayReplace`, an existing target is never replaced, even
// one that appeared after the user was asked, and a protected target never
// is. 0 or the system's error number.
int renameFile(const fs::path& from, const fs::path& to, bool mayReplace) {
    if (mayReplace) {
        if (int err = replaceProtection(to)) return err;
    } else {
        if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
        // File systems without the no-replace rename get the check beforehand.
        if (errno != EINVAL && errno != ENOSYS) return errno;
        if (isThere(to)) return EEXIST;
    }
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

bool sameBytes(const fs::path& a, const fs::path& b) {
    std::error_code ea, eb;
    if (fs::file_size(a, ea) != fs::file_size(b, eb) || ea || eb) return false;
    std::ifstream x(a, std::ios::binary), y(b, std::ios::binary);
    if (!x || !y) return false;
    std::vector<char> bx(65536), by(65536);
    while (x && y) {
        x.read(bx.data(), static_cast<std::streamsize>(bx.size()));
        y.read(by.data(), static_cast<std::streamsize>(by.size()));
        if (x.gcount() != y.gcount() || !std::equal(bx.begin(), bx.begin() + x.gcount(), by.begin())) return false;
    }
    return !x.bad() && !y.bad();
}

}  // namespace

const char* operationName(FileOperation operation) {
    switch (operation) {
    case FileOperation::Move: return "Move";
    case FileOperation::Copy: return "Copy";
    case FileOperation::Rename: return "Rename";
    }
    return "";
}

fs::path resolveTyped(const fs::path& folder, std::string_view typed) {
    fs::path p{std::string(typed)};
    return p.is_absolute() ? p : folder / p;
}

bool isBlankName(std::string_view typed) {
    return typed.find_first_not_of(" \t") == std::string_view::npos;
}

std::optional<std::string> plainNameRefusal(std::string_view name) {
    bool plain = name != "." && name != "..";
    std::string shown;
    for (char c : name) {
        auto u = static_cast<unsigned char>(c);
        bool control = u < 32 || u == 127;
        if (c == '/' || control) plain = false;
        shown += control ? '?' : c;
    }
    if (plain) return std::nullopt;
    return "\"" + shown + "\" is not a plain name: no \"/\", not \".\" or \"..\", no control characters";
}

std::optional<fs::path> caseTwin(const fs::path& folder, std::string_view name, const fs::path& self) {
    if (isThere(folder / std::string(name))) return std::nullopt;
    std::error_code ec;
    std::optional<fs::path> twin;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& entry = it->path();
        if (!sameIgnoringCase(entry.filename().string(), name)) continue;
        std::error_code same;
        if (!self.empty() && fs::equivalent(entry, self, same)) continue;
        // The first in byte order, as the programs' own lookup takes it.
        if (!twin || entry.filename() < twin->filename()) twin = entry;
    }
    return twin;
}

std::string caseTwinQuestion(const fs::path& made, const fs::path& twin) {
    return made.string() + " differs only in letter case from " + twin.string() +
           ", which exists: the programs take both names for the same file. Go on?";
}

std::string FileChange::question() const {
    return std::string(operationName(operation)) + " " + from.string() + " to " + to.string() + "?";
}

std::string FileChange::replaceQuestion() const { return "File " + to.string() + " already exists. Replace it?"; }

FileChange planFileChange(FileOperation operation, const fs::path& folder, std::string_view fromText,
                          std::string_view toText) {
    FileChange c;
    c.operation = operation;
    c.from = resolveTyped(folder, fromText);
    if (operation == FileOperation::Rename) {
        c.to = c.from.parent_path() / std::string(toText);
        if (std::optional<std::string> refusal = plainNameRefusal(toText)) {
            c.refusal = refusal;
            return c;
        }
    } else {
        c.to = resolveTyped(folder, toText);
        std::error_code ec;
        if (fs::is_directory(c.to, ec)) c.to /= c.from.filename();
    }
    std::error_code ec;
    // A name that differs only in letter case from a file there is that
    // file, the one every program takes for it; a Rename or Move to another
    // case of the file's own name renames it.
    const fs::path taken = fileTakenFor(c.to);
    const bool ownName = operation != FileOperation::Copy && fs::equivalent(taken, c.from, ec);
    if (!ownName && taken.filename() != c.to.filename() && fs::exists(taken, ec)) c.to = taken;
    // A spelling link and its file are one file: the file is replaced, the link kept.
    if (!ownName && isSpellingLink(c.to) && fs::exists(c.to, ec))
        c.to = c.to.parent_path() / fs::read_symlink(c.to, ec);
    if (!isThere(c.to)) {
        // Its own name in other letters beside another file of the name: asked about.
        if (ownName) c.twin = caseTwin(c.to.parent_path(), c.to.filename().string(), c.from);
        return c;
    }
    std::string what = std::string("Cannot ") + verb(operation) + " " + c.from.string();
    if (fs::equivalent(c.from, c.to, ec)) {
        c.refusal = what + " onto itself";
    } else if (fs::is_directory(c.to, ec)) {
        c.refusal = what + " to " + c.to.string() + ": a folder of that name exists";
    } else {
        c.replaces = true;
    }
    return c;
}

namespace {

std::optional<std::string> carryOutAsPlanned(const FileChange& change) {
    switch (change.operation) {
    case FileOperation::Move: return moveOneFile(change.from, change.to, change.replaces);
    case FileOperation::Copy:
        if (!change.replaces && isThere(change.to))
            return "Cannot copy " + change.from.string() + " to " + change.to.string() + ": " + reason(EEXIST);
        return copyOneFile(change.from, change.to);
    case FileOperation::Rename:
        if (int err = renameFile(change.from, change.to, change.replaces))
            return "Cannot rename " + change.from.string() + " to " + change.to.string() + ": " + reason(err);
        return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> carryOut(const FileChange& change) {
    if (change.refusal) return change.refusal;
    std::optional<std::string> failed = carryOutAsPlanned(change);
    // A moved file keeps its time: beside another file of its name but for
    // letter case, it is made the one every program takes all the same.
    if (!failed) makeTaken(change.to);
    return failed;
}

std::optional<std::string> copyOneFile(const fs::path& from, const fs::path& to) {
    int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return "Cannot open file " + from.string() + ": " + reason(errno);
    struct stat st {};
    int err = ::fstat(in, &st) != 0 ? errno : S_ISDIR(st.st_mode) ? EISDIR : 0;
    ::close(in);
    if (err) return "Cannot open file " + from.string() + ": " + reason(err);
    // The copy replaces the file only where the file itself could be written.
    if (int refused = replaceProtection(to)) return "Cannot create file " + to.string() + ": " + reason(refused);
    if (std::optional<std::string> failed = copyFileAtomic(from, to))
        return "Cannot create file " + to.string() + "\n" + *failed;
    return std::nullopt;
}

std::optional<std::string> moveOneFile(const fs::path& from, const fs::path& to, bool mayReplace) {
    int err = renameFile(from, to, mayReplace);
    if (err == 0) return std::nullopt;
    std::optional<FileAttributes> attributes = readAttributes(from);
    if (attributes && attributes->readOnly) return "Cannot move file " + from.string();
    std::error_code ec;
    if (err != EXDEV || !fs::is_regular_file(fs::symlink_status(from, ec)))
        return "Cannot move file " + from.string() + " to " + to.string() + ": " + reason(err);
    // Another file system: copy, check the copy, and only then delete the source.
    if (std::optional<std::string> failed = copyOneFile(from, to)) return failed;
    if (!sameBytes(from, to)) {
        fs::remove(to, ec);
        return "The copy " + to.string() + " differs from " + from.string() + "; the file was not moved";
    }
    if (::unlink(from.c_str()) != 0)
        return "Cannot delete file " + from.string() + " after copying it to " + to.string() + ": " +
               reason(errno);
    return std::nullopt;
}

std::optional<std::string> deleteRefusal(const fs::path& file) {
    if (!isThere(file)) return "Cannot delete file " + file.string() + ": " + reason(ENOENT);
    if (isFolder(file)) return file.string() + " is a folder: Delete removes files only";
    return std::nullopt;
}

std::optional<std::string> deleteOneFile(const fs::path& file) {
    if (std::optional<std::string> refusal = deleteRefusal(file)) return refusal;
    // unlink never removes a folder.
    if (::unlink(file.c_str()) != 0) return "Cannot delete file " + file.string() + ": " + reason(errno);
    return std::nullopt;
}

std::int64_t fileSizeOf(const fs::path& file) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return -1;
    auto size = fs::file_size(file, ec);
    return ec ? -1 : static_cast<std::int64_t>(size);
}

std::string fileStatusText(std::string_view entryText, std::int64_t size) {
    return std::string(entryText) + ", " + std::to_string(size) + " bytes";
}

std::optional<FileAttributes> readAttributes(const fs::path& file) {
    std::error_code ec;
    fs::file_status st = fs::status(file, ec);
    if (ec || st.type() == fs::file_type::not_found) return std::nullopt;
    FileAttributes a;
    a.readOnly = (st.permissions() & fs::perms::owner_write) == fs::perms::none;
    a.hidden = file.filename().string().starts_with('.');
    return a;
}

std::optional<std::string> setReadOnly(const fs::path& file, bool readOnly) {
    std::error_code ec;
    fs::permissions(file, fs::perms::owner_write, readOnly ? fs::perm_options::remove : fs::perm_options::add, ec);
    if (ec) return "Cannot change the attributes of " + file.string() + ": " + ec.message();
    return std::nullopt;
}

std::optional<std::string> createSubfolder(const fs::path& folder, std::string_view name) {
    if (std::optional<std::string> refusal = plainNameRefusal(name)) return refusal;
    fs::path p = folder / std::string(name);
    if (::mkdir(p.c_str(), 0777) == 0) return std::nullopt;
    int err = errno;
    if (err == EEXIST && isFolder(p)) return std::string(kSubfolderExists);
    return "Cannot create folder " + p.string() + ": " + reason(err);
}

}  // namespace nuva::folders
