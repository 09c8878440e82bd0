/*
 * Decides whether an element is read through its debounced value: it needs a known, debounceable
 * kind, a non-blank pin and a positive debounce time.
 */
#include "model/LadderElement.h"

#include "model/DecimalReader.h"
#include "model/Kinds.h"
#include "model/TextUtil.h"

namespace q7m {

bool IsDebouncedContact(const LadderElement& element) {
  const Kind kind = KindFromCode(element.Kind);
  if (kind == Kind::Unknown || !InfoOf(kind).debounceable) return false;
  if (Trim(element.GPIO).empty()) return false;
  return ReadDecimal(element.DebounceMS) > 0.0;
}

}  // namespace q7m
