/*
 * Draws a table of card values beside a card form and pushes the card's fields once the form is
 * complete. The serial, code and captcha come from the base NapTheForm; this class adds the
 * carrier, which _chooseCarrier copies from the chosen tile into vendor_. _confirm checks all four
 * together, and each entry to the stage starts without a carrier.
 */
#include "game/view/addmoney/NapTheCao.h"

#include "engine/display/Image.h"
#include "engine/display/NineSlice.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "game/controller/ControllLanguage.h"
#include "game/controller/event/EventGame.h"
#include "game/model/MainData.h"
#include "game/view/addmoney/ItemMenhGia.h"
#include "game/view/addmoney/TopUpParts.h"
#include "game/view/dialog/CaptchaField.h"
#include "game/view/dialog/FormCheck.h"
#include "game/view/dialog/TileGrid.h"
#include "game/view/widget/Widgets.h"

namespace game {

const std::vector<std::int64_t> NapTheCao::arrMenhGia = {10000, 20000, 30000, 50000, 100000, 200000, 300000, 500000};

namespace {
constexpr float kCardTableX = 90, kCardTableY = 28, kCardTableW = 400, kCardTableH = 514, kCardRowsTop = 78,
                kCardRowStep = 52;
constexpr float kCardFormX = 590, kCardFormW = 456, kCardCarrierY = 28, kCardCarrierW = 120, kCardCarrierH = 73,
                kCardCarrierGap = 16;
constexpr float kCardFormY = 128;
constexpr std::uint32_t kCardHeaderInk = 0xFEDF00;

// Ties a carrier's tile to the MainData flag that switches it on. The flag is a pointer to member,
// so one loop can test a different field for each entry.
struct Carrier {
    bool MainData::*shown;
    const char* label;
    const char* vendor;
};
// The tile reads "MOBIPHONE" and stands for the carrier "MOBIFONE".
constexpr Carrier kCardCarriers[] = {{&MainData::isVTCard, "VIETTEL", "VIETTEL"},
                                     {&MainData::isVNCard, "VINAPHONE", "VINAPHONE"},
                                     {&MainData::isMBCard, "MOBIPHONE", "MOBIFONE"}};
} // namespace

NapTheCao::NapTheCao()
    : NapTheForm({.field = "CaNhanBgInputText",
                  .confirm = "CaNhanBtn2",
                  .confirmW = 195,
                  .confirmH = 58,
                  .width = kCardFormW}) {
    TopUpParts::catchTaps(*this);
    auto& texts = ControllLanguage::getInstall();
    addChild<eng::NineSlice>(getTexture("CaNhanBgPopup2"), eng::Rect{20, 20, 20, 20}, kCardTableW, kCardTableH)
        ->setPosition(kCardTableX, kCardTableY);
    // Centres the rows in the table: 90 + (400 - 280) / 2 = 150. The header and the icon use the
    // same edges, which keeps them in line with the columns.
    const float rowsX = kCardTableX + (kCardTableW - ItemMenhGia::kWidth) / 2;
    auto header =
        Widgets::label(22, kCardHeaderInk, eng::Align::Left, ItemMenhGia::kValueW + ItemMenhGia::kBonusW, 40, true);
    header->setText(texts.getData("90"));
    header->setPosition(rowsX, kCardTableY + 22);
    addChild(header);
    auto viz = addChild<eng::Image>(getTexture("DialogIconViz"));
    // Placed by its right edge, so that it ends where the right-aligned receive column ends, at
    // 150 + 280 = 430.
    viz->setPosition(rowsX + ItemMenhGia::kWidth - viz->localBounds().width, kCardTableY + 22);
    for (std::size_t i = 0; i < arrMenhGia.size(); ++i) {
        auto row = addChild<ItemMenhGia>();
        // Value and receive are the same number and the bonus is left at its default of 0, so the
        // middle column stays blank.
        row->setData(arrMenhGia[i], arrMenhGia[i]);
        // The first row sits at 28 + 78 = 106 and the eighth at 106 + 7 * 52 = 470. It ends at
        // 508, inside the table's bottom edge at 542; a ninth row would end at 560 and stick out.
        row->setPosition(rowsX, kCardTableY + kCardRowsTop + float(i) * kCardRowStep);
        rows_.push_back(row);
    }

    carriers_ = addChild<TileGrid>(
        TileGrid::Shape{eng::Layout::row(kCardCarrierGap).align(eng::Layout::Center, eng::Layout::Center),
                        eng::ScrollContainer::Horizontal, false},
        kCardFormW, kCardCarrierH);
    carriers_->setPosition(kCardFormX, kCardCarrierY);
    for (const auto& carrier : kCardCarriers) {
        // The flags are read only while building, so a carrier switched on or off later does not
        // change this panel's tiles.
        if (!(mainData.*carrier.shown)) continue;
        auto tile = eng::make<NameTile>(carrier.label, kCardCarrierW, kCardCarrierH);
        // Replaces the tile's name with the carrier's code, since _chooseCarrier takes the name
        // and not the label: the tile reading "MOBIPHONE" puts "MOBIFONE" into vendor_.
        tile->setName(carrier.vendor);
        carriers_->addTile(tile);
    }
    listen(*carriers_, eng::events::CHANGE, [this](const eng::Event&) { _chooseCarrier(); });
    placeForm(kCardFormX, kCardFormY);
}

NapTheCao::~NapTheCao() = default;

void NapTheCao::_addToStage() {
    NapTheForm::_addToStage();
    // Cleared together with the mark on the tiles, so that _confirm cannot use a carrier the
    // player no longer sees chosen.
    vendor_.clear();
    carriers_->clearChoice();
}

void NapTheCao::_chooseCarrier() {
    auto* tile = carriers_->chosen();
    // Clearing the choice can raise CHANGE with no tile chosen; it passes without a sound.
    if (!tile) return;
    mainData.playSound("button_click");
    vendor_ = tile->name();
}

void NapTheCao::_confirm() {
    // Each requirement pairs a value with the text key for its absence, in the order serial, code,
    // carrier, captcha. The event is pushed only if the whole chain passes.
    const bool filled = FormCheck()
                            .require(serialInput().text(), "298")
                            .require(codeInput().text(), "296")
                            .require(vendor_, "297")
                            .require(captcha().answer(), "280")
                            .passes();
    if (filled) EventGame::getInstall().PushEvent(EventGame::ADD_MONEY_WITH_CARD, cardFields(vendor_));
}

} // namespace game
