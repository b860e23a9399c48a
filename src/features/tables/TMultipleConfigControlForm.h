// "Multiple Config Control": the device's configuration slots and the action
// to run on one (make it the active configuration, delete it, boot from it).
// Making a slot active takes the device a while, shown by a progress window.
#pragma once

#include "features/common/FeatureForm.h"

#include <memory>

class NvSNMPRequest2Edits;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class TTableController;
class TMultipleConfigControlForm;

class TMultiConfigControlEditForm : public QDialog {
    Q_OBJECT
public:
    explicit TMultiConfigControlEditForm(TMultipleConfigControlForm& list);

    QComboBox* IDComboBox;
    QComboBox* ActionComboBox;
    QPushButton* SetButton;
    QPushButton* CloseButton;

public slots:
    void SetButtonClick();

private:
    TMultipleConfigControlForm& list_;
};

class TMultipleConfigControlForm : public TFeatureForm {
    Q_OBJECT
public:
    explicit TMultipleConfigControlForm(const FeatureContext& context);
    ~TMultipleConfigControlForm() override;

    QTreeWidget* ListView1;
    QLabel* StaticText1;
    QPlainTextEdit* Memo1;
    QPushButton* GetButton;
    QPushButton* EditButton;
    QPushButton* CloseButton;

    TMultiConfigControlEditForm* dialog() const { return dialog_; }
    NvSNMPRequest2Edits& binding() { return *binding_; }
    TTableController& table() { return *table_; }

    // Variables of the configuration control table.
    enum Var { ConfigId, ConfigAction };

    // The device takes its time over a configuration action (hundredths of
    // a second per attempt).
    static constexpr int kRequestTimeout = 300;
    // Seconds the progress window stays after an "active" write.
    static constexpr int kActivateSteps = 15;

    static constexpr int kDesignedWidth = 420;
    static constexpr int kDesignedHeight = 320;

public slots:
    void GetButtonClick();
    void EditButtonClick();

private:
    NvSNMPRequest2Edits* binding_ = nullptr;
    TMultiConfigControlEditForm* dialog_ = nullptr;
    std::unique_ptr<TTableController> table_;
};
