// The KX-5140E unit's front-panel view.
#pragma once

#include "gui/frontpanel/TPanelView.h"

class TPanelKX5140EForm : public TPanelView {
    Q_OBJECT
public:
    TPanelKX5140EForm(QWidget* owner, NvPanelHost* host);
    static const ModelSpec design;
};
