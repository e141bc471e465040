/*
 * Checks that saved_file_name adds the chosen filter type's extension to a chosen path that has
 * none. The filter is label and pattern pairs joined by '|', and the type indexes those pairs from
 * zero. An extension matching any pattern in the filter is kept in any case, even when it is not
 * the chosen type's. A dot in a folder name or at the start of a file name counts as no extension.
 * A '*' pattern or an empty filter keeps the path as typed.
 */
#include "session/saved_file_name.h"

#include <gtest/gtest.h>

namespace cytomarin {
namespace {

TEST(SavedFileName, TheChosenTypeNamesAFileWithoutExtension) {
    constexpr std::string_view kMap = "SVG picture|*.svg|PNG picture|*.png";
    constexpr std::string_view kPicture =
        "Bitmaps (*.bmp)|*.bmp|Rich text (*.rtf)|*.rtf|All files (*)|*";
    struct Case {
        const char* chosen;
        std::string_view filter;
        std::size_t type;
        const char* saved;
    };
    const Case cases[] = {
        {"/home/a/map", kMap, 1, "/home/a/map.png"},
        {"/home/a/map", kMap, 0, "/home/a/map.svg"},
        {"/home/a/map.png", kMap, 1, "/home/a/map.png"},
        {"/home/a/map.PNG", kMap, 1, "/home/a/map.PNG"},  // any case
        {"/home/a/map.svg", kMap, 1, "/home/a/map.svg"},  // typed, so meant
        {"/home/a/map.v2", kMap, 1, "/home/a/map.v2.png"},
        {"/home/a.b/map", kMap, 1, "/home/a.b/map.png"},  // a dot in a folder is not one
        {"/home/a/.png", kMap, 1, "/home/a/.png.png"},    // a hidden file's name
        {"/home/a/report", kPicture, 1, "/home/a/report.rtf"},
        {"/home/a/report", kPicture, 2, "/home/a/report"},  // all files: as typed
        {"/home/a/report", "", 0, "/home/a/report"},
    };
    for (const Case& c : cases) {
        // The chosen path and type are streamed on failure so each case can be told apart.
        EXPECT_EQ(saved_file_name(c.chosen, c.filter, c.type), std::filesystem::path(c.saved))
            << c.chosen << " as type " << c.type;
    }
}

}  // namespace
}  // namespace cytomarin
