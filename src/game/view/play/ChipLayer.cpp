/*
 * Lays out amounts as chip images and moves them with tweens. stackOf turns an amount into a group
 * using the current stake, and moneyBack and moneyReBuild then fly that group or leave it
 * standing. The stake must therefore be set before a stack is built; a later change does not alter
 * chips already laid out.
 */
#include "game/view/play/ChipLayer.h"

#include "game/controller/playgame/ChipStack.h"
#include "game/log/Console.h"

namespace game {

ChipLayer::ChipLayer(std::vector<ChipKind> kinds, std::string logPrefix)
    : kinds_(std::move(kinds)), logPrefix_(std::move(logPrefix)) {
    // multiples_ keeps the order of kinds_, since stackOf uses the kind index that split returns
    // to look up the picture.
    for (const ChipKind& kind : kinds_) multiples_.push_back(kind.multiple);
    setTouchable(false);
}

int ChipLayer::kindOf(double amount) const {
    // The match is exact. With stake 1000 and multiples 10, 5, 1, an amount of 5000 gives 1 and
    // 6000 gives -1; a stake of 0 or less matches nothing.
    for (std::size_t i = 0; i < kinds_.size(); ++i)
        if (stake_ > 0 && amount == stake_ * kinds_[i].multiple) return int(i);
    return -1;
}

std::string_view ChipLayer::pictureOf(double amount) const {
    if (kinds_.empty()) return {};
    const int kind = kindOf(amount);
    return kinds_[kind >= 0 ? std::size_t(kind) : kinds_.size() - 1].picture;
}

void ChipLayer::begin(std::string_view nameMoney, eng::Point from, eng::Point to) {
    Console::debug(logPrefix_ + std::string(nameMoney));
    auto chip = addChild<eng::Image>(getTexture(nameMoney));
    chip->setPosition(from);
    tween(*chip, kFlight).moveTo(to.x, to.y);
}

eng::Ref<eng::Node> ChipLayer::stackOf(double money) const {
    auto group = eng::make<eng::Node>();
    for (const ChipStack::Chip& chip : ChipStack::split(money, stake_, multiples_)) {
        auto image = group->addChild<eng::Image>(getTexture(kinds_[chip.kind].picture));
        image->setPosition(chip.x, chip.y);
    }
    return group;
}

void ChipLayer::moneyBack(double money, eng::Point from, eng::Point to) {
    auto group = stackOf(money);
    group->setPosition(from);
    addChild(group);
    // clear() may remove the group in mid-flight, so the callback holds it weakly and checks that
    // it still exists.
    tween(*group, kFlight).moveTo(to.x, to.y).onComplete([weak = eng::WeakRef<eng::Node>(group)] {
        if (eng::Node* arrived = weak.get()) arrived->removeFromParent();
    });
}

void ChipLayer::moneyReBuild(double money, eng::Point at) {
    auto group = stackOf(money);
    group->setPosition(at);
    addChild(group);
}

} // namespace game
