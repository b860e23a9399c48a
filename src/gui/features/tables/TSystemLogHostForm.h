// "System Log Host": the syslog servers the switch sends to (four slots),
// listed, added and edited through a dialog, deleted by RowStatus "destroy".
#pragma once

#include "gui/features/common/ListFeatureForm.h"
#include "gui/features/common/RowDialog.h"

class QComboBox;
class QLineEdit;
class TSystemLogHostForm;

class TLogHostEditForm : public TRowDialog {
    Q_OBJECT
public:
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

    Mode mode = Mode::Add;

public slots:
    void FormActivate() override;
    void SetButtonClick() override;

private:
    bool addChecksPass();
    bool editChecksPass();

    TSystemLogHostForm& list_;
};

// No Close button: the window closes from its frame.
class TSystemLogHostForm : public TListFeatureForm {
    Q_OBJECT
public:
    explicit TSystemLogHostForm(const FeatureContext& context);

    QPushButton* EditButton;
    QPushButton* AddButton;
    QPushButton* DeleteButton;

    TLogHostEditForm* dialog() const { return dialog_; }

    // Variables of the log server table.
    enum Var { Index, IpAddress, Facility, Severity, UdpPort, State, RowStatus };

    static constexpr int kDesignedWidth = 600;
    static constexpr int kDesignedHeight = 380;

public slots:
    void EditButtonClick();
    void AddButtonClick();
    void DeleteButtonClick();

protected:
    bool event(QEvent* event) override;

private:
    void openDialog(TLogHostEditForm::Mode mode);
    void FormActivate();

    TLogHostEditForm* dialog_ = nullptr;
};
