#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

// Distinct byte strings, each kept once and numbered in the order it came.
// The bytes lie packed in large blocks that never move, so millions of short
// strings cost little more than their length.
class StateStore {
public:
    // The new string's number, or nothing when an equal string is kept already.
    std::optional<std::uint32_t> insert(std::string_view state);
    std::string_view at(std::uint32_t number) const { return states[number]; }
    std::size_t size() const { return states.size(); }
    // Everything the store holds on the heap.
    std::size_t bytesHeld() const;

private:
    struct Slot {
        std::uint32_t numberPlusOne = 0;  // 0: empty
        std::uint32_t hash = 0;
    };

    std::string_view keep(std::string_view state);
    void growTable();
    std::size_t slotOf(std::string_view state, std::uint32_t hash) const;

    std::vector<std::unique_ptr<char[]>> blocks;
    std::size_t blockSize = 0;
    std::size_t blockUsed = 0;
    std::size_t blockBytes = 0;
    std::vector<std::string_view> states;
    std::vector<Slot> table;
};
