/*
 * Collects the sketch's globals. Each declaration or tick note is queued in a ring of pending
 * items, with its name and value copied into one shared store, and is settled later into an
 * open-addressed hash table of entries. Queueing prefetches the slot that the name hashes to, so
 * that by the time the item settles (when the ring is full, or at SettleAll) its slot is likely
 * cached. Items settle in the order they were queued, so each entry keeps the value and type of
 * its latest declaration, while order_ records first declarations.
 */
#include "codegen/arduino/SketchGlobals.h"

#include <functional>
#include <limits>
#include <stdexcept>

namespace q7m {

namespace {

// Asks for the memory at p to be fetched into the cache ahead of its use.
void Prefetch(const void* p) {
#if defined(__GNUC__) || defined(__clang__)
  __builtin_prefetch(p);
#else
  (void)p;
#endif
}

// The upper half of the hash; slot indices come from the low bits, so the tag adds bits that the
// index does not already fix.
std::uint32_t TagOf(std::size_t hash) { return static_cast<std::uint32_t>(static_cast<std::uint64_t>(hash) >> 32); }

}  // namespace

void SketchGlobals::Reserve(std::size_t globals) {
  // The smallest power of two from 64 up that is at least twice the count: 100 globals give 64,
  // 128, then 256.
  std::size_t slots = 64;
  while (slots < globals * 2) slots *= 2;
  if (slots > slots_.size()) Grow(slots);
}

void SketchGlobals::Declare(std::string_view name, std::string_view value, Type type) {
  Queue(name, value, type, true);
}

void SketchGlobals::NoteTicks(std::string_view name) { Queue(name, {}, Type::Number, false); }

void SketchGlobals::Queue(std::string_view name, std::string_view value, Type type, bool declaration) {
  // A full ring settles its oldest item first to make room, which keeps settling in queue order.
  if (queued_ == kQueueLength) {
    Settle(queue_[queueStart_]);
    queueStart_ = (queueStart_ + 1) % kQueueLength;
    --queued_;
  }
  // Offsets and sizes are kept as 32-bit numbers, so the store must stay below that limit.
  if (store_.size() + name.size() + value.size() >= std::numeric_limits<std::uint32_t>::max()) {
    throw std::length_error("globals too long");
  }
  const std::size_t hash = std::hash<std::string_view>{}(name);
  if (!slots_.empty()) Prefetch(&slots_[hash & (slots_.size() - 1)]);
  // The name is stored at at, and its value follows it directly.
  const auto at = static_cast<std::uint32_t>(store_.size());
  queue_[(queueStart_ + queued_) % kQueueLength] = {hash,
                                                    at,
                                                    static_cast<std::uint32_t>(name.size()),
                                                    static_cast<std::uint32_t>(at + name.size()),
                                                    static_cast<std::uint32_t>(value.size()),
                                                    type,
                                                    declaration};
  store_ += name;
  store_ += value;
  ++queued_;
}

void SketchGlobals::SettleAll() {
  for (; queued_ > 0; --queued_) {
    Settle(queue_[queueStart_]);
    queueStart_ = (queueStart_ + 1) % kQueueLength;
  }
}

void SketchGlobals::Settle(const Pending& p) {
  Entry& entry = EntryOf(p.hash, p.nameAt, p.nameSize);
  // A tick note only marks the entry, so a name that is never declared never enters order_.
  if (!p.declaration) {
    entry.ticks = true;
    return;
  }
  if (!entry.declared) {
    entry.declared = true;
    order_.push_back(static_cast<std::uint32_t>(&entry - entries_.data()));
  }
  entry.valueAt = p.valueAt;
  entry.valueSize = p.valueSize;
  entry.type = p.type;
}

SketchGlobals::Entry& SketchGlobals::EntryOf(std::size_t hash, std::uint32_t nameAt, std::uint32_t nameSize) {
  // At most half the slots are used, so every probe reaches an empty slot. The table grows before
  // the mask is taken.
  if ((entries_.size() + 1) * 2 > slots_.size()) Grow(slots_.empty() ? 64 : slots_.size() * 2);
  const std::string_view name = Text(nameAt, nameSize);
  const std::uint32_t tag = TagOf(hash);
  const std::size_t mask = slots_.size() - 1;
  // Linear probing. An entry field of 0 marks an empty slot; any other value is the index into
  // entries_ plus one.
  for (std::size_t s = hash & mask;; s = (s + 1) & mask) {
    Slot& slot = slots_[s];
    if (slot.entry == 0) {
      slot = {tag, static_cast<std::uint32_t>(entries_.size() + 1)};
      entries_.push_back({nameAt, nameSize});
      return entries_.back();
    }
    Entry& entry = entries_[slot.entry - 1];
    if (slot.tag == tag && Text(entry.nameAt, entry.nameSize) == name) return entry;
  }
}

void SketchGlobals::Grow(std::size_t slots) {
  std::vector<Slot> old = std::move(slots_);
  slots_.assign(slots, Slot{});
  const std::size_t mask = slots_.size() - 1;
  for (const Slot& slot : old) {
    if (slot.entry == 0) continue;
    const Entry& entry = entries_[slot.entry - 1];
    // Slots keep only the tag, so each name's hash is computed again.
    std::size_t s = std::hash<std::string_view>{}(Text(entry.nameAt, entry.nameSize)) & mask;
    while (slots_[s].entry != 0) s = (s + 1) & mask;
    slots_[s] = slot;
  }
}

std::string_view SketchGlobals::TypeText(const Entry& entry) {
  switch (entry.type) {
    case Type::Pin:
      return "const int ";
    case Type::Text:
      return "String ";
    case Type::Number:
      break;
  }
  return entry.ticks ? "unsigned long " : "double ";
}

}  // namespace q7m
