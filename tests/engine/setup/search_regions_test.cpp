#include "engine/setup/search_regions.h"

#include <gtest/gtest.h>

namespace cytomarin {
namespace {

TEST(SearchRegions, FromUpToButNotIncludingTo) {
    std::string sequence;
    for (int i = 0; i < 250; ++i)
        sequence.push_back("AGT"[i % 3]);
    struct Case {
        long from;
        long to;
        std::size_t offset;
        std::size_t length;
    };
    const Case cases[] = {
        {1, 31, 0, 30},                         // 30 bases
        {1, 30, 0, 29},   {0, 40, 0, 40},       // a start below 1 counts as 1, the length stays
        {-5, 10, 0, 15},  {230, 300, 229, 21},  // past the end: up to the last base
        {100, 50, 0, 0},                        // reversed: nothing
        {300, 350, 0, 0},                       // wholly past the end
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cut_region(sequence, c.from, c.to), sequence.substr(c.offset, c.length))
            << c.from << ":" << c.to;
    }
    EXPECT_EQ(cut_reverse_region("AACGTT", 1, 4), "GTT");
}

}  // namespace
}  // namespace cytomarin
