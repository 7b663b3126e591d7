/*
 * Stores distinct byte strings for a search and numbers them from 0. An insert looks the string up
 * in a hash table and, if it is new, copies its bytes into the current block and records a view of
 * them in states. The table holds only numbers and hashes, so the bytes are reached through
 * states.
 */
#include "StateStore.h"

#include <algorithm>
#include <cstring>
#include <functional>

namespace {

constexpr std::size_t standardBlockSize = std::size_t{1} << 20;
constexpr std::size_t firstTableSize = 1024;

// Cut to 32 bits to keep a slot small. Two strings may share a hash, so slotOf also compares the
// bytes.
std::uint32_t hashOf(std::string_view state) { return static_cast<std::uint32_t>(std::hash<std::string_view>{}(state)); }

} // namespace

std::string_view StateStore::keep(std::string_view state)
{
    // Starts a new block when the rest of this one is too short, leaving that rest unused. Older
    // blocks must stay where they are, as the views in states point into them.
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
    // The table size is a power of two (1024, then doubled), so the mask picks a slot as a
    // remainder would. The table must not be empty here; insert grows it first.
    const std::size_t mask = table.size() - 1;
    std::size_t slot = hash & mask;
    // Comparing hashes first spares most byte comparisons. The loop ends because the table keeps
    // empty slots.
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
    // Uses the stored hashes, so no string is read again. The entries are known to differ, so the
    // first empty slot will do.
    for (const Slot& moved : old) {
        if (moved.numberPlusOne == 0)
            continue;
        std::size_t slot = moved.hash & mask;
        while (table[slot].numberPlusOne != 0)
            slot = (slot + 1) & mask;
        table[slot] = moved;
    }
}

// The first insert makes 1024 slots. The 512th string still fits, and the 513th needs 1026 and
// doubles the table to 2048.
std::optional<std::uint32_t> StateStore::insert(std::string_view state)
{
    // At most half full, so probes stay short.
    if ((states.size() + 1) * 2 > table.size())
        growTable();
    const std::uint32_t hash = hashOf(state);
    const std::size_t slot = slotOf(state, hash);
    if (table[slot].numberPlusOne != 0)
        return std::nullopt;
    const auto number = static_cast<std::uint32_t>(states.size());
    states.push_back(keep(state));
    // Stores the number plus one, since 0 marks an empty slot and the first string has number 0.
    table[slot] = {number + 1, hash};
    return number;
}

std::size_t StateStore::bytesHeld() const
{
    // Counts capacity rather than size, as vectors hold room they have not filled yet.
    return blockBytes + states.capacity() * sizeof(std::string_view) + table.capacity() * sizeof(Slot);
}
