#include "preview/AllRungsPreview.h"

#include <array>
#include <cstddef>

#include "model/Kinds.h"
#include "model/LineEnding.h"
#include "model/TextUtil.h"

namespace q7m {

namespace {

// How a kind shows in the preview line. In a pattern, {L} stands for the
// label, {G} for the pin, {M} for the coil mode and {V} for the value.
struct PreviewToken {
  Kind kind;
  bool series;  // a bracketed token of the rung's series; else its output
  std::string_view pattern;
};

// clang-format off
constexpr std::array<PreviewToken, kKindCount> kPreviewTokens = {{
  {Kind::NO,                   true,  "[ {L} ]"},
  {Kind::NC,                   true,  "[/{L}]"},
  {Kind::STATE_NO,             true,  "[S {L} ]"},
  {Kind::STATE_NC,             true,  "[/S {L}]"},
  {Kind::EDGE_RISE,            true,  "[\xE2\x86\x91 {L}]"},  // upwards arrow
  {Kind::EDGE_FALL,            true,  "[\xE2\x86\x93 {L}]"},  // downwards arrow
  {Kind::TIMER_NO,             true,  "[TDN {L}]"},
  {Kind::TIMER_NC,             true,  "[/TDN {L}]"},
  {Kind::COUNTER_NO,           true,  "[CDN {L}]"},
  {Kind::COUNTER_NC,           true,  "[/CDN {L}]"},
  {Kind::SEQ_STEP,             true,  "[SEQ {L}={V}]"},
  {Kind::SEQ_DONE,             true,  "[SEQ DN {L}]"},
  {Kind::GT,                   true,  "[{L}>{V}]"},
  {Kind::LT,                   true,  "[{L}<{V}]"},
  {Kind::EQ,                   true,  "[{L}={V}]"},
  {Kind::GTE,                  true,  "[{L}>={V}]"},
  {Kind::LTE,                  true,  "[{L}<={V}]"},
  {Kind::NEQ,                  true,  "[{L}<>{V}]"},
  {Kind::COIL,                 false, "({M} {L})"},
  {Kind::FUNC,                 false, "(CALL {L})"},
  {Kind::PRELOOP_FUNC,         false, "(PRE LOOP {L})"},
  {Kind::INCLUDE_FILE,         false, "(INCLUDE {L})"},
  {Kind::INCLUDE_PRELOOP_FILE, false, "(INCLUDE INIT {L})"},
  {Kind::PRINT,                false, "(PRINT \"{L}\")"},
  {Kind::PRINT_DOUBLE,         false, "(PRINT DBL {L})"},
  {Kind::SET_DBL,              false, "(SET DBL {L} = {V})"},
  {Kind::SET_STRING,           false, "(SET STR {L} = \"{V}\")"},
  {Kind::ONE_SHOT,             false, "(ONE SHOT {L})"},
  {Kind::SEQUENCER,            false, "(SEQ {L})"},
  {Kind::SEQ_RESET,            false, "(SEQ RST {L})"},
  {Kind::TON,                  false, "(TON {L} {V}ms)"},
  {Kind::TOF,                  false, "(TOF {L} {V}ms)"},
  {Kind::TP,                   false, "(TP {L} {V}ms)"},
  {Kind::RTO,                  false, "(RTO {L} {V}ms)"},
  {Kind::TIMER_RESTART,        false, "(T RESTART {L})"},
  {Kind::CTU,                  false, "(CTU {L} PV {V})"},
  {Kind::CTD,                  false, "(CTD {L} PV {V})"},
  {Kind::CTR_RESET,            false, "(RES {L})"},
  {Kind::AIN,                  true,  "[AIN {L} ADC{G}]"},
  {Kind::TEMP,                 true,  "[TEMP {L} S{G}]"},
}};
// clang-format on

static_assert(
    [] {
      for (std::size_t i = 0; i < kPreviewTokens.size(); ++i) {
        if (static_cast<std::size_t>(kPreviewTokens[i].kind) != i) return false;
      }
      return true;
    }(),
    "the token table follows the order of the Kind enumeration");

// What the preview shows of one record: the fields its token shows, each
// trimmed, with the defaults of fields the record lacks.
struct PreviewRecord {
  const PreviewToken* token = nullptr;
  std::string_view label;
  std::string_view gpio;
  std::string_view mode = "OUT";
  std::string_view value = "1000";
};

// The preview reads the records as the model does (ForEachRungRecord), but
// makes no elements of them: it is rebuilt over every rung for every edit, so
// it keeps views of the fields it shows rather than copies, and needs no group
// numbering. It takes the kind through KindFromCode, in any letter case, and
// upper-cases the mode only when a token shows it. False when the record gives
// no token: its kind is not one the token table lists.
bool ReadPreviewRecord(const RungRecordFields& fields, std::size_t count, PreviewRecord& out) {
  const Kind kind = KindFromCode(Trim(fields[0]));
  if (kind == Kind::Unknown) return false;
  out = PreviewRecord{};
  out.token = &kPreviewTokens[static_cast<std::size_t>(kind)];
  out.label = Trim(fields[1]);
  if (count >= 3) out.gpio = Trim(fields[2]);
  if (count >= 5) out.mode = Trim(fields[4]);
  if (count >= 6) out.value = Trim(fields[5]);
  return true;
}

void AppendToken(std::string& out, const PreviewRecord& record) {
  const std::string_view pattern = record.token->pattern;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}') {
      switch (pattern[i + 1]) {
        case 'L': out += record.label; break;
        case 'G': out += record.gpio; break;
        case 'M': out += ToUpperAscii(record.mode); break;
        case 'V': out += record.value; break;
      }
      i += 2;
    } else {
      out += pattern[i];
    }
  }
}

}  // namespace

void AppendPreviewLineForRung(std::string& out, std::string_view rungText) {
  // A rung still in the legacy bracket notation shows its contacts and coil
  // like any other rung: read it as the model reads it, then as records.
  if (rungText.find('|') == std::string_view::npos) {
    const std::string records = RungTextOf(DecodeRungText(rungText));
    if (!records.empty()) {
      AppendPreviewLineForRung(out, records);
      return;
    }
  }
  out += "|--";
  PreviewRecord lastOutput;
  ForEachRungRecord(rungText, [&](const RungRecordFields& fields, std::size_t count) {
    PreviewRecord read;
    if (!ReadPreviewRecord(fields, count, read)) return;
    if (read.token->series) {
      AppendToken(out, read);
      out += "--";
    } else {
      lastOutput = read;
    }
  });
  if (lastOutput.token != nullptr) AppendToken(out, lastOutput);
  out += "--|";
}

std::string PreviewLineForRung(std::string_view rungText) {
  std::string line;
  AppendPreviewLineForRung(line, rungText);
  return line;
}

std::string AllRungsPreviewText(const Document& document) {
  const std::vector<std::string>& rungs = document.Rungs;
  const std::string current = document.HasCurrentRung() ? document.RungText() : std::string();
  std::size_t estimate = 0;
  for (const std::string& rung : rungs) estimate += rung.size() + 32;
  std::string text;
  text.reserve(estimate);
  for (std::size_t i = 0; i < rungs.size(); ++i) {
    const bool isCurrent = static_cast<std::int64_t>(i) == document.CurrentRungIndex;
    text += "Rung ";
    text += IntToText(static_cast<std::int64_t>(i) + 1);
    text += ':';
    if (i < document.RungComments.size()) {
      const std::string_view comment = Trim(document.RungComments[i]);
      if (!comment.empty()) {
        text += ' ';
        text += comment;
      }
    }
    text += kLineEnding;
    AppendPreviewLineForRung(text, isCurrent ? std::string_view(current) : std::string_view(rungs[i]));
    text += kLineEnding;
    text += kLineEnding;
  }
  return text;
}

void UpdateAllRungsPreview(const Document& document) {
  document.Services().SetPreviewText(AllRungsPreviewText(document));
}

void Button1_Pressed(Document& document) { document.Services().ShowPreviewWindow(); }

}  // namespace q7m
