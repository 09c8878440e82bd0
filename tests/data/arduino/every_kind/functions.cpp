// The user's own functions that the ladder program calls, defined in a
// second file of the sketch folder.
#include <Arduino.h>

void fill_tank() { digitalWrite(LED_BUILTIN, HIGH); }

void prime_pump() { Serial.println("priming the pump"); }
