#include "app/GenericCommands.h"

#include "app/MenuCatalogue.h"
#include "panels/ConfigForm.h"
#include "snmp/NvSession.h"

#include <QString>

#include <string_view>

namespace {

// An SNMPv1 session talks SNMPv2c while the window is open: requests copy
// the session records when they are made, so the window's requests take it.
class SessionV2c {
public:
    explicit SessionV2c(bool on) : saved_(sessionSecurity.version) {
        if (on && saved_ == 0)
            sessionSecurity.version = 1;
    }
    ~SessionV2c() { sessionSecurity.version = saved_; }
    SessionV2c(const SessionV2c&) = delete;
    SessionV2c& operator=(const SessionV2c&) = delete;

private:
    std::uint8_t saved_;
};

constexpr std::string_view kPopupRoot = "PortInfoPopupMenu > ";

} // namespace

void runCatalogueCommand(const CatalogueEntry& entry, const GenericCommandHooks& hooks,
                         const GenericRunOptions& options) {
    SessionV2c version(entry.extra == CommandExtra::SessionV2c);
    std::function<void(TConfigForm&)> afterBuild;
    if (entry.extra == CommandExtra::RmonMenuStateOnClose && hooks.rmonMenuState) {
        // Once the window's own closing has stopped its bindings.
        afterBuild = [&hooks](TConfigForm& form) {
            QObject::connect(&form, &QDialog::finished, &form, [&hooks] { hooks.rmonMenuState(); });
        };
    }
    runGenericCommand(entry.command, options, afterBuild);
    if (entry.extra == CommandExtra::Dot1xMenuState && hooks.dot1xMenuState)
        hooks.dot1xMenuState();
}

void attachGenericCommands(MenuCatalogue& menus, const GenericCommandHooks& hooks) {
    for (const CatalogueEntry& entry : catalogueEntries()) {
        const CatalogueEntry* e = &entry;
        if (std::string_view(e->path).starts_with(kPopupRoot))
            continue;
        menus.attach(QString::fromUtf8(e->path), [e, hooks] { runCatalogueCommand(*e, hooks); });
    }
}
