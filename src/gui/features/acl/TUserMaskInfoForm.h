// "User Mask Information" (the Payload Mask menu item): packet-content
// access profiles, the ports they filter and masks over five groups of
// sixteen packet bytes, of which at most two may be used. Profiles are
// added, edited and deleted.
#pragma once

#include "gui/features/acl/AclForm.h"
#include "gui/features/common/PortListEditor.h"

class QComboBox;
class QLineEdit;
class TStackingPortUitForm;

class TUserMaskInfoForm : public TAclForm {
    Q_OBJECT
public:
    explicit TUserMaskInfoForm(const FeatureContext& context);

    QLineEdit* Edit1; // the profile number
    QLineEdit* Edit5; // bytes 0 to 15
    QLineEdit* Edit3; // 16 to 31
    QLineEdit* Edit4; // 32 to 47
    QLineEdit* Edit6; // 48 to 63
    QLineEdit* Edit7; // 64 to 79
    QComboBox* ComboBox1;
    TStackingPortUitForm* PortSelector = nullptr;
    QPushButton* AddButton;
    QPushButton* OperButton;
    QPushButton* DeleteButton;

    static constexpr int kDesignedWidth = 760;
    static constexpr int kDesignedHeight = 620;

public slots:
    void AddButtonClick();
    void OperButtonClick();
    void DeleteButtonClick();

protected:
    void clearFields() override;

private:
    // The group and character checks, then the write.
    void checkAndWrite();

    TPortListEditor ports_;
};
