// The support utilities' text forms: DateAndTime, number lists, byte
// strings and day counts (bcdatetime) read back what they print.
#include "FuzzCheck.h"
#include "core/NvUtils.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <string>

namespace {

template <typename T> void numberList(char delimiter, const std::string& text) {
    NvNumList<T> list;
    list.setDelimiter(delimiter);
    list.parse(text);
    // Only unsigned decimal numbers read back; a negative element prints a
    // sign, which the list reads as a digit.
    bool plain = delimiter < '0' || delimiter > '9';
    for (T item : list.items())
        plain = plain && item >= 0;
    if (plain) {
        std::string printed;
        for (size_t i = 0; i < list.items().size(); ++i)
            printed += (i ? std::string(1, delimiter) : "") + std::to_string(list.items()[i]);
        NvNumList<T> again;
        again.setDelimiter(delimiter);
        again.parse(printed);
        if (!(printed.empty() && list.count() == 1)) // one empty piece prints as nothing
            KX_FUZZ_CHECK(again.items() == list.items(), "%s", printed.c_str());
    }
    if (list.count() > 0)
        list.find(list.items().back());
    list.allInRange(0, 100);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    FuzzedDataProvider in(data, size);
    const int what = in.ConsumeIntegralInRange(0, 4);
    switch (what) {
    case 0: { // DateAndTime text and octets
        const NvDateTime d(in.ConsumeRemainingBytesAsString());
        const NvDateTime again(d.toText());
        if (d.direction == '+' || d.direction == '-')
            KX_FUZZ_CHECK(again.toText() == d.toText(), "%s", d.toText().c_str());
        const auto octets = d.toOctets();
        KX_FUZZ_CHECK(NvDateTime::fromOctets(octets.data(), octets.size()) == d);
        break;
    }
    case 1: { // DateAndTime from any octets
        const std::string bytes = in.ConsumeRemainingBytesAsString();
        const NvDateTime d = NvDateTime::fromOctets(
            reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        const auto octets = d.toOctets();
        KX_FUZZ_CHECK(NvDateTime::fromOctets(octets.data(), octets.size()) == d);
        d.toText();
        break;
    }
    case 2: {
        const char delimiter = in.ConsumeIntegral<char>();
        const std::string text = in.ConsumeRemainingBytesAsString();
        numberList<std::int32_t>(delimiter, text);
        numberList<std::uint32_t>(delimiter, text);
        break;
    }
    case 3: { // bcdatetime text: printing what was read is stable
        const std::string printed =
            bcDateTimeText(bcDateTimeOf(in.ConsumeRemainingBytesAsString()));
        KX_FUZZ_CHECK(bcDateTimeText(bcDateTimeOf(printed)) == printed, "%s", printed.c_str());
        break;
    }
    case 4: { // day counts and byte strings
        const double count = in.ConsumeFloatingPoint<double>();
        if (const auto t = calendarTime(count)) {
            const double back =
                dayCount(t->year, t->month, t->day, t->hour, t->minute, t->second, t->millisecond);
            KX_FUZZ_CHECK(std::fabs(back - count) <= 1.0 / 86400000 + 1e-9, "%.17g", count);
        }
        const std::string bytes = in.ConsumeRemainingBytesAsString();
        const NvBinaryString b(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                               static_cast<int>(bytes.size()));
        KX_FUZZ_CHECK(std::string(b.bytes().begin(), b.bytes().end()) == bytes);
        break;
    }
    }
    return 0;
}
