// The KX-5150 unit's front-panel view.
#pragma once

#include "gui/frontpanel/TPanelView.h"

class TPanelKX5150Form : public TPanelView {
    Q_OBJECT
public:
    TPanelKX5150Form(QWidget* owner, NvPanelHost* host);
    static const ModelSpec design;
};
