// The markup reader and what turns outside text into markup: the input's first piece is read as
// markup the client trusts (an operator's notice, a table text) and as a web page, and each further
// piece is plain outside text that must show exactly as it stands, alone and filled into a template.

#include "FuzzInput.h"

#include "engine/app/Headless.h"
#include "engine/core/Context.h"
#include "engine/text/Markup.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Label.h"
#include "game/view/web/WebPageDocument.h"

#include <memory>
#include <string>

namespace {

/// What plain text shows as: its invalid UTF-8 replaced, and line ends as single line breaks.
std::string shown(std::string_view plain) {
    std::string lines;
    for (std::size_t i = 0; i < plain.size(); ++i) {
        if (plain[i] != '\r') {
            lines.push_back(plain[i]);
            continue;
        }
        lines.push_back('\n');
        if (i + 1 < plain.size() && plain[i + 1] == '\n') ++i;
    }
    return eng::utf8::sanitize(lines);
}

struct Stage {
    eng::Context context;
    eng::Headless headless{400, 300};
};
std::unique_ptr<Stage> stage;

void showOnStage(const eng::Markup& markup, float width) {
    auto label = stage->headless.stage().addChild<eng::Label>(eng::TextFormat{}, width, 0);
    label->field().setWordWrap(width > 0);
    label->setMarkup(markup);
    stage->headless.draw();
    label->removeFromParent();
    stage->context.endTurn();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    stage = std::make_unique<Stage>();
    fuzz::quietLog(stage->context);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto pieces = fuzz::split(data, size, '\0');
    const eng::TextStyle base;

    const eng::Markup trusted = eng::Markup::trusted(std::string(pieces[0]));
    (void)trusted.plainText();
    showOnStage(trusted, size % 2 ? 0.f : float(size % 300));
    const auto page = game::WebPageDocument::parse(pieces[0]);
    for (const auto& block : page.blocks) (void)game::WebPageDocument::resolve("http://127.0.0.1/a/b?c", block.src);

    for (std::size_t i = 1; i < pieces.size(); ++i) {
        const eng::Markup escaped = eng::Markup::escape(pieces[i]);
        for (const auto& run : escaped.runs(base)) fuzz::check(run.style == base, "outside text changed the style");
        fuzz::check(escaped.plainText() == shown(pieces[i]), "outside text does not show as it stands");
    }
    if (pieces.size() >= 3) {
        // The first argument is a template of plain text around a placeholder: neither it nor the
        // text put in may be read as markup or as a placeholder.
        const eng::Markup filled = (eng::Markup::escape(pieces[1]) + eng::Markup("{0}")).fill({pieces[2]});
        fuzz::check(filled.plainText() == shown(std::string(pieces[1]) + std::string(pieces[2])),
                    "a filled template does not show its text as it stands");
    }
    if (pieces.size() >= 2) {
        auto arg = [&](std::size_t i) { return i < pieces.size() ? pieces[i] : std::string_view(); };
        showOnStage(trusted.fill({arg(1), arg(2), arg(3)}), 200);
    }
    return 0;
}
