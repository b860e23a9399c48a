// "Route Redistribution Table": which routes one protocol hands on to RIP or
// OSPF, with which route type and metric, edited in the fields under the
// list. The types a pair of protocols allows, and the metric's range, follow
// the two protocol boxes.
#pragma once

#include "features/common/FeatureForm.h"

#include <array>
#include <memory>

class NvSNMPRequest2Edits;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class TTableController;

class TRouteRedistributForm : public TFeatureForm {
    Q_OBJECT
public:
    explicit TRouteRedistributForm(const FeatureContext& context);
    ~TRouteRedistributForm() override;

    QTreeWidget* ListView1;
    QLabel* StaticText1;
    QPlainTextEdit* Memo1;
    QComboBox* ComboBox1; // source protocol
    QComboBox* ComboBox2; // destination protocol
    QGroupBox* TypeGroupBox;
    // "other", "all", "type-1", "type-2", "internal", "external", "inter+E1",
    // "inter+E2", "extType1", "extType2": button n is the n-th type value.
    std::array<QRadioButton*, 10> RadioButtons;
    QComboBox* TypeComboBox; // hidden: the type value the buttons show
    QLineEdit* MetricEdit;
    QLabel* MetricRangeLabel;
    QComboBox* StatusComboBox;
    QPushButton* GetButton;
    QPushButton* AddButton;
    QPushButton* SetButton;
    QPushButton* DeleteButton;
    QPushButton* CloseButton;

    NvSNMPRequest2Edits& binding() { return *binding_; }
    TTableController& table() { return *table_; }

    // Variables of the redistribution table.
    enum Var { SourceProtocol, DestinationProtocol, Type, Metric, RowStatus };

    static constexpr int kDesignedWidth = 600;
    static constexpr int kDesignedHeight = 500;

public slots:
    void GetButtonClick();
    void AddButtonClick();
    void SetButtonClick();
    void DeleteButtonClick();

private:
    // The range label and the usable type buttons for the two protocols.
    void applyTypeRules();
    // The metric against the destination protocol's bounds; false after
    // showing the failure.
    bool metricInBounds();
    // The fields' row, without the variables of empty fields.
    bool writeRow(bool adding);

    NvSNMPRequest2Edits* binding_ = nullptr;
    QButtonGroup* typeButtons_ = nullptr;
    std::unique_ptr<TTableController> table_;
};
