// "GARP": the GARP join, leave and leave-all timers of every bridge port,
// read only.
#pragma once

#include "gui/features/common/ListFeatureForm.h"

class TGARPForm : public TListFeatureForm {
    Q_OBJECT
public:
    explicit TGARPForm(const FeatureContext& context);

    // Variables of the GARP timer table.
    enum Var { PortNumber, JoinTime, LeaveTime, LeaveAllTime };

    static constexpr int kDesignedWidth = 460;
    static constexpr int kDesignedHeight = 360;

public slots:
    // Reads again only when no read of this window runs; a read that failed
    // leaves it ready for the next one.
    void GetButtonClick() override;
};
