// "System Log Host": the syslog servers the switch sends to (four slots),
// listed, added and edited through a dialog, deleted by RowStatus "destroy".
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
class TSystemLogHostForm;

class TLogHostEditForm : public QDialog {
    Q_OBJECT
public:
    // The dialog starts in Add until something assigns mode.
    enum class Mode { Edit, Add };

    explicit TLogHostEditForm(TSystemLogHostForm& list);

    QComboBox* cbxIndex;
    QLineEdit* IPAddrEdit;
    QComboBox* FacComboBox;
    QComboBox* SevComboBox;
    QLineEdit* PortEdit;
    QComboBox* StateComboBox;
    QComboBox* RowComboBox;
    QPlainTextEdit* Memo1;
    QPushButton* SetButton;
    QPushButton* CloseButton;

    Mode mode = Mode::Add;

public slots:
    void FormActivate();
    void SetButtonClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Separate checks for adding and for editing, each a yes/no gate.
    bool addChecksPass();
    bool editChecksPass();

    // A reference to the list window that builds the dialog, so that window must outlive it.
    TSystemLogHostForm& list_;
};

class TSystemLogHostForm : public TFeatureForm {
    Q_OBJECT
public:
    explicit TSystemLogHostForm(const FeatureContext& context);
    ~TSystemLogHostForm() override;

    QTreeWidget* ListView1;
    QLabel* StaticText1;
    QPlainTextEdit* Memo1;
    QPushButton* GetButton;
    QPushButton* EditButton;
    QPushButton* AddButton;
    QPushButton* DeleteButton;

    TLogHostEditForm* dialog() const { return dialog_; }
    NvSNMPRequest2Edits& binding() { return *binding_; }
    TTableController& table() { return *table_; }

    // Variables of the log server table.
    enum Var { Index, IpAddress, Facility, Severity, UdpPort, State, RowStatus };

    static constexpr int kDesignedWidth = 600;
    static constexpr int kDesignedHeight = 380;

public slots:
    void GetButtonClick();
    void EditButtonClick();
    void AddButtonClick();
    void DeleteButtonClick();

protected:
    bool event(QEvent* event) override;

private:
    void openDialog(TLogHostEditForm::Mode mode);
    // A private member of the list window, apart from the dialog's public slot of the same name.
    void FormActivate();

    // Both start null, and binding() and table() dereference them without a check, so those
    // accessors are only usable once the binding and controller exist.
    NvSNMPRequest2Edits* binding_ = nullptr;
    TLogHostEditForm* dialog_ = nullptr;
    std::unique_ptr<TTableController> table_;
};
