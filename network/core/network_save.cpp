/*
 * Carries out the network creator's save as separate steps: refusals before the dialog, backups of
 * a replaced network file and of the task input files, and the final NodeType check and writes.
 * Backup copies are rewritten line by line through TextReader and TextWriter. Each backup step
 * writes a status line to one of new1.inf to new4.inf. backupsAllowed reads those same status
 * files, so once any of them begins with "Yes", further backup sets are refused until that file
 * changes. saveNetwork stops at the first failure, so a later write never follows a failed one.
 */
#include "network_save.h"

#include "common/core/files.h"
#include "common/core/pascal_text.h"
#include "network/core/owner_list.h"

#include <array>

namespace fs = std::filesystem;

namespace nuva::network {

std::optional<std::string> missingNodeTypeMessage(const ConnectionTable& table) {
    // The order decides which message is shown when several types are absent: simple is checked
    // first, so a network lacking both simple and mouth nodes reports only simple.
    static const std::array<std::pair<int, const char*>, 5> required{{
        {Simple, "at least one simple  need"},
        {Supply, "at least one supply  need"},
        {User, "at least one user    need"},
        {Mouth, "at least one mouth   need"},
        {Control, "at least one control need"},
    }};
    for (const auto& [type, message] : required) {
        bool found = false;
        // Slots run from 1 to the count inclusive, and the search stops at the first slot with
        // either end of this type; an empty table finds nothing, so it is refused with the simple
        // message.
        for (int slot = 1; slot <= table.count() && !found; ++slot)
            found = table[slot].start.type == type || table[slot].finish.type == type;
        if (!found) return std::string(message);
    }
    return std::nullopt;
}

std::string backupCopyText(std::string_view source) {
    TextReader reader{std::string(source)};
    TextWriter w;
    // The do-while makes an empty source give one empty line ending in CR LF. readText takes at
    // most 255 characters and readLn then moves on, so the tail of a longer line is not copied.
    do {
        std::string line = reader.readText(255);
        reader.readLn();
        w.line(line);
    } while (!reader.eof());
    return w.take();
}

// File 1 has no No form, since klav.bak is made only when a network file was replaced. Any number
// other than 1, 2 or 3 gives the limitall line.
std::string statusLine(int file, bool yes) {
    auto quoted = [](std::string_view s) { return '"' + std::string(s) + '"'; };
    switch (file) {
    case 1: return "Yes - " + quoted("klav.out") + " was saved in " + quoted("klav.bak");
    case 2:
        return yes ? "Yes - " + quoted("*.in") + " was saved in " + quoted("*.in")
                   : "No - " + quoted("*.in") + " was NOT saved in " + quoted("*.in");
    case 3:
        return yes ? "Yes - " + quoted("lakes.vol") + " was saved in " + quoted("lakes_v.bak")
                   : "No  - " + quoted("lakes.vol") + " was NOT saved in " + quoted("lakes_v.bak");
    default:
        return yes ? "Yes - " + quoted("limitall") + " was saved in " + quoted("limitall.bak")
                   : "No  - " + quoted("limitall") + " was NOT saved in " + quoted("limitall.bak");
    }
}

namespace {

// A status file holds its one line.
std::string statusFileText(int file, bool yes) { return TextWriter().line(statusLine(file, yes)).take(); }

}  // namespace

bool backupsAllowed(const fs::path& folder) {
    for (int k = 1; k <= 4; ++k) {
        std::optional<std::string> bytes = readFileBytes(findInFolder(folder, "new" + std::to_string(k) + ".inf"));
        // An unreadable status file counts as no "Yes". Only the first three bytes are compared,
        // so any text starting with "Yes" blocks backups.
        if (bytes && bytes->compare(0, 3, "Yes") == 0) return false;
    }
    return true;
}

std::optional<std::string> backUpNetworkFile(const fs::path& folder, std::string_view replaced) {
    // klav.bak is written before new1.inf, so a failed copy leaves new1.inf without a fresh "Yes".
    // That "Yes" then blocks backupsAllowed, which is why the caller must read it beforehand.
    if (auto error = writeFileAtomic(findInFolder(folder, "klav.bak"), backupCopyText(replaced))) return error;
    return writeFileAtomic(findInFolder(folder, "new1.inf"), statusFileText(1, true));
}

std::optional<std::string> makeBackupSet(const fs::path& folder) {
    static const std::array<std::pair<const char*, const char*>, 9> set{{
        {"gates.in", "gates.bak"},
        {"lakes.in", "lakes.bak"},
        {"user.in", "user.bak"},
        {"supplies.in", "supplies.bak"},
        {"losses.in", "losses.bak"},
        {"lagtime.in", "lagtime.bak"},
        {"mouth.in", "mouth.bak"},
        {"lakes.vol", "lakes_v.bak"},
        {"limitall", "limitall.bak"},
    }};
    // Only these three sources have a status file of their own. new2.inf speaks of *.in but says
    // Yes only when mouth.in was copied.
    bool mouth = false, lakesVol = false, limitall = false;
    for (const auto& [source, copy] : set) {
        std::optional<std::string> bytes = readFileBytes(findInFolder(folder, source));
        // A missing source is skipped and its status says No. A failed copy ends the step before
        // any status file is written.
        if (!bytes) continue;
        if (auto error = writeFileAtomic(findInFolder(folder, copy), backupCopyText(*bytes))) return error;
        std::string_view s = source;
        mouth = mouth || s == "mouth.in";
        lakesVol = lakesVol || s == "lakes.vol";
        limitall = limitall || s == "limitall";
    }
    const bool copied[] = {mouth, lakesVol, limitall};
    // copied[k - 2] maps file 2 to mouth.in, 3 to lakes.vol and 4 to limitall. All three are
    // written even when nothing was copied, each then saying No.
    for (int k = 2; k <= 4; ++k)
        if (auto error = writeFileAtomic(findInFolder(folder, "new" + std::to_string(k) + ".inf"),
                                         statusFileText(k, copied[k - 2])))
            return error;
    return std::nullopt;
}

std::optional<std::string_view> saveRefusal(const ConnectionTable& table, bool drawn) {
    // The drawn check comes first: an unchanged table is refused as having nothing to save even
    // when it is also empty.
    if (!drawn) return kNothingToSave;
    if (table.count() == 0) return kNoPoint;
    return std::nullopt;
}

fs::path networkFileName(fs::path chosen) {
    // "klav" becomes "klav.out", while "klav.txt" keeps its own extension.
    if (!chosen.has_extension()) chosen += ".out";
    return chosen;
}

ReplacedFile backUpReplacedFile(const fs::path& file) {
    std::optional<std::string> replaced = readFileBytes(file);
    // A file that cannot be read is treated as new: no backup is made and no question is asked.
    if (!replaced) return {};
    return {true, backUpNetworkFile(file.parent_path(), *replaced)};
}

BackupAnswer answerBackupQuestion(const fs::path& folder, bool allowed, bool yes) {
    // The refusal outranks the answer: while a status says Yes no copies are made whatever was
    // chosen, and a No makes nothing and reports nothing.
    if (!allowed) return {kBackupRefused, std::nullopt};
    if (yes) return {std::nullopt, makeBackupSet(folder)};
    return {};
}

SaveOutcome saveNetwork(ConnectionTable& table, const NetworkSave& save) {
    // A failed check returns before any write, so neither the owner list nor the network file
    // changes. A failed owner-list write leaves the network file as it was.
    if (save.checkNodeTypes)
        if (std::optional<std::string> missing = missingNodeTypeMessage(table)) return {missing, std::nullopt};
    if (save.ownerList)
        if (std::optional<std::string> error = writeOwnerList(*save.ownerList, save.owners))
            return {std::nullopt, error};
    return {std::nullopt, writeNetworkFile(save.file, table, save.editor, save.owners)};
}

}  // namespace nuva::network
