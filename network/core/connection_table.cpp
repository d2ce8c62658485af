/*
 * Implements the fixed slot table. The constructor sizes the vector once and fills every slot
 * through reset. The creator and corrector factories differ in slot count, limit and default name,
 * and every slot access is 1-based and checked.
 */
#include "connection_table.h"

#include "common/core/pascal_text.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

namespace nuva::network {

void Connection::updateMidpoint() {
    midx = midpointOf(start.x, finish.x);
    midy = midpointOf(start.y, finish.y);
}

ConnectionTable::ConnectionTable(int slots, int limit, const std::string& defaultName)
    : slots_(static_cast<std::size_t>(std::max(slots, 0))), limit_(limit), defaultName_(defaultName) {
    reset();
}

ConnectionTable ConnectionTable::creator() { return ConnectionTable(kCreatorSlots, kCreatorLimit, "    unknown"); }

ConnectionTable ConnectionTable::corrector() {
    return ConnectionTable(kCorrectorSlots, kCorrectorSlots, "unknown");
}

void ConnectionTable::setCount(int count) { count_ = std::clamp(count, 0, slotCount()); }

Connection& ConnectionTable::operator[](int slot) {
    if (slot < 1 || slot > slotCount()) throw std::out_of_range("connection slot " + std::to_string(slot));
    // Slot 1 is stored at vector index 0.
    return slots_[static_cast<std::size_t>(slot - 1)];
}

const Connection& ConnectionTable::operator[](int slot) const {
    if (slot < 1 || slot > slotCount()) throw std::out_of_range("connection slot " + std::to_string(slot));
    return slots_[static_cast<std::size_t>(slot - 1)];
}

void ConnectionTable::reset() {
    for (Connection& c : slots_) {
        // Each slot is rebuilt from a default Connection before the names are set, so no field
        // keeps an earlier value.
        c = Connection{};
        c.start.name = defaultName_;
        c.finish.name = defaultName_;
    }
    count_ = 0;
}

// Names shorter than kNameLength come back unchanged.
std::string cutName(std::string_view name) { return std::string(name.substr(0, kNameLength)); }

}  // namespace nuva::network
