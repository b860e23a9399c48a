#include "app/catalogue/GenericCommand.h"

#include <array>
#include <cmath>
#include <vector>

int SizeStep::apply(int current, double scaleFactor) const {
    int value = scaled ? static_cast<int>(std::trunc(scaleFactor * amount)) : amount;
    switch (mode) {
    case Set:
        return value;
    case Add:
        return current + value;
    case Keep:
        break;
    }
    return current;
}

namespace {

const std::vector<GenericCommand>& allCommands() {
    static const std::vector<GenericCommand> all = [] {
        const std::array menus = {
            basicConfigurationCommands(),
            rmonCommands(),
            bridgeCommands(),
            vlanCommands(),
            snmpV3Commands(),
            securityManagementCommands(),
            layer2ManagementCommands(),
            layer3ManagementCommands(),
            singleIpCommands(),
            portPopupCommands(),
        };
        std::vector<GenericCommand> v;
        for (const auto& menu : menus)
            v.insert(v.end(), menu.begin(), menu.end());
        return v;
    }();
    return all;
}

} // namespace

std::span<const GenericCommand> genericCommands() {
    return allCommands();
}

const GenericCommand* findGenericCommand(std::string_view path) {
    for (const GenericCommand& c : allCommands())
        if (path == c.path)
            return &c;
    return nullptr;
}
