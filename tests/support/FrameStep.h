#pragma once
// The frame length the tests step a world by: a 60 Hz screen.
namespace brivex::test {

inline constexpr float kFrame = 1.0f / 60.0f;

} // namespace brivex::test
