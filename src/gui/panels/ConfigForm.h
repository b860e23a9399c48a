// The configuration window behind most menu commands: an empty window that a
// command fills with one scalar editor, one table, or pages of editors and
// tables. It owns the bindings given to it, reads the device once it is on
// screen, re-reads a page when it comes to the front, and stops and frees
// every binding when it closes.
#pragma once

#include "gui/panels/PanelContext.h"

#include <QDialog>
#include <QString>

#include <memory>
#include <vector>

class NvSNMPRequest2Edits;
class QTabWidget;
class TSNMPEditorPanel;
class TSNMPListViewPanel;
class TSNMPPanel;

class TConfigForm : public QDialog {
    Q_OBJECT
public:
    enum FormType : unsigned char { Empty = 0, Editor = 1, Table = 2, Pages = 3 };
    // The window message that runs the first read once the window is shown.
    static constexpr int kRefreshMessage = 32768 + 1234;

    // The window is owned by the context's owner and centred on it.
    explicit TConfigForm(const PanelContext& context = {});
    ~TConfigForm() override;

    // Each takes ownership of the binding.
    TSNMPEditorPanel* makeEditor(NvSNMPRequest2Edits* binding);
    TSNMPListViewPanel* makeTable(NvSNMPRequest2Edits* binding, int addRow = -1,
                                  const QString& addText = {}, int deleteRow = -1,
                                  const QString& deleteText = {});
    void makePages();
    TSNMPEditorPanel* addEditorPage(const QString& caption, NvSNMPRequest2Edits* binding);
    TSNMPListViewPanel* addTablePage(const QString& caption, NvSNMPRequest2Edits* binding,
                                     int addRow = -1, const QString& addText = {},
                                     int deleteRow = -1, const QString& deleteText = {});

    // Reads the binding of what is shown: the one panel, or the page in front.
    void refresh();

    PanelContext context;
    unsigned char formType = Empty;
    std::vector<std::unique_ptr<NvSNMPRequest2Edits>> bindings;
    QTabWidget* pages = nullptr;
    NvSNMPRequest2Edits* activeBinding = nullptr;
    // The panels in the order of the bindings.
    std::vector<TSNMPPanel*> panels;

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void done(int result) override;

private:
    void requireType(unsigned char type, const char* message) const;
    QWidget* addPage(const QString& caption, NvSNMPRequest2Edits* binding);
    void sizePage(QWidget* page, QWidget* panel);
    void growClientTo(const QSize& size);
    // Stops every binding, waits while it is busy, and frees it.
    void stopBindings();

    bool closing_ = false;
};
