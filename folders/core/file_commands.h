#pragma once
// The file manager's commands on the file system: move, copy, rename and
// delete of one file, a new subfolder, the read-only attribute, and the
// sizes the status bar shows. Every failure comes back as a message naming
// the file; nothing here asks the user anything.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace nuva::folders {

enum class FileOperation { Move, Copy, Rename };

// "Move", "Copy" or "Rename": the dialog's caption and the question's verb.
const char* operationName(FileOperation operation);

// A name typed into a dialog: absolute as typed, otherwise in `folder`.
std::filesystem::path resolveTyped(const std::filesystem::path& folder, std::string_view typed);

// True when a typed name is empty or holds nothing but blanks (spaces or
// tabs): no name at all, so the command ends as when nothing was typed.
bool isBlankName(std::string_view typed);

// Why `name` is not a plain name (it holds "/", is "." or "..", or holds a
// control character); nullopt for a plain name.
std::optional<std::string> plainNameRefusal(std::string_view name);

// An entry of `folder` whose name differs from `name` only in letter case,
// other than `self` (the entry being renamed), when none has exactly that
// name: asked about before a new subfolder, or a file's own name in other
// letters, is made beside it. nullopt otherwise.
std::optional<std::filesystem::path> caseTwin(const std::filesystem::path& folder, std::string_view name,
                                              const std::filesystem::path& self = {});

// Asked (No by default) before an entry `made` is made beside its case twin.
std::string caseTwinQuestion(const std::filesystem::path& made, const std::filesystem::path& twin);

// One Move, Copy or Rename as the user asked for it, before the question.
struct FileChange {
    FileOperation operation = FileOperation::Copy;
    std::filesystem::path from;  // full names
    std::filesystem::path to;
    std::optional<std::string> refusal;  // set: the command ends with this message
    bool replaces = false;  // onto an existing file: asked separately (No by default)
    // A file's own name in other letters beside another file of the name: asked separately.
    std::optional<std::filesystem::path> twin;

    std::string question() const;         // "Copy /a/x to /b/x?"
    std::string replaceQuestion() const;  // asked before an existing file is replaced
    std::string twinQuestion() const { return caseTwinQuestion(to, twin.value_or(std::filesystem::path())); }
};

// Names resolve against `folder` (the folder shown). Copy and Move into an
// existing folder keep the source's name; Rename takes a plain name in the
// source's folder. A target name that differs only in letter case from a
// file there stands for the file every program takes for it (fileTakenFor),
// which is then replaced under its own name; a Rename or Move to another
// case of the source's own name renames it. A change of a file onto itself
// is refused.
FileChange planFileChange(FileOperation operation, const std::filesystem::path& folder, std::string_view fromText,
                          std::string_view toText);

// Carries out a planned change; the error message, or nullopt. A target
// that appeared after a change that replaces nothing was planned is never
// replaced, nor is a file marked Read Only (or one the system will not let
// us write): the command is refused with "Permission denied", the source
// kept where it was. The file made is the one every program takes for its
// name (makeTaken).
std::optional<std::string> carryOut(const FileChange& change);

// Copies the bytes of `from` to the file `to` whole (never a half-written
// file); "Cannot open file %s" or "Cannot create file %s" with the reason.
// A protected target (see carryOut) is kept.
std::optional<std::string> copyOneFile(const std::filesystem::path& from, const std::filesystem::path& to);

// Renames; across file systems copies, checks the copy and only then deletes
// the source. A read-only source that cannot be renamed is refused with
// "Cannot move file %s"; a protected target (see carryOut) is kept. Every
// failure leaves the source.
std::optional<std::string> moveOneFile(const std::filesystem::path& from, const std::filesystem::path& to,
                                       bool mayReplace);

// Why Delete does not offer to delete `file` (it is a folder or missing);
// nullopt when it may be asked.
std::optional<std::string> deleteRefusal(const std::filesystem::path& file);
std::optional<std::string> deleteOneFile(const std::filesystem::path& file);

// The size of the file, or -1 when the name is not a file (a folder, or nothing).
std::int64_t fileSizeOf(const std::filesystem::path& file);

// The status bar's file panel: "name, size bytes".
std::string fileStatusText(std::string_view entryText, std::int64_t size);

// The attributes this system has: read-only is the owner's missing write
// permission; hidden is a name starting with "." and cannot be changed.
struct FileAttributes {
    bool readOnly = false;
    bool hidden = false;
};
// nullopt when the file cannot be read (the dialog then shows nothing ticked).
std::optional<FileAttributes> readAttributes(const std::filesystem::path& file);
std::optional<std::string> setReadOnly(const std::filesystem::path& file, bool readOnly);

// The message when a subfolder of that name already exists.
inline constexpr const char* kSubfolderExists = "subfolder with this name already exist";

// Creates the subfolder `name` (a plain name) in `folder`; ask about its
// caseTwin first.
std::optional<std::string> createSubfolder(const std::filesystem::path& folder, std::string_view name);

}  // namespace nuva::folders
