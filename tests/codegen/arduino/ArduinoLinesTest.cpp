#include "codegen/arduino/ArduinoLines.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "model/TextUtil.h"

namespace q7m {
namespace {

// One C-dialect line and what the sketch makes of it.
struct Translation {
  const char* line;
  const char* arduino;
};

void PrintTo(const Translation& c, std::ostream* os) { *os << '"' << c.line << '"'; }

class ArduinoLineFromQ7MTest : public ::testing::TestWithParam<Translation> {};

TEST_P(ArduinoLineFromQ7MTest, TranslatesTheLine) {
  EXPECT_EQ(ArduinoLineFromQ7M(GetParam().line), GetParam().arduino);
}

// Rebuilt lines begin with exactly four blanks; a line that is passed on
// keeps its own white space.
INSTANTIATE_TEST_SUITE_P(Statements, ArduinoLineFromQ7MTest, ::testing::Values(
    // the tick counter, replaced everywhere in a line that is passed on
    Translation{"    q7m_tx=get_ticks(1);", "    q7m_tx=millis();"},
    Translation{"    if(get_ticks(1)-startButton_changeTime>=50){", "    if(millis()-startButton_changeTime>=50){"},
    Translation{"    q7m_logic_time=get_ticks(1)-q7m_tx;", "    q7m_logic_time=millis()-q7m_tx;"},
    Translation{"msg=\"get_ticks(1)\";", "msg=\"millis()\";"},
    // the pause
    Translation{"    wait(q7m_wait_time);", "    delay((unsigned long)(q7m_wait_time));"},
    Translation{"WAIT(x);", "    delay((unsigned long)(x));"},
    Translation{"wait(f(x));", "    delay((unsigned long)(f(x));"},
    Translation{"x=wait(5);", "x=wait(5);"},
    Translation{"wait (5);", "wait (5);"},
    // digital input and output, analog input, temperature
    Translation{"    startButton_raw=get_input(startButton_pin);", "    startButton_raw=digitalRead(startButton_pin);"},
    Translation{"        set_high(motorRelay_pin);", "    digitalWrite(motorRelay_pin, HIGH);"},
    Translation{"        set_low(motorRelay_pin);", "    digitalWrite(motorRelay_pin, LOW);"},
    Translation{"Set_High(p);", "    digitalWrite(p, HIGH);"},
    Translation{"    level=read_cal_adc(2);", "    level=analogRead(2);"},
    Translation{"    temp=get_temperature(1);", "    temp=get_temperature(1);"},
    // the three calls are found and replaced in any letter case
    Translation{"  x=GET_TICKS(1)+Get_Input(p)+read_CAL_adc(1);", "  x=millis()+digitalRead(p)+analogRead(1);"},
    // prints keep inner parentheses but lose every ");"
    Translation{"        printf(\"Tank full\");", "    Serial.println(\"Tank full\");"},
    Translation{"        printf(level);", "    Serial.println(level);"},
    Translation{"print(level);", "    Serial.println(level);"},
    Translation{"printf(\"a);b\");", "    Serial.println(\"ab\");"},
    Translation{"printf(\"(a)\");", "    Serial.println(\"(a)\");"},
    Translation{"printf();", "    Serial.println();"},
    // function calls: the name between the first and the last double quote
    Translation{"        call function(\"fill_tank\");", "    fill_tank();"},
    Translation{"    call function(\"prime pump\");", "    prime_pump();"},
    Translation{"    call function(\"7up\");", "    tag_7up();"},
    Translation{"    call function(\"\");", "    unnamed();"},
    Translation{"    call function(pump);", "    call function(pump);"},
    Translation{"// call function(\"x\") here", "    x();"},
    Translation{"msg=\"call function(x)\";", "    call_function_x_();"},
    // string sigils go outside double quotes only
    Translation{"        $msg=\"on\";", "        msg=\"on\";"},
    Translation{"    // Set string variable: $msg", "    // Set string variable: msg"},
    Translation{"    printf(\"cost $5\");", "    Serial.println(\"cost $5\");"},
    Translation{"printf(\"say \\\"$5\\\"\");", "    Serial.println(\"say \\\"5\\\"\");"},
    Translation{"// costs $5", "// costs 5"},
    // everything else passes on
    Translation{"    // Execute Ladder Rungs", "    // Execute Ladder Rungs"},
    Translation{"    if(x==1){", "    if(x==1){"},
    Translation{" \t ", " \t "},
    Translation{"", ""}));

TEST(ArduinoTranslateLine, NamesTheCalledFunction) {
  EXPECT_EQ(ArduinoTranslateLine("        call function(\"fill tank\");").calledFunction, "fill_tank");
  EXPECT_EQ(ArduinoTranslateLine("    call function(pump);").calledFunction, "");
  EXPECT_EQ(ArduinoTranslateLine("    printf(\"call function(\\\"x\\\")\");").calledFunction, "");
  EXPECT_EQ(ArduinoTranslateLine("    x=1;").calledFunction, "");
}

struct Sigils {
  const char* line;
  const char* without;
};

void PrintTo(const Sigils& c, std::ostream* os) { *os << '"' << c.line << '"'; }

class ArduinoRemoveStringSigilsTest : public ::testing::TestWithParam<Sigils> {};

TEST_P(ArduinoRemoveStringSigilsTest, RemovesTheSigilsOutsideQuotes) {
  EXPECT_EQ(ArduinoRemoveStringSigils(GetParam().line), GetParam().without);
  EXPECT_EQ(ArduinoRemoveStringSigils(GetParam().without), GetParam().without) << "applied twice";
}

INSTANTIATE_TEST_SUITE_P(Lines, ArduinoRemoveStringSigilsTest, ::testing::Values(
    Sigils{"$msg=\"\";", "msg=\"\";"},
    Sigils{"$$msg=\"$\";", "msg=\"$\";"},
    Sigils{"a=\"$\"+$b+\"$\";", "a=\"$\"+b+\"$\";"},
    Sigils{"x=\"open $", "x=\"open $"},
    Sigils{"$", ""},
    Sigils{"", ""}));

struct Braces {
  const char* line;
  std::int64_t openings;
  std::int64_t closings;
  const char* code;
};

void PrintTo(const Braces& c, std::ostream* os) { *os << '"' << c.line << '"'; }

class CodeBracesTest : public ::testing::TestWithParam<Braces> {};

TEST_P(CodeBracesTest, CountsOnlyTheBracesOfCode) {
  const CodeBraces braces = CountCodeBraces(GetParam().line);
  EXPECT_EQ(braces.openings, GetParam().openings);
  EXPECT_EQ(braces.closings, GetParam().closings);
  EXPECT_EQ(CodeOfLine(GetParam().line), GetParam().code);
}

INSTANTIATE_TEST_SUITE_P(Lines, CodeBracesTest, ::testing::Values(
    Braces{"if(x==1){", 1, 0, "if(x==1){"},
    Braces{"}else{", 1, 1, "}else{"},
    Braces{"}}", 0, 2, "}}"},
    Braces{"Serial.println(\"{\");", 0, 0, "Serial.println(   );"},
    Braces{"msg=\"a}\";", 0, 0, "msg=    ;"},
    // a backslash escapes the next character inside a text
    Braces{"Serial.println(\"say \\\"{\\\" now\");", 0, 0, "Serial.println(               );"},
    Braces{"s=\"end \\\\\";{", 1, 0, "s=        ;{"},
    // a "//" comment ends the code, but not inside a text
    Braces{"// Braces { in a comment", 0, 0, ""},
    Braces{"x=1; // }", 0, 0, "x=1; "},
    Braces{"s=\"http://{\";{", 1, 0, "s=          ;{"},
    Braces{"x=a/2;{y=1;}", 1, 1, "x=a/2;{y=1;}"},
    // single quotes are ordinary characters
    Braces{"c='{';", 1, 0, "c='{';"},
    // an unclosed text runs to the end of the line
    Braces{"s=\"{ open", 0, 0, "s=       "},
    Braces{"", 0, 0, ""}));

// One line, the text it keeps without sigils and the code braces of that
// text.
struct SigilCase {
  const char* line;
  const char* text;
  std::int64_t openings;
  std::int64_t closings;
};

void PrintTo(const SigilCase& c, std::ostream* os) { *os << '"' << c.line << '"'; }

class RemoveSigilsCountingBracesTest : public ::testing::TestWithParam<SigilCase> {};

TEST_P(RemoveSigilsCountingBracesTest, IsTheLineWithoutSigilsAndItsBraces) {
  std::string buffer;
  const std::string_view line = GetParam().line;
  const SigilFreeLine s = RemoveSigilsCountingBraces(line, Trim(line), buffer);
  EXPECT_EQ(s.text, GetParam().text);
  EXPECT_EQ(s.text, ArduinoRemoveStringSigils(line));
  EXPECT_EQ(s.trimmed, Trim(s.text));
  EXPECT_EQ(s.braces.openings, GetParam().openings);
  EXPECT_EQ(s.braces.closings, GetParam().closings);
  EXPECT_EQ(s.braces.openings, CountCodeBraces(s.text).openings);
  EXPECT_EQ(s.braces.closings, CountCodeBraces(s.text).closings);
}

INSTANTIATE_TEST_SUITE_P(Lines, RemoveSigilsCountingBracesTest, ::testing::Values(
    SigilCase{"    if(a){", "    if(a){", 1, 0},
    SigilCase{"  }else{  ", "  }else{  ", 1, 1},
    SigilCase{"$s=\"{$}\"; {", "s=\"{$}\"; {", 1, 0},
    SigilCase{"x=1;/$/ {", "x=1;// {", 0, 0},
    SigilCase{"  $  ", "    ", 0, 0},
    SigilCase{"// {$x}", "// {x}", 0, 0},
    SigilCase{"", "", 0, 0}));

struct CallsCase {
  const char* line;
  CallsInLine calls;
};

void PrintTo(const CallsCase& c, std::ostream* os) { *os << '"' << c.line << '"'; }

class FindCallsTest : public ::testing::TestWithParam<CallsCase> {};

TEST_P(FindCallsTest, FindsTheCallsTheTranslationChanges) {
  const CallsInLine found = FindCalls(GetParam().line);
  const CallsInLine& expected = GetParam().calls;
  EXPECT_EQ(found.ticks, expected.ticks);
  EXPECT_EQ(found.ticksOfOne, expected.ticksOfOne);
  EXPECT_EQ(found.input, expected.input);
  EXPECT_EQ(found.analog, expected.analog);
  EXPECT_EQ(found.function, expected.function);
}

INSTANTIATE_TEST_SUITE_P(Lines, FindCallsTest, ::testing::Values(
    CallsCase{"x=get_ticks(1)-y;", {.ticks = true, .ticksOfOne = true}},
    CallsCase{"x=GET_TICKS(2);", {.ticks = true}},
    CallsCase{"x=Get_Input(p)+read_CAL_adc(1);", {.input = true, .analog = true}},
    CallsCase{"CALL FUNCTION(\"f\");", {.function = true}},
    CallsCase{"(get_ticks)(1) sget_ticks (", {}},
    CallsCase{"x=got_ticks(1);", {}}));

// Every line translates as the whole translation of the line does.
TEST_P(ArduinoLineFromQ7MTest, IsTheTranslationOfTheSigilFreeLine) {
  std::string buffer;
  const std::string_view line = GetParam().line;
  const SigilFreeLine s = RemoveSigilsCountingBraces(line, Trim(line), buffer);
  const std::optional<ArduinoTranslation> t = TranslateSigilFreeLine(s.text, s.trimmed, FindCalls(s.text));
  EXPECT_EQ(t ? t->line : std::string(s.text), GetParam().arduino);
}

}  // namespace
}  // namespace q7m
