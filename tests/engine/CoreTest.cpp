/*
 * Checks the order and lifetime rules of event delivery, and how JSON reading and writing cope
 * with odd input. The dispatcher tests make a Context and then a bus, and let listeners write to a
 * local log or counter that is compared after a dispatch. Clearing the log between dispatches
 * separates what a change made during one delivery does to that delivery from what it does to the
 * next.
 */
#include "engine/core/Context.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Json.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace eng;

namespace {

// `heard` must be set before `hear` runs, since it is dereferenced unchecked.
struct Probe : Object {
    std::vector<std::string>* heard = nullptr;
    std::string tag;
    void hear(const Event& e) { heard->push_back(tag + ":" + e.type); }
};

} // namespace

TEST(EventDispatcher, OrderDuplicatesAndSnapshot) {
    Context ctx;
    EventDispatcher bus;
    std::vector<std::string> heard;
    auto a = make<Probe>();
    auto b = make<Probe>();
    a->heard = b->heard = &heard;
    a->tag = "a";
    b->tag = "b";
    // Lambdas can't be compared, so this key is what marks the second registration as a duplicate
    // and lets the listener be removed later.
    auto keyA = ListenerKey::of(a.get(), &Probe::hear);
    bus.addListener(
        *a, "x", [&](const Event& e) { a->hear(e); }, keyA);
    bus.addListener(
        *a, "x", [&](const Event& e) { a->hear(e); }, keyA); // duplicate: ignored
    bus.addListener(*b, "x", [&](const Event& e) {
        b->hear(e);
        // Added during a delivery: first hears the next one. Removed during a delivery: still hears this one.
        bus.addListener(*b, "x", [&](const Event&) { heard.push_back("late"); });
        bus.removeListener("x", keyA);
    });
    bus.dispatch("x");
    EXPECT_EQ(heard, (std::vector<std::string>{"a:x", "b:x"}));
    heard.clear();
    // This delivery adds a second "late" listener, but only the one from the first dispatch is
    // heard.
    bus.dispatch("x");
    EXPECT_EQ(heard, (std::vector<std::string>{"b:x", "late"}));
}

TEST(EventDispatcher, ReEntrantDeliveriesTakeTheirOwnSnapshot) {
    // A listener raises the event again from within its delivery and removes another: the inner
    // delivery, begun after the removal, leaves it out; the outer one, begun before, still has it.
    Context ctx;
    EventDispatcher bus;
    Owner owner;
    std::vector<std::string> heard;
    bool inner = false;
    ListenerKey keyB{&owner, {}, true};
    bus.addListener(owner, "x", [&](const Event&) {
        heard.push_back(inner ? "a inner" : "a");
        // Without this return the nested dispatch would raise the event again without end.
        if (inner) return;
        inner = true;
        bus.removeListener("x", keyB);
        bus.dispatch("x");
        inner = false;
    });
    bus.addListener(
        owner, "x", [&](const Event&) { heard.push_back("b"); }, keyB);
    bus.dispatch("x");
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "a inner", "b"}));
    heard.clear();
    // Left true, the flag makes the first listener log and return, so this dispatch neither
    // removes nor nests.
    inner = true;
    bus.dispatch("x");
    EXPECT_EQ(heard, (std::vector<std::string>{"a inner"})) << "gone once the outer delivery has ended";
}

TEST(EventDispatcher, ListenerEndsWithItsOwner) {
    Context ctx;
    EventDispatcher bus;
    int calls = 0;
    {
        auto owner = make<Probe>();
        bus.addListener(*owner, "x", [&](const Event&) { ++calls; });
        bus.dispatch("x");
    }
    bus.dispatch("x");
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(bus.hasListener("x"));
}

TEST(Json, TolerantReading) {
    bool ok = true;
    Json v = parseJson(R"({"money":"1500","id":12345678901234,"f":2.9,"neg":-2.9,"list":[1,"2"],"b":"true"})", &ok);
    ASSERT_TRUE(ok);
    JsonView j(v);
    EXPECT_EQ(j["money"].i64(), 1500);
    EXPECT_EQ(j["id"].i64(), 12345678901234);
    // Fractions are cut toward zero: 2.9 gives 2 and -2.9 gives -2, where rounding down would give
    // -3.
    EXPECT_EQ(j["f"].i64(), 2);
    EXPECT_EQ(j["neg"].i64(), -2);
    EXPECT_EQ(j["list"][1].i64(), 2);
    EXPECT_EQ(j["list"][9].i64(7), 7);
    EXPECT_EQ(j["missing"]["deeper"][3].str(), "");
    EXPECT_EQ(j["id"].str(), "12345678901234");
    EXPECT_TRUE(j["b"].boolean());
    EXPECT_EQ(j["list"].size(), 2u);
    std::int64_t keep = 42;
    EXPECT_FALSE(j["nothing"].readTo(keep));
    EXPECT_EQ(keep, 42);
}

TEST(Json, HostileTextNeverThrows) {
    // The brackets balance, so this text can fail only for its depth.
    const std::string deep = std::string(200, '[') + std::string(200, ']');
    for (const std::string& text : std::vector<std::string>{"", "{", "[1,2", "\xff\xfe", "{\"a\":}", deep}) {
        bool ok = true;
        Json v = parseJson(text, &ok);
        EXPECT_FALSE(ok) << text;
        EXPECT_EQ(JsonView(v)["a"].i64(), 0);
    }
    // 0xC3 opens a two-byte UTF-8 sequence, but 0x28 is no continuation byte, so the writer gets
    // invalid UTF-8.
    Json bad = Json::object({{"t", std::string("\xc3\x28")}});
    EXPECT_NO_THROW(writeJson(bad));
}
