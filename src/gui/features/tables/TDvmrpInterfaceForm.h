// "DVMRP Interface": the multicast routing interfaces of the device, their
// local address, metric and timers edited through a dialog; the error
// counters are shown, not written.
#pragma once

#include "gui/features/common/ListFeatureForm.h"
#include "gui/features/common/RowDialog.h"

class QComboBox;
class QLineEdit;
class TDvmrpInterfaceForm;

class TDvrmpInterfaceEditForm : public TRowDialog {
    Q_OBJECT
public:
    explicit TDvrmpInterfaceEditForm(TDvmrpInterfaceForm& list);

    QLineEdit* IndexEdit;
    QLineEdit* LocalAddressEdit;
    QLineEdit* MetricEdit;
    QLineEdit* ProbeEdit;
    QLineEdit* TimeoutEdit;
    QComboBox* StateComboBox;
    QLineEdit* BadPacketsEdit;
    QLineEdit* BadRoutesEdit;

public slots:
    void SetButtonClick() override;

private:
    TDvmrpInterfaceForm& list_;
};

class TDvmrpInterfaceForm : public TListFeatureForm {
    Q_OBJECT
public:
    explicit TDvmrpInterfaceForm(const FeatureContext& context);

    QPushButton* EditButton;

    TDvrmpInterfaceEditForm* dialog() const { return dialog_; }

    // Variables of the DVMRP interface table.
    enum Var {
        InterfaceIndex,
        LocalAddress,
        Metric,
        Probe,
        NeighborTimeout,
        State,
        BadPackets,
        BadRoutes
    };

    static constexpr int kDesignedWidth = 620;
    static constexpr int kDesignedHeight = 420;

public slots:
    void EditButtonClick();

private:
    TDvrmpInterfaceEditForm* dialog_ = nullptr;
};
