#include "midi/TicksInNoteValues.h"

#include <optional>
#include <vector>

#include "model/NoteNames.h"

namespace sorvanta {

namespace {

struct Value {
    std::string name;  // "e", "q.", "q3"
    std::int64_t ticks = 0;
};

struct Group {
    const Value* value = nullptr;
    std::int64_t count = 0;
};

// A quarter note is ppqn ticks; letter k lasts 8 / noteValueDivisor[k]
// quarter notes. Values that do not come out as whole ticks are left out.
std::optional<std::int64_t> WholeTicks(int ppqn, int divisor, int numerator, int denominator)
{
    const std::int64_t top = static_cast<std::int64_t>(ppqn) * 8 * numerator;
    const std::int64_t bottom = static_cast<std::int64_t>(divisor) * denominator;
    if (top % bottom != 0) {
        return std::nullopt;
    }
    return top / bottom;
}

std::vector<Value> ValuesOf(int ppqn, int numerator, int denominator, const char* suffix)
{
    std::vector<Value> values;
    for (int k = 1; k <= 9; ++k) {
        if (const auto ticks = WholeTicks(ppqn, noteValueDivisor[k], numerator, denominator)) {
            values.push_back({std::string(1, noteValueLetters[k - 1]) + suffix, *ticks});
        }
    }
    return values;
}

// Largest plain values first; nothing when they cannot make ticks exactly.
std::optional<std::vector<Group>> PlainGroups(std::int64_t ticks, const std::vector<Value>& plain)
{
    std::vector<Group> groups;
    for (const Value& value : plain) {
        if (ticks >= value.ticks) {
            groups.push_back({&value, ticks / value.ticks});
            ticks %= value.ticks;
        }
    }
    if (ticks != 0) {
        return std::nullopt;
    }
    return groups;
}

// What a reader has to take in: one per group and one per note counted.
std::int64_t Effort(const std::vector<Group>& groups)
{
    std::int64_t effort = 0;
    for (const Group& group : groups) {
        effort += 1 + group.count;
    }
    return effort;
}

}  // namespace

std::string TicksInNoteValues(std::int64_t ticks, int ppqn)
{
    if (ticks <= 0 || ppqn <= 0) {
        return "";
    }
    const std::vector<Value> plain = ValuesOf(ppqn, 1, 1, "");
    const std::vector<Value> dotted = ValuesOf(ppqn, 3, 2, ".");
    const std::vector<Value> triplets = ValuesOf(ppqn, 1, 3, "3");

    std::optional<std::vector<Group>> best;
    const auto consider = [&best](std::vector<Group> groups) {
        if (!best || Effort(groups) < Effort(*best)) {
            best = std::move(groups);
        }
    };
    // One value, counted: "3 e", "1 q.", "2 q3".
    for (const auto* values : {&plain, &dotted, &triplets}) {
        for (const Value& value : *values) {
            if (ticks % value.ticks == 0) {
                consider({{&value, ticks / value.ticks}});
            }
        }
    }
    // Plain values, with one or two of a triplet value beside them: a
    // triplet miscounted inside an otherwise plain bar.
    if (auto groups = PlainGroups(ticks, plain)) {
        consider(std::move(*groups));
    }
    for (const Value& triplet : triplets) {
        for (std::int64_t count = 1; count <= 2; ++count) {
            const std::int64_t rest = ticks - count * triplet.ticks;
            if (rest <= 0) {
                continue;
            }
            if (auto groups = PlainGroups(rest, plain)) {
                // The triplet goes in by its length, so the largest comes first.
                auto at = groups->begin();
                while (at != groups->end() && at->value->ticks > triplet.ticks) {
                    ++at;
                }
                groups->insert(at, {&triplet, count});
                consider(std::move(*groups));
            }
        }
    }
    if (!best) {
        return "";
    }
    std::string text;
    for (const Group& group : *best) {
        if (!text.empty()) {
            text += " + ";
        }
        text += std::to_string(group.count) + " " + group.value->name;
    }
    return text;
}

}  // namespace sorvanta
