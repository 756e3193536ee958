#pragma once
// WAD files for tests: a header, the lumps' bytes, then the directory.

#include <string>
#include <utility>
#include <vector>

inline std::string wadFile(const char* kind, const std::vector<std::pair<std::string, std::string>>& lumps) {
    auto little = [](size_t value) {
        std::string bytes(4, '\0');
        for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>(value >> (8 * i));
        return bytes;
    };
    std::string data, directory;
    for (const auto& [name, bytes] : lumps) {
        std::string entryName = name;
        entryName.resize(8, '\0');
        directory += little(12 + data.size()) + little(bytes.size()) + entryName;
        data += bytes;
    }
    return std::string(kind) + little(lumps.size()) + little(12 + data.size()) + data + directory;
}
