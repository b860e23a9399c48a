// "Spanning Tree Algorithm": switches the spanning tree on and off. Turning
// it on makes the device work for a while, shown by the progress window.
#pragma once

#include "gui/features/common/ScalarFeatureForm.h"

class QComboBox;
class QLabel;
class QPushButton;

class TSpanningTreeAlgorithmForm : public TScalarFeatureForm {
    Q_OBJECT
public:
    explicit TSpanningTreeAlgorithmForm(const FeatureContext& context);

    QComboBox* ComboBox1;
    QPushButton* btnGet;
    QPushButton* btnSet;
    QLabel* StatusPanel1; // the first panel

    static constexpr int kDesignedWidth = 300;
    static constexpr int kDesignedHeight = 130;

    NvSNMPRequest2Edits& binding() { return *binding_; }

public slots:
    void btnGetClick();
    void btnSetClick();

private:
    // Writes the chosen state and waits for the answer; false when refused
    // (the message in the first panel).
    bool writeState();

    NvSNMPRequest2Edits* binding_ = nullptr;
};
