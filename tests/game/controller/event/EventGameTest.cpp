/*
 * Checks the event bus that game code shares through one global instance, with a new fakes::Run in
 * each test to collect log lines and heard events. PushEvent logs the event's name, sendData wraps
 * a type and its data without logging, and a handler added twice under one key runs once.
 */
#include "game/Fakes.h"

using game::EventGame;

namespace {

struct View : eng::Object {
    int resizes = 0;
    void onResize(const eng::Event&) { ++resizes; }
};

} // namespace

TEST(EventGame, PushEventLogsItsNameEvenWithoutListeners) {
    fakes::Run run;
    EventGame::getInstall().PushEvent(EventGame::QuickJoinRoom, eng::Json::object());
    EXPECT_EQ(run.logLines, (std::vector<std::string>{"PushEvent : QuickJoinRoom"}));
}

TEST(EventGame, SendDataWrapsTypeAndDataWithoutALogLine) {
    fakes::Run run;
    run.hear(EventGame::CHANGE_DATA_SCREEN);
    EventGame::getInstall().sendData("71", {{"data", {{"x", 1}}}});
    ASSERT_EQ(run.heardData.size(), 1u);
    EXPECT_EQ(run.heardData[0], eng::Json::parse(R"({"type":"71","data":{"data":{"x":1}}})"));
    EXPECT_TRUE(run.logLines.empty());
}

TEST(EventGame, AHandlerSubscribedTwiceRunsOnce) {
    fakes::Run run;
    auto view = eng::make<View>();
    auto& bus = EventGame::getInstall();
    // Each pass builds a new lambda, so the key made from the view and the method is what marks
    // the two subscriptions as one.
    for (int i = 0; i < 2; ++i)
        bus.addListener(
            *view, EventGame::RESIZE, [v = view.get()](const eng::Event& e) { v->onResize(e); },
            eng::ListenerKey::of(view.get(), &View::onResize));
    bus.PushEvent(EventGame::RESIZE);
    EXPECT_EQ(view->resizes, 1);
}
