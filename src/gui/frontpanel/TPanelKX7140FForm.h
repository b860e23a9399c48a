// The KX-7140F unit's front-panel view.
#pragma once

#include "gui/frontpanel/TPanelView.h"

class TPanelKX7140FForm : public TPanelView {
    Q_OBJECT
public:
    TPanelKX7140FForm(QWidget* owner, NvPanelHost* host);
    static const ModelSpec design;
};
