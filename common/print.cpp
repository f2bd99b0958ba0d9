/*
 * Writes lines to standard output; the labelled form hands its number to the plain one, so both
 * format alike.
 */
#include "common/print.h"

#include <cmath>
#include <cstdint>
#include <iomanip>
#include <iostream>

namespace {

bool is_int32(double number) {
  // NaN and the infinities fail the range test.
  return INT32_MIN <= number && number <= INT32_MAX && number == std::trunc(number);
}

}  // namespace

void print(std::string_view text) { std::cout << text << '\n'; }

void print(double number) {
  std::cout << std::setprecision(12) << number << (is_int32(number) ? ".0" : "") << '\n';
}

void print(std::string_view label, double number) {
  std::cout << label << ' ';
  print(number);
}
