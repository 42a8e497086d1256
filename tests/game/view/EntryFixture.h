#pragma once

#include "game/ClientFixture.h"
#include "game/Fakes.h"

#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "game/view/ControllDialog.h"

#include <string>

namespace test {

/// The client's layers against the stand-in, with what the way-in tests read of them.
struct EntryFixture : ClientFixture {
    /// With a disk, the stores persist in it, so that a second fixture is a restart.
    explicit EntryFixture(fakes::Disk* disk = nullptr) {
        if (disk) {
            auto& services = game::PlatformServices::getInstall();
            services.openStore = [disk](const std::string& name) {
                return std::make_unique<fakes::SharedStore>((*disk)[name]);
            };
            services.secrets = &keyring;
        }
        startLayers();
    }
    fakes::Keyring keyring;

    /// Every text shown under `node`, joined by "|".
    static std::string texts(const eng::Node& node) {
        std::string out;
        if (auto* label = dynamic_cast<const eng::Label*>(&node)) out += label->text() + "|";
        for (int i = 0; i < node.numChildren(); ++i) out += texts(*node.childAt(i));
        return out;
    }
    /// The error toast's text, or "" when none shows.
    static std::string toast() {
        auto* view = game::ControllDialog::getInstall().shown("toast");
        return view ? texts(*view) : std::string();
    }
    /// The requests of `method` that the stand-in received.
    [[nodiscard]] int received(std::string_view method) const {
        int n = 0;
        for (const auto& r : server.received())
            if (eng::JsonView(r)["method"].str() == method) ++n;
        return n;
    }
    static void fill(eng::TextInput& field, std::string_view text) { field.setText(text); }
};

} // namespace test
