// Raw byte forms of value texts. A binding that covers only part of a value
// (some bytes at an offset, or single bits of a bit map) cuts its part out of
// the raw form and merges it back, so that the rest of the value survives.
// Texts of several edits that show one value (an address in four edits, time
// ticks in five) are split and joined here too.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nvraw {

// Bytes a syntax takes as partial data: a fixed width, 0 for "null", or
// kRest for the syntaxes that take every remaining byte. Raises -511 for a
// code that is no syntax.
constexpr int kRest = -1;
int partWidth(std::uint32_t syntax);

// The raw form of a value text. "(NULL)" gives the empty raw value for every
// syntax. Raises -511 for an unknown syntax.
std::string toRaw(std::string_view text, std::uint32_t syntax);

// The text form of a raw value. An empty raw value is "(NULL)", except for the
// string syntaxes, whose empty value is the empty text. Raises -518 when the
// raw value is shorter than the syntax needs, -511 for an unknown syntax.
std::string toText(std::string_view raw, std::uint32_t syntax);

// The part of a raw value at byteOffset that a syntax covers: empty for an
// empty raw value, -519 when the raw value ends before the part does.
std::string partOf(std::string_view raw, int byteOffset, std::uint32_t syntax);

// Copies part into raw at byteOffset, extending raw with zero bytes as needed;
// the bytes around the part keep their contents.
void putPart(std::string& raw, int byteOffset, std::string_view part);

// Bit maps in the order of SNMP port lists: bit 0 is the most significant bit
// of the first byte, bit 8 the most significant bit of the second.
// bitIsSet raises -519 for a bit beyond the end of raw; setBit extends raw
// with zero bytes up to the bit's byte.
bool bitIsSet(std::string_view raw, int bit);
void setBit(std::string& raw, int bit, bool on);

// How many edits a syntax needs when one value is shown in several edits; for
// the string syntaxes and "objectid" it depends on the raw value.
int editsNeeded(std::string_view raw, std::uint32_t syntax);

// The texts of `editCount` edits that show one value (text and its raw form),
// or nullopt when the edits are to keep their texts (the value is "(NULL)").
// Edits beyond the value's parts get the empty text; syntaxes without a
// multi-edit form put the text into the first edit and leave the others
// alone (their entries are nullopt). Raises -522 when there are too few edits.
std::optional<std::vector<std::optional<std::string>>>
splitForEdits(std::string_view text, std::string_view raw, std::uint32_t syntax, int editCount);

// The value text of several edits, the reverse of splitForEdits. Raises -522
// when there are too few edits.
std::string joinEdits(const std::vector<std::string>& texts, std::uint32_t syntax);

} // namespace nvraw
