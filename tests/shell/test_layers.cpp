// The layers below the shell never include it: panels, feature windows,
// front panels, the binding and the SNMP layer get what they need from the
// shell handed to them.
#include <QRegularExpression>
#include <QString>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::vector<std::string> includesOfApp(const fs::path& folder) {
    static const QRegularExpression appInclude(QStringLiteral(R"(^\s*#\s*include\s*["<]app/)"));
    std::vector<std::string> found;
    if (!fs::exists(folder))
        return found;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file())
            continue;
        const std::string ext = entry.path().extension().string();
        if (ext != ".h" && ext != ".cpp")
            continue;
        std::ifstream in(entry.path());
        std::string line;
        for (int n = 1; std::getline(in, line); ++n)
            if (appInclude.match(QString::fromStdString(line)).hasMatch())
                found.push_back(entry.path().string() + ":" + std::to_string(n) + ": " + line);
    }
    return found;
}

TEST(Layers, NoLayerBelowTheShellIncludesIt) {
    const fs::path src = fs::path(KX_SOURCE_DIR) / "src";
    ASSERT_TRUE(fs::exists(src / "panels"));
    for (const char* layer : {"panels", "features", "frontpanel", "binding", "snmp"}) {
        SCOPED_TRACE(layer);
        EXPECT_EQ(includesOfApp(src / layer), std::vector<std::string>{});
    }
}

} // namespace
