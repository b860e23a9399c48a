// The differences between a snapshot file and the device as read now, one
// row per changed value, added or removed row, or changed window state.
#pragma once

#include "snapshot/Snapshot.h"

#include <QDialog>

#include <vector>

class QLabel;
class QPushButton;
class QTreeWidget;

class TSnapshotDifferencesForm : public QDialog {
    Q_OBJECT
public:
    // `before` names the snapshot file the differences start from.
    TSnapshotDifferencesForm(QWidget* parent, const QString& before,
                             const std::vector<SnapshotDifference>& differences);

    QLabel* StaticText1; // what was compared, and how many differences
    QTreeWidget* ListView1;
    QPushButton* btnCopy;
    QPushButton* btnExport;
    QPushButton* CloseButton;

    // The column captions, in order.
    static QStringList columnCaptions();

private:
    void copy();
};
