/*
 * Turns the LED octets read over SNMP into a colour and a blink state for each LED, and drives how
 * they are painted. The two shared maps, one for status LEDs and one for port LEDs, turn a masked
 * code into a colour through a table. An NvLedBoard holds entries that each pair an octet position
 * with a map and an optional shape. decode sets an entry's colour and blinking from the octet
 * string; paintStep, called repeatedly, toggles the blinking LEDs until the blink counter passes
 * its limit; reset turns every LED off.
 */
#include "gui/frontpanel/NvSNMPLedColorMapList.h"

#include "core/NvErrors.h"

#include <algorithm>

namespace {

// Colours are stored with blue in the high byte and red in the low byte, so blue is 0xFF0000 and
// red is 0x0000FF.
constexpr NvColour kBlack = 0x000000, kWhite = 0xFFFFFF, kGreen = 0x00FF00, kBlue = 0xFF0000,
                   kRed = 0x0000FF, kOrange = 0x4080FF;
// The low three bits carry the colour code (0 to 7) and bit 7 marks blinking.
constexpr std::uint8_t kValueMask = 7, kBlinkMask = 0x80;
// A two-octet LED whose first octet is this shows the unknown colour.
constexpr std::uint8_t kUnknownMarker = 1;

// Each table ends at the row whose colour is kNoUnknownColour, where append stops. Codes 6 and 7
// have no row, so lookUp returns 0 (black) for them.
constexpr NvLedColorPair kStatusTable[] = {
    {0, kWhite}, {1, kWhite}, {2, kGreen},           {3, kGreen},
    {4, kBlue},  {5, kRed},   {0, kNoUnknownColour},
};
constexpr NvLedColorPair kPortTable[] = {
    {0, kBlack}, {1, kOrange}, {2, kOrange},          {3, kGreen},
    {4, kGreen}, {5, kRed},    {0, kNoUnknownColour},
};

const NvSNMPLedColorMapList statusMap(kStatusTable, kValueMask, kBlinkMask, kBlack, kWhite);
// Both maps are black when off; a status LED with no readable octet shows white, and a port LED
// shows black.
const NvSNMPLedColorMapList portMap(kPortTable, kValueMask, kBlinkMask, kBlack, kBlack);

} // namespace

NvSNMPLedColorMapList::NvSNMPLedColorMapList(const NvLedColorPair* table, std::uint8_t valueMask,
                                             std::uint8_t blinkMask, NvColour offColour,
                                             NvColour unknownColour)
    : valueMask(valueMask), blinkMask(blinkMask), offColour(offColour),
      unknownColour(unknownColour) {
    append(table);
}

// A null table adds nothing. Rows are only appended, so if a code occurs twice, lookUp uses the
// earlier row.
void NvSNMPLedColorMapList::append(const NvLedColorPair* table) {
    if (!table)
        return;
    for (const NvLedColorPair* p = table; p->colour != kNoUnknownColour; ++p)
        entries.push_back(*p);
}

// Only the low byte of each stored code is compared; with no match the result is 0, which is the
// same value as kBlack.
NvColour NvSNMPLedColorMapList::lookUp(std::uint32_t code) const {
    for (const NvLedColorPair& e : entries)
        if ((e.code & 0xFFu) == code)
            return e.colour;
    return 0;
}

const NvSNMPLedColorMapList& ledStatusMap() {
    return statusMap;
}

const NvSNMPLedColorMapList& ledPortMap() {
    return portMap;
}

// The map must not be null, because its off colour is read here. A new LED starts in that colour
// and is painted at once if it has a shape.
void NvLedBoard::add(int variableIndex, int octetIndex, const NvSNMPLedColorMapList* map,
                     NvLedShape* shape) {
    NvLedEntry e;
    e.variableIndex = variableIndex;
    e.octetIndex = octetIndex;
    e.map = map;
    e.shape = shape;
    e.colour = map->offColour;
    leds.push_back(e);
    if (shape)
        shape->paintColour(e.colour);
}

// A mode of zero or less becomes 1 (one octet per LED), and a split of zero or less becomes
// kDefaultSplit.
void NvLedBoard::setDecoding(int mode, int split) {
    decodingMode = mode > 0 ? mode : 1;
    splitIndex = split > 0 ? split : kDefaultSplit;
}

void NvLedBoard::decode(NvLedEntry& e, std::string_view octets) const {
    const NvSNMPLedColorMapList& map = *e.map;
    const auto at = [&](int i) {
        return static_cast<std::uint8_t>(octets[static_cast<size_t>(i)]);
    };
    // An octet position outside the data shows the map's unknown colour; a map without one raises
    // kPartIndexOutOfRange instead.
    if (e.octetIndex < 0 || e.octetIndex >= static_cast<int>(octets.size())) {
        if (map.unknownColour == kNoUnknownColour)
            raiseCode(kPartIndexOutOfRange);
        e.colour = map.unknownColour;
        e.blinking = false;
        return;
    }
    const std::uint8_t b = at(e.octetIndex);
    // Example: in mode 2 with splitIndex 3, octets 0 to 2 decode alone, and with the port map a
    // byte 0x83 gives code 3, green, with the blink bit set. From octet 3 on, each LED reads a
    // state octet and then a colour octet.
    if (decodingMode != 2 || e.octetIndex < splitIndex) {
        e.colour = map.lookUp(b & map.valueMask);
        e.blinking = (b & map.blinkMask) != 0;
        return;
    }
    // Two-octet LED: state octet, then colour octet.
    if (b == kUnknownMarker) {
        e.blinking = false;
        e.colour = map.unknownColour;
        return;
    }
    e.blinking = (b & map.blinkMask) != 0;
    // The colour octet is expected; data that stops after the state octet
    // reads as code 0 rather than past the end.
    const std::uint8_t c =
        e.octetIndex + 1 < static_cast<int>(octets.size()) ? at(e.octetIndex + 1) : 0;
    e.colour = map.lookUp(c & map.valueMask);
}

// A blinking LED that now shows its off colour is lit, and a lit one is darkened. Once
// blinkCounter passes blinkLimit, it stays lit. The counter advances only on steps where some
// shaped LED is blinking.
void NvLedBoard::paintStep() {
    bool anyBlinking = false;
    for (NvLedEntry& e : leds) {
        if (!e.shape)
            continue;
        if (e.blinking) {
            anyBlinking = true;
            const bool dark = e.shape->brushColour() == e.map->offColour;
            e.shape->paintColour(dark || blinkCounter > blinkLimit ? e.colour : e.map->offColour);
        } else {
            e.shape->paintColour(e.colour);
        }
    }
    if (anyBlinking)
        ++blinkCounter;
}

// Settled once the counter is past blinkLimit + 1, or when no LED that has a shape is blinking.
bool NvLedBoard::settled() const {
    if (blinkCounter > blinkLimit + 1)
        return true;
    return std::none_of(leds.begin(), leds.end(),
                        [](const NvLedEntry& e) { return e.shape && e.blinking; });
}

// Every LED goes back to its off colour and stops blinking. blinkCounter is left as it is.
void NvLedBoard::reset() {
    for (NvLedEntry& e : leds) {
        e.blinking = false;
        e.colour = e.map->offColour;
        if (e.shape)
            e.shape->paintColour(e.colour);
    }
}
