// What the fuzz targets share: a check that stops the run with a message
// (a finding, not an exception the code under test may raise), and a file of
// this process for the parsers that read files.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#define KX_FUZZ_CHECK(cond, ...)                                                                   \
    do {                                                                                           \
        if (!(cond)) {                                                                             \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #cond);          \
            std::fprintf(stderr, "" __VA_ARGS__);                                                  \
            std::fputc('\n', stderr);                                                              \
            std::abort();                                                                          \
        }                                                                                          \
    } while (0)

namespace kxfuzz {

// A folder of this process under the temporary folder, made once.
inline const std::string& scratchFolder() {
    // Never freed: the exit handler below still needs it.
    static const std::string* const folder = [] {
        const char* tmp = std::getenv("TMPDIR");
        auto* f = new std::string(std::string(tmp && *tmp ? tmp : "/tmp") + "/kx-fuzz-" +
                                  std::to_string(::getpid()));
        ::mkdir(f->c_str(), 0700);
        return f;
    }();
    static const bool removedAtExit = [] {
        std::atexit([] { std::filesystem::remove_all(*folder); });
        return true;
    }();
    (void)removedAtExit;
    return *folder;
}

// Writes the bytes to a file of the scratch folder; returns its name.
inline std::string scratchFile(const std::string& name, const std::string& bytes) {
    const std::string path = scratchFolder() + "/" + name;
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    return path;
}

} // namespace kxfuzz
