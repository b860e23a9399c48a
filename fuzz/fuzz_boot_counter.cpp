// The boots counter file: any content reads as a count, no line or a coded
// failure; a saved count reads back and other engines' lines stay.
#include "FuzzCheck.h"
#include "core/NvSession.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    const std::string content(reinterpret_cast<const char*>(data), size);
    const std::string file = kxfuzz::scratchFile("NvSNMP_PP_BootCounter", content);
    long count = -1;
    const int got = getBootCounter(file, kEngineId, count);
    KX_FUZZ_CHECK(got >= -3 && got <= 0);
    if (got == 0)
        KX_FUZZ_CHECK(count >= 0);
    long other = -1;
    const int otherGot = getBootCounter(file, "OtherEngine", other);

    // A malformed line of the engine stops the session start before any
    // save (-507); saving is for the other cases.
    if (got == -3)
        return 0;
    KX_FUZZ_CHECK(saveBootCounter(file, kEngineId, 42) == 0);
    long back = -1;
    KX_FUZZ_CHECK(getBootCounter(file, kEngineId, back) == 0 && back == 42, "read %ld", back);
    long otherAfter = -1;
    KX_FUZZ_CHECK(getBootCounter(file, "OtherEngine", otherAfter) == otherGot &&
                  otherAfter == other);
    return 0;
}
