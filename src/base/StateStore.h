#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

// Distinct byte strings, each kept once and numbered in the order it came,
// with how it was first reached: the number of the state before it and the
// letter of the action. The bytes lie packed in blocks that never move, so
// millions of short strings cost little more than their length.
//
// Everything the store holds counts against its bound in bytes: the blocks,
// the hash table, the list of strings and the links. A string that would
// take it past the bound, also for a moment while a table or list grows, is
// refused, and from then on the store is full.
class StateStore {
public:
    static constexpr std::size_t unbounded = std::numeric_limits<std::size_t>::max();

    explicit StateStore(std::size_t maxBytes = unbounded) : maxBytes(maxBytes) {}

    enum class Insertion { Added, Known, Full };
    Insertion insert(std::string_view state, std::uint32_t parent = 0, char letter = 0);
    // The number of a string the store holds.
    std::optional<std::uint32_t> find(std::string_view state) const;

    std::string_view at(std::uint32_t number) const { return states[number]; }
    std::uint32_t parentOf(std::uint32_t number) const { return parents[number]; }
    char letterOf(std::uint32_t number) const { return letters[number]; }
    std::size_t size() const { return states.size(); }
    bool isFull() const { return full; }
    // Everything the store holds on the heap.
    std::size_t bytesHeld() const;

private:
    struct Slot {
        std::uint32_t numberPlusOne = 0;  // 0: empty
        std::uint32_t hash = 0;
    };

    std::size_t slotOf(std::string_view state, std::uint32_t hash) const;
    // The bytes a new string of this length takes at most while it is
    // added, including what growing a table or list needs for a moment.
    std::size_t bytesToAdd(std::size_t length) const;
    std::string_view keep(std::string_view state);
    void growTable();
    void growLists();

    std::size_t maxBytes;
    bool full = false;
    std::vector<std::unique_ptr<char[]>> blocks;
    std::size_t blockSize = 0;
    std::size_t blockUsed = 0;
    std::size_t blockBytes = 0;
    std::vector<std::string_view> states;
    std::vector<std::uint32_t> parents;
    std::vector<char> letters;
    std::vector<Slot> table;
};
