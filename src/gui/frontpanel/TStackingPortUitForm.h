// The stack-wide port selector: one page per unit with a check box per port,
// the boxes in the bit order of SNMP port lists (64 per unit).
#pragma once

#include <QList>
#include <QString>
#include <QWidget>

#include <optional>

class QCheckBox;
class QTabWidget;
class QWidget;
class NvPanelHost;

class TStackingPortUitForm : public QWidget {
    Q_OBJECT
public:
    // `host` tells the stack mode; without one the registered main window does.
    explicit TStackingPortUitForm(QWidget* owner, NvPanelHost* host = nullptr);

    void addUnitPage(const QString& caption, int firstIndex, int boxCount, int boxesPerRow,
                     bool single);
    void showUnit(const QString& unitId, const QString& model, int startPort, int portCount);
    void clearAll();
    static int portCount(const QString& model);
    // The stack mode showUnit follows, instead of asking the host.
    void setStacked(bool stacked) { stacked_ = stacked; }

    QTabWidget* UnitPageControl;
    QList<QCheckBox*> checkBoxes;
    QList<QWidget*> pages;

private:
    NvPanelHost* host_;
    std::optional<bool> stacked_;
};
