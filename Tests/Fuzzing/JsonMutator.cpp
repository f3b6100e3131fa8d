// Every fuzzer's input is JSON. Changing bytes alone would seldom get past the parser, so most changes are made to
// values.

#include <nlohmann/json.hpp>

#include <random>

// NOLINTNEXTLINE(readability-identifier-naming)
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t capacity);

namespace {

using nlohmann::json;

// Bounds the recursion in collect. Values at depth 64 are still collected, but not their children.
constexpr int maximumDepth = 64;

const json& awkwardValues()
{
    static const json values = json::parse(R"([
        null, true, false, [], {}, [[]], "", " ", "\u0000", "\ufeff", "%@ %1", "e\u0301\ud83d\udc69\u200d\ud83d\udcbb",
        "00000000-0000-0000-0000-000000000000", "9999-12-31T23:59:60Z", 0, -0.0, 1, -1, 2, 0.5, 255, 65536, 2147483647,
        2147483648, -2147483649, 4294967296, 9223372036854775807, -9223372036854775808, 18446744073709551615,
        9.3e15, 1e19, 1e39, 1.7e308, -1.7e308, 5e-324])");
    return values;
}

// Parents come before children, starting with the document itself, so the list is never empty. The
// pointers lead into the document and hold only until it is changed.
void collect(json& value, int depth, std::vector<json*>& values)
{
    values.push_back(&value);
    if (value.is_structured() && depth < maximumDepth) {
        for (json& child : value)
            collect(child, depth + 1, values);
    }
}

std::string mutated(std::string text)
{
    const std::size_t size = text.size();
    // Leaves room to grow, 16 bytes even for an empty text: 5 bytes get a buffer of 26, which is
    // then cut to the size that the mutator returns.
    text.resize(2 * size + 16);
    text.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(text.data()), size, text.size()));
    return text;
}

void mutate(json& document, std::mt19937& random)
{
    std::vector<json*> values;
    collect(document, 0, values);
    const auto anyOf = [&](const auto& list) -> decltype(auto) { return list[random() % list.size()]; };
    json& target = *anyOf(values);
    // A copy, since the source may be the target itself, hold it or lie inside it.
    const json other = *anyOf(values);

    // About a quarter of the draws put in an awkward value, a quarter copy a value from the
    // document, and half change the target according to its type.
    switch (random() % 4) {
    case 0: target = anyOf(awkwardValues()); break;
    case 1: target = other; break;
    default:
        if (target.is_string())
            target = mutated(target);
        else if (target.is_array() && !target.empty() && random() % 2 == 0)
            target.push_back(json(anyOf(target)));
        else if (target.is_structured() && !target.empty())
            target.erase(std::next(target.begin(), std::ptrdiff_t(random() % target.size())));
        else if (target.is_boolean())
            target = !target.get<bool>();
        else
            target = json::parse(mutated(target.dump()), nullptr, false);
        // Parsing without exceptions returns a discarded value for broken text, which must not
        // stay in the document.
        if (target.is_discarded())
            target = anyOf(awkwardValues());
    }
}

} // namespace

// NOLINTNEXTLINE(readability-identifier-naming)
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t capacity,
                                               unsigned seed)
{
    std::mt19937 random(seed);
    json document = json::parse(data, data + size, nullptr, false);
    if (document.is_discarded() || random() % 5 == 0)
        return LLVMFuzzerMutate(data, size, capacity);

    mutate(document, random);
    // Mutated strings may no longer be UTF-8. By default dump would throw on them, so bad bytes
    // are replaced.
    const std::string text = document.dump(-1, ' ', false, json::error_handler_t::replace);
    // Nothing has been written to data yet, so the plain mutation starts from the original input.
    if (text.size() > capacity)
        return LLVMFuzzerMutate(data, size, capacity);
    std::ranges::copy(text, data);
    return text.size();
}
