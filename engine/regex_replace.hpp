#pragma once
// Replacing every match of a pattern by what a callback returns for it. The callback sees the
// whole match. Besides the general std::regex form, two hand scanners cover the save files'
// reference patterns exactly as these regular expressions would, many times faster:
//   "m_FileID":-?[0-9]{2,},"m_PathID":0     (an object reference by instance id)
//   "vuid":\w+                              (a reference rewritten to a VUID)
#include <functional>
#include <regex>
#include <string>
#include <string_view>

namespace engine {

using MatchReplacer = std::function<std::string(std::string_view match)>;

std::string ReplaceMatches(std::string_view text, const std::regex& pattern, const MatchReplacer& replace);
std::string ReplaceFileIdReferences(std::string_view text, const MatchReplacer& replace);
std::string ReplaceVuidReferences(std::string_view text, const MatchReplacer& replace);

}  // namespace engine
