// "IP Static Route": the device's static IPv4 routes in a list, added through
// a dialog (a route, or the default route 0.0.0.0/0.0.0.0 while none is
// listed) and deleted by writing their status "invalid".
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
class TIpStaticRouteForm;

class TIpStaticRouteEditForm : public QDialog {
    Q_OBJECT
public:
    enum class Mode { Edit, Add, AddDefaultRoute };

    explicit TIpStaticRouteEditForm(TIpStaticRouteForm& list);

    QLineEdit* DesEdit;
    QLineEdit* MaskEdit;
    QComboBox* BakeupComboBox;
    QLineEdit* NextHopEdit;
    QLineEdit* MetricEdit;
    QComboBox* StatusComboBox;
    QPushButton* SetButton;
    QPushButton* CloseButton;

    Mode mode = Mode::Add;

public slots:
    void FormActivate();
    void SetButtonClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The checks in their order; false after showing the first failure.
    bool checksPass();

    TIpStaticRouteForm& list_;
};

class TIpStaticRouteForm : public TFeatureForm {
    Q_OBJECT
public:
    explicit TIpStaticRouteForm(const FeatureContext& context);
    ~TIpStaticRouteForm() override;

    QTreeWidget* ListView1;
    QLabel* StaticText1;
    QPlainTextEdit* Memo1;
    QPushButton* GetButton;
    QPushButton* AddButton;
    QPushButton* btnDefaultRoute;
    QPushButton* EditButton;
    QPushButton* DeleteButton;
    QPushButton* CloseButton;

    TIpStaticRouteEditForm* dialog() const { return dialog_; }
    NvSNMPRequest2Edits& binding() { return *binding_; }
    TTableController& table() { return *table_; }

    // Variables of the route table.
    enum Var { Destination, Mask, BackupState, NextHop, Metric, Status };

    static constexpr int kDesignedWidth = 560;
    static constexpr int kDesignedHeight = 420;

public slots:
    void GetButtonClick();
    void AddButtonClick();
    void btnDefaultRouteClick();
    void DeleteButtonClick();

private:
    void openDialog(TIpStaticRouteEditForm::Mode mode);
    void readDone(bool failed);

    NvSNMPRequest2Edits* binding_ = nullptr;
    TIpStaticRouteEditForm* dialog_ = nullptr;
    std::unique_ptr<TTableController> table_;
};
