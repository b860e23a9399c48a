// Raw values: text to raw and back is stable after one pass, parts and bits
// stay inside the value, and the edits a value is split into join again.
#include "FuzzCheck.h"
#include "Syntaxes.h"
#include "core/NvErrors.h"
#include "core/NvRawValue.h"

#include <optional>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    FuzzedDataProvider in(data, size);
    const std::uint32_t syntax = kxfuzz::pickSyntax(in);
    const int offset = in.ConsumeIntegralInRange(0, 40);
    const int bit = in.ConsumeIntegralInRange(0, 400);
    const int edits = in.ConsumeIntegralInRange(0, 20);
    const std::string text = in.ConsumeRemainingBytesAsString();
    try {
        const std::string raw = nvraw::toRaw(text, syntax);
        const std::string shown = nvraw::toText(raw, syntax);
        const std::string rawAgain = nvraw::toRaw(shown, syntax);
        KX_FUZZ_CHECK(nvraw::toText(rawAgain, syntax) == shown, "syntax %u text %s", syntax,
                      shown.c_str());

        std::string whole = raw;
        const std::string part = nvraw::partOf(raw, offset, syntax);
        nvraw::putPart(whole, offset, part);
        KX_FUZZ_CHECK(whole.size() >= raw.size());
        if (!raw.empty() && offset + static_cast<int>(part.size()) <= static_cast<int>(raw.size()))
            KX_FUZZ_CHECK(whole == raw, "syntax %u: putting a part back changed the value", syntax);

        std::string bits = raw;
        nvraw::setBit(bits, bit, true);
        KX_FUZZ_CHECK(nvraw::bitIsSet(bits, bit));
        nvraw::setBit(bits, bit, false);
        KX_FUZZ_CHECK(!nvraw::bitIsSet(bits, bit));

        nvraw::splitForEdits(shown, rawAgain, syntax, edits);
        // Split into as many edits as the value needs (an edit beyond them
        // is empty, which joins as a zero byte), then joined again.
        // A value longer than its syntax's width keeps only the width there.
        const int width = nvraw::partWidth(syntax);
        const int needed = width > 0 && static_cast<int>(rawAgain.size()) != width
                               ? 0
                               : nvraw::editsNeeded(rawAgain, syntax);
        const auto split = needed > 0 && !rawAgain.empty()
                               ? nvraw::splitForEdits(shown, rawAgain, syntax, needed)
                               : std::nullopt;
        if (split) {
            std::vector<std::string> texts;
            bool all = true;
            for (const auto& t : *split) {
                all = all && t.has_value();
                texts.push_back(t.value_or(std::string()));
            }
            if (all) {
                const std::string joined = nvraw::joinEdits(texts, syntax);
                KX_FUZZ_CHECK(nvraw::toText(nvraw::toRaw(joined, syntax), syntax) == shown,
                              "syntax %u: %s joined as %s", syntax, shown.c_str(), joined.c_str());
            }
        }
    } catch (const NvException&) {
    }
    return 0;
}
