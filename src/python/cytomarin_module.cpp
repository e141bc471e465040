// The Python module `cytomarin`: designs, conversions and melting temperatures through
// the engine's one entry point, with the command line's names and row fields.
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <string>
#include <variant>

#include "engine/action_error.h"
#include "engine/design.h"
#include "engine/design/design_choices.h"
#include "engine/panel/pool_conflicts.h"
#include "engine/setup/bisulfite_conversion.h"
#include "engine/text/number_format.h"
#include "engine/thermo/melting_temperature.h"
#include "engine/thermo/thermodynamic_alignment.h"
#include "engine/thermo/tm_calculators.h"
#include "engine/tools/oligo_text.h"
#include "python/python_design.h"
#include "python/python_pool.h"

namespace py = pybind11;
using namespace cytomarin;
using namespace cytomarin::python;

namespace {

// A keyword of a number in the choices table, with its default. The table's names are
// literals, so they outlive the module.
template <typename Value>
py::arg_v number_keyword(const NumberChoice& choice) {
    // The default is cast to Value, so Python sees an int for an integer choice and a float for a
    // real one. For example, a size_t choice yields an int default.
    return py::arg(choice.name.data()) = static_cast<Value>(choice.default_value);
}

// A limit given as a number is taken as it is; one given as text is read as a box's.
TypedDecimal typed_limit(const std::variant<double, std::string>& limit) {
    // A Python float arrives as the double alternative and is marked as given directly.
    if (const auto* number = std::get_if<double>(&limit)) return TypedDecimal::given(*number);
    // Otherwise the text goes to TypedDecimal through its conversion from a string.
    return std::get<std::string>(limit);
}

// The three strings a conversion returns, bound below as the read-only Python class Conversion.
struct Conversion {
    std::string cleaned;
    std::string modified;
    std::string converted;
};

}  // namespace

// Registers the error translator first, then the classes, the functions and the lists of choice
// names.
PYBIND11_MODULE(cytomarin, m) {
    m.doc() = "Cytomarin: PCR primer pairs for bisulfite sequencing.";
    // An engine ActionError becomes Python's ValueError, with its text passed through python_text.
    // Any other exception escapes the catch and is left to pybind11's other translators.
    py::register_exception_translator([](std::exception_ptr raised) {
        try {
            // A null pointer means there is nothing to translate. Rethrowing lets the catch below
            // sort the exception by its type.
            if (raised) std::rethrow_exception(raised);
        } catch (const ActionError& error) {
            PyErr_SetString(PyExc_ValueError, python_text(error.what()).c_str());
        }
    });

    // Every field is read-only. pairs is already a Python list of row dicts, built when the result
    // was made.
    py::class_<PyRecord>(m, "Result", "What a design found for one sequence or record.")
        .def_readonly("record", &PyRecord::record)
        .def_readonly("header", &PyRecord::header)
        .def_readonly("pairs", &PyRecord::pairs)
        .def_readonly("short_report", &PyRecord::short_report)
        .def_readonly("long_report", &PyRecord::long_report)
        .def_readonly("messages", &PyRecord::messages)
        .def_readonly("explain", &PyRecord::explain)
        .def("map_svg", &PyRecord::map_svg, "The amplicon map of the result, as SVG text.")
        .def("__repr__", [](const PyRecord& r) {
            // For example, "<cytomarin.Result record 2, 5 pairs>" for record 2 with five pairs.
            return "<cytomarin.Result record " + std::to_string(r.record) + ", " +
                   std::to_string(py::len(r.pairs)) + " pairs>";
        });

    // Lets hairpin and dimer below return their result. The C++ field drawing is named structure
    // in Python.
    py::class_<SecondaryStructure>(
        m, "Structure", "A hairpin or duplex: ΔG at its temperature, Tm and its drawing.")
        .def_readonly("dg", &SecondaryStructure::dg, "kcal/mol")
        .def_readonly("tm", &SecondaryStructure::tm, "degrees Celsius")
        .def_readonly("structure", &SecondaryStructure::drawing, "the drawing, line by line");

    py::class_<Conversion>(m, "Conversion", "A sequence cleaned and converted.")
        .def_readonly("cleaned", &Conversion::cleaned)
        .def_readonly("modified", &Conversion::modified)
        .def_readonly("converted", &Conversion::converted);

    // Takes every choice as a keyword; only text may be given by position. The defaults come from
    // the same choice tables the command line reads. The values are packed into DesignArguments, a
    // request and an optional specificity check are built, and the engine runs with the GIL
    // released.
    m.def(
        "design",
        [](const std::string& text, const std::string& variant,
           std::optional<std::pair<long, long>> forward,
           std::optional<std::pair<long, long>> reverse, bool step, const std::string& formula,
           std::optional<double> salt, std::optional<double> primer, std::optional<int> max_length,
           bool filters_off, const std::variant<double, std::string>& pairing_limit,
           std::optional<std::string> results_dir, std::size_t jobs, const std::string& strand,
           std::optional<std::string> specificity, int mismatches, std::size_t max_product,
           std::size_t max_products, std::optional<std::string> genome,
           std::vector<std::string> regions, std::optional<std::string> regions_file,
           std::size_t flank, bool cover_target, bool quiet, double monovalent, double magnesium,
           double dntp, double oligo, const std::string& salt_correction,
           std::pair<int, int> amplicon, std::pair<double, double> tm, double max_tm_difference,
           std::optional<double> max_hairpin_tm, std::optional<double> max_dimer_tm, bool probe,
           std::pair<int, int> probe_length, std::pair<double, double> probe_tm_gap, bool explain,
           const std::string& assay, int msp_cpg, int msp_non_cpg_c,
           std::optional<std::string> snps, double min_af, const std::string& af_tag) {
            // This is aggregate initialisation, so the order here must follow the fields of
            // DesignArguments; a new keyword needs its field at the same place. reaction_named
            // raises ValueError for a bad name or bad conditions before any design starts. The
            // probe rules are built only with probe=True, so probe_length and probe_tm_gap are
            // ignored otherwise.
            const DesignArguments arguments{
                text,
                variant,
                forward,
                reverse,
                step,
                formula,
                salt,
                primer,
                max_length,
                filters_off,
                typed_limit(pairing_limit),
                std::move(results_dir),
                jobs,
                strand,
                std::move(specificity),
                mismatches,
                max_product,
                max_products,
                std::move(genome),
                std::move(regions),
                std::move(regions_file),
                flank,
                cover_target,
                quiet,
                reaction_named(monovalent, magnesium, dntp, oligo, salt_correction),
                PairRanges{amplicon.first, amplicon.second, tm.first, tm.second, max_tm_difference},
                StructureLimits{max_hairpin_tm, max_dimer_tm},
                probe ? std::optional(ProbeRules{probe_length.first, probe_length.second,
                                                 probe_tm_gap.first, probe_tm_gap.second})
                      : std::nullopt,
                explain,
                assay,
                MspRules{msp_cpg, msp_non_cpg_c},
                std::move(snps),
                CommonVariantRule{min_af, af_tag}};
            // Owns the reference, the target records and the variants file that the request points
            // into. It lives in this call's frame, so it outlives design() below.
            GenomeTargets targets;
            // Fills targets in genome mode and raises ValueError for a bad mix of keywords.
            DesignRequest request = design_request(arguments, targets);
            // Null without specificity. The request only borrows the raw pointer, and the
            // unique_ptr keeps the check alive until this call returns.
            const std::unique_ptr<PairCheck> check = specificity_check(arguments);
            request.check = check.get();
            DesignResult result;
            {
                // The GIL is released only for the engine run. The Python objects are built
                // afterwards, once the scope ends and the GIL is held again.
                py::gil_scoped_release unlocked;
                result = design(request);
            }
            // Raises ValueError when the design failed. Otherwise it gives one Result or a list,
            // depending on whether the request is a batch.
            return design_result(request, result);
        },
        py::arg("text") = "", py::kw_only(),
        py::arg("variant") = std::string(kVariantChoices.default_name()),
        py::arg("forward") = py::none(), py::arg("reverse") = py::none(), py::arg("step") = false,
        py::arg("formula") = std::string(kFormulaChoices.default_name()),
        py::arg("salt") = py::none(), py::arg("primer") = py::none(),
        py::arg("max_length") = py::none(), py::arg("filters_off") = false,
        number_keyword<double>(kPairingLimitChoice), py::arg("results_dir") = py::none(),
        py::arg("jobs") = 1, py::arg("strand") = std::string(kStrandChoices.default_name()),
        py::arg("specificity") = py::none(), number_keyword<int>(kMismatchesChoice),
        number_keyword<std::size_t>(kMaxProductChoice),
        number_keyword<std::size_t>(kMaxProductsChoice), py::arg("genome") = py::none(),
        py::arg("regions") = std::vector<std::string>{}, py::arg("regions_file") = py::none(),
        number_keyword<std::size_t>(kFlankChoice), py::arg("cover_target") = false,
        py::arg("quiet") = false, number_keyword<double>(kMonovalentChoice),
        number_keyword<double>(kMagnesiumChoice), number_keyword<double>(kDntpChoice),
        number_keyword<double>(kOligoChoice),
        py::arg("salt_correction") = std::string(kSaltCorrectionChoices.default_name()),
        py::arg("amplicon") = std::pair<int, int>(static_cast<int>(kAmpliconChoice.default_from),
                                                  static_cast<int>(kAmpliconChoice.default_to)),
        py::arg("tm") =
            std::pair<double, double>(kTmRangeChoice.default_from, kTmRangeChoice.default_to),
        number_keyword<double>(kMaxTmDifferenceChoice), py::arg("max_hairpin_tm") = py::none(),
        py::arg("max_dimer_tm") = py::none(), py::arg("probe") = false,
        py::arg("probe_length") =
            std::pair<int, int>(static_cast<int>(kProbeLengthChoice.default_from),
                                static_cast<int>(kProbeLengthChoice.default_to)),
        py::arg("probe_tm_gap") =
            std::pair<double, double>(kProbeTmGapChoice.default_from, kProbeTmGapChoice.default_to),
        py::arg("explain") = false, py::arg("assay") = std::string(kAssayChoices.default_name()),
        number_keyword<int>(kMspCpgChoice), number_keyword<int>(kMspNonCpgCChoice),
        py::arg("snps") = py::none(), py::arg("min_af") = CommonVariantRule{}.min_af,
        py::arg("af_tag") = CommonVariantRule{}.af_tag,
        "Design primer pairs: a Result for one sequence, a list of "
        "Results for a multi-record text or for genome targets.");

    // Runs the preparation step alone and returns its three strings. The variant goes through
    // variant_named, so an unknown name raises ValueError that lists the choices.
    m.def(
        "convert",
        [](const std::string& text, const std::string& variant) {
            // As pasted: the passes count every character of the text.
            const PreparedSequences s =
                prepare_sequences(text, variant_named(variant), text.size());
            // The Python Conversion holds its own copies of the three prepared strings.
            return Conversion{s.cleaned_sequence, s.modified_sequence, s.converted_sequence};
        },
        py::arg("text"), py::arg("variant") = "plant-selective",
        "Clean a sequence and convert it as bisulfite would.");

    // The return type is py::object because the result is a float under every formula but
    // nearest-neighbor, and a (low, high) tuple under that one. Every value is rounded through its
    // text form by round_through_text.
    m.def(
        "tm",
        [](const std::string& oligo, const std::string& formula, std::optional<double> salt,
           std::optional<double> primer, double monovalent, double magnesium, double dntp,
           double nm, const std::string& salt_correction) -> py::object {
            const std::string bases = oligo_of(oligo);
            // Formula, salt and primer set the conditions first.
            TReactionConditions conditions =
                conditions_for_tm(formula_named(formula), salt, primer);
            // The nearest-neighbor reaction is then set from the keywords whatever the formula,
            // and reaction_named validates it.
            conditions.nearest_neighbor =
                reaction_named(monovalent, magnesium, dntp, nm, salt_correction);
            // Formulas other than nearest-neighbor give a single value.
            if (conditions.formula != TTmFormula::NearestNeighbor)
                return py::float_(round_through_text(Tm_by_formula(bases, conditions)));
            // A degenerate oligo melts over the range of its forms.
            const TmRange range = Tm_range_by_formula(bases, conditions);
            // Two rounded floats, the lowest first.
            return py::make_tuple(round_through_text(range.low), round_through_text(range.high));
        },
        py::arg("oligo"), py::kw_only(), py::arg("formula") = "none", py::arg("salt") = py::none(),
        py::arg("primer") = py::none(), number_keyword<double>(kMonovalentChoice),
        number_keyword<double>(kMagnesiumChoice), number_keyword<double>(kDntpChoice),
        // "oligo" names the oligo itself here.
        py::arg("oligo_nm") = kOligoChoice.default_value,
        py::arg("salt_correction") = std::string(kSaltCorrectionChoices.default_name()),
        "Melting temperature of an oligo, 5' to 3', in degrees Celsius; under the "
        "nearest-neighbor formula (lowest, highest) over the forms of a degenerate oligo.");

    // A structure search's reaction, with the command line's defaults; salt enters by
    // SantaLucia's entropy term whatever the Tm correction.
    const auto structure_conditions = [](double temperature, double monovalent, double magnesium,
                                         double dntp, double nm) {
        // Only the Tm correction is fixed to the table's default. The concentrations still pass
        // through reaction_named, so a bad value raises ValueError before any search.
        return StructureConditions{
            reaction_named(monovalent, magnesium, dntp, nm,
                           std::string(kSaltCorrectionChoices.default_name())),
            temperature};
    };
    // hairpin and dimer capture structure_conditions by copy and share its defaults for the
    // temperature and the concentrations.
    m.def(
        "hairpin",
        [structure_conditions](const std::string& oligo, double temperature, double monovalent,
                               double magnesium, double dntp, double nm) {
            // The oligo's text goes through oligo_of before the search, as in tm.
            return most_stable_hairpin(
                oligo_of(oligo),
                structure_conditions(temperature, monovalent, magnesium, dntp, nm));
        },
        py::arg("oligo"), py::kw_only(), py::arg("temperature") = 37.0,
        number_keyword<double>(kMonovalentChoice), number_keyword<double>(kMagnesiumChoice),
        number_keyword<double>(kDntpChoice), py::arg("oligo_nm") = kOligoChoice.default_value,
        "The most stable hairpin of an oligo by nearest-neighbour thermodynamics, or None.");
    m.def(
        "dimer",
        [structure_conditions](const std::string& first, const std::string& second, bool end,
                               double temperature, double monovalent, double magnesium, double dntp,
                               double nm) {
            // With end=True only duplexes that pair the first oligo's 3'-terminal base count, so
            // the order of first and second matters.
            return most_stable_dimer(
                oligo_of(first), oligo_of(second),
                structure_conditions(temperature, monovalent, magnesium, dntp, nm),
                end ? DimerReach::ThreePrimeEndOfFirst : DimerReach::Anywhere);
        },
        py::arg("first"), py::arg("second"), py::kw_only(), py::arg("end") = false,
        py::arg("temperature") = 37.0, number_keyword<double>(kMonovalentChoice),
        number_keyword<double>(kMagnesiumChoice), number_keyword<double>(kDntpChoice),
        py::arg("oligo_nm") = kOligoChoice.default_value,
        "The most stable duplex of two oligos by nearest-neighbour thermodynamics (with "
        "end=True only those that pair the first's 3'-terminal base), or None.");

    // Takes the row dicts as a Python list and hands every setting to pool_pairs as one braced
    // struct.
    m.def(
        "pool",
        [](const py::list& pairs, std::optional<std::size_t> pools,
           std::optional<std::size_t> max_pool_size, std::size_t min_distance, double max_dimer_dg,
           double dimer_temperature, double monovalent, double magnesium, double dntp, double nm,
           const std::string& tails, std::size_t jobs) {
            // The braced list is positional, so it must follow the order of that struct's fields.
            // The GIL is not released in this lambda.
            return pool_pairs({pairs, pools, max_pool_size, min_distance, max_dimer_dg,
                               dimer_temperature, monovalent, magnesium, dntp, nm, tails, jobs});
        },
        py::arg("pairs"), py::kw_only(), py::arg("pools") = py::none(),
        py::arg("max_pool_size") = py::none(), py::arg("min_distance") = PoolRules{}.min_distance,
        py::arg("max_dimer_dg") = PoolRules{}.max_dimer_dg, py::arg("dimer_temperature") = 37.0,
        number_keyword<double>(kMonovalentChoice), number_keyword<double>(kMagnesiumChoice),
        number_keyword<double>(kDntpChoice), py::arg("oligo_nm") = kOligoChoice.default_value,
        py::arg("tails") = "none", py::arg("jobs") = 1,
        "Assign pairs designed in genome mode (the dicts of Result.pairs) to pools for one-tube "
        "PCR: no close amplicons and no 3'-end dimer more stable than max_dimer_dg (kcal/mol) "
        "in a pool. A dict: 'pools' (each pair's pool from 1, None where no pool could take it), "
        "'count', 'first_fit', 'lower_bound' and 'report'.");

    // The names every choice takes, from the table the command line reads too.
    m.attr("variants") = kVariantChoices.names();
    // Each list is read from the same table that the matching keyword is checked against, so it
    // names exactly the accepted values.
    m.attr("formulas") = kFormulaChoices.names();
    m.attr("strands") = kStrandChoices.names();
    m.attr("assays") = kAssayChoices.names();
    m.attr("salt_corrections") = kSaltCorrectionChoices.names();
}
