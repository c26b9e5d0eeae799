#include "files/FileText.h"

#include <gtest/gtest.h>

namespace quendry {
namespace {

// The byte order mark chooses the decoding and is not part of the text.
TEST(FileText, plainTextIsDecodedByItsMarkOrItsBytes)
{
    const struct {
        const char* name;
        std::string bytes;
        PlainTextEncoding encoding;
        std::u16string text;
    } cases[] = {
        {"ASCII", "plain", PlainTextEncoding::Utf8, u"plain"},
        {"UTF-8 with a mark",
            "\xEF\xBB\xBF"
            "caf\xC3\xA9",
            PlainTextEncoding::Utf8, u"caf\u00E9"},
        {"UTF-8 without one", "caf\xC3\xA9", PlainTextEncoding::Utf8, u"caf\u00E9"},
        {"UTF-16, little end first", std::string("\xFF\xFEh\0i\0", 6), PlainTextEncoding::Utf16, u"hi"},
        {"UTF-16, big end first", std::string("\xFE\xFF\0h\0i", 6), PlainTextEncoding::Utf16, u"hi"},
        {"Windows-1252", "caf\xE9 \x93q\x94", PlainTextEncoding::Windows1252, u"caf\u00E9 \u201Cq\u201D"},
        // The mark says UTF-8: a broken byte further on is one replacement character, not a
        // reason to read the mark as the three characters of Windows-1252.
        {"UTF-8 with a mark and a broken byte",
            "\xEF\xBB\xBF"
            "caf\xC3\xA9 \xFF\xC3",
            PlainTextEncoding::Utf8, u"caf\u00E9 \uFFFD\uFFFD"},
    };
    for (const auto& c : cases) {
        const DecodedPlainText decoded = decodePlainText(c.bytes);
        EXPECT_EQ(decoded.encoding, c.encoding) << c.name;
        EXPECT_EQ(decoded.text, c.text) << c.name;
    }
}

TEST(FileText, sampleTextIsRefusedWhenTooLargeOrBinary)
{
    std::string problem;
    EXPECT_EQ(sampleEngineText("one\ntwo", problem), std::optional<std::string>("one\r\ntwo"));
    EXPECT_EQ(sampleEngineText("{\\rtf1 one\\par two}", problem), std::optional<std::string>("one\r\ntwo"));

    EXPECT_FALSE(sampleEngineText(std::string(maxPaneFileBytes + 1, 'a'), problem));
    EXPECT_EQ(problem, "it is too large to put into a pane (the limit is 10 MB)");
    EXPECT_TRUE(sampleEngineText(std::string(maxPaneFileBytes, 'a'), problem));
    // Rich text takes more bytes for the same text, so its limit is higher: whatever the window
    // saves as a pane file, the command-line tool reads as well.
    std::string rich = "{\\rtf1 " + std::string(maxPaneFileBytes, 'a') + "}";
    EXPECT_TRUE(sampleEngineText(rich, problem));
    rich.insert(6, std::string(maxRichPaneFileBytes - maxPaneFileBytes, ' '));
    EXPECT_FALSE(sampleEngineText(rich, problem));
    EXPECT_EQ(problem, "it is too large to put into a pane (the limit is 80 MB for rich text)");

    EXPECT_FALSE(sampleEngineText(std::string("text\0more", 9), problem));
    EXPECT_EQ(problem, "it is not a text file: it holds binary data");

    // The replacement character of a broken byte is a character the code page cannot hold.
    EXPECT_EQ(sampleEngineText("\xEF\xBB\xBF"
                               "caf\xC3\xA9 \x96 ok",
                  problem),
        std::optional<std::string>("caf\xE9 ? ok"));
}

TEST(FileText, engineTextUsesCrLfAndTheCodePage)
{
    EXPECT_EQ(engineTextOf(u"\uFEFFa\nb\rc\r\nd\u2028e"), "a\r\nb\r\nc\r\nd\r\ne");
    EXPECT_EQ(engineTextOf(u"caf\u00E9 \u201Cq\u201D \u0142 \U0001F600"), "caf\xE9 \x93q\x94 ? ?");
}

} // namespace
} // namespace quendry
