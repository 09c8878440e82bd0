#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace q7m {

// The global variables of a sketch in the order of their first declaration.
// A name declared again keeps its place and takes the later value (and the
// type that value gives), as the C-dialect program has it once all its
// declarations have run. A numeric global that a statement assigns from the
// tick counter is an unsigned long, so that timing stays exact and survives
// the wrap of millis().
//
// Names are compared exactly, letter case included. Every name and value is
// copied into one store as it comes, and names are found through an
// open-addressing table of hash tags and entry numbers. A big program
// declares many thousands of globals, and each lookup lands somewhere in a
// table too big for the cache: lookups therefore wait in a short queue
// while the memory they need is fetched, and are settled in order.
class SketchGlobals {
 public:
  enum class Type { Pin, Number, Text };

  // Makes room for about this many globals.
  void Reserve(std::size_t globals);
  void Declare(std::string_view name, std::string_view value, Type type);
  // Notes that a statement assigns the tick counter to the name.
  void NoteTicks(std::string_view name);

  // About how many characters the declarations take as lines.
  std::size_t LinesSize() const { return store_.size() + order_.size() * 16; }

  // Calls each(declaredType, name, value) for every global in order; the
  // declared type is the C++ type followed by a blank.
  template <typename Each>
  void ForEach(Each each) {
    SettleAll();
    for (const std::uint32_t e : order_) {
      const Entry& entry = entries_[e];
      each(TypeText(entry), Text(entry.nameAt, entry.nameSize), Text(entry.valueAt, entry.valueSize));
    }
  }

 private:
  // Positions in the store, which a program that fits in memory keeps
  // below 4 GiB.
  struct Entry {
    std::uint32_t nameAt;
    std::uint32_t nameSize;
    std::uint32_t valueAt = 0;
    std::uint32_t valueSize = 0;
    Type type = Type::Number;
    bool declared = false;
    bool ticks = false;
  };
  struct Slot {
    std::uint32_t tag = 0;    // the high half of the name's hash
    std::uint32_t entry = 0;  // 0 for an empty slot, else 1 + the entry number
  };
  // A declaration or tick note waiting for its lookup; its texts are in the
  // store already.
  struct Pending {
    std::size_t hash;
    std::uint32_t nameAt;
    std::uint32_t nameSize;
    std::uint32_t valueAt;
    std::uint32_t valueSize;
    Type type;
    bool declaration;
  };

  void Queue(std::string_view name, std::string_view value, Type type, bool declaration);
  void Settle(const Pending& p);
  void SettleAll();
  // The entry of the name, made (undeclared) when there is none yet.
  Entry& EntryOf(std::size_t hash, std::uint32_t nameAt, std::uint32_t nameSize);
  void Grow(std::size_t slots);
  std::string_view Text(std::size_t at, std::size_t size) const { return std::string_view(store_).substr(at, size); }
  static std::string_view TypeText(const Entry& entry);

  std::string store_;
  std::vector<Entry> entries_;
  std::vector<std::uint32_t> order_;  // entry numbers of the declared names
  // A power of two in size, never more than half full.
  std::vector<Slot> slots_;
  static constexpr std::size_t kQueueLength = 16;
  std::array<Pending, kQueueLength> queue_{};
  std::size_t queueStart_ = 0;
  std::size_t queued_ = 0;
};

}  // namespace q7m
