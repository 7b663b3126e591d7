#include "base/StateStore.h"

#include <algorithm>
#include <cstring>
#include <functional>

namespace {

// Small enough that a tight bound is not spent on one half-empty block.
constexpr std::size_t standardBlockSize = std::size_t{64} << 10;
constexpr std::size_t firstTableSize = 1024;
constexpr std::size_t firstListCapacity = 1024;
constexpr std::size_t bytesPerListEntry = sizeof(std::string_view) + sizeof(std::uint32_t) + sizeof(char);

std::uint32_t hashOf(std::string_view state) { return static_cast<std::uint32_t>(std::hash<std::string_view>{}(state)); }

} // namespace

std::string_view StateStore::keep(std::string_view state)
{
    if (blocks.empty() || blockUsed + state.size() > blockSize) {
        // A string longer than a block gets a block of its own.
        blockSize = std::max(standardBlockSize, state.size());
        blocks.push_back(std::make_unique<char[]>(blockSize));
        blockBytes += blockSize;
        blockUsed = 0;
    }
    char* place = blocks.back().get() + blockUsed;
    std::memcpy(place, state.data(), state.size());
    blockUsed += state.size();
    return {place, state.size()};
}

// Open addressing with linear probing: the slot that holds the string, or
// the empty slot where it belongs.
std::size_t StateStore::slotOf(std::string_view state, std::uint32_t hash) const
{
    const std::size_t mask = table.size() - 1;
    std::size_t slot = hash & mask;
    while (table[slot].numberPlusOne != 0 &&
           (table[slot].hash != hash || states[table[slot].numberPlusOne - 1] != state))
        slot = (slot + 1) & mask;
    return slot;
}

void StateStore::growTable()
{
    std::vector<Slot> old = std::move(table);
    table.assign(std::max(firstTableSize, old.size() * 2), Slot{});
    const std::size_t mask = table.size() - 1;
    for (const Slot& moved : old) {
        if (moved.numberPlusOne == 0)
            continue;
        std::size_t slot = moved.hash & mask;
        while (table[slot].numberPlusOne != 0)
            slot = (slot + 1) & mask;
        table[slot] = moved;
    }
}

// The lists grow by doubling, on purpose here rather than by the vector's
// own rule, so that what they hold is known before they grow.
void StateStore::growLists()
{
    const std::size_t capacity = std::max(firstListCapacity, states.capacity() * 2);
    states.reserve(capacity);
    parents.reserve(capacity);
    letters.reserve(capacity);
}

std::size_t StateStore::bytesToAdd(std::size_t length) const
{
    std::size_t bytes = 0;
    // At most half full, so probes stay short.
    if ((states.size() + 1) * 2 > table.size())
        bytes += std::max(firstTableSize, table.size() * 2) * sizeof(Slot);
    if (states.size() == states.capacity())
        bytes += std::max(firstListCapacity, states.capacity() * 2) * bytesPerListEntry;
    if (blocks.empty() || blockUsed + length > blockSize)
        bytes += std::max(standardBlockSize, length);
    return bytes;
}

StateStore::Insertion StateStore::insert(std::string_view state, std::uint32_t parent, char letter)
{
    const std::uint32_t hash = hashOf(state);
    if (!table.empty() && table[slotOf(state, hash)].numberPlusOne != 0)
        return Insertion::Known;
    const std::size_t held = bytesHeld();
    const std::size_t needed = bytesToAdd(state.size());
    if (full || needed > maxBytes || held > maxBytes - needed) {
        full = true;
        return Insertion::Full;
    }
    if ((states.size() + 1) * 2 > table.size())
        growTable();
    if (states.size() == states.capacity())
        growLists();
    const auto number = static_cast<std::uint32_t>(states.size());
    states.push_back(keep(state));
    parents.push_back(parent);
    letters.push_back(letter);
    table[slotOf(state, hash)] = {number + 1, hash};
    return Insertion::Added;
}

std::optional<std::uint32_t> StateStore::find(std::string_view state) const
{
    if (table.empty())
        return std::nullopt;
    const std::uint32_t numberPlusOne = table[slotOf(state, hashOf(state))].numberPlusOne;
    if (numberPlusOne == 0)
        return std::nullopt;
    return numberPlusOne - 1;
}

std::size_t StateStore::bytesHeld() const
{
    return blockBytes + table.capacity() * sizeof(Slot) + states.capacity() * sizeof(std::string_view) +
           parents.capacity() * sizeof(std::uint32_t) + letters.capacity() * sizeof(char);
}
