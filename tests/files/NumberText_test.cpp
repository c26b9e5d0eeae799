/*
 * Checks the text forms of a percentage and of a points value, one case per row. Points always
 * carry a sign, even for zero, while a percentage has a sign only when negative.
 */
#include "files/NumberText.h"

#include <gtest/gtest.h>

namespace quendry {
namespace {

TEST(NumberText, percentagesAndPoints)
{
    // The -0.25 row shows how the two differ in precision: the percentage keeps one decimal place
    // (-0.2) while the points keep both (-0.25).
    const struct {
        double value;
        const char* percent;
        const char* points;
    } cases[] = {
        {0, "0", "+0"},
        {63, "63", "+63"},
        {62.5, "62.5", "+62.5"},
        {-25, "-25", "-25"},
        {-37.5, "-37.5", "-37.5"},
        {-0.25, "-0.2", "-0.25"},
        {13410, "13410", "+13410"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatPercent(c.value), c.percent) << c.value;
        EXPECT_EQ(formatPoints(c.value), c.points) << c.value;
    }
}

} // namespace
} // namespace quendry
