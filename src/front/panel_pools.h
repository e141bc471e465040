#pragma once

#include <cstddef>
#include <string>

#include "engine/panel/adapter_tails.h"
#include "engine/panel/order_sheet.h"
#include "engine/panel/pool_assignment.h"
#include "engine/panel/pool_conflicts.h"
#include "engine/panel/pool_report.h"
#include "front/panel_rows.h"

namespace cytomarin::front {

// How a panel is pooled: the tails its oligos carry, what keeps two pairs apart, the
// limits, the threads judging dimers.
struct PoolRequest {
    AdapterTails tails;
    PoolRules rules;
    PoolLimits limits;
    std::size_t jobs = 1;
};

// A pooled panel: each pair's pool, the figures and the report people read.
struct PooledPanel {
    PoolAssignment assignment;
    PoolFigures figures;
    std::string report;
};

// Pools a panel; `progress` hears how far judging its dimers has come.
PooledPanel pool_panel(const PanelRows& rows, const PoolRequest& request,
                       const PoolProgress& progress = {});

// The rows with a `pool` column (1-based; empty for a pair no pool took), and the order
// sheet of the pooled oligos.
std::string pooled_rows(const PanelRows& rows, const PoolAssignment& assignment);
std::string pooled_order_sheet(const PanelRows& rows, const PoolAssignment& assignment,
                               const AdapterTails& tails, WellFill fill);

}  // namespace cytomarin::front
