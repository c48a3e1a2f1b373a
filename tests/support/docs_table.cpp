#include "support/docs_table.h"

#include <filesystem>
#include <fstream>
#include <regex>

#include <gtest/gtest.h>

namespace tindrel {

std::vector<std::string> FirstColumnWords(std::string_view doc, std::string_view heading) {
    std::ifstream docs(std::filesystem::path(TINDREL_TEST_DIR).parent_path() / doc);
    EXPECT_TRUE(docs.is_open()) << "cannot read " << doc;
    std::vector<std::string> words;
    bool isInSection = false;
    const std::regex quoted("`([^`]+)`");
    for (std::string line; std::getline(docs, line);) {
        if (line.starts_with("## ")) isInSection = std::string_view(line).substr(3) == heading;
        if (!isInSection || !line.starts_with("| `")) continue;
        const std::string firstCell = line.substr(0, line.find('|', 1));
        for (std::sregex_iterator it(firstCell.begin(), firstCell.end(), quoted), end; it != end; ++it) {
            words.push_back((*it)[1]);
        }
    }
    return words;
}

}  // namespace tindrel
