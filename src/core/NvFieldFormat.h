// The field format language of edit fields ("%i{n1x65535l5}", "%s{l32}") and
// the two checks an edit constraint runs: the typing filter on every change
// and the exit check when the field loses focus. Everything here is free of
// widgets; the edit constraint applies the verdicts to its edits.
//
// Texts are UTF-8; lengths and positions count characters, not bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum NvFieldFlag : std::uint16_t {
    nvAutoAdvance = 1, // "a": move on when maxLength characters are typed
    nvFixedLength = 2, // "f": the length (or count of numbers) must equal maxLength
    nvNonEmpty = 4,    // "n": an empty field fails the exit check
};

// One parsed format.
struct NvFieldFormat {
    char conversion = 's'; // 'f', 'h', 'i', 's', 'u' or 'n'
    char delimiter = 0;    // of the 'n' conversion; 0 otherwise
    double minimum = 0;    // bound of the value (f, i, u) or of each number (n)
    double maximum = 0;
    std::int32_t maxLength = 0; // "l": characters, or numbers for 'n'; 0 = none
    std::int32_t width = 0;     // "w": pixels on screen; 0 = leave the edit's width
    std::uint16_t flags = 0;    // NvFieldFlag bits
    char exitCharacter = 0;     // "e"; 0 = none

    bool has(NvFieldFlag flag) const { return (flags & flag) != 0; }
};

// The widget-free part of a constrained edit's record: its format and the last
// text that passed the exit check (empty at first).
struct NvFieldRecord {
    NvFieldFormat format;
    std::string lastValid;
};

// Parses one format; nullopt when the text breaks a rule of the language.
std::optional<NvFieldFormat> tryParseFieldFormat(std::string_view text);

// Parses one format or raises NvException code -2, "Bad format specifier of
// edit's constraint!".
NvFieldFormat parseFieldFormat(std::string_view text);

// The pieces of a format covering several edits: the text is cut before every
// "%" after its first character. Pieces are not checked.
std::vector<std::string> splitFieldFormats(std::string_view text);

// Every piece parsed, one format per edit in order; raises code -2 when any
// piece is bad, so that a caller can attach all of them or none.
std::vector<NvFieldFormat> parseFieldFormats(std::string_view text);

// "(NULL)" and "(NOTDONE)": value texts that neither check touches.
bool isPlaceholderText(std::string_view text);

enum class NvTypingAction {
    Ignore,              // empty text or a placeholder: nothing at all happens
    RemoveExitCharacter, // put `text` back and move the focus to the next control
    RemoveRefused,       // put `text` back and beep (1000 Hz, 200 ms)
    Accept,              // call the edit's own change handler; unless it rejects (tag -1),
                         // move the focus on when `moveFocus`
};

struct NvTypingVerdict {
    NvTypingAction action = NvTypingAction::Ignore;
    std::string text;         // the cleaned text (the Remove actions)
    std::size_t position = 0; // character index (from 0) of the removed character
    bool moveFocus = false;   // exit character, or a full auto-advance field
    bool beep = false;        // a refused character
};

// The typing filter for the edit's new text. Putting a cleaned text back
// changes the text again, so the filter runs once more on it.
NvTypingVerdict filterTyping(const NvFieldFormat& format, std::string_view text);

enum class NvExitAction {
    Skip, // a placeholder, or an empty field that may be empty: nothing more happens
    Pass, // call the edit's own exit handler; if it rejects (tag -1) the text goes back
          // to lastValid, otherwise lastValid becomes the text (when kept)
    Fail, // show `message`, set the text back to lastValid and give the edit the focus
};

struct NvExitVerdict {
    NvExitAction action = NvExitAction::Skip;
    int code = 0;        // Fail: the message's code, -3 to -11
    std::string message; // Fail: the text with its placeholders filled in
};

// The exit check of the edit's text.
NvExitVerdict checkExit(const NvFieldFormat& format, std::string_view text);

// Number of characters of a UTF-8 text; a byte that does not start a valid
// sequence counts as one character.
std::size_t characterCount(std::string_view text);
