// The command line and the per-device file: any switches and any file give
// session records or a conversion error that names the switch or key and
// never shows the value (it may be a pass phrase typed at the wrong switch).
#include "FuzzCheck.h"
#include "core/NvCommandLine.h"
#include "core/NvIni.h"
#include "core/NvSession.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <string>
#include <vector>

namespace {

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    FuzzedDataProvider in(data, size);
    const std::string ini = in.ConsumeRandomLengthString(2000);
    std::vector<std::string> args = {"/I10.0.0.1"};
    while (in.remaining_bytes() > 0)
        args.push_back(in.ConsumeRandomLengthString(64));

    // The readers on their own.
    const NvIniDocument doc = NvIniDocument::parse(ini);
    doc.value("Program Information", "AgentPort");
    NvRegistryFile::parse(ini).value("\\SOFTWARE\\Norvane\\Tessera5.1\\MibFile", "Path");

    kxfuzz::scratchFile("10.0.0.1.cfg", ini);
    NvSNMPDevice device;
    NvSNMPScope scope;
    NvSNMPSecurity security;
    NvCommandLine cl(kxfuzz::scratchFolder() + "/", device, scope, security);
    try {
        cl.parse(args);
    } catch (const NvConversionError& e) {
        const std::string m = e.what();
        KX_FUZZ_CHECK(endsWith(m, ": not a valid integer value"), "%s", m.c_str());
        KX_FUZZ_CHECK(m.rfind("Switch /", 0) == 0 || m.rfind("Key ", 0) == 0, "%s", m.c_str());
        KX_FUZZ_CHECK(m.size() < 80, "%s", m.c_str()); // a name, no value
    }
    return 0;
}
