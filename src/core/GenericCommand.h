// How a generic configuration window is described as static data: the
// variable lists it shows (descriptor tables with their list kind, key count,
// row status and field formats), how it is laid out, its title and its size
// adjustments. The catalogue holds such records; the windows build from them.
#pragma once

#include "core/NvSNMPVarList.h"

#include <cstdint>

// Field format of one variable, by variable index (0 = first). A list of them
// ends with {-1, nullptr}.
struct GenericFieldFormat {
    std::int32_t variable;
    const char* format;
};

// One variable list of a generic window: one panel, or one page of a pages
// window. A list of them ends with a record whose `table` is null.
struct GenericListSpec {
    const char* pageCaption = nullptr;    // pages windows: the page's tab caption; else nullptr
    const NvSNMPVarDesc* table = nullptr; // the descriptor table
    std::uint8_t kind = SVT_SV;           // SVT_SV, MVT_SV (editor), MVT_FMV, MVT_UMV (table)
    std::int32_t keyCount = 0;            // index variables at the front of a table list
    std::int32_t rowStatus = -1;          // variable index of the RowStatus column; -1 = none
    const char* addText = nullptr;        // "createAndGo" where rows can be added
    const char* deleteText = nullptr;     // "destroy" where rows can be deleted
    const GenericFieldFormat* formats = nullptr; // may be null
};

// Whether a list is read as a table (list view) or as one row (editor).
inline bool isTableKind(std::uint8_t kind) {
    return kind == MVT_FMV || kind == MVT_UMV;
}

enum class GenericLayout : std::uint8_t {
    Editor, // one scalar editor over lists[0] (kind SVT_SV or MVT_SV)
    Table,  // one table over lists[0] (kind MVT_FMV or MVT_UMV)
    Pages,  // one page per list, an editor or a table by the list's kind
};

// One size adjustment, applied after the layout and before the window shows.
// With `scaled` the amount is trunc(scaleFactor x amount).
enum class GenericSizeOp : std::uint8_t {
    None,           // ends the adjustments
    SetWidth,       // client width = amount
    SetHeight,      // client height = amount
    AddWidth,       // client width += amount (may be negative)
    AddHeight,      // client height += amount (may be negative)
    SetValueColumn, // width of the editor's value fields = amount
    AddValueColumn, // width of the editor's value fields += amount
    HideEditButton, // the table's "Edit" button hidden, the button column arranged
};

struct GenericSizeStep {
    GenericSizeOp op = GenericSizeOp::None;
    std::int32_t amount = 0;
    bool scaled = false;
};

inline constexpr int kGenericSizeSteps = 3;

struct GenericCommand {
    // Caption title ending in ": " (or ":"), followed by the address text at
    // run time; nullptr: the designed caption of the run's options.
    const char* title;
    GenericLayout layout;
    const GenericListSpec* lists;
    GenericSizeStep size[kGenericSizeSteps] = {};
};
