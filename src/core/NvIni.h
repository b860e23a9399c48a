// INI files read the way the Windows profile reader reads them: sections and
// keys match without regard to case, the first occurrence wins, values lose
// their surrounding blanks and one pair of surrounding quotes.
#pragma once

#include <optional>
#include <string>
#include <vector>

class NvIniDocument {
public:
    NvIniDocument() = default;
    // Reads a file; a missing or unreadable file gives an empty document.
    static NvIniDocument load(const std::string& fileName);
    static NvIniDocument parse(const std::string& text);

    bool hasSection(const std::string& section) const;
    // The raw value as the profile reader returns it; nullopt when the
    // section or key is absent.
    std::optional<std::string> value(const std::string& section, const std::string& key) const;

private:
    struct Entry {
        std::string key;
        std::string value;
    };
    struct Section {
        std::string name;
        std::vector<Entry> entries;
    };
    const Section* findSection(const std::string& section) const;
    std::vector<Section> sections_;
};

// The per-device file reader: one file, one operation.
class NvIni {
public:
    explicit NvIni(std::string fileName) : fileName_(std::move(fileName)) {}
    const std::string& fileName() const { return fileName_; }

    // The key's value with leading and trailing blanks and control characters
    // removed; `def` unchanged when the file, section or key is missing or the
    // value is empty. Values are cut to 4095 characters.
    std::string readString(const std::string& section, const std::string& key,
                           const std::string& def) const;

private:
    std::string fileName_;
};

// The registry, read only, as the INI file that stands for it off Windows:
// one section per key, named by the key's path without its leading "\" (a
// section header may keep it), one entry per value. Keys and value names
// match without regard to case; a missing file reads as missing keys.
class NvRegistryFile {
public:
    static NvRegistryFile load(const std::string& fileName);
    static NvRegistryFile parse(const std::string& text);
    // Keys are written as "\SOFTWARE\...".
    bool keyExists(const std::string& key) const;
    // nullopt when the key or the value is missing.
    std::optional<std::string> value(const std::string& key, const std::string& name) const;
    // The section standing for a key: "/" read as "\", no leading "\".
    static std::string sectionOf(const std::string& key);

private:
    NvIniDocument doc_;
};

// The registry file of this machine: $CRESTLINE_REGISTRY, else
// /etc/crestline/registry.ini.
std::string registryFilePath();

// The registry of this machine: the file registryFilePath() names (a missing
// one reads as missing keys). When $CRESTLINE_REGISTRY is unset, that file is
// missing and the program runs from an installed layout (a prefix of its own,
// a package unpacked under another root), the defaults of that layout.
NvRegistryFile machineRegistry();

// The data folder of the installed layout the running program belongs to,
// found from its own location; empty when it runs from elsewhere.
std::string installedDataFolder();

// The default registry of an installed layout with that data folder.
std::string defaultRegistryText(const std::string& dataFolder);

// Characters up to and including space (blanks and control characters)
// removed from both ends.
std::string trimBlanksAndControls(const std::string& text);

bool equalsIgnoreCase(const std::string& a, const std::string& b);
