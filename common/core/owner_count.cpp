#include "owner_count.h"

#include "pascal_text.h"

namespace nuva {

OwnerCountStatus readOwnerCount(const std::filesystem::path& file, int& ownerCount) {
    std::optional<TextReader> r = TextReader::open(file);
    if (!r) return OwnerCountStatus::NotFound;
    // An empty file reads as 0: no owner, and no model of any owner.
    const int count = r->readInt();
    if (r->takeFailure() || count < 1 || count > kOwnerLimit) return OwnerCountStatus::IncorrectFormat;
    ownerCount = count;
    return OwnerCountStatus::Read;
}

}  // namespace nuva
