// Batch splitting and cleaning of arbitrary multi-record text: read whole or in pieces,
// the records must be the same and cut at header lines, and conversion must keep every
// length.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/setup/batch_records.h"
#include "engine/setup/bisulfite_conversion.h"
#include "engine/text/code_page.h"

namespace {

using namespace cytomarin;

// Hands the text out in pieces whose sizes the input chooses.
class Pieces : public TextSource {
  public:
    Pieces(std::string text, std::uint8_t step) : text_(std::move(text)), step_(1 + step % 13) {}
    std::size_t read(char* buffer, std::size_t capacity) override {
        const std::size_t n = std::min({capacity, step_, text_.size() - at_});
        std::copy_n(text_.data() + at_, n, buffer);
        at_ += n;
        return n;
    }

  private:
    std::string text_;
    std::size_t step_;
    std::size_t at_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const std::string raw(reinterpret_cast<const char*>(data) + 1, size - 1);

    // The box form, converted whole and piece by piece.
    Pieces utf8(raw, data[0]);
    BoxTextSource box(utf8);
    const std::string text = with_crlf_line_breaks(utf8_to_cp1252(raw));
    if (read_all(box) != text) std::abort();

    BatchRecordReader whole(text);
    Pieces pieces(text, data[0] >> 4);
    BatchRecordReader streamed(pieces);
    for (bool first = true;; first = false) {
        const auto record = whole.next();
        if (streamed.next() != record) std::abort();
        if (!record) break;
        // Records are cut at header lines: only text before the first one has no header,
        // and no body holds the start of another header line.
        if (!(record->header.starts_with('>') || (first && record->header.empty()))) std::abort();
        if (record->body.starts_with('>') || record->body.find("\n>") != std::string::npos) {
            std::abort();
        }
        for (const auto variant : kAllVariants) {
            const PreparedSequences s =
                prepare_sequences(record->body, variant, record->body.size());
            if (s.modified_sequence.size() != s.cleaned_sequence.size() ||
                s.converted_sequence.size() != s.cleaned_sequence.size()) {
                std::abort();
            }
        }
    }
    return 0;
}
