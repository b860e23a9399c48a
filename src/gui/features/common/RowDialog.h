// The dialog of a list window for one row: modal, owned by the list window,
// its labelled fields in a form and under them a stretch, "Set" and "Close"
// (Close rejects). FormActivate runs each time it is shown, so that a mode
// set just before showing takes effect.
#pragma once

#include <QDialog>
#include <QString>

class QFormLayout;
class QPushButton;
class QShowEvent;
class QVBoxLayout;

class TRowDialog : public QDialog {
    Q_OBJECT
public:
    // Made by layOut, after the fields, so that they come last in the tab
    // order.
    QPushButton* SetButton = nullptr;
    QPushButton* CloseButton = nullptr;

public slots:
    virtual void FormActivate() {}
    virtual void SetButtonClick() = 0;

protected:
    // `caption` empty: none until the list window gives one; `minimumWidth`
    // 0: Qt's own.
    TRowDialog(QWidget* list, const char* name, const QString& caption = {}, int minimumWidth = 0);

    // The next row of the form.
    void addField(const QString& label, QWidget* field);
    // The Set button (`setText`) and Close under the form; `underFields`
    // (may be null) goes between them.
    void layOut(const QString& setText = QStringLiteral("Set"), QWidget* underFields = nullptr);

    void showEvent(QShowEvent* event) override;

private:
    QVBoxLayout* top_;
    QFormLayout* form_;
};
