/*
 * Tests whether a string can serve as a single path piece, answering with a bool or an exception.
 */
#include "persistence/save_files.hpp"

#include <stdexcept>

namespace persistence {

bool IsPlainPathPart(const std::string& part) {
    // The explicit length 4 keeps the NUL and the colon in the set.
    return part != "." && part != ".." && part.find_first_of(std::string("/\\\0:", 4)) == std::string::npos;
}

void CheckPathPart(const std::string& part, const char* what, bool allowEmpty) {
    bool bad = (!allowEmpty && part.empty()) || !IsPlainPathPart(part);
    if (bad) throw std::invalid_argument(std::string(what) + " \"" + part + "\" is not a plain folder or file name");
}

}  // namespace persistence
