// The eight models' views: one class a model, named as the design names it
// (also the view's objectName), each a TPanelView over its model's record in
// ModelTable.cpp.
#pragma once

#include "gui/frontpanel/TPanelView.h"

// Adds nothing to TPanelView: the constructor passes the design record, owner and host through
// unchanged. Q_OBJECT gives the class its own meta-object class name.
class TPanelKX5140Form : public TPanelView {
    Q_OBJECT
public:
    TPanelKX5140Form(const ModelSpec& design, QWidget* owner, NvPanelHost* host)
        : TPanelView(design, owner, host) {}
};

class TPanelKX5140EForm : public TPanelView {
    Q_OBJECT
public:
    TPanelKX5140EForm(const ModelSpec& design, QWidget* owner, NvPanelHost* host)
        : TPanelView(design, owner, host) {}
};

class TPanelKX5150Form : public TPanelView {
    Q_OBJECT
public:
    TPanelKX5150Form(const ModelSpec& design, QWidget* owner, NvPanelHost* host)
        : TPanelView(design, owner, host) {}
};

class TPanelKX5180Form : public TPanelView {
    Q_OBJECT
public:
    TPanelKX5180Form(const ModelSpec& design, QWidget* owner, NvPanelHost* host)
        : TPanelView(design, owner, host) {}
};

// Like every form here, it differs from the others only in its class name and in the design record
// it is given.
class TPanelKX7110FForm : public TPanelView {
    Q_OBJECT
public:
    TPanelKX7110FForm(const ModelSpec& design, QWidget* owner, NvPanelHost* host)
        : TPanelView(design, owner, host) {}
};

class TPanelKX7140Form : public TPanelView {
    Q_OBJECT
public:
    TPanelKX7140Form(const ModelSpec& design, QWidget* owner, NvPanelHost* host)
        : TPanelView(design, owner, host) {}
};

class TPanelKX7140FForm : public TPanelView {
    Q_OBJECT
public:
    TPanelKX7140FForm(const ModelSpec& design, QWidget* owner, NvPanelHost* host)
        : TPanelView(design, owner, host) {}
};

// The views in this header are told apart by class name alone; their geometry comes entirely from
// the design record.
class TPanelKX7180Form : public TPanelView {
    Q_OBJECT
public:
    TPanelKX7180Form(const ModelSpec& design, QWidget* owner, NvPanelHost* host)
        : TPanelView(design, owner, host) {}
};
