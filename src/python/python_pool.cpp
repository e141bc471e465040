/*
 * Turns a Python pooling request into pools: pool_pairs checks the adapter tails, the reaction
 * conditions and the pool limits, converts the list of genome-mode pair dicts into panel rows,
 * hands both to the panel pooler, and packs its assignment and figures into a dict. Every refused
 * input is thrown as ActionError before any pooling starts, except the per-pair faults, which
 * panel_rows raises while converting.
 */
#include "python/python_pool.h"

#include "engine/action_error.h"
#include "front/panel_pools.h"
#include "front/panel_rows.h"

namespace py = pybind11;

namespace cytomarin::python {
namespace {

// The rows as the pool reads them, from the dicts a design gives in genome mode.
front::PanelRows panel_rows(const py::list& pairs) {
    front::PanelRows rows;
    std::size_t number = 0;
    // Pairs are numbered from 1 in their list order, so every fault names its pair, as in "pair 3:
    // no field 'chrom'".
    for (const py::handle item : pairs) {
        ++number;
        // An item that is not a dict fails in pybind11's cast rather than with an ActionError.
        const py::dict pair = py::cast<py::dict>(item);
        const std::string where = "pair " + std::to_string(number) + ": ";
        const auto field = [&](const char* name) -> py::object {
            if (!pair.contains(name)) throw ActionError(where + "no field '" + name + "'");
            return pair[name];
        };
        if (field("chrom").is_none()) {
            throw ActionError(where +
                              "no place on a reference (chrom is None): pooling needs pairs "
                              "designed in genome mode");
        }
        // A missing or None "assay" names the pair with an empty assay and set 0; only when an
        // assay is given is "set" required.
        const bool msp = pair.contains("assay") && !pair["assay"].is_none();
        rows.names.push_back(front::panel_pair_name(
            py::cast<std::string>(field("header")), py::cast<std::string>(field("strand")),
            py::cast<int>(field("block")), msp ? py::cast<std::string>(pair["assay"]) : "",
            msp ? py::cast<int>(field("set")) : 0));
        // The genome coordinates are cast to unsigned sizes, so a negative value fails in the
        // cast.
        rows.pairs.push_back(
            {py::cast<std::string>(field("chrom")), py::cast<std::size_t>(field("genome_start")),
             py::cast<std::size_t>(field("genome_end")), py::cast<std::string>(field("forward")),
             py::cast<std::string>(field("reverse"))});
    }
    return rows;
}

}  // namespace

py::dict pool_pairs(const PoolArguments& arguments) {
    const auto tails = read_adapter_tails(arguments.tails);
    if (!tails) {
        throw ActionError("tails: " + tails_fault(arguments.tails));
    }
    const NearestNeighborConditions reaction{arguments.monovalent, arguments.magnesium,
                                             arguments.dntp, arguments.oligo_nm};
    if (const std::string fault = conditions_fault(reaction); !fault.empty())
        throw ActionError(fault);
    // An absent limit passes through unset; only an explicit zero is refused.
    if ((arguments.pools && *arguments.pools == 0) ||
        (arguments.max_pool_size && *arguments.max_pool_size == 0)) {
        throw ActionError("pools and max_pool_size must be at least 1");
    }
    const front::PanelRows rows = panel_rows(arguments.pairs);
    const front::PooledPanel pooled = front::pool_panel(
        rows,
        {*tails,
         {arguments.min_distance, arguments.max_dimer_dg, {reaction, arguments.dimer_temperature}},
         {arguments.pools, arguments.max_pool_size},
         std::max<std::size_t>(arguments.jobs, 1)});
    py::list pools;
    for (const auto& pool : pooled.assignment.pool_of) {
        if (pool) {
            // The pooler counts pools from 0; Python sees them from 1, and a pair left out of
            // every pool gets None.
            pools.append(*pool + 1);
        } else {
            pools.append(py::none());
        }
    }
    py::dict result;
    result["pools"] = pools;
    result["count"] = pooled.assignment.pools;
    result["first_fit"] = pooled.figures.first_fit_pools;
    result["lower_bound"] = pooled.figures.lower_bound;
    result["report"] = pooled.report;
    return result;
}

}  // namespace cytomarin::python
