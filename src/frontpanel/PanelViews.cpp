/*
 * Maps a model name to the static spec and the factory of its panel view, using a table of eight
 * entries built on first use. modelSpecFor and createPanelView search it by name, and
 * viewPortCount adds a spec's front ports to its stack LED rows. The file also keeps one
 * process-wide panel host pointer, which callers set and read.
 */
#include "frontpanel/PanelViews.h"

namespace {

// Binds a spec by reference to the function that builds its view.
struct ViewEntry {
    const ModelSpec& spec;
    TPanelView* (*create)(QWidget* owner, NvPanelHost* host);
};

template <typename View> TPanelView* make(QWidget* owner, NvPanelHost* host) {
    return new View(owner, host);
}

const ViewEntry* views() {
    static const ViewEntry table[] = {
        {TPanelKX7140Form::spec, &make<TPanelKX7140Form>},
        {TPanelKX7140FForm::spec, &make<TPanelKX7140FForm>},
        {TPanelKX7180Form::spec, &make<TPanelKX7180Form>},
        {TPanelKX5140Form::spec, &make<TPanelKX5140Form>},
        {TPanelKX5150Form::spec, &make<TPanelKX5150Form>},
        {TPanelKX5180Form::spec, &make<TPanelKX5180Form>},
        {TPanelKX5140EForm::spec, &make<TPanelKX5140EForm>},
        {TPanelKX7110FForm::spec, &make<TPanelKX7110FForm>},
    };
    return table;
}
// The loops index views() up to this count, so it must match the table's entries.
constexpr int kViewCount = 8;

// Null until setCurrentPanelHost is called.
NvPanelHost* gPanelHost = nullptr;

} // namespace

NvPanelHost* currentPanelHost() {
    return gPanelHost;
}

void setCurrentPanelHost(NvPanelHost* host) {
    gPanelHost = host;
}

// Linear search by exact model name; the first match wins, and an unknown name gives nullptr.
const ModelSpec* modelSpecFor(const QString& model) {
    for (int i = 0; i < kViewCount; ++i)
        if (model == QLatin1String(views()[i].spec.model))
            return &views()[i].spec;
    return nullptr;
}

TPanelView* createPanelView(const QString& model, QWidget* owner, NvPanelHost* host) {
    for (int i = 0; i < kViewCount; ++i)
        if (model == QLatin1String(views()[i].spec.model))
            return views()[i].create(owner, host);
    return nullptr;
}

// Front ports plus each stack LED row before the one with a null host; a spec with 24 front ports
// and three stack rows gives 27, and an unknown model gives 0.
int viewPortCount(const QString& model) {
    const ModelSpec* spec = modelSpecFor(model);
    if (!spec)
        return 0;
    int count = spec->frontPorts;
    for (const LedRowSpec* r = spec->stackLeds; r && r->host; ++r)
        ++count;
    return count;
}
