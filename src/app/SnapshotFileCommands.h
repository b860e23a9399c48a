// File > "Save Snapshot…" and "Compare with Snapshot…": the connected
// device's configuration as its generic windows show it, into a file, or
// against such a file.
#pragma once

#include <QString>

class QWidget;

inline constexpr const char* kSaveSnapshotTitle = "Save Snapshot: ";
inline constexpr const char* kCompareSnapshotTitle = "Compare with Snapshot: ";
inline constexpr const char* kSnapshotDifferencesTitle = "Snapshot Differences: ";

// Reads the device, then asks where to save. Nothing is written when the
// read was stopped or failed, or the question was cancelled.
void saveSnapshotCommand(QWidget* owner, const QString& address);
// Asks for a snapshot file, reads the device and shows the differences.
void compareWithSnapshotCommand(QWidget* owner, const QString& address);
