/*
 * Checks how command-line words become a host and a port. settings_for puts a program name in
 * front and calls read_settings, so the tests list only what follows it: defaults, accepted
 * spellings and the two error messages.
 */
#include "app/settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "common/error.h"

namespace {

Settings settings_for(std::vector<const char*> arguments) {
  // No null pointer ends the array, so the count is the only bound.
  arguments.insert(arguments.begin(), "vornask");
  return read_settings(static_cast<int>(arguments.size()), arguments.data());
}

}  // namespace

TEST(Settings, HostAndPortAreTheFirstTwoArguments) {
  using testing::_;
  using testing::FieldsAre;
  EXPECT_THAT(settings_for({}), FieldsAre("localhost", 12345, _));
  EXPECT_THAT(settings_for({""}), FieldsAre("", 12345, _));
  EXPECT_THAT(settings_for({"arena", "80", "ignored"}), FieldsAre("arena", 80, _));
}

TEST(Settings, PortIsDecimalAmidWhiteSpace) {
  const std::pair<const char*, int> cases[] = {
      {"65535", 65535}, {" \t+80 \t\n\r\f\v", 80},        {"", 0}, {" \n", 0},
      {"-0", 0},        {"000000000000000000000010", 10},
  };
  for (const auto& [text, port] : cases) EXPECT_EQ(settings_for({"", text}).port, port) << text;
}

TEST(Settings, BadPortsAreRefused) {
  const auto refusal = [](const char* line) {
    return testing::ThrowsMessage<ValueError>(testing::StrEq(line));
  };
  // The last text is both too large and malformed, and the literal error wins.
  for (const char* text : {"80x", "+", "- ", "+ 80", "8 0", "0x50", "99999999999999999999x"}) {
    EXPECT_THAT(
        [&] {
          settings_for({"", text});
        },
        refusal("ValueError: invalid literal for int()"))
        << text;
  }
  // The last two are 2^32 + 80 and 2^64 + 80, which would pass as port 80 if cut to 32 or 64 bits.
  for (const char* text : {"65536", "-1", "4294967376", "18446744073709551696"}) {
    EXPECT_THAT(
        [&] {
          settings_for({"", text});
        },
        refusal("ValueError: port must be 0-65535"))
        << text;
  }
}
