// The font table writer's entries read back through the GUI script
// tokenizer as table name, "=", file, ",", face, ";".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/core/CComponentTokenizer.h"
#include "tools/guiscript/GuiFontTableWriter.h"

// Reading the text back with the tokenizer ties the writer to the real grammar. The quotes inside
// the second name are the hard case: they must neither end the string early nor come back changed.
TEST(GuiFontTableWriter, EntriesTokenizeBack)
{
    vyr_guiscript::GuiFontTableWriter writer;
    writer.Add("Default", "DejaVuSans.ttf", "DejaVu Sans");
    writer.Add("Title \"big\"", "system", "Serif");
    const std::string text = writer.Text();
    gui::CComponentTokenizer tokenizer(gui::CComponentTokenizer::TEXT_IN_MEMORY, text.data(), text.size());
    std::vector<std::string> tokens;
    // Peeking does not consume the token. PopToPeek moves past it, and without that call the count
    // would never reach 0 and the loop would not end.
    while (tokenizer.GetTokenCount() > 0) {
        tokens.push_back(tokenizer.PeekNextToken());
        tokenizer.PopToPeek();
    }
    EXPECT_EQ(tokens, (std::vector<std::string>{"Default", "=", "DejaVuSans.ttf", ",", "DejaVu Sans", ";",
                                                "Title \"big\"", "=", "system", ",", "Serif", ";"}));
}
