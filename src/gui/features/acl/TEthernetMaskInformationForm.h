// "Ethernet Mask Information": the Ethernet access profiles, which MAC
// address bits, VLAN, 802.1p and Ethernet type a rule may examine. Profiles
// are added and deleted; a write sends only the masks the profile's type uses.
#pragma once

#include "gui/features/acl/AclForm.h"

class QComboBox;
class QLineEdit;

class TEthernetMaskInformationForm : public TAclForm {
    Q_OBJECT
public:
    explicit TEthernetMaskInformationForm(const FeatureContext& context);

    QLineEdit* IDEdit;
    QComboBox* UseVLanComBo;
    QComboBox* MacMaskStateComBo;
    QLineEdit* MacAddMaskSourceEdit;
    QLineEdit* MacMaskDstEdit;
    QComboBox* Use8021pComBo;
    QComboBox* UseEthTypeCombo;
    QComboBox* RowStatusComBo;
    QPushButton* BT_Get;
    QPushButton* AddBtn;
    QPushButton* SetBtn; // designed hidden: profiles are not edited
    QPushButton* BT_Delete;

    static constexpr int kDesignedWidth = 640;
    static constexpr int kDesignedHeight = 520;

public slots:
    void AddBtnClick();
    void BT_DeleteClick();

protected:
    void clearFields() override;
};
