// kx-sim's profile parser: any profile loads or is refused with a message;
// a loaded one answers a read of every scalar and a walk of every table.
#include "FuzzCheck.h"
#include "Mib.h"

#include <stdexcept>
#include <string>

using namespace kxsim;

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    // Another file is out of reach: an include would read whatever it names.
    if (text.find("include") != std::string::npos)
        return 0;
    const std::string file = kxfuzz::scratchFile("fuzz.kxsim", text);
    Mib mib;
    try {
        mib.loadProfile(file);
    } catch (const std::exception& e) {
        KX_FUZZ_CHECK(*e.what() != '\0');
        return 0;
    }
    for (const Scalar* s : mib.scalars()) {
        int found = 0;
        Oid instance = s->oid;
        instance.push_back(0);
        try {
            mib.get(*s, instance, &found);
        } catch (const std::exception&) {
        }
    }
    for (const Table* t : mib.tables()) {
        Oid at = t->entry;
        for (int rows = 0; rows < 200; ++rows) {
            std::optional<std::pair<Oid, Value>> n;
            try {
                n = mib.next(*t, at);
            } catch (const std::exception&) {
                break;
            }
            if (!n)
                break;
            KX_FUZZ_CHECK(at < n->first, "a walk of %s went backwards", t->name.c_str());
            at = n->first;
        }
    }
    return 0;
}
