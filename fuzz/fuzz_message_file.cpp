// Message files: any file content loads (or is refused) and every code then
// finds a one-line text.
#include "FuzzCheck.h"
#include "core/NvErrors.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    const std::string file =
        kxfuzz::scratchFile("messages.err", std::string(reinterpret_cast<const char*>(data), size));
    for (const auto& info : messageTables()) {
        resetMessageTables();
        const bool loaded = loadMessageFile(info.table, file);
        for (int k = 0; k <= info.entries; ++k) {
            const std::string t = messageText(info.table, k);
            // The compiled-in texts may hold a line break; a file's never do.
            if (loaded && k < info.entries && t != builtinMessageText(info.table, k))
                KX_FUZZ_CHECK(t.find('\n') == std::string::npos);
        }
    }
    for (int code = -600; code <= 1; ++code)
        messageForCode(code);
    resetMessageTables();
    return 0;
}
