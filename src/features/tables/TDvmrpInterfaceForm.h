// "DVMRP Interface": the multicast routing interfaces of the device, their
// local address, metric and timers edited through a dialog; the error
// counters are shown, not written.
#pragma once

#include "features/common/FeatureForm.h"

#include <memory>

// Declares an edit dialog and the list window it serves. The window owns the SNMP binding, the
// table controller and the single dialog instance, and the dialog reaches both through its
// reference back to the window. The window's Var enum names the table's variables by position,
// from InterfaceIndex to BadRoutes. The dialog's edit fields follow that same order, then come its
// Set and Close buttons. Set is the dialog's only slot, and Get and Edit are the window's.
class NvSNMPRequest2Edits;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class TTableController;
class TDvmrpInterfaceForm;

class TDvrmpInterfaceEditForm : public QDialog {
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
    QPushButton* SetButton;
    QPushButton* CloseButton;

public slots:
    void SetButtonClick();

private:
    TDvmrpInterfaceForm& list_;
};

class TDvmrpInterfaceForm : public TFeatureForm {
    Q_OBJECT
public:
    explicit TDvmrpInterfaceForm(const FeatureContext& context);
    ~TDvmrpInterfaceForm() override;

    QTreeWidget* ListView1;
    QLabel* StaticText1;
    QPlainTextEdit* Memo1;
    QPushButton* GetButton;
    QPushButton* EditButton;
    QPushButton* CloseButton;

    TDvrmpInterfaceEditForm* dialog() const { return dialog_; }
    // binding_ and table_ start null and these accessors dereference them without a check, so
    // callers must come after both are set.
    NvSNMPRequest2Edits& binding() { return *binding_; }
    TTableController& table() { return *table_; }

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
    void GetButtonClick();
    void EditButtonClick();

private:
    NvSNMPRequest2Edits* binding_ = nullptr;
    TDvrmpInterfaceEditForm* dialog_ = nullptr;
    std::unique_ptr<TTableController> table_;
};
