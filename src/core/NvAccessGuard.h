// Restricting what one write sends: the guard saves the access word of every
// variable of a list when it is made, a window marks the variables that must
// not be sent "invalid" (or gives them another word for the write), and every
// word is put back when the guard ends, whichever way the write ended.
#pragma once

#include "core/NvSNMPVarList.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

class NvAccessGuard {
public:
    explicit NvAccessGuard(NvSNMPVarList& list);
    ~NvAccessGuard() { restore(); }
    NvAccessGuard(const NvAccessGuard&) = delete;
    NvAccessGuard& operator=(const NvAccessGuard&) = delete;

    // Leaves variable `index` out of every request until restored.
    void exclude(int index);
    void exclude(std::initializer_list<int> indexes);
    // Leaves out every variable but the ones named.
    void excludeAllBut(const std::vector<int>& kept);
    // Gives variable `index` another access word for the write.
    void setAccess(int index, std::int32_t access);
    // Puts the saved words back; the guard keeps them, so it can be called
    // again (the destructor does).
    void restore();

private:
    NvSNMPVarList& list_;
    std::vector<std::int32_t> saved_;
};
