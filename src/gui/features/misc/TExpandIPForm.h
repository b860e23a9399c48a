// "Routing Table": the CIDR route table (RFC 2096), read only, with the
// selected route's keys and status under the list; the IP interfaces are
// read beside it into a hidden list.
#pragma once

#include "gui/features/common/ListFeatureForm.h"

class QComboBox;
class QLineEdit;

class TExpandIPForm : public TListFeatureForm {
    Q_OBJECT
public:
    explicit TExpandIPForm(const FeatureContext& context);

    QLineEdit* IPEdit;
    QLineEdit* NetMaskEdit;
    QLineEdit* TOSEdit;
    QLineEdit* NextHopEdit;
    QComboBox* ComboBox1;          // hidden
    QTreeWidget* ListView2;        // hidden: the IP interfaces
    QPushButton* AddDefaultButton; // hidden: the window is read only
    QPushButton* DeleteButton;     // hidden

    NvSNMPRequest2Edits& interfaces() { return *interfaces_; }

    static constexpr int kDesignedWidth = 640;
    static constexpr int kDesignedHeight = 420;

public slots:
    void GetButtonClick() override;

private:
    NvSNMPRequest2Edits* interfaces_ = nullptr;
};
