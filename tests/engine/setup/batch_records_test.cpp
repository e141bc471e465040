#include "engine/setup/batch_records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/text/code_page.h"

namespace cytomarin {
namespace {

// The text in two pieces, cut at `cut`, as a pipe may hand it over.
class TwoPieces : public TextSource {
  public:
    TwoPieces(std::string text, std::size_t cut) : text_(std::move(text)), cut_(cut) {}
    std::size_t read(char* buffer, std::size_t capacity) override {
        const std::size_t end = at_ < cut_ ? cut_ : text_.size();
        const std::size_t n = std::min(capacity, end - at_);
        std::copy_n(text_.data() + at_, n, buffer);
        at_ += n;
        return n;
    }

  private:
    std::string text_;
    std::size_t cut_;
    std::size_t at_ = 0;
};

// A record's header and body: all the reader fills in.
using Record = std::pair<std::string, std::string>;

std::vector<Record> all_records(BatchRecordReader& reader) {
    std::vector<Record> records;
    while (auto record = reader.next())
        records.emplace_back(std::move(record->header), std::move(record->body));
    return records;
}

std::string with_breaks(std::string_view text, std::string_view line_break) {
    std::string result;
    for (const char c : text) {
        if (c == '\n') {
            result += line_break;
        } else {
            result += c;
        }
    }
    return result;
}

struct Case {
    const char* name;
    const char* text;             // "\n" for a line break
    std::vector<Record> records;  // line breaks as CR LF
};

// Untidy multi-record texts as real exports leave them.
const Case kCases[] = {
    {"well formed",
     ">one\nACGT\nAC\n\n>two\nGGCC\n",
     {{">one", "ACGT\r\nAC\r\n\r\n"}, {">TWO", "GGCC\r\n"}}},
    {"empty first record",
     ">empty first\n>second\nACGT\n>third\nGGCC\n",
     {{">empty first", ""}, {">SECOND", "ACGT\r\n"}, {">THIRD", "GGCC\r\n"}}},
    {"empty middle record", ">a\nACGT\n>b\n>c\nGG", {{">a", "ACGT\r\n"}, {">B", ""}, {">C", "GG"}}},
    {"empty last record", ">a\nACGT\n>b\n", {{">a", "ACGT\r\n"}, {">B", ""}}},
    {"last header without a line break", ">a\nACGT\n>b", {{">a", "ACGT\r\n"}, {">B", ""}}},
    {"blank lines before the first header", "\n  \n\n>a\nACGT", {{">a", "ACGT"}}},
    // The leading record is the first: the header after it is upper-cased like any later one.
    {"a line of bases before the first header",
     "acgt\n>named\nGG\n>next\nAC",
     {{"", "acgt\r\n"}, {">NAMED", "GG\r\n"}, {">NEXT", "AC"}}},
    {"a title line before the first header",
     "Export 2026\n\n>a\nGG",
     {{"", "Export 2026\r\n\r\n"}, {">A", "GG"}}},
    {"digits only before the first header", "12 34\n>a\nGG", {{">a", "GG"}}},
    {"a > inside a header", ">x>y z\nACGT\n>w>v\nGG", {{">x>y z", "ACGT\r\n"}, {">W>V", "GG"}}},
    {"a > inside a sequence line",
     ">a\nAC>GT\n>b\nG>G\n",
     {{">a", "AC>GT\r\n"}, {">B", "G>G\r\n"}}},
    {"no header at all", "ACGT\nGG\n", {{"", "ACGT\r\nGG\r\n"}}},
    {"nothing but blanks", "\n \n", {}},
    {"empty text", "", {}},
};

TEST(BatchRecords, RecordsAreCutAtHeaderLines) {
    for (const auto& c : kCases) {
        for (const std::string_view line_break : {"\r\n", "\n", "\r"}) {
            // The box form of the text, as a window or the command line holds it.
            const std::string utf8 = with_breaks(c.text, line_break);
            const std::string box = with_crlf_line_breaks(utf8_to_cp1252(utf8));
            BatchRecordReader whole(box);
            EXPECT_EQ(all_records(whole), c.records) << c.name;
            // Streamed: converted on the way and cut anywhere, the same records.
            for (std::size_t cut = 0; cut <= utf8.size(); ++cut) {
                TwoPieces pieces(utf8, cut);
                BoxTextSource converted(pieces);
                BatchRecordReader streamed(converted);
                ASSERT_EQ(all_records(streamed), c.records) << c.name << ", cut at " << cut;
            }
            StringSource counted(box);
            EXPECT_EQ(count_batch_records(counted), c.records.size()) << c.name;
        }
    }
}

}  // namespace
}  // namespace cytomarin
