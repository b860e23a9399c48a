// "IP Mask Information": the IP access profiles, which address bits, DSCP,
// protocol and protocol fields a rule may examine. Profiles are added and
// deleted; a write sends only what the protocol and its options use.
#pragma once

#include "gui/features/acl/AclForm.h"

class QComboBox;
class QLineEdit;

class TIPMaskInformationForm : public TAclForm {
    Q_OBJECT
public:
    explicit TIPMaskInformationForm(const FeatureContext& context);

    QLineEdit* IPIDEdit;
    QComboBox* IpAddMaskStateComboBox;
    QLineEdit* IpAddMaskSrcEdit;
    QLineEdit* IpAddMaskDstEdit;
    QComboBox* UseDSCPComBo;
    QComboBox* UseProTypeComBo;
    QComboBox* TCPOptionComBo;
    QComboBox* UDPOptionComBo;
    QLineEdit* TCPUDPSrcMaskEdit;
    QLineEdit* TCPUDPDstPortMaskEdit;
    QComboBox* TCPFlagBitOptionComBo;
    QLineEdit* TCPFlagBitMaskEdit;
    QComboBox* ProOptionComBo;
    QLineEdit* ProtoIDEdit;
    QLineEdit* ProIDMaskEdit;
    QComboBox* RowStatusComBo;
    QPushButton* BT_Get;
    QPushButton* BT_Add;
    QPushButton* SetBtn; // designed hidden: profiles are not edited
    QPushButton* BT_Delete;

    static constexpr int kDesignedWidth = 700;
    static constexpr int kDesignedHeight = 600;

public slots:
    void BT_AddClick();
    void BT_DeleteClick();

protected:
    void clearFields() override;
};
