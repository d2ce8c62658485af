#pragma once
// salbase's one command, EXECUTION: the salinity limitation base LIMITALS
// built anew from the network file and the node listing, every limit at its
// default, with a backup of the base it replaces. salbase writes the base
// in its own widths and texts; the editors read them like their own.

#include "common/core/files.h"
#include "common/core/node_type.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nuva::limits {

// The node table and the connections one base can be built from: the
// suite's listing and network, as the builders and the editors hold them.
inline constexpr std::size_t kSalbaseNodes = kListingNodeLimit;
inline constexpr std::size_t kSalbaseConnections = kConnectionLimit;

// The command's messages.
inline constexpr std::string_view kSalbaseNetworkNotFound = " KLAV.OUT not found. restart and show the WAY";
inline constexpr std::string_view kSalbaseNetworkFormat = " KLAV.OUT has non correct format";
inline constexpr std::string_view kSalbaseNoPreviousBase = "Previous inside database not exist";
inline constexpr std::string_view kSalbaseListingNotFound = " OUT.OUT not found. restart and show the WAY";
inline constexpr std::string_view kSalbaseListingFirstLine = " \"OUT.OUT\" has non correct format .";
inline constexpr std::string_view kSalbaseSimpleZone = " \"OUT.OUT\" has non correct format in simple zone .";
inline constexpr std::string_view kSalbaseSupplyZone = " \"OUT.OUT\" has non correct format in supply zone.";
inline constexpr std::string_view kSalbaseLakeZone = " \"OUT.OUT\" has non correct format in lake zone.";
inline constexpr std::string_view kSalbaseNodeTable = " <OUT.OUT> has non correct format";

// The one line of copy_3.bak: the old base was copied whole, or the copy
// ended on a read error.
inline constexpr std::string_view kBackupWhole = "yes -> bak_copy of Salt limitation base     exist";
inline constexpr std::string_view kBackupCutShort = "no  -> bak_copy of Salt limitation base not exist";

// The names of a listing node line as salbase takes them: the tag is the
// five characters after the node's number, the name what follows them (at
// most `keep` characters). When the name holds "<>", the tag becomes what
// stands before it (the "<" included, at most five characters) and the name
// what follows it.
struct ListingNames {
    std::string tag;
    std::string name;
};
ListingNames splitListingNames(std::string_view afterNumber, std::size_t keep);

// What the command reads.
struct SalbaseInput {
    std::optional<std::string> network;  // klav.out; nullopt when it does not open
    std::optional<std::string> listing;  // out.out
    FileBytes oldBase;                   // LIMITALS as far as it could be read
};

// What the command would write, and what it says.
struct SalbaseOutput {
    std::vector<std::string> messages;  // to show, in order
    bool built = false;                 // the base is complete and may replace the old one
    std::string base;                   // LIMITALS
    std::optional<std::string> backup;  // LIMITALS.bak, when there was an old base
    std::string backupNote;             // copy_3.bak, with the backup
};

// Builds the whole base in memory. Any failure leaves `built` false: then
// nothing is to be written, neither the base nor its backup.
SalbaseOutput buildSalinityBase(const SalbaseInput& in);

struct SalbaseRun {
    std::vector<std::string> messages;
    bool writeFailed = false;  // a file could not be written (its error text is the last message)
    bool written = false;      // the new base is in place
};

// The command on the working folder: reads the files, builds the base and,
// only when it is complete, replaces the backup, copy_3.bak and the base
// together: a failure at any step of it leaves all three as they were.
SalbaseRun runSalinityBaseCreator(std::string_view prefix);

}  // namespace nuva::limits
