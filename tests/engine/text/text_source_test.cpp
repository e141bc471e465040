#include "engine/text/text_source.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "../test_support.h"
#include "engine/setup/batch_records.h"
#include "engine/text/code_page.h"

namespace cytomarin {
namespace {

// Hands a text out in pieces of random size, as pipes and files may.
class Trickle : public TextSource {
  public:
    Trickle(std::string text, unsigned seed) : text_(std::move(text)), rng_(seed) {}
    std::size_t read(char* buffer, std::size_t capacity) override {
        std::uniform_int_distribution<std::size_t> size(1, 7);
        const std::size_t n = std::min({capacity, size(rng_), text_.size() - at_});
        std::copy_n(text_.data() + at_, n, buffer);
        at_ += n;
        return n;
    }

  private:
    std::string text_;
    std::size_t at_ = 0;
    std::mt19937 rng_;
};

TEST(BoxTextSource, PiecesGiveWhatTheWholeTextGives) {
    std::mt19937 rng(9);
    for (int round = 0; round < 200; ++round) {
        // Line breaks of every kind, characters of several bytes and byte-order marks
        // (which vanish, so a CR before one still meets the LF after it), cut anywhere.
        std::string text;
        const char* parts[] = {"ACGT",         "\r\n", "\n",  "\r",          "\xC2\xB4",
                               "\xE2\x82\xAC", ">h",   "acg", "\xEF\xBB\xBF"};
        std::uniform_int_distribution<int> pick(0, 8);
        for (int i = 0; i < 40; ++i)
            text += parts[pick(rng)];
        Trickle raw(text, static_cast<unsigned>(round));
        BoxTextSource box(raw);
        ASSERT_EQ(read_all(box), with_crlf_line_breaks(utf8_to_cp1252(text))) << text;
    }
}

TEST(BatchRecordReader, ReadingInPiecesCutsTheSameRecords) {
    const std::string text = ">one\r\nACGT\r\nAC\r\n\r\n>two\r\n>three x>y\r\nGG\r\n>last";
    for (unsigned seed = 0; seed < 50; ++seed) {
        BatchRecordReader whole(text);
        Trickle pieces(text, seed);
        BatchRecordReader streamed(pieces);
        for (;;) {
            const auto expected = whole.next();
            ASSERT_EQ(streamed.next(), expected) << seed;
            if (!expected) break;
        }
    }
}

}  // namespace
}  // namespace cytomarin
