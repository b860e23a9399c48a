// "Help" > "About": the module's name, version and the icon of its model.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

class TAboutForm : public QDialog {
    Q_OBJECT
public:
    explicit TAboutForm(QWidget* parent = nullptr);

    QLabel* AboutLabel;
    QLabel* VersionLabel;
    QPushButton* BT_Ok;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// A model's icon, drawn: a small switch front with its name.
class TModelIcon : public QWidget {
    Q_OBJECT
public:
    TModelIcon(const QString& model, QWidget* parent);
    QSize sizeHint() const override { return {64, 64}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString model_;
};
