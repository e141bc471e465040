#pragma once

#include <pybind11/pybind11.h>

#include <optional>
#include <string>

namespace cytomarin::python {

// What `cytomarin.pool` is asked: the pairs as dicts with the fields of genome-mode rows,
// and the command line's pool options.
struct PoolArguments {
    pybind11::list pairs;
    std::optional<std::size_t> pools;
    std::optional<std::size_t> max_pool_size;
    std::size_t min_distance = 100;
    double max_dimer_dg = -7;
    double dimer_temperature = 37;
    double monovalent = 50;
    double magnesium = 1.5;
    double dntp = 0.6;
    double oligo_nm = 50;
    std::string tails = "none";
    std::size_t jobs = 1;
};

// The pools of the pairs as a dict: "pools" (each pair's pool from 1, or None), "count",
// "first_fit", "lower_bound" and "report". A pair without a place on a reference, or a
// choice the command line refuses, raises ValueError.
pybind11::dict pool_pairs(const PoolArguments& arguments);

}  // namespace cytomarin::python
