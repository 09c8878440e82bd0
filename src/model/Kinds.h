#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// The forty element kinds, kept in one table with what other parts of the
// system ask of a kind.
namespace q7m {

enum class Kind {
  // contacts
  NO,
  NC,
  STATE_NO,
  STATE_NC,
  EDGE_RISE,
  EDGE_FALL,
  TIMER_NO,
  TIMER_NC,
  COUNTER_NO,
  COUNTER_NC,
  SEQ_STEP,
  SEQ_DONE,
  GT,
  LT,
  EQ,
  GTE,
  LTE,
  NEQ,
  // outputs
  COIL,
  FUNC,
  PRELOOP_FUNC,
  INCLUDE_FILE,
  INCLUDE_PRELOOP_FILE,
  PRINT,
  PRINT_DOUBLE,
  SET_DBL,
  SET_STRING,
  ONE_SHOT,
  SEQUENCER,
  SEQ_RESET,
  TON,
  TOF,
  TP,
  RTO,
  TIMER_RESTART,
  CTU,
  CTD,
  CTR_RESET,
  AIN,
  TEMP,
  // any text that is none of the forty codes
  Unknown,
};

struct KindInfo {
  Kind kind;
  std::string_view code;
  // One of the 18 kinds that make up the rung condition.
  bool contact;
  // Read through its debounced value when it has a pin and a debounce time.
  bool debounceable;
  // Acts under its rung's condition; false for the kinds that run before the
  // scan loop or are read at the top of every scan.
  bool actsInRung;
};

inline constexpr std::size_t kKindCount = 40;

// clang-format off
inline constexpr std::array<KindInfo, kKindCount> kKinds = {{
  // kind               code                    contact debounce actsInRung
  {Kind::NO,            "NO",                   true,   true,    true},
  {Kind::NC,            "NC",                   true,   true,    true},
  {Kind::STATE_NO,      "STATE_NO",             true,   false,   true},
  {Kind::STATE_NC,      "STATE_NC",             true,   false,   true},
  {Kind::EDGE_RISE,     "EDGE_RISE",            true,   true,    true},
  {Kind::EDGE_FALL,     "EDGE_FALL",            true,   true,    true},
  {Kind::TIMER_NO,      "TIMER_NO",             true,   false,   true},
  {Kind::TIMER_NC,      "TIMER_NC",             true,   false,   true},
  {Kind::COUNTER_NO,    "COUNTER_NO",           true,   false,   true},
  {Kind::COUNTER_NC,    "COUNTER_NC",           true,   false,   true},
  {Kind::SEQ_STEP,      "SEQ_STEP",             true,   false,   true},
  {Kind::SEQ_DONE,      "SEQ_DONE",             true,   false,   true},
  {Kind::GT,            "GT",                   true,   false,   true},
  {Kind::LT,            "LT",                   true,   false,   true},
  {Kind::EQ,            "EQ",                   true,   false,   true},
  {Kind::GTE,           "GTE",                  true,   false,   true},
  {Kind::LTE,           "LTE",                  true,   false,   true},
  {Kind::NEQ,           "NEQ",                  true,   false,   true},
  {Kind::COIL,          "COIL",                 false,  false,   true},
  {Kind::FUNC,          "FUNC",                 false,  false,   true},
  {Kind::PRELOOP_FUNC,  "PRELOOP_FUNC",         false,  false,   false},
  {Kind::INCLUDE_FILE,  "INCLUDE_FILE",         false,  false,   true},
  {Kind::INCLUDE_PRELOOP_FILE, "INCLUDE_PRELOOP_FILE", false, false, false},
  {Kind::PRINT,         "PRINT",                false,  false,   true},
  {Kind::PRINT_DOUBLE,  "PRINT_DOUBLE",         false,  false,   true},
  {Kind::SET_DBL,       "SET_DBL",              false,  false,   true},
  {Kind::SET_STRING,    "SET_STRING",           false,  false,   true},
  {Kind::ONE_SHOT,      "ONE_SHOT",             false,  false,   true},
  {Kind::SEQUENCER,     "SEQUENCER",            false,  false,   true},
  {Kind::SEQ_RESET,     "SEQ_RESET",            false,  false,   true},
  {Kind::TON,           "TON",                  false,  false,   true},
  {Kind::TOF,           "TOF",                  false,  false,   true},
  {Kind::TP,            "TP",                   false,  false,   true},
  {Kind::RTO,           "RTO",                  false,  false,   true},
  {Kind::TIMER_RESTART, "TIMER_RESTART",        false,  false,   true},
  {Kind::CTU,           "CTU",                  false,  false,   true},
  {Kind::CTD,           "CTD",                  false,  false,   true},
  {Kind::CTR_RESET,     "CTR_RESET",            false,  false,   true},
  {Kind::AIN,           "AIN",                  false,  false,   false},
  {Kind::TEMP,          "TEMP",                 false,  false,   false},
}};
// clang-format on

// The kind of a code, letter case ignored and nothing trimmed;
// Kind::Unknown for any other text.
Kind KindFromCode(std::string_view code);

// The table row of a known kind.
const KindInfo& InfoOf(Kind kind);

std::string_view CodeOf(Kind kind);

// True exactly for the 18 contact codes, letter case ignored.
bool IsContact(std::string_view code);

}  // namespace q7m
