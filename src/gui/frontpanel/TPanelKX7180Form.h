// The KX-7180 unit's front-panel view.
#pragma once

#include "gui/frontpanel/TPanelView.h"

class TPanelKX7180Form : public TPanelView {
    Q_OBJECT
public:
    TPanelKX7180Form(QWidget* owner, NvPanelHost* host);
    static const ModelSpec design;
};
