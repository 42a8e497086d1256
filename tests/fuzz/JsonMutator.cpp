// Mutations that keep the input's messages JSON, so that the fuzzer spends its time past the parser,
// in the readers of each message: one value of one line becomes another of any type (a number at an
// edge of its range, a number as text, a text with markup, null, an empty or deeper container), or
// a container loses, repeats or reorders its items. Now and then, and for a line that is not JSON,
// the bytes are mutated as usual. Linked into the fuzz targets of the fuzz build only.

#include "FuzzInput.h"

#include "engine/core/Json.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

using Rng = std::minstd_rand;

void collect(eng::Json& value, std::vector<eng::Json*>& out) {
    out.push_back(&value);
    if (value.is_structured())
        for (auto& item : value) collect(item, out);
}

eng::Json anyValue(Rng& rng, const eng::Json& near) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    switch (rng() % 16) {
    case 0:
        return nullptr;
    case 1:
        return bool(rng() % 2);
    case 2:
        return std::int64_t(rng() % 8) - 2;
    case 3:
        return std::int64_t(rng() % 200);
    case 4:
        return rng() % 2 ? kMax : kMin;
    case 5:
        return rng() % 2 ? std::int64_t(1) << 31 : -(std::int64_t(1) << 53) - 1;
    case 6:
        return rng() % 2 ? 1e300 : -0.5;
    case 7:
        return std::to_string(std::int64_t(rng() % 100) - 1);
    case 8:
        return "";
    case 9:
        return "<font color='#ff0000' size='400'>{0}</font>&amp;<br/>";
    case 10:
        return std::string(1000 + rng() % 4000, 'W');
    case 11:
        return eng::Json::array();
    case 12:
        return eng::Json::object();
    case 13:
        return eng::Json::array({near, near});
    case 14:
        return near.is_number() ? eng::Json(near.get<double>() * -1) : eng::Json(std::int64_t(-1));
    default:
        return near.is_string() ? eng::Json(near.get<std::string>() + near.get<std::string>()) : eng::Json("x");
    }
}

/// Changes one node of `message` in place.
void mutate(eng::Json& message, Rng& rng) {
    std::vector<eng::Json*> nodes;
    collect(message, nodes);
    eng::Json& node = *nodes[rng() % nodes.size()];
    if (node.is_array() && !node.empty() && rng() % 2) {
        const std::size_t i = rng() % node.size();
        switch (rng() % 4) {
        case 0:
            node.erase(node.begin() + std::ptrdiff_t(i));
            return;
        case 1:
            node.push_back(node[i]);
            return;
        case 2:
            std::reverse(node.begin(), node.end());
            return;
        default:
            node.insert(node.begin(), node[i]);
            return;
        }
    }
    if (node.is_object() && !node.empty() && rng() % 2) {
        auto it = std::next(node.begin(), std::ptrdiff_t(rng() % node.size()));
        if (rng() % 2)
            node.erase(it);
        else
            it.value() = anyValue(rng, it.value());
        return;
    }
    node = anyValue(rng, node);
}

} // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    Rng rng(seed);
    const std::size_t header = std::min(fuzz::kHeaderBytes, size);
    auto lines = fuzz::split(data + header, size - header, '\n');
    if (rng() % 4 == 0 || lines.empty()) return LLVMFuzzerMutate(data, size, maxSize);
    const std::size_t pick = rng() % lines.size();
    const std::string_view line = lines[pick];
    const std::size_t start = line.find_first_of("{[");
    bool ok = false;
    eng::Json message = start == std::string_view::npos ? eng::Json() : eng::parseJson(line.substr(start), &ok);
    if (!ok) return LLVMFuzzerMutate(data, size, maxSize);
    mutate(message, rng);
    std::string out(reinterpret_cast<const char*>(data), header);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i) out += '\n';
        if (i == pick)
            out += std::string(line.substr(0, start)) + eng::writeJson(message);
        else
            out += lines[i];
    }
    if (out.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
    std::memcpy(data, out.data(), out.size());
    return out.size();
}
