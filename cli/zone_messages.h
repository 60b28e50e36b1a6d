#pragma once
// The zone the user named, chosen, or a message that says what is wrong.

#include <string>

#include "zone/zone.h"

namespace dunmoral::cli {

// ChooseZoneOrSay: ChooseZone (zone/zone.h) for the text of --zone, or
// "local" or a scale's name; false with a message for the user if the text
// names no zone the command can use.
bool ChooseZoneOrSay(const std::string& text, Zone& zone, std::string& error);

}  // namespace dunmoral::cli
