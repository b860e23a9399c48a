// "Packet Storm Control Form": the ports that recover from a packet storm by
// themselves, and which storm traps the device sends.
#pragma once

#include "gui/features/common/PortListEditor.h"
#include "gui/features/common/ScalarFeatureForm.h"

class QGroupBox;
class QPushButton;
class TStackingPortUitForm;

class TPacketStormControlForm : public TScalarFeatureForm {
    Q_OBJECT
public:
    explicit TPacketStormControlForm(const FeatureContext& context);

    QGroupBox* GroupRecover;
    TStackingPortUitForm* RecoverSelector = nullptr;
    QGroupBox* rgPktStromTrapCtrl;
    QPushButton* btnSet;
    QPushButton* btnRefresh;
    QLabel* StatusPanel; // the first status panel

    enum Var { StormRecover, StormTrapControl };

    NvSNMPRequest2Edits* binding() const { return binding_; }

    static constexpr int kDesignedWidth = 600;
    static constexpr int kDesignedHeight = 420;
    static constexpr int kRequestTimeout = 300; // hundredths of a second

public slots:
    void btnSetClick();
    void btnRefreshClick();

private:
    NvSNMPRequest2Edits* binding_ = nullptr;
    TPortListEditor ports_;
};
