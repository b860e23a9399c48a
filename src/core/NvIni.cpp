/*
 * Reads INI text into ordered sections of key/value entries and answers lookups in them; section
 * and key lookups ignore ASCII case, and the first matching section or entry wins, so later
 * duplicates are never read. NvIni::readString and NvRegistryFile both go through NvIniDocument.
 * NvRegistryFile first rewrites section headers and then reuses the same parser. machineRegistry
 * picks the registry text in this order: the file named by the environment variable, else the
 * default path when it exists, else the template of the installed layout with its data folder
 * filled in.
 */
#include "core/NvIni.h"

#include "core/InstalledLayout.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// readString keeps at most one byte less than this, 4095 bytes; the count is in bytes, not UTF-8
// characters.
constexpr std::size_t kValueBufferSize = 4096;

// Tab, CR, LF and every other byte up to space count, and so does DEL; bytes from 0x80 up, such as
// UTF-8 sequences, are kept.
bool isBlankOrControl(unsigned char c) {
    return c <= ' ' || c == 0x7F;
}

// CR is included because getline leaves it on lines that end in CRLF.
std::string trimSpaces(const std::string& s) {
    auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos)
        return {};
    auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// Exactly one pair goes, and only when both ends hold the same quote: "'a'" gives a, while "\"a'"
// and a lone quote stay as they are.
std::string stripQuotes(const std::string& s) {
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front())
        return s.substr(1, s.size() - 2);
    return s;
}

// The file's bytes; empty when it is missing or unreadable.
std::string wholeFile(const std::string& fileName) {
    std::ifstream in(fileName, std::ios::binary);
    if (!in)
        return {};
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

} // namespace

bool equalsIgnoreCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

// For example "\t abc\x01 " gives "abc"; an all-blank text gives an empty one.
std::string trimBlanksAndControls(const std::string& text) {
    std::size_t b = 0, e = text.size();
    while (b < e && isBlankOrControl(static_cast<unsigned char>(text[b])))
        ++b;
    while (e > b && isBlankOrControl(static_cast<unsigned char>(text[e - 1])))
        --e;
    return text.substr(b, e - b);
}

NvIniDocument NvIniDocument::load(const std::string& fileName) {
    return parse(wholeFile(fileName));
}

// Lines before the first header, comment lines (';') and lines without '=' are dropped. A header
// without ']' takes the rest of the line as its name: "[Main" names "Main".
NvIniDocument NvIniDocument::parse(const std::string& text) {
    NvIniDocument doc;
    Section* current = nullptr;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        std::string t = trimSpaces(line);
        if (t.empty() || t[0] == ';')
            continue;
        if (t[0] == '[') {
            auto close = t.find(']');
            std::string name =
                trimSpaces(t.substr(1, close == std::string::npos ? std::string::npos : close - 1));
            doc.sections_.push_back({name, {}});
            // push_back may move earlier sections, but current is reset here after every push, so
            // it always points at the last section.
            current = &doc.sections_.back();
            continue;
        }
        auto eq = t.find('=');
        if (!current || eq == std::string::npos)
            continue;
        // Quotes are stripped after trimming, so blanks inside the quotes survive: " \" a \" "
        // gives " a ".
        current->entries.push_back(
            {trimSpaces(t.substr(0, eq)), stripQuotes(trimSpaces(t.substr(eq + 1)))});
    }
    return doc;
}

const NvIniDocument::Section* NvIniDocument::findSection(const std::string& section) const {
    for (const auto& s : sections_)
        if (equalsIgnoreCase(s.name, section))
            return &s;
    return nullptr;
}

bool NvIniDocument::hasSection(const std::string& section) const {
    return findSection(section) != nullptr;
}

std::optional<std::string> NvIniDocument::value(const std::string& section,
                                                const std::string& key) const {
    const Section* s = findSection(section);
    if (!s)
        return std::nullopt;
    for (const auto& e : s->entries)
        if (equalsIgnoreCase(e.key, key))
            return e.value;
    return std::nullopt;
}

std::string NvIni::readString(const std::string& section, const std::string& key,
                              const std::string& def) const {
    // The file is read again on every call, so a change on disk shows up at the next read.
    auto v = NvIniDocument::load(fileName_).value(section, key);
    // An empty value counts as missing and gives def.
    if (!v || v->empty())
        return def;
    // The value is cut before trimming, so blanks beyond the cut never reach the result.
    if (v->size() > kValueBufferSize - 1)
        v->resize(kValueBufferSize - 1);
    return trimBlanksAndControls(*v);
}

std::string NvRegistryFile::sectionOf(const std::string& key) {
    std::string k = key;
    std::replace(k.begin(), k.end(), '/', '\\');
    // "/SOFTWARE/X" gives "SOFTWARE\X". A key made only of slashes gives an empty name, because
    // npos is clamped to the size.
    return k.substr(std::min(k.find_first_not_of('\\'), k.size()));
}

NvRegistryFile NvRegistryFile::load(const std::string& fileName) {
    return parse(wholeFile(fileName));
}

NvRegistryFile NvRegistryFile::parse(const std::string& text) {
    // Section headers may name a key with its leading "\" as well.
    std::string plain;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        std::string t = trimSpaces(line);
        // "[\SOFTWARE\X]" becomes "[SOFTWARE\X]"; the search starts after '[' so that every
        // leading backslash is skipped. Other lines go through unchanged, and parse trims them
        // itself.
        if (!t.empty() && t[0] == '[')
            line = "[" + t.substr(std::min(t.find_first_not_of('\\', 1), t.size()));
        plain += line + "\n";
    }
    NvRegistryFile r;
    r.doc_ = NvIniDocument::parse(plain);
    return r;
}

bool NvRegistryFile::keyExists(const std::string& key) const {
    return doc_.hasSection(sectionOf(key));
}

std::optional<std::string> NvRegistryFile::value(const std::string& key,
                                                 const std::string& name) const {
    std::optional<std::string> v = doc_.value(sectionOf(key), name);
#ifndef _WIN32
    // One file serves every user: "~/" is the home folder of the one running.
    const char* home = std::getenv("HOME");
    // Only a value that starts with exactly "~/" changes, and the slash is kept: with HOME
    // "/home/u", "~/x" becomes "/home/u/x".
    if (v && v->starts_with("~/") && home && *home)
        v = home + v->substr(1);
#endif
    return v;
}

std::string registryFilePath() {
    const char* env = std::getenv("CRESTLINE_REGISTRY");
    // An empty variable counts as unset.
    return env && *env ? env : "/etc/crestline/registry.ini";
}

NvRegistryFile machineRegistry() {
    const std::string file = registryFilePath();
    const char* env = std::getenv("CRESTLINE_REGISTRY");
    std::error_code ec;
    // When the variable is set, its file is used even if it is missing, and it then reads as
    // empty. The default path is used only when it exists; an error while checking counts as
    // absent.
    if ((env && *env) || std::filesystem::exists(file, ec))
        return NvRegistryFile::load(file);
    const std::string data = installedDataFolder();
    // With no installed layout the registry is empty, so every key reads as missing.
    return NvRegistryFile::parse(data.empty() ? std::string() : defaultRegistryText(data));
}

std::string installedDataFolder() {
#ifdef _WIN32
    return {};
#else
    std::error_code ec;
    // Follows the Linux /proc link to the running executable; any failure means no layout.
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec)
        return {};
    const std::filesystem::path data =
        (exe.parent_path() / kxlayout::kDataFromBin).lexically_normal();
    // The message files make it the program's layout, not a build tree.
    if (!std::filesystem::is_directory(data / "help" / "errmsg", ec))
        return {};
    std::string text = data.string();
    // Trailing slashes go, but a lone "/" is kept.
    while (text.size() > 1 && text.back() == '/')
        text.pop_back();
    return text;
#endif
}

std::string defaultRegistryText(const std::string& dataFolder) {
    std::string text = kxlayout::kRegistryTemplate;
    const std::string marker = "@KX_DATA_DIR@";
    // The search resumes after the inserted folder, so a folder name that contains the marker is
    // never replaced again.
    for (auto at = text.find(marker); at != std::string::npos;
         at = text.find(marker, at + dataFolder.size()))
        text.replace(at, marker.size(), dataFolder);
    return text;
}
