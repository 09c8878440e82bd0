#pragma once

#include <cstdint>
#include <limits>

#include "model/Kinds.h"
#include "model/LadderElement.h"

namespace q7m {

// The branch-group numbering of a rung's elements: a new group number is
// 1 + the highest group among the contacts noted so far (0 when there is
// none), saturating so that a huge stored group never wraps around. Noting
// elements one by one keeps the numbering of a whole rung linear.
class GroupNumbering {
 public:
  void Note(const LadderElement& e) {
    if (IsContact(e.Kind) && e.GroupIndex > highest_) highest_ = e.GroupIndex;
  }
  std::int64_t Next() const { return highest_ == std::numeric_limits<std::int64_t>::max() ? highest_ : highest_ + 1; }
  // The group an element gets: the requested one, or Next() when negative.
  std::int64_t Assign(std::int64_t requested) const { return requested >= 0 ? requested : Next(); }

 private:
  std::int64_t highest_ = -1;
};

}  // namespace q7m
