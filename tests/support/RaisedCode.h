// The code of the NvException a call raises, 0 when it returns normally.
#pragma once

#include "core/NvErrors.h"

namespace kxtest {

template <typename Call> int codeOf(Call&& call) {
    try {
        call();
    } catch (const NvException& e) {
        return e.code();
    }
    return 0;
}

} // namespace kxtest
