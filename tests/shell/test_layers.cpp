// The source tree's layering: a folder under src/ is a library, and it
// includes only itself and the libraries below it; inside the window library
// the same holds for its folders; net-snmp's headers stay in the core; and no
// two files include each other, directly or round a circle.
#include <QRegularExpression>
#include <QString>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kSrc = fs::path(KX_SOURCE_DIR) / "src";

struct Include {
    std::string file; // relative to src/
    int line;
    std::string target; // the quoted or bracketed path
    bool quoted;
};

std::vector<Include> includesUnder(const fs::path& root) {
    static const QRegularExpression include(
        QStringLiteral(R"(^\s*#\s*include\s*(["<])([^">]+)[">])"));
    std::vector<Include> found;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file())
            continue;
        const std::string ext = entry.path().extension().string();
        if (ext != ".h" && ext != ".cpp" && ext != ".in")
            continue;
        std::ifstream in(entry.path());
        std::string line;
        for (int n = 1; std::getline(in, line); ++n) {
            const auto m = include.match(QString::fromStdString(line));
            if (m.hasMatch())
                found.push_back({fs::relative(entry.path(), kSrc).generic_string(), n,
                                 m.captured(2).toStdString(), m.captured(1) == "\""});
        }
    }
    return found;
}

std::string firstPart(const std::string& path, int parts = 1) {
    std::size_t at = 0;
    for (int i = 0; i < parts; ++i) {
        at = path.find('/', at);
        if (at == std::string::npos)
            return path;
        ++at;
    }
    return path.substr(0, at - 1);
}

// Folders from the bottom up; each may include itself and those before it.
// Within a folder, the paths it names are relative to src/.
struct Layering {
    std::vector<std::string> order;

    // The quoted includes of `folder`'s files that reach a folder after it in
    // the order, as "file:line: include".
    std::vector<std::string> reachesUp(const std::vector<Include>& includes, int depth) const {
        std::vector<std::string> bad;
        for (const Include& inc : includes) {
            if (!inc.quoted)
                continue;
            const std::string from = firstPart(inc.file, depth);
            const std::string to = firstPart(inc.target, depth);
            const auto fromAt = std::find(order.begin(), order.end(), from);
            const auto toAt = std::find(order.begin(), order.end(), to);
            if (fromAt == order.end() || toAt == order.end())
                continue;
            if (toAt > fromAt)
                bad.push_back(inc.file + ":" + std::to_string(inc.line) + ": " + inc.target);
        }
        return bad;
    }
};

const Layering kLibraries{{"core", "catalogue", "snapshot", "gui", "app"}};
const Layering kWindowFolders{
    {"gui/platform", "gui/binding", "gui/panels", "gui/frontpanel", "gui/features"}};

TEST(Layers, EveryFolderUnderSrcIsALibraryOfTheOrder) {
    std::vector<std::string> folders;
    for (const auto& entry : fs::directory_iterator(kSrc))
        if (entry.is_directory())
            folders.push_back(entry.path().filename().string());
    std::sort(folders.begin(), folders.end());
    std::vector<std::string> known = kLibraries.order;
    std::sort(known.begin(), known.end());
    EXPECT_EQ(folders, known);

    std::vector<std::string> windowFolders;
    for (const auto& entry : fs::directory_iterator(kSrc / "gui"))
        if (entry.is_directory())
            windowFolders.push_back("gui/" + entry.path().filename().string());
    std::sort(windowFolders.begin(), windowFolders.end());
    known = kWindowFolders.order;
    std::sort(known.begin(), known.end());
    EXPECT_EQ(windowFolders, known);
}

TEST(Layers, NoLibraryIncludesOneAboveIt) {
    const auto includes = includesUnder(kSrc);
    ASSERT_GT(includes.size(), 100u);
    EXPECT_EQ(kLibraries.reachesUp(includes, 1), std::vector<std::string>{});
    EXPECT_EQ(kWindowFolders.reachesUp(includes, 2), std::vector<std::string>{});
}

TEST(Layers, KxctlIncludesNoWindows) {
    // kxctl links the core and the catalogue, nothing with widgets.
    const auto includes = includesUnder(fs::path(KX_SOURCE_DIR) / "tools");
    std::vector<std::string> bad;
    for (const Include& inc : includes)
        if (inc.quoted && (firstPart(inc.target) == "gui" || firstPart(inc.target) == "app"))
            bad.push_back(inc.file + ": " + inc.target);
    EXPECT_EQ(bad, std::vector<std::string>{});
}

TEST(Layers, OnlyTheCoreIncludesNetSnmp) {
    std::vector<std::string> bad;
    for (const Include& inc : includesUnder(kSrc))
        if (inc.target.rfind("net-snmp/", 0) == 0 && firstPart(inc.file) != "core")
            bad.push_back(inc.file + ":" + std::to_string(inc.line));
    EXPECT_EQ(bad, std::vector<std::string>{});
}

// A unit is a header with its source file (the path without extension).
std::string unitOf(const std::string& path) {
    return path.substr(0, path.rfind('.'));
}

TEST(Layers, NoIncludeCircleBetweenFiles) {
    std::map<std::string, std::set<std::string>> edges;
    for (const Include& inc : includesUnder(kSrc)) {
        if (!inc.quoted || !fs::exists(kSrc / inc.target))
            continue;
        const std::string from = unitOf(inc.file), to = unitOf(inc.target);
        if (from != to)
            edges[from].insert(to);
    }
    // Depth-first search; a grey unit met again closes a circle.
    std::map<std::string, int> colour; // 0 white, 1 grey, 2 black
    std::vector<std::string> path, circles;
    std::function<void(const std::string&)> visit = [&](const std::string& unit) {
        colour[unit] = 1;
        path.push_back(unit);
        for (const std::string& next : edges[unit]) {
            if (colour[next] == 1) {
                std::string circle;
                for (auto it = std::find(path.begin(), path.end(), next); it != path.end(); ++it)
                    circle += *it + " -> ";
                circles.push_back(circle + next);
            } else if (colour[next] == 0) {
                visit(next);
            }
        }
        path.pop_back();
        colour[unit] = 2;
    };
    std::vector<std::string> units;
    for (const auto& [unit, _] : edges)
        units.push_back(unit);
    for (const std::string& unit : units)
        if (colour[unit] == 0)
            visit(unit);
    EXPECT_EQ(circles, std::vector<std::string>{});
}

} // namespace
