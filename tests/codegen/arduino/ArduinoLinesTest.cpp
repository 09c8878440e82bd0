#include "codegen/arduino/ArduinoLines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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
// clang-format off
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
    Translation{"x=Get_Input(p)+read_CAL_adc(1);", "x=digitalRead(p)+analogRead(1);"},
    // only the tick counter of 1 becomes millis(); look-alike names stay
    Translation{"x=GET_TICKS(2);", "x=GET_TICKS(2);"},
    Translation{"(get_ticks)(1) sget_ticks (", "(get_ticks)(1) sget_ticks ("},
    Translation{"x=got_ticks(1);", "x=got_ticks(1);"},
    Translation{"x=get_input (p);", "x=get_input (p);"},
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
    Translation{"CALL FUNCTION(\"f\");", "    f();"},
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
    Translation{"$s=\"{$}\"; {", "s=\"{$}\"; {"},
    Translation{"  $  ", "    "},
    // everything else passes on
    Translation{"    // Execute Ladder Rungs", "    // Execute Ladder Rungs"},
    Translation{"    if(x==1){", "    if(x==1){"},
    Translation{" \t ", " \t "},
    Translation{"", ""}));
// clang-format on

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

// clang-format off
INSTANTIATE_TEST_SUITE_P(Lines, ArduinoRemoveStringSigilsTest, ::testing::Values(
    Sigils{"$msg=\"\";", "msg=\"\";"},
    Sigils{"$$msg=\"$\";", "msg=\"$\";"},
    Sigils{"a=\"$\"+$b+\"$\";", "a=\"$\"+b+\"$\";"},
    Sigils{"x=\"open $", "x=\"open $"},
    Sigils{"$s=\"{$}\"; {", "s=\"{$}\"; {"},
    Sigils{"x=1;/$/ {", "x=1;// {"},
    Sigils{"// {$x}", "// {x}"},
    Sigils{"  $  ", "    "},
    Sigils{"$", ""},
    Sigils{"", ""}));
// clang-format on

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

// clang-format off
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
    // a "//" that a removed sigil made is a comment too
    Braces{"x=1;// {", 0, 0, "x=1;"},
    Braces{"a=1; // } after code", 0, 0, "a=1; "},
    Braces{"s=\"{$}\"; {", 1, 0, "s=     ; {"},
    Braces{"msg=$name+\"$\";", 0, 0, "msg=$name+   ;"},
    // bytes of other characters are no braces
    Braces{"\xC3\xA9t\xC3\xA9{ \xE2\x82\xAC }", 1, 1, "\xC3\xA9t\xC3\xA9{ \xE2\x82\xAC }"},
    Braces{"    }", 0, 1, "    }"},
    // single quotes are ordinary characters
    Braces{"c='{';", 1, 0, "c='{';"},
    // an unclosed text runs to the end of the line
    Braces{"s=\"{ open", 0, 0, "s=       "},
    Braces{"", 0, 0, ""}));
// clang-format on

}  // namespace
}  // namespace q7m
