// Option sets: ordered values per name and the boolean reading.
#include <gtest/gtest.h>

#include "gui/core/CComponentOptions.h"

// The index counts only the values of the asked name, so the "x" added between the first two
// surfaces takes no place among them: "b" is value 1.
TEST(GuiComponentOptions, RepeatedNamesKeepTheirOrder)
{
    gui::CComponentOptions options;
    options.AddOption("surface", "a");
    options.AddOption("x", 1);
    options.AddOption("surface", "b");
    options.AddOption("surface", "c");
    EXPECT_EQ(options.GetCount("surface"), 3);
    EXPECT_EQ(options.GetValue("surface", 0), "a");
    EXPECT_EQ(options.GetValue("surface", 1), "b");
    EXPECT_EQ(options.GetValue("surface", 2), "c");
    // The three surfaces sit at 0 to 2, so 3 is one past the end. An index out of range and an
    // unknown name both read as an empty string, which a caller cannot tell from a value that is
    // really empty.
    EXPECT_EQ(options.GetValue("surface", 3), "");
    EXPECT_EQ(options.GetValue("missing", 0), "");
    EXPECT_EQ(options.GetValue("surface", -1), "");
}

TEST(GuiComponentOptions, IntegersAreWrittenInDecimal)
{
    gui::CComponentOptions options;
    options.AddOption("x", -5);
    options.AddOption("y", 0);
    EXPECT_EQ(options.GetValue("x", 0), "-5");
    EXPECT_EQ(options.GetValue("y", 0), "0");
}

TEST(GuiComponentOptions, BooleanWords)
{
    // Words match with their case, so "TRUE" is false. Other text is true only if the whole of it
    // reads as a number other than zero: "-1.00" is, "1x" is not.
    const struct {
        const char* text;
        bool expected;
    } cases[] = {
        {"yes", true},
        {"true", true},
        {"on", true},
        {"1", true},
        {"no", false},
        {"false", false},
        {"off", false},
        {"0", false},
        {"TRUE", false},
        {"", false},
        {"maybe", false},
        // Script arithmetic writes numbers with two decimals.
        {"1.00", true},
        {"2", true},
        {"0.00", false},
        {"-1.00", true},
        {"1x", false},
    };
    for (const auto& c : cases) {
        // A new set for each case, because adding appends: in a shared one, index 0 would answer
        // "yes" for every case.
        gui::CComponentOptions options;
        options.AddOption("visible", c.text);
        EXPECT_EQ(options.GetValueAsBool("visible", 0), c.expected) << '"' << c.text << '"';
    }
}

TEST(GuiComponentOptions, RemoveAndIndependentCopies)
{
    gui::CComponentOptions source;
    source.AddOption("item", "1");
    source.AddOption("item", "2");
    gui::CComponentOptions copy = source;
    copy.RemoveOption("item");
    // Removing a name that was never added has to leave the rest alone.
    copy.RemoveOption("absent");
    copy.AddOption("new", "v");
    EXPECT_FALSE(copy.Exists("item"));
    EXPECT_EQ(source.GetCount("item"), 2);
    EXPECT_FALSE(source.Exists("new"));
}
