#pragma once

#include <string_view>

// Each call writes one whole line to standard output. A number has up to 12 significant digits,
// and ".0" after them if it is a 32-bit integer: 0.25, 5.0, -0.0, inf.
void print(std::string_view text);
void print(double number);
void print(std::string_view label, double number);
