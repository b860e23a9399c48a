// "Port Capability": the 802.1D/802.1Q capabilities of every bridge port,
// read only.
#pragma once

#include "gui/features/common/ListFeatureForm.h"

class TPortCapabilities8021dForm : public TListFeatureForm {
    Q_OBJECT
public:
    explicit TPortCapabilities8021dForm(const FeatureContext& context);

    enum Var { PortNumber, Capabilities };

    static constexpr int kDesignedWidth = 400;
    static constexpr int kDesignedHeight = 360;

public slots:
    // Reads again only when no read of this window runs; a read that failed
    // leaves it ready for the next one.
    void GetButtonClick() override;
};
