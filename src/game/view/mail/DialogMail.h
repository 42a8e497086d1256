#pragma once

#include "engine/core/Json.h"
#include "engine/ui/ToggleGroup.h"
#include "game/view/BaseScreen.h"

namespace eng {
class ScrollContainer;
}

namespace game {

class DialogTabs;
class MailFeedbackAdmin;
class MailItem;
class MailReadItem;

/// The mailbox: on the left the chat row and the messages of the chosen tab (all, or the kind
/// "type2"), on the right the chosen message or the chat with the operators. Choosing an unread
/// message marks it read on the server. Every list reply, of either tab, rebuilds the list and
/// brings the chat back.
class DialogMail final : public BaseScreen {
public:
    static constexpr float kWidth = 1100, kHeight = 620;
    static constexpr int kOffset = 0, kLimit = 100;
    DialogMail();
    ~DialogMail() override;

    [[nodiscard]] DialogTabs& tabs() const { return *tabs_; }
    [[nodiscard]] eng::ScrollContainer& listMessage() const { return *listMessage_; }
    [[nodiscard]] eng::ToggleGroup& toggleGroup() const { return *toggleGroup_; }
    [[nodiscard]] MailReadItem& readMassge() const { return *readMassge_; }
    [[nodiscard]] MailFeedbackAdmin& feedbackAdmin() const { return *feedbackAdmin_; }
    [[nodiscard]] const eng::Json& results() const { return results_; }
    /// The row of message `index` of `results`, or null.
    [[nodiscard]] MailItem* row(int index) const;

protected:
    void _addToStage() override;
    void _removeFromStage() override;
    void _getData(const eng::Event& event) override;

private:
    void loadData();
    void loadDataChangeCard();
    void buildListMessage(eng::JsonView list);
    void _change_togggroup();

    eng::Json results_ = eng::Json::array();
    int idxRead = -1;
    eng::Ref<DialogTabs> tabs_;
    eng::Ref<eng::ScrollContainer> listMessage_;
    eng::Ref<eng::ToggleGroup> toggleGroup_;
    eng::Ref<MailItem> itemChatAdmin;
    eng::Ref<MailReadItem> readMassge_;
    eng::Ref<MailFeedbackAdmin> feedbackAdmin_;
};

} // namespace game
