// The field format language: a format text parses or is refused with -2 by
// both entry points alike, and a parsed format runs the typing filter and
// the exit check on any text.
#include "FuzzCheck.h"
#include "core/NvErrors.h"
#include "core/NvFieldFormat.h"

#include <fuzzer/FuzzedDataProvider.h>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    FuzzedDataProvider in(data, size);
    const std::string format = in.ConsumeRandomLengthString(80);
    const std::string text = in.ConsumeRemainingBytesAsString();

    const auto parsed = tryParseFieldFormat(format);
    int code = 0;
    try {
        parseFieldFormat(format);
    } catch (const NvException& e) {
        code = e.code();
    }
    KX_FUZZ_CHECK(code == (parsed ? 0 : -2), "format %s", format.c_str());
    try {
        const auto all = parseFieldFormats(format);
        KX_FUZZ_CHECK(all.size() == splitFieldFormats(format).size());
    } catch (const NvException& e) {
        KX_FUZZ_CHECK(e.code() == -2);
    }
    if (!parsed)
        return 0;
    const NvTypingVerdict typed = filterTyping(*parsed, text);
    if (typed.action == NvTypingAction::RemoveRefused ||
        typed.action == NvTypingAction::RemoveExitCharacter)
        KX_FUZZ_CHECK(typed.position < characterCount(text), "position %zu", typed.position);
    checkExit(*parsed, text);
    if (!typed.text.empty())
        checkExit(*parsed, typed.text);
    return 0;
}
