#pragma once
// One area's translation table read plainly (key=text lines), for tests of the texts themselves.
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

inline std::map<std::string, std::string> LangTable(const std::filesystem::path& file) {
    std::map<std::string, std::string> out;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#' && line.find('=') != std::string::npos)
            out[line.substr(0, line.find('='))] = line.substr(line.find('=') + 1);
    return out;
}
