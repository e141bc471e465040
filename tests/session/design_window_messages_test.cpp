// Every message of the design window and its conditions dialog, in its order, through
// the scripted dialogs.
#include <gtest/gtest.h>

#include <functional>

#include "session/design_window.h"
#include "session_fixtures.h"

namespace cytomarin {
namespace {

using V = TDesignVariant;
using K = MessageKind;

// Each expected text is compared character for character, since every case checks the whole
// ordered list of shown dialogs with EXPECT_EQ, so any change to a window message must be matched
// here.
const std::string kTooLong = "The sequence was too long. It has been shortened from 3' end.";
// Drawn by the four-character paste "ACGT" and by option-B set-up of an empty box; the limits in
// the text are 200 and 199 bases.
const std::string kTooShort =
    "You did not paste any sequence or your sequence is shorter than 200 bp. The sequence must "
    "be longer than 199 bp!!";
// In the too-short case this comes right after kTooShort, from the same confirmation.
const std::string kUnsetRegion = "You did not set a correct region for position of primer!";
// Expected just before kForwardLength when the forward bounds are given high to low.
const std::string kForwardOrder =
    "Second number for forward primer setting is smaller than first one! Correct it, please.";
const std::string kForwardLength =
    "Length of sequence of your interest is shorter than 30 bp that is a minimal length for "
    "seting a forward primer.";
const std::string kReverseOrder =
    "Second number for reverse primer setting is smaller than first one! Correct it, please.";
const std::string kReverseLength =
    "Length of sequence is shorter than 30 bp that is a minimal length for seting a reverse "
    "primer. Change the parameters!";
// Expected after confirmation in every case that never calls choose_formula, except the two
// no-base cases; cases that choose a formula instead get that formula's own questions or nothing.
const std::string kNoFormula =
    "You did not choose any option for temperature counting. Default setting is counting by "
    "Wetmur Sninsky at default concentation of salts (186.8 mM) and primer (0.000 8 mM).";
const std::string kWallace =
    "Formula by Wallace and Ikatura is frequently used for hybridization probes. The calculated "
    "melting temperature of oligos can be different from real temperature! Do You want to "
    "change this option?";
const std::string kNoSalt =
    "You did not choose any concentration of salt, so Csalt is equal to concentration of salts "
    "in 10x TrueStart Taq Buffer made by Fermentas.";
const std::string kNoPrimer =
    "You did not choose any concentration of primer per one PCR reaction, so Cprimer is equal "
    "0.000 8 mM.";
// Shown on BitBtn7Click once the run starts; the quiet-start case expects it to be absent.
const std::string kPatience =
    "The analysis could take a while, in case of big amount of primer combinations. Please, "
    "have a patience.";
const std::string kGoodbye = "Have a nice day. We will be happy if You join us again.";
// Expected twice when a text holds no bases: once when the option is confirmed or set up, once
// when start is pressed.
const std::string kNoBases = "The text holds no A, C, G or T.";
// 250 characters, not one base among them.
const std::string kNoBaseText = "Hello World! 1234\r\n" + std::string(231, 'x');

using testing::sequence_600;

// dialogs is declared before window because members are built in declaration order and the
// window's constructor is given dialogs.
struct Window {
    testing::ScriptedDialogs dialogs;
    DesignWindow window;
    // Every Window writes under the same TempDir() + "results" path; each case builds a fresh one.
    explicit Window(V variant) : window(variant, dialogs, ::testing::TempDir() + "results") {}

    // Steps follow a person: text into the input box, option A chosen, then the bounds typed;
    // confirmation (BitBtn1Click) is left to each case.
    void paste(std::string text, RegionBounds bounds) {
        window.view.input_box = std::move(text);
        window.choose_option_a();
        window.view.bounds = std::move(bounds);
    }
};

// act drives a fresh Window; expected is the exact sequence of kinds and texts the scripted
// dialogs must have recorded.
struct Case {
    const char* name;
    V variant;
    std::function<void(Window&)> act;
    std::vector<UserMessage> expected;
};

TEST(DesignWindowMessages, EveryMessageInItsOrder) {
    // Forward region 1–200 and reverse 350–600, bounds that pass the region checks for
    // sequence_600().
    const RegionBounds good{"1", "200", "350", "600"};
    const Case cases[] = {
        {"length of pasted sequence",
         V::MammalSelective,
         [](Window& w) {
             // Expected to count 8: upper- and lower-case bases are counted, while digits, blanks
             // and N are not.
             w.window.view.input_box = "acgt ACGT 12 N";
             w.window.length_of_pasted_sequence();
         },
         {{K::Information, "The length of pasted sequence is 8 base pairs."}}},
        {"filters off explained",
         V::PlantSelective,
         [](Window& w) { w.window.explain_filters_off(); },
         {{K::Information,
           "Switch analysis of hairpins, self-complementarity, forward/reverse complementarity "
           "and long single base stretches OFF"}}},
        {"too long, then the regions",
         V::PlantSelective,
         [&](Window& w) {
             // The 3000 digits make the raw text too long; only kTooLong and kNoFormula follow,
             // with no removed-letters warning, because digits are not counted as removed letters.
             w.paste(sequence_600() + std::string(3000, '1'), good);
             w.window.BitBtn1Click();
         },
         {{K::Plain, kTooLong}, {K::Information, kNoFormula}}},
        {"too short empties the boxes, which are then unset",
         V::PlantSelective,
         [&](Window& w) {
             // Four bases, below the 200-base minimum.
             w.paste("ACGT", good);
             w.window.BitBtn1Click();
         },
         {{K::Warning, kTooShort}, {K::Error, kUnsetRegion}, {K::Information, kNoFormula}}},
        {"a blank box in the non-selective windows",
         V::PlantNonSelective,
         [&](Window& w) {
             // In a non-selective variant a blank box gives kUnsetRegion only, with no integer
             // conversion error, unlike the empty box in the selective case below.
             w.paste(sequence_600(), {"1", " ", "350", "600"});
             w.window.BitBtn1Click();
         },
         {{K::Error, kUnsetRegion}, {K::Information, kNoFormula}}},
        {"an empty box stops at reading it",
         V::PlantSelective,
         [&](Window& w) {
             // An empty box in a selective variant gives the unset error and kNoFormula, then the
             // conversion error for '' comes last.
             w.paste(sequence_600(), {"1", "", "350", "600"});
             w.window.BitBtn1Click();
         },
         {{K::Error, kUnsetRegion},
          {K::Information, kNoFormula},
          {K::Error, "'' is not a valid integer value"}}},
        {"forward pair reversed",
         V::PlantSelective,
         [&](Window& w) {
             // Forward bounds from 100 down to 50: the order warning comes first, then the length
             // warning for the same region.
             w.paste(sequence_600(), {"100", "50", "350", "600"});
             w.window.BitBtn1Click();
         },
         {{K::Information, kNoFormula}, {K::Warning, kForwardOrder}, {K::Warning, kForwardLength}}},
        {"regions too short",
         V::MammalNonSelective,
         [&](Window& w) {
             // Forward 1–30 and reverse 350–360 both draw their length warnings, so a region from
             // 1 to 30 already counts as shorter than the 30-base minimum.
             w.paste(sequence_600(), {"1", "30", "350", "360"});
             w.window.BitBtn1Click();
         },
         {{K::Information, kNoFormula},
          {K::Warning, kForwardLength},
          {K::Warning, kReverseLength}}},
        {"reverse pair reversed",
         V::MammalSelective,
         [&](Window& w) {
             // Reverse bounds given high to low, 600 then 350, mirror the forward-order case.
             w.paste(sequence_600(), {"1", "200", "600", "350"});
             w.window.BitBtn1Click();
         },
         {{K::Information, kNoFormula}, {K::Warning, kReverseOrder}, {K::Warning, kReverseLength}}},
        {"Wallace-Ikatura question",
         V::PlantSelective,
         [&](Window& w) {
             w.paste(sequence_600(), good);
             // Choosing this formula replaces kNoFormula with the kWallace question.
             w.window.choose_formula(TTmFormula::WallaceIkatura);
             // The scripted answer No is consumed by that question; only kWallace is expected.
             w.dialogs.answers = {Answer::No};
             w.window.BitBtn1Click();
         },
         {{K::Warning, kWallace}}},
        {"conditions dialog with nothing selected",
         V::PlantSelective,
         [&](Window& w) {
             w.paste(sequence_600(), good);
             w.window.choose_formula(TTmFormula::WetmurSninsky);
             w.window.BitBtn1Click();
             // Pressing the form's button with neither box chosen gives the salt message, then the
             // primer message.
             w.window.conditions_form().Button1Click();
         },
         {{K::Plain, kNoSalt}, {K::Plain, kNoPrimer}}},
        {"Bolton-McCarthy-Rychlik salt message has no final point",
         V::MammalSelective,
         [&](Window& w) {
             w.paste(sequence_600(), good);
             // For this formula only the salt message appears, without its closing full stop (size
             // - 1), and no primer message.
             w.window.choose_formula(TTmFormula::BoltonMcCarthyRychlik);
             w.window.BitBtn1Click();
             w.window.conditions_form().Button1Click();
         },
         {{K::Plain, kNoSalt.substr(0, kNoSalt.size() - 1)}}},
        {"a typed value that is no number",
         V::PlantSelective,
         [&](Window& w) {
             // No paste and no confirmation: the form is used directly after choosing a formula.
             w.window.choose_formula(TTmFormula::WetmurSninsky);
             // primer_item 2 makes the form read primer_text, so "abc" is parsed and rejected as a
             // floating point value; this is the only message expected.
             w.window.conditions_form().primer_item = 2;
             w.window.conditions_form().primer_text = "abc";
             w.window.conditions_form().wetmur_salt_item = 0;
             w.window.conditions_form().Button1Click();
         },
         {{K::Error, "'abc' is not a valid floating point value"}}},
        {"a range box that is no number stops the run before it starts",
         V::PlantSelective,
         [&](Window& w) {
             w.paste(sequence_600(), good);
             // The letters O in "5OO" make the range unreadable; the error appears after
             // kNoFormula and without kPatience, so the ranges are read before the run announces
             // itself.
             w.window.view.ranges.longest_amplicon = "5OO";
             w.window.BitBtn1Click();
             w.window.BitBtn7Click();
         },
         {{K::Information, kNoFormula}, {K::Error, "'5OO' is not a valid integer value"}}},
        {"the nearest-neighbour reaction: a field that is no number, then no salt",
         V::MammalSelective,
         [&](Window& w) {
             w.paste(sequence_600(), good);
             w.window.choose_formula(TTmFormula::NearestNeighbor);
             w.window.BitBtn1Click();
             ConditionsDialog& form = w.window.conditions_form();
             // The three presses below show only two messages: a unit inside the text is rejected,
             // while "0,5" draws no conversion error, unlike the limit "45,5" further down.
             form.magnesium_text = "1.5 mM";
             form.Button1Click();
             form.magnesium_text = "0,5";
             form.monovalent_text = "0";
             form.Button1Click();
             form.monovalent_text = "";  // empty: the default
             form.Button1Click();
         },
         {{K::Error, "'1.5 mM' is not a valid floating point value"},
          {K::Error, "a duplex needs monovalent ions or free Mg2+ to form"}}},
        {"run start, then the searches' notices",
         V::PlantSelective,
         [&](Window& w) {
             std::string bases = sequence_600();
             // The first 220 bases become A, covering the whole 1–200 forward region; after
             // kPatience the run reports that the forward region fails the strict filters, then
             // that the sequence fails them overall.
             bases.replace(0, 220, std::string(220, 'A'));
             w.paste(bases, good);
             w.window.BitBtn1Click();
             w.window.BitBtn7Click();
         },
         {{K::Information, kNoFormula},
          {K::Information, kPatience},
          {K::Plain,
           "The chosen sequence for forward primers is not suitable for strict filter\xB4s "
           "settings. Less strict search can be started."},
          {K::Plain,
           "The sequence is not suitable for filter\xB4s settings.  An amount of hypothetical "
           "primers is too small and result from annealling filter showed too high "
           "complementarity. Please try to optimize the lengths of searching area."}}},
        {"quiet start",
         V::PlantSelective,
         [&](Window& w) {
             w.paste(sequence_600(), good);
             // With quiet_start set, kPatience is not shown, and with sequence_600() unchanged
             // nothing else follows confirmation.
             w.window.view.settings.quiet_start = true;
             w.window.BitBtn1Click();
             w.window.BitBtn7Click();
         },
         {{K::Information, kNoFormula}}},
        {"a limit that is no number stops the run",
         V::PlantSelective,
         [&](Window& w) {
             w.paste(sequence_600(), good);
             w.window.view.settings.quiet_start = true;
             // The comma makes the pairing limit unreadable, and the run stops with that error.
             w.window.view.settings.pairing_limit = "45,5";
             w.window.BitBtn1Click();
             w.window.BitBtn7Click();
         },
         {{K::Information, kNoFormula}, {K::Error, "'45,5' is not a valid floating point value"}}},
        {"removed letters are counted, digits and blanks are not",
         V::MammalSelective,
         [&](Window& w) {
             std::string bases = sequence_600();
             // "NNnnRY 12 u" holds seven letters (N, N, n, n, R, Y, u); the two digits and the two
             // blanks are dropped without being counted.
             bases.insert(300, "NNnnRY 12 u");
             w.paste(bases, good);
             w.window.BitBtn1Click();
         },
         {{K::Warning,
           "7 letters other than A, C, G and T were removed; positions count the kept bases "
           "only."},
          {K::Information, kNoFormula}}},
        {"removed letters at the option-B set-up",
         V::PlantNonSelective,
         [&](Window& w) {
             // One N at each end gives a count of 2, reported by the option-B set-up alone.
             w.window.view.input_box = "N" + sequence_600() + "N";
             w.window.RadioButton2Click();
         },
         {{K::Warning,
           "2 letters other than A, C, G and T were removed; positions count the kept bases "
           "only."},
          {K::Information, kNoFormula}}},
        {"no bases: one warning at confirmation, and Start! does not run",
         V::PlantSelective,
         [&](Window& w) {
             w.paste(kNoBaseText, good);
             // The first kNoBases comes from confirmation, with no kNoFormula after it; the second
             // comes from BitBtn7Click, which then shows nothing else.
             w.window.BitBtn1Click();
             w.window.BitBtn7Click();
         },
         {{K::Warning, kNoBases}, {K::Warning, kNoBases}}},
        {"no bases: one warning at the option-B set-up, and START! does not run",
         V::MammalNonSelective,
         [&](Window& w) {
             // At the option-B set-up this 17-character text draws kNoBases and not kTooShort,
             // while the option-A case pads its text to 250.
             w.window.view.input_box = "Hello World! 1234";
             w.window.RadioButton2Click();
             w.window.Button5Click();
         },
         {{K::Warning, kNoBases}, {K::Warning, kNoBases}}},
        {"an empty box is still too short, not without bases",
         V::PlantSelective,
         [&](Window& w) { w.window.RadioButton2Click(); },
         {{K::Warning, kTooShort}, {K::Information, kNoFormula}}},
        {"Close",
         V::MammalNonSelective,
         [](Window& w) { w.window.Close(); },
         {{K::Plain, kGoodbye}}},
        {"menu close",
         V::PlantNonSelective,
         [](Window& w) { w.window.menu_close(); },
         {{K::Plain, kGoodbye}}},
    };
    // Each case gets its own Window, so no dialogs or files carry over between cases; SCOPED_TRACE
    // names the failing case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Window w(c.variant);
        c.act(w);
        EXPECT_EQ(w.dialogs.shown, c.expected);
    }
}

}  // namespace
}  // namespace cytomarin
