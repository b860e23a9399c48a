// "IP Limited Multicast": per port, the range of multicast groups (head to
// tail) the port may join or is kept from, edited through a dialog; rows are
// neither added nor deleted, only set back to the device's default.
#pragma once

#include "features/common/FeatureForm.h"

#include <memory>

class NvSNMPRequest2Edits;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class TTableController;
class TIpLimitedMulticastForm;

class TIpLimitedMulticastEditForm : public QDialog {
    Q_OBJECT
public:
    explicit TIpLimitedMulticastEditForm(TIpLimitedMulticastForm& list);

    QLineEdit* PortEdit;
    QLineEdit* HeadEdit;
    QLineEdit* TailEdit;
    QComboBox* AccessComboBox;
    QComboBox* StateComboBox;
    QComboBox* DeleteStateComboBox;
    QPushButton* SetButton;
    QPushButton* CloseButton;

public slots:
    void SetButtonClick();

private:
    TIpLimitedMulticastForm& list_;
};

class TIpLimitedMulticastForm : public TFeatureForm {
    Q_OBJECT
public:
    explicit TIpLimitedMulticastForm(const FeatureContext& context);
    ~TIpLimitedMulticastForm() override;

    QTreeWidget* ListView1;
    QLabel* StaticText1;
    QPlainTextEdit* Memo1;
    QPushButton* GetButton;
    QPushButton* EditButton;
    QPushButton* btnSetDefault;
    QPushButton* CloseButton;

    TIpLimitedMulticastEditForm* dialog() const { return dialog_; }
    NvSNMPRequest2Edits& binding() { return *binding_; }
    TTableController& table() { return *table_; }

    // Variables of the multicast range table.
    enum Var { PortIndex, Head, Tail, Access, State, DeleteState };

    static constexpr int kDesignedWidth = 560;
    static constexpr int kDesignedHeight = 420;

public slots:
    void GetButtonClick();
    void EditButtonClick();
    void btnSetDefaultClick();

private:
    NvSNMPRequest2Edits* binding_ = nullptr;
    TIpLimitedMulticastEditForm* dialog_ = nullptr;
    std::unique_ptr<TTableController> table_;
};
