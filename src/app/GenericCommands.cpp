/*
 * Runs a catalogue entry's generic command window, filling in options the caller left empty from
 * the hooks and the entry. It fires hooks when a titled window opens, when an RMON window finishes
 * and after an 802.1x command. It also attaches each catalogue entry outside the port popup menu
 * to its menu path.
 */
#include "app/GenericCommands.h"

#include "app/MenuCatalogue.h"
#include "gui/panels/ConfigForm.h"

#include <QString>

#include <string_view>

namespace {

constexpr std::string_view kPopupRoot = "PortInfoPopupMenu > ";

} // namespace

void runCatalogueCommand(const CatalogueEntry& entry, const GenericCommandHooks& hooks,
                         const GenericRunOptions& options) {
    const SessionVersionFor version(entry.command);
    GenericRunOptions run = options;
    // The hook supplies the context only when the given options have no owner.
    if (hooks.context && !run.context.owner)
        run.context = hooks.context();
    if (run.designedCaption.isEmpty())
        run.designedCaption = QString::fromStdString(designedCaption(entry));
    auto afterBuild = [&](TConfigForm& form) {
        if (entry.command.title && hooks.windowOpened)
            hooks.windowOpened(form.windowTitle());
        if (entry.extra == CommandExtra::RmonMenuStateOnClose && hooks.rmonMenuState) {
            // Once the window's own closing has stopped its bindings.
            QObject::connect(&form, &QDialog::finished, &form, [&hooks] { hooks.rmonMenuState(); });
        }
    };
    runGenericCommand(entry.command, run, afterBuild);
    if (entry.extra == CommandExtra::Dot1xMenuState && hooks.dot1xMenuState)
        hooks.dot1xMenuState();
}

void attachGenericCommands(MenuCatalogue& menus, const GenericCommandHooks& hooks) {
    for (const CatalogueEntry& entry : catalogueEntries()) {
        const CatalogueEntry* e = &entry;
        // Entries under the port popup menu get no main-menu action.
        if (std::string_view(e->path).starts_with(kPopupRoot))
            continue;
        // Each action keeps its own copy of the hooks and a pointer to its entry.
        menus.attach(QString::fromUtf8(e->path), [e, hooks] { runCatalogueCommand(*e, hooks); });
    }
}
