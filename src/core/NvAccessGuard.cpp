/*
 * Saves each variable's access word when the guard is made, in list order. `exclude` and
 * `setAccess` then overwrite words by index, and `restore` writes the saved words back; the
 * destructor also calls `restore`.
 */
#include "core/NvAccessGuard.h"

#include <algorithm>

NvAccessGuard::NvAccessGuard(NvSNMPVarList& list) : list_(list) {
    saved_.reserve(static_cast<std::size_t>(list.count()));
    for (int i = 0; i < list.count(); ++i)
        saved_.push_back(list.item(i).access);
}

void NvAccessGuard::exclude(int index) {
    setAccess(index, ACCESS_INVALID);
}

void NvAccessGuard::exclude(std::initializer_list<int> indexes) {
    for (int i : indexes)
        exclude(i);
}

void NvAccessGuard::excludeAllBut(const std::vector<int>& kept) {
    for (int i = 0; i < list_.count(); ++i)
        if (std::find(kept.begin(), kept.end(), i) == kept.end())
            exclude(i);
}

// An index outside 0..count-1 is ignored, so excluding a variable the list does not have does
// nothing.
void NvAccessGuard::setAccess(int index, std::int32_t access) {
    if (index >= 0 && index < list_.count())
        list_.item(index).access = access;
}

void NvAccessGuard::restore() {
    // Only the first min(count, saved) items are written back, so the restore never goes past
    // either the list or the saved words.
    const int n = std::min(list_.count(), static_cast<int>(saved_.size()));
    for (int i = 0; i < n; ++i)
        list_.item(i).access = saved_[static_cast<std::size_t>(i)];
}
