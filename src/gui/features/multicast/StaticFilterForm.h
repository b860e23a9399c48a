// The static filtering windows (unicast and multicast): entries keyed by
// VLAN, MAC address and receive port, with one port list and a status whose
// "permanent" makes an entry and "invalid" removes it. The VLAN and address
// are typed for a new entry; a selected entry's are shown locked.
#pragma once

#include "gui/features/common/ListFeatureForm.h"
#include "gui/features/common/PortListEditor.h"

#include <vector>

class QComboBox;
class QLineEdit;
class QTabWidget;

class TStaticFilterForm : public TListFeatureForm {
    Q_OBJECT
public:
    // Variables of both tables.
    enum Var { Vlan, Address, ReceivePort, Ports, Status };

    QTabWidget* PageControl1 = nullptr;
    QComboBox* StatusComboBox;

    const TPortListEditor& ports() const { return ports_; }

    static constexpr int kDesignedWidth = 620;
    static constexpr int kDesignedHeight = 560;

protected:
    TStaticFilterForm(const FeatureContext& context, const char* vlanName, const char* addressName);

    // After the buttons: binds the table, the fields and the port list (on
    // the tab `portsCaption`), lays the window out and reads. `rowButtons`
    // need a selected entry; `locked` are locked with the keys while one is.
    void build(const NvSNMPVarDesc* table, const QString& portsCaption,
               std::vector<QWidget*> rowButtons, QPushButton* addButton,
               std::vector<QWidget*> locked = {});

    // A VLAN from 1 to 4094 and an address of twelve hexadecimal digits:
    // anything else would make another entry's instance than the one typed.
    bool keysTyped() const;
    bool statusIs(const char* text) const;
    // After a write: the fields emptied and unlocked, nothing selected.
    void clearEditor();

    QLineEdit* vlan_;
    QLineEdit* address_;
    TPortListEditor ports_;

private:
    void selectionChanged();

    QPushButton* addButton_ = nullptr;
    std::vector<QWidget*> locked_;
};
