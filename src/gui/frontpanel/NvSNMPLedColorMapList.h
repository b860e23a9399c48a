// LED colour maps and the widget-free half of LED decoding: which colour an
// LED octet (or octet pair) gives, and the paint step that makes LEDs blink
// for a moment after each poll.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// Colours in the 0x00BBGGRR layout of the device's design tables.
using NvColour = std::uint32_t;

// "No unknown colour": data that does not reach an LED is an error.
inline constexpr NvColour kNoUnknownColour = 0xFFFFFFFFu;

// One pair of a static map table; a table ends with a pair whose colour is
// kNoUnknownColour.
struct NvLedColorPair {
    std::uint32_t code;
    NvColour colour;
};

class NvSNMPLedColorMapList {
public:
    NvSNMPLedColorMapList(const NvLedColorPair* table, std::uint8_t valueMask,
                          std::uint8_t blinkMask, NvColour offColour, NvColour unknownColour);

    void append(const NvLedColorPair* table);
    // Colour of the first entry whose code matches in its low 8 bits; black
    // when none does.
    NvColour lookUp(std::uint32_t code) const;

    std::uint8_t valueMask;
    std::uint8_t blinkMask;
    NvColour offColour;
    NvColour unknownColour;
    std::vector<NvLedColorPair> entries;
};

// Power, console, redundant power, link and PoE LEDs.
const NvSNMPLedColorMapList& ledStatusMap();
// Port LEDs.
const NvSNMPLedColorMapList& ledPortMap();

// What an LED shows; implemented by the shape widget.
class NvLedShape {
public:
    virtual ~NvLedShape() = default;
    // The colour the shape is painted in now.
    virtual NvColour brushColour() const = 0;
    // Paints brush and pen in `colour` and shows the shape.
    virtual void paintColour(NvColour colour) = 0;
};

struct NvLedEntry {
    int variableIndex = 0;
    int octetIndex = 0;
    const NvSNMPLedColorMapList* map = nullptr;
    NvLedShape* shape = nullptr; // not owned
    bool blinking = false;
    NvColour colour = 0;
};

// The LEDs of one binding with their decoding and blinking state.
class NvLedBoard {
public:
    static constexpr int kDefaultSplit = 4;

    void add(int variableIndex, int octetIndex, const NvSNMPLedColorMapList* map,
             NvLedShape* shape);
    // A mode or split of 0 or less gives mode 1 / split 4.
    void setDecoding(int mode, int split);
    // Decodes one entry from the raw octets of its variable (raises -519 when
    // the data is too short and the map has no unknown colour).
    void decode(NvLedEntry& entry, std::string_view octets) const;
    // One step of the blink timer.
    void paintStep();
    // Further paint steps change nothing until the LEDs are decoded or reset
    // again: nothing blinks, or the flashes after the last poll are over.
    bool settled() const;
    // Every LED off, not blinking.
    void reset();

    std::vector<NvLedEntry> leds;
    int blinkLimit = 6;
    int blinkCounter = 0;
    int decodingMode = 1;
    int splitIndex = kDefaultSplit;
};
