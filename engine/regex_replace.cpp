/*
 * Builds a new string in which each match is swapped for the callback's result and the text
 * between matches is copied unchanged. The general form walks a std::regex over the input. The two
 * reference forms share ScanAndReplace, which searches for a literal head and asks a length
 * function whether the rest fits; a length of 0 means no match there.
 */
#include "engine/regex_replace.hpp"

namespace engine {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsWordChar(char c) { return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }

// Length of a match of "m_FileID":-?[0-9]{2,},"m_PathID":0 at the start of text, or 0.
std::size_t FileIdMatchLength(std::string_view text) {
    // The head is skipped without a check, because ScanAndReplace calls this only where it has
    // found it.
    constexpr std::string_view kHead = "\"m_FileID\":", kTail = ",\"m_PathID\":0";
    std::size_t pos = kHead.size();
    if (pos < text.size() && text[pos] == '-') ++pos;
    std::size_t digitsStart = pos;
    while (pos < text.size() && IsDigit(text[pos])) ++pos;
    // Fewer than two digits is no match. With -12 the head ends at 11, the sign and digits take
    // pos to 14, and the 13 characters of the tail make the length 27.
    if (pos - digitsStart < 2 || text.substr(pos, kTail.size()) != kTail) return 0;
    return pos + kTail.size();
}

// Length of a match of "vuid":\w+ at the start of text, or 0.
std::size_t VuidMatchLength(std::string_view text) {
    std::size_t pos = std::string_view("\"vuid\":").size();
    std::size_t wordStart = pos;
    while (pos < text.size() && IsWordChar(text[pos])) ++pos;
    return pos > wordStart ? pos : 0;
}

// Every match starts with the literal head; matchLength checks the rest at a head found.
std::string ScanAndReplace(std::string_view text, std::string_view head,
                           std::size_t (*matchLength)(std::string_view), const MatchReplacer& replace) {
    std::string out;
    out.reserve(text.size());
    std::size_t copied = 0, at = text.find(head);
    while (at != std::string_view::npos) {
        std::size_t length = matchLength(text.substr(at));
        if (length == 0) {
            at = text.find(head, at + 1);
            continue;
        }
        out.append(text, copied, at - copied);
        out += replace(text.substr(at, length));
        copied = at + length;
        // The search resumes behind the match in the input, so matches do not overlap and the
        // callback's output is not scanned again.
        at = text.find(head, copied);
    }
    out.append(text, copied);
    return out;
}

}  // namespace

std::string ReplaceMatches(std::string_view text, const std::regex& pattern, const MatchReplacer& replace) {
    std::string out;
    const char* copied = text.data();
    for (std::cregex_iterator it(text.data(), text.data() + text.size(), pattern), end; it != end; ++it) {
        const auto& match = (*it)[0];
        out.append(copied, match.first);
        out += replace(std::string_view(match.first, static_cast<std::size_t>(match.length())));
        copied = match.second;
    }
    out.append(copied, text.data() + text.size());
    return out;
}

std::string ReplaceFileIdReferences(std::string_view text, const MatchReplacer& replace) {
    return ScanAndReplace(text, "\"m_FileID\":", FileIdMatchLength, replace);
}

std::string ReplaceVuidReferences(std::string_view text, const MatchReplacer& replace) {
    return ScanAndReplace(text, "\"vuid\":", VuidMatchLength, replace);
}

}  // namespace engine
