/*
 * Checks, rewrites and reads per-device INI files, and turns a connection into switches for
 * NvCommandLine::apply. writeDeviceFile reads the present text, lets deviceFileText merge the
 * session keys into the first "Program Information" section, and replaces the file through a
 * temporary. readDeviceFile and knownDevices read back through NvCommandLine and NvIniDocument.
 * fromZero undoes the plusOne step that start-up applies, so session level 2 is written as "1" and
 * read back as 2.
 */
#include "core/NvDeviceFile.h"

#include "core/NvCommandLine.h"
#include "core/NvIni.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <utility>

namespace fs = std::filesystem;

namespace {

// Removed from the section on every rewrite; matched without regard to case.
constexpr const char* kSecretKeys[] = {"AuthPassword", "PrivPassword"};
constexpr std::size_t kMaxAddressLength = 253;

bool hasControl(const std::string& s) {
    return std::any_of(s.begin(), s.end(), [](unsigned char c) { return c < ' ' || c == 0x7F; });
}

// Level and protocols are numbered from 0 in the file, from 1 in the session.
std::string fromZero(std::int32_t sessionValue) {
    // Values of 0 or below are written as "0", which start-up skips, so such a session value is
    // not restored from the file.
    return std::to_string(sessionValue > 0 ? sessionValue - 1 : 0);
}

// The keys the file keeps, and the order in which missing ones are added; pass phrases,
// communities and GetBulk are never written.
std::vector<std::pair<std::string, std::string>> fileKeys(const NvConnection& c) {
    const NvSNMPSecurity& s = c.security;
    return {
        {"AgentPort", std::to_string(c.device.port)},
        {"Version", std::to_string(s.version)},
        {"ContextName", c.scope.contextName},
        {"ContextEngineID", c.scope.contextEngineId},
        {"SecurityModel", std::to_string(s.securityModel)},
        {"SecurityLevel", fromZero(s.securityLevel)},
        {"SecurityName", s.securityName},
        {"AuthProtocol", fromZero(s.authProtocol)},
        {"PrivProtocol", fromZero(s.privProtocol)},
    };
}

std::string trimmed(const std::string& s) {
    auto b = s.find_first_not_of(" \t");
    if (b == std::string::npos)
        return {};
    return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

// The section a header line opens, or nullopt for another line.
std::optional<std::string> sectionOf(const std::string& line) {
    // Needs '[' as the first non-blank character and takes the name up to the first ']', trimmed:
    // "[ Program Information ]x" opens "Program Information".
    const std::string t = trimmed(line);
    if (t.size() < 2 || t.front() != '[')
        return std::nullopt;
    auto close = t.find(']');
    if (close == std::string::npos)
        return std::nullopt;
    return trimmed(t.substr(1, close - 1));
}

std::optional<std::string> keyOf(const std::string& line) {
    // The key is the trimmed text before the first '=', so a commented line such as "; a=b" yields
    // "; a", which matches no key here and is kept.
    auto eq = line.find('=');
    if (eq == std::string::npos)
        return std::nullopt;
    return trimmed(line.substr(0, eq));
}

std::string deviceFileName(const std::string& folder, const std::string& address) {
    return folder + address + ".cfg";
}

} // namespace

// Needs at least one letter or digit and allows only . - : _ % besides them, so "." and ".." fail
// and no path separator can appear; "host_1" passes.
bool isDeviceAddress(const std::string& address) {
    if (address.empty() || address.size() > kMaxAddressLength)
        return false;
    bool alnum = false;
    for (unsigned char c : address) {
        if (std::isalnum(c))
            alnum = true;
        else if (c != '.' && c != '-' && c != ':' && c != '_' && c != '%')
            return false;
    }
    return alnum;
}

std::string connectionProblem(const NvConnection& c) {
    if (!isDeviceAddress(c.address))
        return "The address is not a host name or an IP address";
    // Only what the file keeps: secrets reach the session as they are.
    for (const std::string* t :
         {&c.scope.contextName, &c.scope.contextEngineId, &c.security.securityName})
        if (hasControl(*t))
            return "A field holds a control character";
    return {};
}

std::string deviceFileText(const std::string& present, const NvConnection& c) {
    // CRLF is used if any line of the present text has it, otherwise LF, also for a new file. Each
    // line's trailing CR is stripped so keys compare cleanly.
    const std::string eol = present.find("\r\n") != std::string::npos ? "\r\n" : "\n";
    std::vector<std::string> lines;
    {
        std::istringstream in(present);
        std::string line;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            lines.push_back(line);
        }
    }

    auto keys = fileKeys(c);
    std::vector<bool> written(keys.size(), false);
    auto ours = [&](const std::string& key) -> int {
        for (std::size_t i = 0; i < keys.size(); ++i)
            if (equalsIgnoreCase(key, keys[i].first))
                return static_cast<int>(i);
        return -1;
    };
    auto secret = [](const std::string& key) {
        return std::any_of(std::begin(kSecretKeys), std::end(kSecretKeys),
                           [&](const char* k) { return equalsIgnoreCase(key, k); });
    };

    std::vector<std::string> out;
    bool inSection = false, sectionSeen = false;
    // Where the keys not yet in the section go: after its last non-blank line.
    std::size_t insertAt = 0;
    // Inside the section each of our keys is rewritten in place under its canonical name with its
    // current value, and later duplicates are dropped. insertAt trails the last non-blank or
    // rewritten line, so blank lines that end the section stay after the added keys.
    for (const std::string& line : lines) {
        if (auto s = sectionOf(line)) {
            // Only the first such section is read; later ones are left alone.
            inSection = !sectionSeen && equalsIgnoreCase(*s, NvCommandLine::kDeviceFileSection);
            sectionSeen = sectionSeen || inSection;
            out.push_back(line);
            if (inSection)
                insertAt = out.size();
            continue;
        }
        if (inSection) {
            if (auto k = keyOf(line)) {
                if (secret(*k))
                    continue;
                if (int i = ours(*k); i >= 0) {
                    if (written[i])
                        continue;
                    written[i] = true;
                    out.push_back(keys[i].first + "=" + keys[i].second);
                    insertAt = out.size();
                    continue;
                }
            }
            out.push_back(line);
            if (!trimmed(line).empty())
                insertAt = out.size();
            continue;
        }
        out.push_back(line);
    }
    std::vector<std::string> missing;
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (!written[i])
            missing.push_back(keys[i].first + "=" + keys[i].second);
    // A new section is set off by a blank line after non-blank text; an empty present text gives
    // just the header and the nine keys.
    if (!sectionSeen) {
        if (!out.empty() && !trimmed(out.back()).empty())
            out.emplace_back();
        out.push_back(std::string("[") + NvCommandLine::kDeviceFileSection + "]");
        insertAt = out.size();
    }
    out.insert(out.begin() + static_cast<std::ptrdiff_t>(insertAt), missing.begin(), missing.end());

    std::string text;
    for (const std::string& line : out)
        text += line + eol;
    return text;
}

// The old file is read in binary so its line endings survive, and a missing file reads as empty
// text. The new text goes to name + ".new" and is renamed over the file; on either failure the
// temporary is removed and only the file name is reported. A folder that could not be created
// shows up as a write failure.
bool writeDeviceFile(const std::string& folder, const NvConnection& c, std::string* error) {
    const std::string name = deviceFileName(folder, c.address);
    std::error_code ec;
    if (!folder.empty())
        fs::create_directories(folder, ec);
    std::string present;
    {
        std::ifstream in(name, std::ios::binary);
        std::ostringstream ss;
        ss << in.rdbuf();
        present = ss.str();
    }
    const std::string temp = name + ".new";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << deviceFileText(present, c);
        out.close();
        if (!out) {
            fs::remove(temp, ec);
            if (error)
                *error = "Cannot write " + name;
            return false;
        }
    }
    fs::rename(temp, name, ec);
    if (ec) {
        fs::remove(temp, ec);
        if (error)
            *error = "Cannot write " + name;
        return false;
    }
    return true;
}

NvConnection readDeviceFile(const std::string& folder, const std::string& address) {
    NvConnection c;
    c.address = address;
    c.device.address = address;
    // Cleared because the file holds no communities, so whatever the record starts with is not
    // reported as read.
    c.security.readCommunity.clear();
    c.security.writeCommunity.clear();
    NvCommandLine reader(folder, c.device, c.scope, c.security);
    reader.applyDeviceFile(deviceFileName(folder, address));
    return c;
}

std::vector<std::string> knownDevices(const std::string& folder) {
    std::vector<std::string> found;
    std::error_code ec;
    // With the error_code overload a missing or unreadable folder yields no entries instead of
    // throwing.
    for (const auto& e : fs::directory_iterator(folder.empty() ? "." : folder, ec)) {
        std::error_code fec;
        if (!e.is_regular_file(fec) || e.path().extension() != ".cfg")
            continue;
        // The stem drops only the last extension: "router.a.cfg" gives "router.a".
        const std::string address = e.path().stem().string();
        if (isDeviceAddress(address) &&
            NvIniDocument::load(e.path().string()).hasSection(NvCommandLine::kDeviceFileSection))
            found.push_back(address);
    }
    // Sorted as text, so "b10" comes before "b2".
    std::sort(found.begin(), found.end());
    return found;
}

// The address comes first so each later apply re-reads that device's file, and the version second
// so the SNMPv3 switches pass the snmpV3 test. Level and protocols go out in session numbering, as
// applyValue takes them.
std::vector<NvSwitch> connectionSwitches(const NvConnection& c) {
    const NvSNMPSecurity& s = c.security;
    std::vector<NvSwitch> a = {{"/I", c.address}, {"/v", std::to_string(s.version)}};
    auto secret = [&a](const char* sw, const std::string& value) {
        if (!value.empty())
            a.push_back({sw, value});
    };
    if (s.version != snmpVersion::V3) {
        secret("/R", s.readCommunity);
        secret("/W", s.writeCommunity);
        return a;
    }
    a.push_back({"/t", std::to_string(c.device.port)});
    a.push_back({"/m", std::to_string(s.securityModel)});
    a.push_back({"/n", s.securityName});
    a.push_back({"/l", std::to_string(s.securityLevel)});
    a.push_back({"/a", std::to_string(s.authProtocol)});
    a.push_back({"/p", std::to_string(s.privProtocol)});
    a.push_back({"/c", c.scope.contextName});
    a.push_back({"/d", c.scope.contextEngineId});
    secret("/A", s.authPassword);
    secret("/P", s.privPassword);
    return a;
}
