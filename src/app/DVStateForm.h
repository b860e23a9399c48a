// The "Double VLAN Configuration" window: the device's global Double VLAN
// state in a combo box, read again with "Refresh" and written with "Set"
// after a confirmation, while a progress window waits for the device.
#pragma once

#include <QDialog>

#include <memory>

class NvSNMPRequest2Edits;
class QComboBox;
class QLabel;
class QPushButton;
class QStatusBar;

class TDVStateForm : public QDialog {
    Q_OBJECT
public:
    // Reads the state at once; `largeFonts` scales the designed size by 1.25.
    TDVStateForm(QWidget* parent, const QString& addressText, bool largeFonts);
    ~TDVStateForm() override;

    QComboBox* cbxState;
    QPushButton* btnGet;
    QPushButton* btnSet;
    QStatusBar* StatusBar1;
    QLabel* statusPanel; // the status bar's one panel

    NvSNMPRequest2Edits& binding() { return *binding_; }

    // Wide enough for the caption with an address and a whole outcome line.
    static constexpr int kDesignedWidth = 400;
    static constexpr int kDesignedHeight = 118;

public slots:
    void btnGetClick();
    void btnSetClick();

private:
    std::unique_ptr<NvSNMPRequest2Edits> binding_;
};
