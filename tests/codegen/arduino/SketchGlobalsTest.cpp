/*
 * Tests SketchGlobals, which collects a sketch's global declarations and writes them out through
 * ForEach. A name keeps the position of its first Declare, while its latest value and type replace
 * earlier ones. NoteTicks turns a Number into unsigned long whether it is called before or after
 * the declaration. Pins and texts ignore that mark, and names that are never declared produce
 * nothing. A long random run is checked against a plain vector-and-map model of these rules.
 */
#include "codegen/arduino/SketchGlobals.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace q7m {
namespace {

using Type = SketchGlobals::Type;

// The type text that ForEach hands over already ends in its blank, for example "const int ", so
// nothing is inserted between the type and the name.
std::vector<std::string> Lines(SketchGlobals& globals) {
  std::vector<std::string> lines;
  globals.ForEach([&](std::string_view type, std::string_view name, std::string_view value) {
    lines.push_back(std::string(type) + std::string(name) + " = " + std::string(value) + ";");
  });
  return lines;
}

TEST(SketchGlobalsTest, KeepsTheFirstPlaceAndTheLastValue) {
  SketchGlobals globals;
  globals.Declare("start_pin", "2", Type::Pin);
  globals.Declare("start", "0", Type::Number);
  globals.Declare("msg", "\"\"", Type::Text);
  // start keeps its second place but now comes out as a String with the new value.
  globals.Declare("start", "\"now\"", Type::Text);
  // Names are compared with case, so Start becomes a fourth entry of its own.
  globals.Declare("Start", "7", Type::Number);
  globals.Declare("start_pin", "14", Type::Pin);
  EXPECT_EQ(Lines(globals), (std::vector<std::string>{"const int start_pin = 14;", "String start = \"now\";",
                                                      "String msg = \"\";", "double Start = 7;"}));
}

TEST(SketchGlobalsTest, ANumberAssignedFromTheTickCounterIsUnsignedLong) {
  SketchGlobals globals;
  // The mark is kept for a name that has no declaration yet, and applies once the name is
  // declared.
  globals.NoteTicks("late");  // noted before its declaration
  globals.Declare("t_start", "0", Type::Number);
  globals.Declare("other", "0", Type::Number);
  globals.Declare("late", "0", Type::Number);
  globals.Declare("pin_like", "3", Type::Pin);
  globals.NoteTicks("t_start");
  globals.NoteTicks("pin_like");  // a pin stays a pin
  globals.NoteTicks("never_declared");
  // Does not mark t_start, because it differs in case.
  globals.NoteTicks("T_START");  // names are compared exactly
  EXPECT_EQ(Lines(globals), (std::vector<std::string>{"unsigned long t_start = 0;", "double other = 0;",
                                                      "unsigned long late = 0;", "const int pin_like = 3;"}));
}

TEST(SketchGlobalsTest, ManyGlobalsWithRepeatsMatchASimpleModel) {
  // More names than the queue and the first table hold, declared again
  // at random with values of other lengths, some noted as timers.
  SketchGlobals globals;
  std::vector<std::string> order;
  std::map<std::string, std::pair<std::string, Type>> last;
  std::map<std::string, bool> ticks;
  // A fixed linear congruential generator, so every run draws the same sequence; unsigned overflow
  // simply wraps.
  unsigned seed = 12345;
  const auto next = [&seed] { return seed = seed * 1103515245u + 12345u; };
  for (int i = 0; i < 20000; ++i) {
    // 7000 possible names over 20000 draws, so repeats are frequent.
    const std::string name = "v" + std::to_string(next() % 7000);
    // Between 0 and 11 copies of one digit, so a later value often differs in length from the one
    // it replaces.
    std::string value(next() % 12, static_cast<char>('0' + i % 10));
    // Draws 0 to 2 as a Type; the model below treats anything other than Pin or Text as Number.
    const Type type = static_cast<Type>(next() % 3);
    // About one draw in five only notes the name; the mark stays set even if the name is never
    // declared.
    if (next() % 5 == 0) {
      globals.NoteTicks(name);
      ticks[name] = true;
      continue;
    }
    // The first Declare of a name fixes its place in the model's order.
    if (!last.contains(name)) order.push_back(name);
    last[name] = {value, type};
    globals.Declare(name, value, type);
  }
  std::vector<std::string> expected;
  for (const std::string& name : order) {
    const auto& [value, type] = last[name];
    // Mirrors the prefix rules: Pin and Text win over the tick mark, and only a marked Number
    // becomes unsigned long.
    const std::string typeText = type == Type::Pin    ? "const int "
                                 : type == Type::Text ? "String "
                                 : ticks[name]        ? "unsigned long "
                                                      : "double ";
    expected.push_back(typeText + name + " = " + value + ";");
  }
  EXPECT_EQ(Lines(globals), expected);
}

TEST(SketchGlobalsTest, NoGlobalsWriteNothing) {
  SketchGlobals globals;
  // A tick mark alone creates no entry, so nothing is written.
  globals.NoteTicks("t");
  EXPECT_TRUE(Lines(globals).empty());
}

}  // namespace
}  // namespace q7m
