// The request layer's conversions: a value text goes into a variable binding
// and back unchanged after one pass; a row index decodes, encodes and
// decodes to the same value; a computed value is a value of its syntax or a
// coded failure.
#include "FuzzCheck.h"
#include "Syntaxes.h"
#include "core/NvErrors.h"
#include "core/NvSNMPRequest.h"

#include <string>

namespace {

const char* const kOid = "1.3.6.1.4.1.99321.9.1.1";

bool sameBinding(const nvsnmp::Vb& a, const nvsnmp::Vb& b) {
    return a.type == b.type && a.number == b.number && a.counter64 == b.counter64 &&
           a.bytes == b.bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    FuzzedDataProvider in(data, size);
    const std::uint32_t syntax = kxfuzz::pickSyntax(in);
    const std::int32_t access = in.ConsumeBool() ? 1 : 65; // implied index or not
    const int what = in.ConsumeIntegralInRange(0, 2);
    // A row index: a well-formed instance of up to 24 sub-identifiers.
    std::string instance;
    for (int n = in.ConsumeIntegralInRange(0, 24); n > 0; --n)
        instance += (instance.empty() ? "" : ".") +
                    std::to_string(in.ConsumeBool() ? in.ConsumeIntegralInRange(0, 300)
                                                    : in.ConsumeIntegral<std::uint32_t>());
    const std::string text = in.ConsumeRemainingBytesAsString();

    const std::string expression = text;
    const NvSNMPVarDesc table[] = {
        {kOid, "v", syntax, access, nullptr, what == 2 ? expression.c_str() : nullptr},
        {nullptr, nullptr, 0, 0},
    };
    NvSNMPRequest r;
    r.varList.assign(NvSNMPVarList(table, MVT_FMV, 1));
    NvSNMPVar& v = r.varList.item(0);
    try {
        switch (what) {
        case 0: { // value text -> binding -> text
            v.value = text;
            nvsnmp::Vb vb;
            r.loadValue(0, vb);
            r.storeValue(0, vb);
            const std::string shown = v.value;
            nvsnmp::Vb again;
            r.loadValue(0, again);
            // "(NULL)" sends NULL, which the string syntaxes show as the empty
            // string, not as "(NULL)": only a value binding must come back.
            KX_FUZZ_CHECK(vb.type == nvsnmp::tag::Null || sameBinding(vb, again), "syntax %u: %s",
                          syntax, shown.c_str());
            r.storeValue(0, again);
            KX_FUZZ_CHECK(v.value == shown, "syntax %u: %s then %s", syntax, shown.c_str(),
                          v.value.c_str());
            break;
        }
        case 1: { // row index
            // Any instance decodes to a value or a coded failure.
            try {
                r.decodeIndex(0, instance);
            } catch (const NvException&) {
            }
            // Any value encodes; once decoded, it encodes and decodes stably.
            v.value = text;
            r.decodeIndex(0, r.encodeIndex(0));
            const std::string value = v.value;
            const std::string encoded = r.encodeIndex(0);
            r.decodeIndex(0, encoded);
            KX_FUZZ_CHECK(v.value == value && r.encodeIndex(0) == encoded,
                          "syntax %u: %s encoded %s decoded %s", syntax, value.c_str(),
                          encoded.c_str(), v.value.c_str());
            break;
        }
        case 2: // computed value
            r.computeValue(0, true);
            break;
        }
    } catch (const NvException&) {
    }
    return 0;
}
