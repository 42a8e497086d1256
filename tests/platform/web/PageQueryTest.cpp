/*
 * Runs queryValue over a table of query strings and keys and compares each result with the raw
 * text expected.
 */
#include "platform/Page.h"

#include <gtest/gtest.h>

namespace {

TEST(PageQuery, AValueRunsFromItsKeyToTheNextEqualsOrAmpersandUndecoded) {
    struct Case {
        const char* query;
        const char* key;
        const char* value;
    };
    // The first of two equal keys wins. A missing key, a key without "=" and an empty value all
    // give the same empty string.
    const Case cases[] = {
        {"?n=tien-len&i=5&t=abc", "n", "tien-len"},
        {"?n=tien-len&i=5&t=abc", "i", "5"},
        {"?n=tien-len&i=5&t=abc", "t", "abc"},
        {"?xi=1&i=2", "i", "2"},  // a key is matched whole
        {"?n=a=b&i=1", "n", "a"}, // up to the next "="
        {"?n=t%C3%AAn", "n", "t%C3%AAn"},
        {"?t=first&t=second", "t", "first"},
        {"?n=", "n", ""},
        {"?n", "n", ""},
        {"?i=1", "n", ""},
        {"", "n", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::queryValue(c.query, c.key), c.value) << c.query << " " << c.key;
}

} // namespace
