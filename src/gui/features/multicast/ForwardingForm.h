// The 802.1Q forwarding windows: a table per VLAN (and group) whose port
// lists show on tabs of port selectors over the stack's 768 bits whatever the
// stack mode, the row count under "Samples", and "Refresh".
#pragma once

#include "gui/features/common/ListFeatureForm.h"
#include "gui/features/common/PortListEditor.h"

#include <vector>

class QTabWidget;

class TForwardingForm : public TListFeatureForm {
    Q_OBJECT
public:
    QTabWidget* PageControl1 = nullptr;
    QPushButton* SetButton = nullptr;

    const TPortListEditor& ports() const { return ports_; }

    static constexpr int kDesignedWidth = 620;
    static constexpr int kDesignedHeight = 520;

public slots:
    // Writes the selected row's port lists and reads the table again.
    void SetButtonClick();

protected:
    // What "Set" does: nothing (no button), write the selected row, or only
    // read the table again.
    enum class SetAction { None, Write, Read };

    // `pages`: a tab per port list; variable -1 leaves a tab's selector
    // unbound.
    TForwardingForm(const FeatureContext& context, const char* name, const QString& caption,
                    const NvSNMPVarDesc* table, int keyCount,
                    const std::vector<TPortListEditor::Page>& pages, SetAction set);

private:
    TPortListEditor ports_;
};
