#pragma once
// The records one task builder holds for its whole run: what INPUT reads and
// the later stages (the model file, EQUATIONS) use. Indices of steps, users
// and the like are 1-based as in the files; element 0 is unused.

#include "common/core/node_type.h"
#include "network/core/network_file.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace nuva::taskbuild {

enum class Program { hydtask, saltask, powtask };

constexpr int kMaxSteps = 36;
constexpr int kMaxConnections = kConnectionLimit;
constexpr int kMaxNodes = kListingNodeLimit;
constexpr int kMaxInternalName = 40;
// The task tables hold a record for every node the listing can hold, so
// that every value a table gives reaches the model file; a count of the
// listing beyond them stops INPUT (tableLimitFailure).
constexpr int kMaxUsers = kListingNodeLimit;
constexpr int kMaxLakes = kListingNodeLimit;
constexpr int kMaxLagNodes = kListingNodeLimit;
constexpr int kMaxLossNodes = kListingNodeLimit;
// A gate entry per connection from lake to lake.
constexpr int kMaxGates = kConnectionLimit;

struct StepData {
    int n = 0;             // step count
    int unitCode = 0;      // 1 month, 2 decade, 3 day, 4 hour
    int lastLineCode = 0;  // StepLineCode of the last step line read
    std::array<double, kMaxSteps + 1> time{};  // StepCoefficient per step
    std::array<double, kMaxSteps + 1> ee{};    // evaporation per step
};

using ConnectionRecord = network::ConnectionRecord;

struct NodeRecord {
    int n = 0, x = 0, y = 0, type = 0, owner = 0, number = 0;
    std::string name;  // internal name, at most 40 characters
    std::string names;  // the line after the six numbers as read: internal name, "<>", external name
};

// State of the task builder window's module: cleared at
// start, refilled by INPUT; EQUATIONS reuses the records of the last INPUT.
struct TaskState {
    NodeCounts counts;  // C1..C9 of the node listing
    std::int64_t total = 0;  // the node total the count board shows: C1..C9 added at the last sound read
    StepData steps;
    std::vector<ConnectionRecord> connections;  // at most kMaxConnections
    std::vector<NodeRecord> nodes;              // at most kMaxNodes
    bool errorFlag = false;
    // Where INPUT's last stop wrote its status text, and the text; no
    // control when INPUT was not stopped.
    struct StopText {
        std::string control, text;
    } inputStop;

    // User values: per user 36 step values, ret and reb.
    std::array<std::array<double, 39>, kMaxUsers + 1> users{};  // [u][1..36], [u][37] ret, [u][38] reb
    // Gate values: friction and manage per LakeToLakeConnection.
    std::array<double, kMaxGates + 1> friction{};
    std::array<double, kMaxGates + 1> manage{};
    // Lake rows 1..7 of lakes.in per lake: A (first number) and B (second).
    std::array<std::array<double, 8>, kMaxLakes + 1> lakeA{};
    std::array<std::array<double, 8>, kMaxLakes + 1> lakeB{};
    // Time-lag coefficient per time-lag node, loss coefficient per loss node.
    std::array<double, kMaxLagNodes + 1> lag{};
    std::array<double, kMaxLossNodes + 1> loss{};

    // powtask: owner count and the owners of the lakes and of the users, in
    // listing order, as the last EQUATIONS read them.
    int ownerCount = 1;
    std::vector<int> lakeOwners;
    std::vector<int> userOwners;

    std::int64_t nodeTotal() const { return total; }
};

}  // namespace nuva::taskbuild
