#pragma once

#include <string>
#include <string_view>

namespace cytomarin {

// The three stand-alone Tm calculators. Each upper-cases the oligo itself and takes its
// concentrations in mol/L as typed for it; a failure throws ActionError
// with the message a person sees, and nothing is to be appended then.

// Wetmur-Sninsky with the nearest-neighbour sums a design uses.
double calculator_tm_wetmur_sninsky(std::string_view oligo, double salt_molar, double primer_molar);
// Bolton-McCarthy-Rychlik; an oligo without any A, C, G or T has no GC content and fails.
double calculator_tm_bolton_mccarthy_rychlik(std::string_view oligo, double salt_molar);
// Wallace-Ikatura: 2 per A or T, 4 per G or C.
int calculator_tm_wallace_ikatura(std::string_view oligo);

// The result lines: "59.77 °C", "46.023 °C", "66 °C" (the degree sign as one byte of the
// Western European code page).
std::string wetmur_sninsky_line(double tm);
std::string bolton_mccarthy_rychlik_line(double tm);
std::string wallace_ikatura_line(int tm);

}  // namespace cytomarin
