/*
 * Maps each editor field to the spelling of its enumerator; any value outside the seven
 * enumerators gives the empty text.
 */
#include "model/WindowServices.h"

namespace q7m {

std::string_view FieldName(Field field) {
  switch (field) {
    case Field::LabelField: return "LabelField";
    case Field::GPIOField: return "GPIOField";
    case Field::DebounceField: return "DebounceField";
    case Field::TimerPresetField: return "TimerPresetField";
    case Field::RungCommentField: return "RungCommentField";
    case Field::AnalogChannelField: return "AnalogChannelField";
    case Field::TempSensorField: return "TempSensorField";
  }
  return "";
}

}  // namespace q7m
