// "dot3 Pause Table": the pause modes of every port, the admin mode written,
// and the pause frame counters of the chosen port, polled.
#pragma once

#include "gui/features/counters/CounterForm.h"

class QLineEdit;

class Tdot3PauseForm : public TCounterForm {
    Q_OBJECT
public:
    explicit Tdot3PauseForm(const FeatureContext& context);

    QLineEdit* edtIndex; // hidden
    QComboBox* cbxAdminMode;
    QPushButton* btnSet;

    enum Var { Index, AdminMode, OperMode };

    static constexpr int kDesignedWidth = 460;
    static constexpr int kDesignedHeight = 460;

public slots:
    void btnSetClick();

protected:
    void bindPortControls(NvSNMPRequest2Edits& binding) override;
    void portChosen() override;
    void reset() override;
};
