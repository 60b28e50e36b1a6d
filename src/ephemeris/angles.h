#pragma once
// The angles every part of the solar theory and its users write, in radians,
// each the binary64 value nearest the exact one, defined once.

namespace dunmoral {

inline constexpr double kPi = 3.141592653589793;
inline constexpr double kHalfPi = 1.5707963267948966;
inline constexpr double kTwoPi = 6.283185307179586;
inline constexpr double kArcsecond = 4.84813681109536e-06;  // one second of arc

}  // namespace dunmoral
