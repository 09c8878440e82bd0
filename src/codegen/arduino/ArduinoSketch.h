#pragma once

#include <string>
#include <string_view>

namespace q7m {

class Document;

// The body of the Arduino sketch, made from the C-dialect program text
// (Q7MCProjectText, built once): a comment head, the include of the Arduino
// core, a stub of the temperature function, the declarations of the called
// functions, the globals, setup() and loop(). Each line of the C-dialect text
// goes to the globals, setup() or loop(), or is dropped, by an ordered list of
// line rules; statements are translated to the Arduino core on the way and
// the texts of include files are copied untranslated. Every line ends with
// the native line ending.
//
// Each global is declared once, at its first declaration, with the value of
// its last one; a numeric global that the program assigns from the tick
// counter is an unsigned long, so that timing stays exact and survives the
// wrap of millis().
//
// Has the effects of Q7MCProjectText on the document and the window.
std::string ArduinoProjectText(Document& doc);

// The sketch body made from a given C-dialect program text.
std::string ArduinoSketchBody(std::string_view program);

}  // namespace q7m
