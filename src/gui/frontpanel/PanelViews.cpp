/*
 * Maps a model name to its design record and its view class through one table of eight entries,
 * each searched linearly by ModelSpec::model. Unknown names give null or zero. The file also holds
 * a single process-wide NvPanelHost pointer, which is null until setCurrentPanelHost is called.
 * viewPortCount adds the stack LED entries to the model's front ports.
 */
#include "gui/frontpanel/PanelViews.h"

namespace {

struct ViewEntry {
    const ModelSpec& design;
    TPanelView* (*create)(QWidget* owner, NvPanelHost* host);
};

template <typename View> TPanelView* make(QWidget* owner, NvPanelHost* host) {
    return new View(owner, host);
}

const ViewEntry* views() {
    static const ViewEntry table[] = {
        {TPanelKX7140Form::design, &make<TPanelKX7140Form>},
        {TPanelKX7140FForm::design, &make<TPanelKX7140FForm>},
        {TPanelKX7180Form::design, &make<TPanelKX7180Form>},
        {TPanelKX5140Form::design, &make<TPanelKX5140Form>},
        {TPanelKX5150Form::design, &make<TPanelKX5150Form>},
        {TPanelKX5180Form::design, &make<TPanelKX5180Form>},
        {TPanelKX5140EForm::design, &make<TPanelKX5140EForm>},
        {TPanelKX7110FForm::design, &make<TPanelKX7110FForm>},
    };
    return table;
}
// Must equal the number of table entries, because every loop here uses it as the bound.
constexpr int kViewCount = 8;

NvPanelHost* gPanelHost = nullptr;

} // namespace

NvPanelHost* currentPanelHost() {
    return gPanelHost;
}

void setCurrentPanelHost(NvPanelHost* host) {
    gPanelHost = host;
}

const ModelSpec* modelSpecFor(const QString& model) {
    for (int i = 0; i < kViewCount; ++i)
        if (model == QLatin1String(views()[i].design.model))
            return &views()[i].design;
    return nullptr;
}

TPanelView* createPanelView(const QString& model, QWidget* owner, NvPanelHost* host) {
    for (int i = 0; i < kViewCount; ++i)
        if (model == QLatin1String(views()[i].design.model))
            return views()[i].create(owner, host);
    return nullptr;
}

int viewPortCount(const QString& model) {
    const ModelSpec* design = modelSpecFor(model);
    if (!design)
        return 0;
    int count = design->frontPorts;
    // Walks the stack list until an entry with a null host, counting one port per entry; a null
    // list adds nothing.
    for (const LedRowSpec* r = design->stackLeds; r && r->host; ++r)
        ++count;
    return count;
}
