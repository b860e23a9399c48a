// The KX-7110F unit's front-panel view.
#pragma once

#include "gui/frontpanel/TPanelView.h"

class TPanelKX7110FForm : public TPanelView {
    Q_OBJECT
public:
    TPanelKX7110FForm(QWidget* owner, NvPanelHost* host);
    static const ModelSpec design;
};
