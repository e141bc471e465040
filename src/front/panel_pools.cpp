/*
 * Pools a panel's primer pairs and writes the pooled result back as rows or as an order sheet.
 * pool_panel puts the requested adapter tails in front of each primer and judges conflicts between
 * the tailed pairs once. That one conflict set then serves the chosen assignment, a first-fit pool
 * count, a lower bound on the number of pools, and the report. The output functions take the
 * untailed rows together with an assignment whose pool_of is indexed like the rows.
 */
#include "front/panel_pools.h"

namespace cytomarin::front {
namespace {

std::optional<std::size_t> pool_number(const PoolAssignment& assignment, std::size_t pair) {
    const auto& pool = assignment.pool_of[pair];
    // Pools are numbered from 0 inside the assignment and shown from 1, so pool 0 prints as 1; a
    // pair with no pool gives nullopt.
    return pool ? std::optional(*pool + 1) : std::nullopt;
}

}  // namespace

PooledPanel pool_panel(const PanelRows& rows, const PoolRequest& request,
                       const PoolProgress& progress) {
    // The rows' own primers stay untailed; each copy gets its tail in front, so tail "ACG" and
    // primer "TTT" give "ACGTTT".
    std::vector<PoolPair> tailed = rows.pairs;
    for (PoolPair& pair : tailed) {
        pair.forward = request.tails.forward + pair.forward;
        pair.reverse = request.tails.reverse + pair.reverse;
    }
    const PanelConflicts conflicts(tailed, request.rules, request.jobs, progress);
    PooledPanel pooled;
    pooled.assignment = assign_pools(conflicts.conflicts(), request.limits);
    pooled.figures = {assign_pools_first_fit(conflicts.conflicts(), request.limits).pools,
                      least_pools_bound(conflicts.conflicts(), request.limits),
                      conflicts.dimer_evaluations()};
    pooled.report = pool_report(rows.names, tailed, pooled.assignment, conflicts, request.rules,
                                pooled.figures);
    return pooled;
}

std::string pooled_rows(const PanelRows& rows, const PoolAssignment& assignment) {
    std::string text = rows.heading + "\tpool\n";
    for (std::size_t k = 0; k < rows.lines.size(); ++k) {
        const auto pool = pool_number(assignment, k);
        text += rows.lines[k] + "\t" + (pool ? std::to_string(*pool) : "") + "\n";
    }
    return text;
}

std::string pooled_order_sheet(const PanelRows& rows, const PoolAssignment& assignment,
                               const AdapterTails& tails, WellFill fill) {
    OrderSheet sheet(tails, fill);
    std::string text = OrderSheet::heading();
    // The untailed primers are passed here, since the sheet was built with the tails.
    for (std::size_t k = 0; k < rows.pairs.size(); ++k) {
        text += sheet.add(rows.names[k], rows.pairs[k].forward, rows.pairs[k].reverse,
                          pool_number(assignment, k));
    }
    return text;
}

}  // namespace cytomarin::front
