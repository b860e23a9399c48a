// "Protocol VLAN": VLANs that take untagged frames by their protocol (IP,
// IPX, AppleTalk ... or a protocol number of the operator's), added and
// deleted in the fields under the list.
#pragma once

#include "gui/features/common/ListFeatureForm.h"

class QComboBox;
class QLineEdit;

class TProtocolVlanForm : public TListFeatureForm {
    Q_OBJECT
public:
    explicit TProtocolVlanForm(const FeatureContext& context);
    ~TProtocolVlanForm() override;

    QLineEdit* ED_VLANID;
    QLineEdit* ED_Name;
    QComboBox* CB_ProtocolType;
    QComboBox* CB_Advertisement;
    QLineEdit* ED_UserDefinedProtocol;
    QComboBox* CB_EncapType;
    QComboBox* CB_RowStatus;
    QPushButton* AddButton;
    QPushButton* DeleteButton;
    QLabel* StatusPanel; // the first panel of StatusBar1, status target

    enum Var { VlanId, Name, ProtocolType, Advertisement, UserProtocol, EncapType, RowStatus };

    static constexpr int kDesignedWidth = 620;
    static constexpr int kDesignedHeight = 480;

public slots:
    void AddButtonClick();
    void DeleteButtonClick();

private:
    void selectionChanged();
    void protocolTypeChanged();
};
