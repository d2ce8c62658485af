#pragma once
// Files of the working folder: names matched without regard to letter case,
// and whole-file writes that never leave a half-written file behind.

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace nuva {

// Whether two file names are the same name for the programs: equal but for
// the case of the letters A to Z.
bool sameIgnoringCase(std::string_view a, std::string_view b);

// The file `name` in `folder`, its name matched without regard to letter
// case. One file matching it is that file. Several different files matching
// it (a spelling link and the file it leads to are one file) are met by
// every program the same way: the one changed last is taken (ties: the first
// name in byte order), and the meeting is recorded in the CaseTwinsMet that
// lives on this thread. A folder is passed over, for no program reads or
// writes one under a file's name. Within the file taken, the exact spelling
// is given when it is one of its names, else the name of the file itself
// rather than a link's. A name that only leads nowhere (a spelling link
// whose file was renamed since, a link to nothing) is given only when no
// file matches. folder/name as spelt when nothing else matches.
std::filesystem::path findInFolder(const std::filesystem::path& folder, std::string_view name);

// findInFolder for many names while the folder does not change (within one
// command): the folder is listed once, at the first name asked, and that
// listing serves the later names. Entries made after the listing are not
// seen, so use it only for names none of them can match.
class FolderListing {
public:
    explicit FolderListing(std::filesystem::path folder) : folder_(std::move(folder)) {}
    std::filesystem::path find(std::string_view name) const;

    struct Entry {
        std::string name;    // as listed
        unsigned char type;  // the listing's kind of entry (DT_REG, DT_LNK, DT_UNKNOWN ...)
    };

private:
    std::filesystem::path folder_;
    mutable std::optional<std::vector<Entry>> entries_;
};

// Different files of one folder that the programs take for one name.
struct CaseTwins {
    CaseTwins(std::filesystem::path in, std::string taken, std::vector<std::string> rest,
              std::vector<std::string> ofOneTime = {})
        : folder(std::move(in)), used(std::move(taken)), others(std::move(rest)), sameTime(std::move(ofOneTime)) {}

    std::filesystem::path folder;
    std::string used;                 // the file every program takes
    std::vector<std::string> others;  // the rest, in byte order
    // When the one taken was changed at the same time as others, and so
    // taken for its name: their names (its own among them), in byte order.
    std::vector<std::string> sameTime;
    bool operator==(const CaseTwins&) const = default;
};

// What the planner is told of twins met, so that the stale files can be
// removed: one paragraph for each name; empty for none.
std::string caseTwinsMessage(const std::vector<CaseTwins>& twins);

// The twins that the lookups of one command meet, and those of each name
// it writes (a file written whole is then the one changed last), each
// recorded once: the same files met again, the later meeting holds. A
// command keeps one for its whole run and says at its end what it holds.
// Only the first one made on a thread records: one made while another lives
// (a command run by another, ALL MODEL's INPUT) leaves the meetings to the
// outer one, which says them once.
class CaseTwinsMet {
public:
    CaseTwinsMet();
    ~CaseTwinsMet();
    CaseTwinsMet(const CaseTwinsMet&) = delete;
    CaseTwinsMet& operator=(const CaseTwinsMet&) = delete;

    const std::vector<CaseTwins>& twins() const { return twins_; }
    std::string message() const { return caseTwinsMessage(twins_); }
    // The meeting of one lookup (for the lookups themselves).
    static void record(const CaseTwins& twins);

private:
    bool recording_;
    std::vector<CaseTwins> twins_;
};

// Makes `file` the one every program takes for its name: where another file
// of its folder matches its name but for letter case and is not dated before
// it (dated in the future by a machine whose clock is ahead, or of the same
// time), the file's modification time is set just after that one's. Every
// write through the shared writer does this, so that what a command wrote is
// what the next one reads.
void makeTaken(const std::filesystem::path& file);

// The file a path chosen in a file dialog stands for: the one every program
// takes for its name in its folder (findInFolder).
std::filesystem::path fileTakenFor(const std::filesystem::path& chosen);

// The file a name chosen in a save dialog is written to. Where it stands
// for a file of another spelling, about which the dialog asked nothing,
// replaceQuestion is what to ask before that file is replaced (Yes replaces
// it, No for Enter).
struct SaveTarget {
    std::filesystem::path file;
    std::optional<std::string> replaceQuestion;
};
// `file`: what the chosen name stands for (fileTakenFor, or a file known to
// stand for it, such as the one an Open read).
SaveTarget saveTarget(const std::filesystem::path& chosen, const std::filesystem::path& file);
inline SaveTarget saveTargetFor(const std::filesystem::path& chosen) { return saveTarget(chosen, fileTakenFor(chosen)); }

// The folder a working-folder prefix names: the prefix without the
// separators ("/" or "\") it ends in; "/" for a prefix of separators only.
std::filesystem::path folderOfPrefix(std::string_view prefix);

// The working folder as the user knows it: the folder a prefix names and one
// separator (a prefix made of a path that already ends in one has two).
std::string folderWithSeparator(std::string_view prefix);

// A task file: the prefix followed by the name, found without regard to case.
std::filesystem::path taskFile(std::string_view prefix, std::string_view name);

// The whole contents of a file; nullopt when it does not open or cannot be
// read to its end.
std::optional<std::string> readFileBytes(const std::filesystem::path& file);

// What could be read of a file: nothing when it does not open; otherwise its
// bytes up to its end, or up to a read error that ended the reading.
struct FileBytes {
    bool opened = false;
    bool whole = false;  // read to the end
    std::string bytes;
    int error = 0;  // the system's error number when it did not open or was not read whole
};
FileBytes readFileUpToError(const std::filesystem::path& file);

struct FileContents;

// A file replaced whole at the end of a command: open() creates a temporary
// file beside it (so a folder that takes no file is known before any work),
// commit() writes the bytes there and renames it over the file. Until the
// commit succeeds the old file stays as it was; an uncommitted or failed
// temporary file is removed. Errors are the system's message, naming the file.
class ReplacingFile {
public:
    ReplacingFile() = default;
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    std::optional<std::string> open(const std::filesystem::path& file);
    // Writes a first part of the contents now, so that a large file need not
    // be held whole in memory; a failure here is reported by the commit.
    void append(std::string_view bytes);
    // Writes the rest and puts the file in place.
    std::optional<std::string> commit(std::string_view bytes);
    // The same with the contents written by `fill` into the temporary file
    // (an error text on failure), for contents that are streamed.
    std::optional<std::string> commitWith(const std::function<std::optional<std::string>(int fd)>& fill);

private:
    friend std::optional<std::string> replaceTogether(std::span<const FileContents> files);

    void discard();
    // The two halves of a commit: the contents written, synced and closed;
    // then the temporary file renamed over the file.
    std::optional<std::string> prepareWith(const std::function<std::optional<std::string>(int fd)>& fill);
    std::optional<std::string> place();

    std::filesystem::path file_;    // as the caller named it (for messages)
    std::filesystem::path target_;  // what is replaced (a spelling link resolved)
    std::string temporary_;
    int fd_ = -1;
    int appendError_ = 0;  // errno of a failed append
};

// Writes the file whole through a ReplacingFile, so that a failed write
// leaves the old file as it was. Returns the error text or nullopt.
std::optional<std::string> writeFileAtomic(const std::filesystem::path& file, std::string_view bytes);

// One file of several replaced together, and its new contents.
struct FileContents {
    std::filesystem::path file;
    std::string_view bytes;
};

// Replaces the files as one: all of them or none. Each is written whole to
// its temporary file and synced; only then are they put in place, in the
// order given, while the file each replaces is kept under a hidden name
// beside it (a hard link, or a copy where the folder takes no links); then
// the folder is synced and the kept files removed. A failure at any step puts
// every file back as it was (one that did not exist is gone again) and
// returns the system's error naming the file. Should putting one back fail
// too, the error says under which name the old file is kept.
std::optional<std::string> replaceTogether(std::span<const FileContents> files);

// Copies a file whole with the same guarantee; nullopt on success.
std::optional<std::string> copyFileAtomic(const std::filesystem::path& from, const std::filesystem::path& to);

// For tests: a failure injected into the steps that put written files in
// place, where a real one (a disk error at the sync, a rename refused) cannot
// be brought about on purpose. Before each such step the fault is asked with
// the step and the file (as the caller named it; the folder for FolderSync);
// an errno it returns fails the step as the system would. Empty: no fault.
enum class FileStep { Sync, Keep, Place, FolderSync, PutBack };
using FileStepFault = std::function<int(FileStep, const std::filesystem::path&)>;
void setFileStepFault(FileStepFault fault);

// Makes `link` (a name in the same folder as `target`) a symbolic link to
// target's name. GAMS on this system matches include names with their case;
// the suite does not. A spelling link of that name that leads to another
// file or to none (its file renamed since) is replaced; anything else of
// that name, a file above all, is never touched.
void linkSpelling(const std::filesystem::path& folder, std::string_view target, std::string_view link);

// The spelling an include line gives for `name` in `folder`, so that GAMS,
// which here matches include names with their case, reads `taken`: the file
// every program takes for the name, as the command's lookup found it. The
// name itself where it leads to that file, or where a spelling link of it
// can be made (linkSpelling); else (a file or a link of another kind has
// that spelling) the taken file's name as spelt in the folder. The name
// itself too when `taken` does not exist.
std::string includeSpelling(const std::filesystem::path& folder, std::string_view name,
                            const std::filesystem::path& taken);

// A link linkSpelling makes: a symbolic link to a name in its own folder
// that differs from the link's name only in letter case.
bool isSpellingLink(const std::filesystem::path& file);

}  // namespace nuva
