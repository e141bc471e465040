/*
 * Works out the path a save dialog should write. filter_extensions takes the extension of each
 * pattern field from a filter joined by '|'. saved_file_name then appends the chosen type's
 * extension unless the name already ends, ignoring letter case, in one of the filter's extensions.
 */
#include "session/saved_file_name.h"

#include <string>
#include <vector>

#include "engine/text/letter_case.h"

namespace cytomarin {
namespace {

// The extensions of the filter's types, in order, with their dot (".png"); empty for a
// pattern that names none.
std::vector<std::string> filter_extensions(std::string_view filter) {
    std::vector<std::string> extensions;
    std::size_t field = 0;
    while (true) {
        const std::size_t end = filter.find('|');
        const std::string_view part = filter.substr(0, end);
        // Odd fields are patterns and even fields descriptions: "SVG picture|*.svg|PNG
        // picture|*.png" gives ".svg" and ".png". "*" or "*.*" gives an empty entry, which still
        // keeps its place in the list.
        if (field % 2 == 1) {
            const bool named = part.starts_with("*.") && part.find_first_of("*?[", 2) == part.npos;
            extensions.emplace_back(named ? part.substr(1) : std::string_view{});
        }
        if (end == filter.npos) break;
        filter.remove_prefix(end + 1);
        ++field;
    }
    return extensions;
}

bool ends_in(const std::string& name, const std::string& extension) {
    // The name must be longer than the extension, so a name that is only ".png" still gets one
    // appended and becomes ".png.png".
    return name.size() > extension.size() && to_upper(name).ends_with(to_upper(extension));
}

}  // namespace

std::filesystem::path saved_file_name(const std::filesystem::path& chosen, std::string_view filter,
                                      std::size_t chosen_type) {
    const std::vector<std::string> extensions = filter_extensions(filter);
    // A type index past the filter's pairs, or a type without an extension, leaves the name as it
    // was chosen.
    if (chosen_type >= extensions.size() || extensions[chosen_type].empty()) return chosen;
    const std::string name = chosen.filename().string();
    for (const std::string& extension : extensions) {
        // Any of the filter's extensions counts, not only the chosen one: "map.svg" with PNG
        // chosen stays "map.svg".
        if (!extension.empty() && ends_in(name, extension)) return chosen;
    }
    std::filesystem::path named = chosen;
    // Appends to the whole path as text, so "dir/map" becomes "dir/map.png".
    named += extensions[chosen_type];
    return named;
}

}  // namespace cytomarin
