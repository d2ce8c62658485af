/*
 * Checks the owner-block generator against reference texts for one to five owners, and checks that
 * counts outside that range give empty results. The element lists, the owner_has lists and the
 * energy pairs are compared with the labels that the block's own SETS lines declare. The pairs are
 * also checked against the order of j, and the result rows against the order their steps are read
 * in. Two helpers load a reference block from the energy test data and pull the labels out of one
 * SETS part, so the generator's lists are checked against the text it writes.
 */
#include "taskbuild/core/owner_block.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <fstream>
#include <string>
#include <vector>

using namespace nuva::taskbuild;

namespace {

// An owner block of tests/data/energy, one line per entry.
std::vector<std::string> expectedBlock(int owners) {
    // Opens owner_block_N.txt for N owners. A missing file gives an empty vector, so the
    // comparison fails instead of crashing.
    std::ifstream in(std::filesystem::path(NUVA_TEST_DATA) / "energy" / ("owner_block_" + std::to_string(owners) + ".txt"));
    std::vector<std::string> lines;
    // getline drops only the newline, so any carriage return stays in each line and must match the
    // generator's text too.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The labels a part of the block names, in the order it names them: the
// lines from the one starting with `head` to the first holding "/;",
// without the head's words before its "/".
std::vector<std::string> labelsOf(const std::vector<std::string>& block, const std::string& head) {
    // rfind(head, 0) == 0 is a starts-with test. The trailing space in a head such as "SETS j "
    // keeps it from matching a longer set name that starts with the same letters.
    auto first = std::find_if(block.begin(), block.end(), [&](const std::string& l) { return l.rfind(head, 0) == 0; });
    // EXPECT rather than ASSERT: when the head is missing, the loop below never runs and the empty
    // text yields no labels.
    EXPECT_NE(first, block.end()) << head;
    std::string text;
    for (auto it = first; it != block.end(); ++it) {
        // The comma added after each line lets a line break separate labels the same way a comma
        // does.
        text += *it + ",";
        if (it->find("/;") != std::string::npos) break;
    }
    // Drops everything through the first '/'. With no '/' at all, npos + 1 wraps to 0 and the
    // whole text is kept.
    text = text.substr(text.find('/') + 1);
    text = text.substr(0, text.find("/;"));
    std::vector<std::string> labels;
    std::string label;
    // The extra comma flushes the last label. Runs of commas and spaces push no empty labels.
    for (char c : text + ",") {
        if (c == ',' || c == ' ') {
            if (!label.empty()) labels.push_back(label);
            label.clear();
        } else {
            label += c;
        }
    }
    return labels;
}

}  // namespace

TEST(OwnerBlock, FiveTextsAndNoneOutsideThem) {
    // Only indices 1 to 5 are read: the expected line count for each owner count.
    const std::size_t lines[] = {0, 39, 43, 47, 50, 54};
    for (int owners = 1; owners <= 5; ++owners) {
        const auto block = ownerBlockLines(owners);
        // Copying into a vector of std::string lets the generator's lines compare entry by entry
        // with the file's lines.
        EXPECT_EQ(std::vector<std::string>(block.begin(), block.end()), expectedBlock(owners)) << owners;
        EXPECT_EQ(block.size(), lines[owners]);
    }
    // 0 and 6 sit just outside the accepted 1..5 range; -1 checks a negative count.
    for (int owners : {0, 6, -1}) {
        EXPECT_TRUE(ownerBlockLines(owners).empty()) << owners;
        EXPECT_TRUE(energyElements(owners).empty()) << owners;
        EXPECT_TRUE(energyResultRows(owners, 3).empty()) << owners;
    }
    EXPECT_EQ(kProducerSetLine.size(), 45u);
}

TEST(OwnerBlock, ElementOrderIsTheOrderTheBlockDeclares) {
    // For two owners each kind lists owner1 then owner2, while O1_all appears once for all owners.
    EXPECT_EQ(energyElements(2), (std::vector<std::string>{"X1owner1", "X1owner2", "A1owner1", "A1owner2", "H1owner1",
                                                          "H1owner2", "G1owner1", "G1owner2", "O1_all", "F1owner1",
                                                          "F1owner2", "F2owner1", "F2owner2"}));
    for (int owners = 1; owners <= 5; ++owners) {
        SCOPED_TRACE(owners);
        const std::vector<std::string> block = expectedBlock(owners);
        EXPECT_EQ(labelsOf(block, "SETS j "), energyElements(owners));
        // owner_has lists, line by line, one kind for every owner.
        std::vector<std::string> has = labelsOf(block, "SETS owner_has");
        for (int owner = 1; owner <= owners; ++owner) {
            std::vector<std::string> own;
            // Entries interleave by owner: with two owners, has[0], has[2], … belong to owner1 and
            // has[1], has[3], … to owner2. Hence the start at owner-1 and the stride of owners;
            // the text after '.' is the kind.
            for (std::size_t i = static_cast<std::size_t>(owner - 1); i < has.size(); i += static_cast<std::size_t>(owners))
                own.push_back(has[i].substr(has[i].find('.') + 1));
            EXPECT_EQ(own, ownerElements(owner));
        }
        // ener holds exactly the pairs, and a loop meets them in the order of j.
        std::set<std::pair<std::string, std::string>> declared;
        // Each ener label is "from.to", split at its first '.'.
        for (const std::string& pair : labelsOf(block, "SETS ener"))
            declared.insert({pair.substr(0, pair.find('.')), pair.substr(pair.find('.') + 1)});
        const std::vector<EnergyPair> pairs = energyPairs(owners);
        std::set<std::pair<std::string, std::string>> listed;
        for (const EnergyPair& p : pairs) listed.insert({p.from, p.to});
        EXPECT_EQ(listed, declared);
        // Twelve pairs per owner; for one owner these are the twelve named at the end of this
        // test.
        EXPECT_EQ(pairs.size(), 12u * static_cast<std::size_t>(owners));
        const std::vector<std::string> j = energyElements(owners);
        // A label's rank is its position in j (j.size() if it is absent), so pairs must be sorted
        // by from-rank, then to-rank.
        const auto rank = [&](const std::string& e) { return std::find(j.begin(), j.end(), e) - j.begin(); };
        EXPECT_TRUE(std::is_sorted(pairs.begin(), pairs.end(), [&](const EnergyPair& a, const EnergyPair& b) {
            return std::pair(rank(a.from), rank(a.to)) < std::pair(rank(b.from), rank(b.to));
        }));
    }
    const std::vector<EnergyPair> one = energyPairs(1);
    std::vector<std::string> named;
    for (const EnergyPair& p : one) named.push_back(p.from + "." + p.to);
    EXPECT_EQ(named, (std::vector<std::string>{"X1owner1.F1owner1", "A1owner1.F2owner1", "H1owner1.F1owner1",
                                               "G1owner1.F1owner1", "O1_all.F2owner1", "F1owner1.X1owner1",
                                               "F1owner1.H1owner1", "F1owner1.G1owner1", "F1owner1.F2owner1",
                                               "F2owner1.A1owner1", "F2owner1.O1_all", "F2owner1.F1owner1"}));
}

TEST(OwnerBlock, ResultRowsInTheOrderTheViewerReadsThem) {
    using R = EnergyResultRow;
    const int owners = 2, steps = 3;
    const std::vector<R> rows = energyResultRows(owners, steps);
    // With 2 owners and 3 steps: (14 owner rows + 24 pair rows) × 3 = 114 rows.
    ASSERT_EQ(rows.size(), static_cast<std::size_t>((owners * 7 + owners * 12) * steps));
    // First per owner seven blocks of steps, X1 A1 H1 G1 O1_all F1 F2.
    std::vector<std::string> blocks;
    // Walks one block of `steps` rows at a time. Inside a block the step runs 1..steps and element
    // and other stay fixed.
    for (std::size_t i = 0; i < rows.size(); i += steps) {
        for (int s = 0; s < steps; ++s) {
            EXPECT_EQ(rows[i + static_cast<std::size_t>(s)].step, s + 1);
            EXPECT_EQ(rows[i + static_cast<std::size_t>(s)].element, rows[i].element);
            EXPECT_EQ(rows[i + static_cast<std::size_t>(s)].other, rows[i].other);
        }
        // part tells owner-element rows, printed with " of ", from pair rows, printed with " => ".
        blocks.push_back(rows[i].element + (rows[i].part == R::OwnerElement ? " of " : " => ") + rows[i].other);
    }
    const std::vector<std::string> expected = {
        "X1owner1 of owner1", "A1owner1 of owner1", "H1owner1 of owner1", "G1owner1 of owner1", "O1_all of owner1",
        "F1owner1 of owner1", "F2owner1 of owner1",
        "X1owner2 of owner2", "A1owner2 of owner2", "H1owner2 of owner2", "G1owner2 of owner2", "O1_all of owner2",
        "F1owner2 of owner2", "F2owner2 of owner2",
        // Then five groups of one block per owner ...
        "X1owner1 => F1owner1", "X1owner2 => F1owner2", "A1owner1 => F2owner1", "A1owner2 => F2owner2",
        "H1owner1 => F1owner1", "H1owner2 => F1owner2", "G1owner1 => F1owner1", "G1owner2 => F1owner2",
        "O1_all => F2owner1", "O1_all => F2owner2",
        // ... then per owner three blocks before F1 => F2, then the F2 rows.
        "F1owner1 => X1owner1", "F1owner1 => H1owner1", "F1owner1 => G1owner1", "F1owner1 => F2owner1",
        "F1owner2 => X1owner2", "F1owner2 => H1owner2", "F1owner2 => G1owner2", "F1owner2 => F2owner2",
        "F2owner1 => A1owner1", "F2owner1 => O1_all", "F2owner1 => F1owner1",
        "F2owner2 => A1owner2", "F2owner2 => O1_all", "F2owner2 => F1owner2",
    };
    EXPECT_EQ(blocks, expected);
}
