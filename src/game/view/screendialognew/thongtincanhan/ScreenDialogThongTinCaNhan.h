#pragma once

#include "engine/core/Owner.h"
#include "game/view/BaseScreen.h"

#include <string>

namespace eng {
class Button;
class Label;
class ScrollContainer;
} // namespace eng

namespace game {

class Avatar;
class DialogTabs;

/// The logged-in player's account window, "THÔNG TIN CÁ NHÂN", with three tabs: "0" the account
/// (avatar, name, id, balances, phone number, logout, phone update), "1" the inbox, "2" the purchase
/// history. A tab's content is rebuilt at every visit and a list reply for a tab no longer shown is
/// dropped. It also shows the answer to the phone dialog's request, on any tab.
class ScreenDialogThongTinCaNhan final : public BaseScreen {
public:
    ScreenDialogThongTinCaNhan();
    ~ScreenDialogThongTinCaNhan() override;

    [[nodiscard]] const std::string& idxTab() const { return idxTab_; }
    [[nodiscard]] DialogTabs& tabs() const { return *tabs_; }
    [[nodiscard]] const std::string& fmt() const { return fmt_; }
    /// The inbox's or the history's list, or null on the account tab.
    [[nodiscard]] eng::ScrollContainer* list() const { return scrollHistory.get(); }
    [[nodiscard]] eng::Label* phoneLine() const { return phone_.get(); }
    [[nodiscard]] eng::Button* phoneButton() const { return phoneButton_.get(); }
    [[nodiscard]] eng::Button* logoutButton() const { return logout_.get(); }
    [[nodiscard]] eng::Button* avatarButton() const { return avatarButton_.get(); }
    [[nodiscard]] Avatar* avatar() const { return avatar_.get(); }
    [[nodiscard]] std::string accountTexts() const;

protected:
    void _addToStage() override;
    void _removeFromStage() override;
    void _getData(const eng::Event& event) override;

private:
    void _clickTab(const std::string& key);
    void addInfo();
    void addMail();
    void addHistory();
    void buildListMessage(eng::JsonView results);
    void buildDataNaptien(eng::JsonView results);
    void _changeInfo();
    void _clickSigout();
    void showPhoneLine();

    std::string idxTab_ = "0", fmt_;
    eng::Ref<DialogTabs> tabs_;
    eng::Ref<eng::Node> content_;
    eng::Ref<eng::ScrollContainer> scrollHistory;
    eng::Ref<Avatar> avatar_;
    eng::Ref<eng::Label> name_, id_, viz_, xu_, phone_;
    eng::Ref<eng::Button> avatarButton_, vizButton_, xuButton_, phoneButton_, logout_;
    eng::Owner onStage_;
};

} // namespace game
