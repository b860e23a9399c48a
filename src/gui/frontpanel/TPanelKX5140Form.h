// The KX-5140 unit's front-panel view.
#pragma once

#include "gui/frontpanel/TPanelView.h"

class TPanelKX5140Form : public TPanelView {
    Q_OBJECT
public:
    TPanelKX5140Form(QWidget* owner, NvPanelHost* host);
    static const ModelSpec design;
};
