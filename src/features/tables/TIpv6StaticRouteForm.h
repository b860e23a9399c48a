// "Ipv6 Static Route": the device's static IPv6 routes, read synchronously,
// added through a dialog (a route, or a default route through a next hop)
// and deleted by writing their status "invalid". Addresses and masks are
// typed as 32 hexadecimal digits.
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
class TIpv6StaticRouteForm;

class TIpv6StaticRouteEditForm : public QDialog {
    Q_OBJECT
public:
    enum class Mode { Add, AddDefault };

    explicit TIpv6StaticRouteEditForm(TIpv6StaticRouteForm& list);

    QLineEdit* DesEdit;
    QLineEdit* MaskEdit;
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

    TIpv6StaticRouteForm& list_;
};

class TIpv6StaticRouteForm : public TFeatureForm {
    Q_OBJECT
public:
    explicit TIpv6StaticRouteForm(const FeatureContext& context);
    ~TIpv6StaticRouteForm() override;

    QTreeWidget* ListView1;
    QLabel* StaticText1;
    QPlainTextEdit* Memo1;
    QPushButton* GetButton;
    QPushButton* AddButton;
    QPushButton* btnDefaultRoute;
    QPushButton* DeleteButton;
    QPushButton* CloseButton;

    TIpv6StaticRouteEditForm* dialog() const { return dialog_; }
    NvSNMPRequest2Edits& binding() { return *binding_; }
    TTableController& table() { return *table_; }

    // Variables of the route table.
    enum Var { Destination, Mask, NextHop, Metric, Status };

    static constexpr int kDesignedWidth = 620;
    static constexpr int kDesignedHeight = 420;

public slots:
    void GetButtonClick();
    void AddButtonClick();
    void btnDefaultRouteClick();
    void DeleteButtonClick();

private:
    void openDialog(TIpv6StaticRouteEditForm::Mode mode);

    NvSNMPRequest2Edits* binding_ = nullptr;
    TIpv6StaticRouteEditForm* dialog_ = nullptr;
    std::unique_ptr<TTableController> table_;
};
