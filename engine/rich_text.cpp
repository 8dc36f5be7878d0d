/*
 * Turns text with inline tags into a flat list of runs, each with one style, and line breaks as
 * runs of their own. ParseRichText walks the text once, gathering characters in a pending string
 * while a Style holds the tags open at that point; a style change or a break first closes the
 * pending run. StripRichText goes through the same parser, so both agree on what counts as a tag,
 * and EscapeRichText writes text that the parser gives back literally.
 */
#include <cmath>
#include <cstdlib>
#include <utility>

#include "engine/widgets.hpp"

namespace engine {

namespace {

constexpr std::string_view kNoParseOpen = "<noparse>";
constexpr std::string_view kNoParseClose = "</noparse>";

const std::pair<std::string_view, std::string_view> kNamedColors[] = {
    {"red", "#FF0000"},    {"green", "#00FF00"},  {"blue", "#0000FF"},  {"white", "#FFFFFF"},
    {"black", "#000000"},  {"yellow", "#FFFF00"}, {"orange", "#FF8000"}, {"purple", "#A020F0"},
};

std::optional<Color> TagColor(std::string_view v) {
    // One pair of matching quotes is taken off, so "red" in quotes and bare red give the same
    // colour.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.substr(1, v.size() - 2);
    for (auto& [name, hex] : kNamedColors)
        if (v == name) return ParseHtmlColor(hex);
    return ParseHtmlColor(v);
}

// "23", "23px" -> 23; anything else (units we do not lay out, junk) -> nullopt.
std::optional<float> TagPixels(std::string_view v) {
    if (v.ends_with("px")) v.remove_suffix(2);
    if (v.empty()) return std::nullopt;
    std::string s(v);
    char* end = nullptr;
    float f = std::strtof(s.c_str(), &end);
    // The whole string must be used up, so "23em" fails at the e; infinite, NaN and negative sizes
    // fail too.
    if (end != s.c_str() + s.size() || !std::isfinite(f) || f < 0) return std::nullopt;
    return f;
}

// The tags open at one point of the text. The vectors are stacks with the innermost value at the
// back; bold and italic are depths, so <b><b>x</b>y</b> keeps y bold.
struct Style {
    std::vector<Color> colors;
    std::vector<float> spaces, sizes;
    int bold = 0, italic = 0;

    // Applies a tag; false when it is not one we understand, so it stays as text.
    bool Apply(std::string_view tag) {
        auto value = [&](std::string_view key) -> std::optional<std::string_view> {
            if (tag.size() > key.size() && tag.starts_with(key) && tag[key.size()] == '=') return tag.substr(key.size() + 1);
            return std::nullopt;
        };
        // A closing tag with nothing open still counts as understood: it vanishes from the text
        // and changes nothing.
        auto pop = [](auto& v) {
            if (!v.empty()) v.pop_back();
            return true;
        };
        if (tag == "b") return ++bold, true;
        if (tag == "/b") return bold = bold > 0 ? bold - 1 : 0, true;
        if (tag == "i") return ++italic, true;
        if (tag == "/i") return italic = italic > 0 ? italic - 1 : 0, true;
        if (tag == "/color") return pop(colors);
        if (tag == "/mspace") return pop(spaces);
        if (tag == "/size") return pop(sizes);
        if (auto v = value("color")) {
            auto c = TagColor(*v);
            if (c) colors.push_back(*c);
            return c.has_value();
        }
        if (auto v = value("mspace")) {
            auto px = TagPixels(*v);
            if (px) spaces.push_back(*px);
            return px.has_value();
        }
        if (auto v = value("size")) {
            auto px = TagPixels(*v);
            if (px) sizes.push_back(*px);
            return px.has_value();
        }
        return false;
    }

    TextRun Run(std::string text) const {
        TextRun r;
        r.text = std::move(text);
        if (!colors.empty()) r.color = colors.back();
        r.monospaceEm = spaces.empty() ? 0 : spaces.back();
        r.size = sizes.empty() ? 0 : sizes.back();
        r.bold = bold > 0;
        r.italic = italic > 0;
        return r;
    }
};

}  // namespace

std::vector<TextRun> ParseRichText(const std::string& text) {
    std::vector<TextRun> runs;
    Style style;
    std::string pending;
    // Must run before style changes, since the run takes the style as it is now. Empty pending
    // text makes no run.
    auto flush = [&] {
        if (!pending.empty()) runs.push_back(style.Run(std::exchange(pending, {})));
    };
    auto lineBreak = [&] {
        flush();
        TextRun br;
        br.lineBreak = true;
        runs.push_back(br);
    };
    std::string_view rest = text;
    while (!rest.empty()) {
        if (rest.front() == '\n') {
            lineBreak();
            rest.remove_prefix(1);
            continue;
        }
        if (rest.front() == '<') {
            if (rest.starts_with(kNoParseOpen)) {
                rest.remove_prefix(kNoParseOpen.size());
                size_t end = rest.find(kNoParseClose);
                // Without a closing tag, end is npos and the whole rest is taken literally.
                // Newlines in here stay characters of the run instead of becoming break runs.
                pending += rest.substr(0, end);
                rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + kNoParseClose.size());
                continue;
            }
            size_t close = rest.find('>');
            if (close != std::string_view::npos) {
                std::string_view tag = rest.substr(1, close - 1);
                if (tag == "br") {
                    lineBreak();
                    rest.remove_prefix(close + 1);
                    continue;
                }
                // The tag is tried on a copy, because the pending text must still be flushed under
                // the old style once the tag proves valid.
                Style next = style;
                if (next.Apply(tag)) {
                    flush();
                    style = std::move(next);
                    rest.remove_prefix(close + 1);
                    continue;
                }
            }
        }
        // Only one character is taken, so a stray '<' does not hide a later tag: "a < b <b>x"
        // gives "a < b " and a bold "x".
        pending += rest.front();
        rest.remove_prefix(1);
    }
    flush();
    return runs;
}

std::string StripRichText(const std::string& text) {
    std::string out;
    for (const TextRun& r : ParseRichText(text)) out += r.lineBreak ? "\n" : r.text;
    return out;
}

// Only '<' can start a tag, so it alone is wrapped; "a<b" comes back from the parser as the single
// run "a<b".
std::string EscapeRichText(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '<')
            out += "<noparse><</noparse>";
        else
            out += c;
    }
    return out;
}

}  // namespace engine
