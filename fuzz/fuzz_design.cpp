// A whole design run, options A and B, all variants, settings drawn from the input, on
// arbitrary text pasted or loaded.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/text/code_page.h"
#include "session/design_window.h"

namespace {

using namespace cytomarin;

// Answers every dialog without a user. Messages vanish, questions get No, and no file is ever
// chosen, so nothing waits for input.
struct SilentDialogs : Dialogs {
    void show_message(const UserMessage&) override {}
    Answer ask(const UserMessage&) override { return Answer::No; }
    // Pasted words are designed on all the same, so that fuzzed text reaches the design.
    bool ask_yes_no(const UserMessage&) override { return true; }
    std::optional<std::filesystem::path> choose_file(const FileRequest&) override {
        return std::nullopt;
    }
};

// The directory is created once per process on the first call, with a unique mkdtemp name. Every
// input then writes its results into the same place.
const std::filesystem::path& results_directory() {
    static const std::filesystem::path dir = [] {
        char name[] = "/tmp/cytomarin-fuzz-XXXXXX";
        return std::filesystem::path(mkdtemp(name));
    }();
    return dir;
}

// Besides plain numbers, the list holds empty, blank, non-numeric, exponent, negative and
// overflowing text, so the bounds reading meets each of these forms.
constexpr const char* kPositions[] = {"1", "200", "350", "600", "0",           "40", "",
                                      " ", "x",   "1e3", "-5",  "99999999999", "31", "300"};
constexpr const char* kLimits[] = {"45", "abc", "45,5", "0", "100", "-1"};
constexpr TTmFormula kFormulas[] = {TTmFormula::None, TTmFormula::WetmurSninsky,
                                    TTmFormula::BoltonMcCarthyRychlik, TTmFormula::WallaceIkatura,
                                    TTmFormula::ChanHenJac};

}  // namespace

// Byte 0 holds the variant (bits 0–1), step mode (bit 2), filters_off (bit 3) and the length
// choice (bits 4–5). Byte 1 picks the formula (mod 5) and the limit (/5 mod 6): for 27 that is
// BoltonMcCarthyRychlik and "-1". Bytes 2–3 pick four positions, and the rest is the text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4) return 0;
    const auto variant = static_cast<TDesignVariant>(data[0] & 3);
    const bool step = data[0] & 4;
    SilentDialogs dialogs;
    DesignWindow window(variant, dialogs, results_directory());
    window.view.settings.filters_off = data[0] & 8;
    window.view.settings.length_choice = static_cast<LengthChoice>((data[0] >> 4) & 3);
    TTmFormula formula = kFormulas[data[1] % 5];
    // Only plant variants keep ChanHenJac. For every other variant it falls back to None.
    if (formula == TTmFormula::ChanHenJac && !is_plant(variant)) formula = TTmFormula::None;
    window.choose_formula(formula);
    window.view.settings.pairing_limit = kLimits[data[1] / 5 % 6];
    const auto pick = [&](std::uint8_t b) { return kPositions[b % std::size(kPositions)]; };
    const std::string text = with_crlf_line_breaks(
        utf8_to_cp1252(std::string(reinterpret_cast<const char*>(data) + 4, size - 4)));
    // Text with a header line is loaded as a batch. Anything else is pasted into the input box as
    // one sequence.
    if (text.starts_with('>') || text.find("\n>") != std::string::npos) {
        window.load_batch_text(text);
    } else {
        window.view.input_box = text;
    }
    if (step) {
        window.RadioButton2Click();
        window.conditions_form().Button1Click();
        window.Button5Click();
    } else {
        window.choose_option_a();
        // Each position is picked from a byte's full value or its high four bits, modulo 14. For
        // data[2] = 0x35, these are 53 % 14 = 11, giving "99999999999", and 3, giving "600".
        window.view.bounds = {pick(data[2]), pick(data[2] >> 4), pick(data[3]), pick(data[3] >> 4)};
        window.BitBtn1Click();
        window.conditions_form().Button1Click();
        window.BitBtn7Click();
    }
    return 0;
}
