// "IP Limited Multicast": per port, the range of multicast groups (head to
// tail) the port may join or is kept from, edited through a dialog; rows are
// neither added nor deleted, only set back to the device's default.
#pragma once

#include "gui/features/common/ListFeatureForm.h"
#include "gui/features/common/RowDialog.h"

class QComboBox;
class QLineEdit;
class TIpLimitedMulticastForm;

class TIpLimitedMulticastEditForm : public TRowDialog {
    Q_OBJECT
public:
    explicit TIpLimitedMulticastEditForm(TIpLimitedMulticastForm& list);

    QLineEdit* PortEdit;
    QLineEdit* HeadEdit;
    QLineEdit* TailEdit;
    QComboBox* AccessComboBox;
    QComboBox* StateComboBox;
    QComboBox* DeleteStateComboBox;

public slots:
    void SetButtonClick() override;

private:
    TIpLimitedMulticastForm& list_;
};

class TIpLimitedMulticastForm : public TListFeatureForm {
    Q_OBJECT
public:
    explicit TIpLimitedMulticastForm(const FeatureContext& context);

    QPushButton* EditButton;
    QPushButton* btnSetDefault;

    TIpLimitedMulticastEditForm* dialog() const { return dialog_; }

    // Variables of the multicast range table.
    enum Var { PortIndex, Head, Tail, Access, State, DeleteState };

    static constexpr int kDesignedWidth = 560;
    static constexpr int kDesignedHeight = 420;

public slots:
    void EditButtonClick();
    void btnSetDefaultClick();

private:
    TIpLimitedMulticastEditForm* dialog_ = nullptr;
};
