// The KX-5180 unit's front-panel view.
#pragma once

#include "gui/frontpanel/TPanelView.h"

class TPanelKX5180Form : public TPanelView {
    Q_OBJECT
public:
    TPanelKX5180Form(QWidget* owner, NvPanelHost* host);
    static const ModelSpec design;
};
