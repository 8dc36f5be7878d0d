/*
 * Compares the dedicated reference replacers with plain regular expressions on awkward input, then
 * rewrites references in both directions. A replacer hands each match to a callback and puts the
 * returned text in its place. The regex version serves as the yardstick, so a change to a
 * pattern's meaning has to be made on both sides.
 */
#include "engine/regex_replace.hpp"

#include <gtest/gtest.h>

using namespace engine;

namespace {
// At least two digits are needed and the sign doesn't count, so 0, 7 and -7 stay untouched while
// 12 and -345 match. Nothing is asked of what follows: in "m_PathID":05 the match ends after the
// 0.
const std::regex kFileId(R"("m_FileID":-?[0-9]{2,},"m_PathID":0)");
const std::regex kVuid(R"("vuid":\w+)");
// The brackets make both the start and the end of a match visible, so a match of the wrong length
// fails the comparison too.
std::string Bracket(std::string_view match) { return "<" + std::string(match) + ">"; }
}  // namespace

TEST(RegexReplace, ScannersMatchExactlyWhatTheRegexMatches) {
    const char* texts[] = {
        R"({"a":{"m_FileID":0,"m_PathID":0},"b":{"m_FileID":12,"m_PathID":0},"c":{"m_FileID":-345,"m_PathID":0}})",
        R"({"m_FileID":7,"m_PathID":0}{"m_FileID":-7,"m_PathID":0}{"m_FileID":77,"m_PathID":1})",
        R"("m_FileID":123,"m_PathID":05 "m_FileID":"m_FileID":42,"m_PathID":0"m_FileID":--12,"m_PathID":0)",
        R"({"x":{"vuid":R12PD},"y":{"vuid":},"z":{"vuid":a_b9-rest},"w":"vuid":"q" "vuid":é)",
        R"("m_FileID":99,"m_PathID":0)",
        "",
        "no references at all",
    };
    for (const char* text : texts) {
        EXPECT_EQ(ReplaceFileIdReferences(text, Bracket), ReplaceMatches(text, kFileId, Bracket)) << text;
        EXPECT_EQ(ReplaceVuidReferences(text, Bracket), ReplaceMatches(text, kVuid, Bracket)) << text;
    }
}

TEST(RegexReplace, RewritesReferencesBothWays) {
    std::string saved = ReplaceFileIdReferences(R"({"target":{"m_FileID":12,"m_PathID":0},"none":{"m_FileID":0,"m_PathID":0}})",
                                                [](std::string_view match) -> std::string {
                                                    return match == R"("m_FileID":12,"m_PathID":0)" ? R"("vuid":R12T)"
                                                                                                     : std::string(match);
                                                });
    EXPECT_EQ(saved, R"({"target":{"vuid":R12T},"none":{"m_FileID":0,"m_PathID":0}})");
    // The callback returns 57 where the text first had 12, so the result shows a new number
    // written in, not the old one restored.
    std::string loaded = ReplaceVuidReferences(saved, [](std::string_view) { return std::string(R"("m_FileID":57,"m_PathID":0)"); });
    EXPECT_EQ(loaded, R"({"target":{"m_FileID":57,"m_PathID":0},"none":{"m_FileID":0,"m_PathID":0}})");
}
