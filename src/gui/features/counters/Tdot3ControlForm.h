// "dot3 Control Table": the MAC control functions of every port and the
// unknown-opcode counter of the chosen port, polled.
#pragma once

#include "gui/features/counters/CounterForm.h"

#include <array>

class QCheckBox;

class Tdot3ControlForm : public TCounterForm {
    Q_OBJECT
public:
    explicit Tdot3ControlForm(const FeatureContext& context);

    // Bits 0 to 7 of the functions supported; only the pause bit shows.
    std::array<QCheckBox*, 8> CheckBoxes;

    static constexpr int kDesignedWidth = 460;
    static constexpr int kDesignedHeight = 460;
    // dot3ControlFunctionsSupported is BITS { pause(0) }: CheckBox1.
    static constexpr int kPauseBit = 0;

protected:
    void bindPortControls(NvSNMPRequest2Edits& binding) override;
    void portTableRead() override;
    void reset() override;
};
