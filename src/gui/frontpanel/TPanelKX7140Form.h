// The KX-7140 unit's front-panel view.
#pragma once

#include "gui/frontpanel/TPanelView.h"

class TPanelKX7140Form : public TPanelView {
    Q_OBJECT
public:
    TPanelKX7140Form(QWidget* owner, NvPanelHost* host);
    static const ModelSpec design;
};
