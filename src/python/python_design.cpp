/*
 * Turns Python keyword values into an engine DesignRequest, and engine results back into Python
 * objects. design_request checks the mode keywords, reads genome targets into a GenomeTargets the
 * caller owns, and fills the request. specificity_check builds an optional bowtie check, and
 * design_result converts records through python_record and python_value. Engine ActionErrors and
 * unknown names become Python ValueError. Text crosses between Python's UTF-8 and the engine's box
 * text through python_text and box_text.
 */
#include "python/python_design.h"

#include "engine/action_error.h"
#include "engine/design/design_choices.h"
#include "engine/setup/search_regions.h"
#include "engine/targets/genome_target.h"
#include "engine/text/code_page.h"
#include "engine/text/text_source.h"
#include "front/explanations.h"
#include "front/map_outputs.h"
#include "front/pair_row.h"
#include "genome/specificity_check.h"

namespace py = pybind11;

namespace cytomarin::python {
namespace {

// With no max_length the table's default is used. A given number is looked up by its decimal text,
// so only the lengths the table names pass; any other raises ValueError listing them.
LengthChoice length_choice(std::optional<int> max_length) {
    if (!max_length) return kMaxLengthChoices.default_value;
    const auto choice = kMaxLengthChoices.find(std::to_string(*max_length));
    if (!choice) {
        throw py::value_error("max_length is " + listed(kMaxLengthChoices.names()) + ", not " +
                              std::to_string(*max_length));
    }
    return *choice;
}

// The return after the switch covers a value outside the four enumerators, which would otherwise
// leave the function without a return.
std::string_view kind_name(MessageKind kind) {
    switch (kind) {
        case MessageKind::Plain:
            return "plain";
        case MessageKind::Information:
            return "information";
        case MessageKind::Warning:
            return "warning";
        case MessageKind::Error:
            return "error";
    }
    return "plain";
}

// Converts recursively, keeping the key order that ordered_json preserves. A float is tested
// before an unsigned number, and whatever is left is read as a signed integer.
py::object python_value(const nlohmann::ordered_json& value) {
    if (value.is_null()) return py::none();
    if (value.is_boolean()) return py::bool_(value.get<bool>());
    if (value.is_array()) {
        py::list items;
        for (const auto& item : value)
            items.append(python_value(item));
        return items;
    }
    if (value.is_object()) {
        py::dict fields;
        for (const auto& field : value.items())
            fields[py::str(field.key())] = python_value(field.value());
        return fields;
    }
    if (value.is_string()) return py::str(value.get<std::string>());
    if (value.is_number_float()) return py::float_(value.get<double>());
    if (value.is_number_unsigned()) return py::int_(value.get<std::size_t>());
    return py::int_(value.get<long long>());
}

// Keeps the engine record and the variant so that map_svg can draw the map later. Each pair
// becomes a dict through the front end's row builder.
PyRecord python_record(const RecordResult& record, TDesignVariant variant, bool explained) {
    PyRecord shown;
    shown.source = record;
    shown.variant = variant;
    shown.record = record.number;
    shown.header = python_text(header_name(record.header));
    for (const ReportedPair& pair : record.pairs) {
        shown.pairs.append(python_value(front::pair_row(record.number, record.header, pair)));
    }
    // Without explain the field keeps its default.
    if (explained) shown.explain = python_value(front::explanation_json(record.explanations));
    const Reports reports = record.reports();
    shown.short_report = python_text(reports.short_report);
    shown.long_report = python_text(reports.long_report);
    for (const UserMessage& message : record.messages)
        shown.messages.emplace_back(kind_name(message.kind), python_text(message.text));
    return shown;
}

// Wraps both bounds of each strand's region as given integers, forward first and then reverse.
RegionBounds region_bounds(const std::pair<long, long>& forward,
                           const std::pair<long, long>& reverse) {
    return {TypedInteger::given(forward.first), TypedInteger::given(forward.second),
            TypedInteger::given(reverse.first), TypedInteger::given(reverse.second)};
}

}  // namespace

std::string PyRecord::map_svg() const {
    return front::record_map(variant, source);
}

// Line breaks become LF first, and then the CP1252 text is re-encoded as UTF-8.
std::string python_text(std::string_view box_text) {
    return cp1252_to_utf8(with_lf_line_breaks(box_text));
}

// The reverse direction: the UTF-8 string is read through a BoxTextSource, and all of its output
// is collected.
std::string box_text(const std::string& python_text) {
    StringSource utf8(python_text);
    BoxTextSource box(utf8);
    return read_all(box);
}

// A choice by its name; another name raises ValueError listing them.
template <typename Table>
auto named(const Table& table, const std::string& name) {
    // table.what names the kind of choice in the message: "unknown <what> 'name'; one of ..."
    // followed by every name.
    const auto choice = table.find(name);
    if (!choice) {
        throw py::value_error("unknown " + std::string(table.what) + " '" + name + "'; one of " +
                              listed(table.names()));
    }
    return *choice;
}

TDesignVariant variant_named(const std::string& name) {
    return named(kVariantChoices, name);
}

TTmFormula formula_named(const std::string& name) {
    return named(kFormulaChoices, name);
}

NearestNeighborConditions reaction_named(double monovalent, double magnesium, double dntp,
                                         double oligo, const std::string& salt_correction) {
    // The salt-correction name is resolved while the struct is built. Then conditions_fault checks
    // the values, and any text it returns is raised as ValueError.
    const NearestNeighborConditions reaction{monovalent, magnesium, dntp, oligo,
                                             named(kSaltCorrectionChoices, salt_correction)};
    if (const std::string fault = conditions_fault(reaction); !fault.empty())
        throw py::value_error(fault);
    return reaction;
}

namespace {

// Genome mode's arguments checked, then its reference opened and its targets read.
void read_genome_targets(const DesignArguments& arguments, GenomeTargets& genome) {
    // True when either a list of regions or a regions file was given.
    const bool targets = !arguments.regions.empty() || arguments.regions_file;
    if (!arguments.genome) {
        // Without genome, any genome-only keyword is refused, even a flank on its own.
        if (targets || arguments.flank > 0 || arguments.cover_target || arguments.snps) {
            throw py::value_error(
                "regions, regions_file, flank, cover_target and snps need genome");
        }
        return;
    }
    if (!targets) throw py::value_error("genome needs targets: regions or regions_file");
    // Accepted only from 0 to 1, both ends included, and checked even when snps is absent.
    if (arguments.common.min_af < 0 || arguments.common.min_af > 1)
        throw py::value_error("min_af must lie between 0 and 1");
    // The flanks are option A's regions.
    if (arguments.cover_target && arguments.flank < kShortestRegion) {
        throw py::value_error("cover_target needs a flank of at least " +
                              std::to_string(kShortestRegion));
    }
    // An ActionError from reading the targets, the reference or the variants file becomes
    // ValueError. The reference is made before the TargetRecords that hold a reference to it, and
    // both are stored in the caller's GenomeTargets.
    try {
        std::vector<GenomeTarget> wanted =
            genome_targets(arguments.regions, arguments.regions_file.value_or(""));
        genome.reference = std::make_unique<ReferenceGenome>(*arguments.genome);
        genome.targets = std::make_unique<TargetRecords>(*genome.reference, std::move(wanted),
                                                         arguments.flank, arguments.cover_target);
        if (arguments.snps) {
            genome.variants =
                std::make_unique<KnownVariantsFile>(*arguments.snps, arguments.common);
            genome.targets->read_variants_from(*genome.variants);
        }
    } catch (const ActionError& error) {
        throw py::value_error(error.what());
    }
}

}  // namespace

DesignRequest design_request(const DesignArguments& arguments, GenomeTargets& genome) {
    DesignRequest request;
    const TDesignVariant variant = variant_named(arguments.variant);
    const TTmFormula formula = formula_named(arguments.formula);
    const bool option_a = arguments.forward || arguments.reverse;
    // Exactly one mode must be set: option A with both forward and reverse, step, or cover_target.
    // For example, forward alone, or step together with cover_target, raises.
    if (int(option_a) + int(arguments.step) + int(arguments.cover_target) != 1 ||
        (option_a && !(arguments.forward && arguments.reverse))) {
        throw py::value_error(
            "give either forward and reverse (option A), step=True (option B) or "
            "cover_target=True (genome mode)");
    }
    // Must run before the text check below, because that check reads genome.targets.
    read_genome_targets(arguments, genome);
    if (!arguments.text.empty() && genome.targets) {
        throw py::value_error("genome mode reads its targets from the reference, not from text");
    }
    // Null outside genome mode.
    request.targets = genome.targets.get();
    request.known_variants = genome.variants != nullptr;
    request.cover_target = arguments.cover_target;
    request.variant = variant;
    request.settings.length_choice = length_choice(arguments.max_length);
    request.settings.filters_off = arguments.filters_off;
    request.settings.quiet_start = arguments.quiet;
    request.settings.ranges = arguments.ranges;
    request.settings.structure_limits = arguments.structure_limits;
    request.settings.probe = arguments.probe;
    request.settings.explain = arguments.explain;
    request.settings.assay = named(kAssayChoices, arguments.assay);
    request.settings.msp = arguments.msp;
    request.settings.pairing_limit = arguments.pairing_limit;
    request.conditions.formula = formula;
    request.conditions.salt_molar = arguments.salt;
    request.conditions.primer_millimolar = arguments.primer;
    request.conditions.nearest_neighbor = arguments.reaction;
    if (option_a) request.regions = region_bounds(*arguments.forward, *arguments.reverse);
    // The text is converted even when it is empty.
    request.text = box_text(arguments.text);
    if (arguments.results_dir) request.results_directory = *arguments.results_dir;
    // A jobs value of 0 is raised to 1.
    request.jobs = std::max<std::size_t>(1, arguments.jobs);
    request.strands = named(kStrandChoices, arguments.strand);
    // Only the first fault that check reports is raised.
    if (const auto faults = check(request); !faults.empty()) throw py::value_error(faults.front());
    return request;
}

std::unique_ptr<PairCheck> specificity_check(const DesignArguments& arguments) {
    // Without a specificity folder there is no check, and the request's check stays null.
    if (!arguments.specificity) return nullptr;
    try {
        // In genome mode the converted genome must be the reference's own.
        return make_specificity_check(
            *arguments.specificity,
            {arguments.mismatches, arguments.max_product, arguments.max_products},
            std::max<std::size_t>(1, arguments.jobs),
            arguments.genome ? std::optional<std::filesystem::path>(*arguments.genome)
                             : std::nullopt);
    } catch (const ActionError& error) {
        throw py::value_error(error.what());
    }
}

py::object design_result(const DesignRequest& request, const DesignResult& result) {
    // The failure text is converted to UTF-8 before it is raised.
    if (result.failure) throw py::value_error(python_text(result.failure->text));
    const bool explained = request.settings.explain;
    // A request that is not a batch returns its first record as a single Result. A batch returns a
    // list, even when it holds one record.
    if (!request.batch()) {
        return py::cast(python_record(result.records.front(), request.variant, explained));
    }
    py::list records;
    for (const RecordResult& record : result.records)
        records.append(python_record(record, request.variant, explained));
    return records;
}

}  // namespace cytomarin::python
