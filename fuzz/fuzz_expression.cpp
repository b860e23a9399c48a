// The expression evaluator: any text gives a number, a truth value or the
// layer's coded failure; a finite result reads back from its general form.
#include "FuzzCheck.h"
#include "core/NvErrors.h"
#include "core/NvExpression.h"
#include "core/NvUtils.h"

#include <cmath>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        const double x = numberValue(text);
        if (std::isfinite(x)) {
            const std::string general = formatGeneral(x);
            const double again = numberValue(general);
            // Fifteen significant digits: equal within the last one.
            KX_FUZZ_CHECK(std::fabs(again - x) <= std::fabs(x) * 1e-14, "%s -> %s", text.c_str(),
                          general.c_str());
        }
    } catch (const NvException&) {
    }
    try {
        truthValue(text);
    } catch (const NvException&) {
    }
    return 0;
}
