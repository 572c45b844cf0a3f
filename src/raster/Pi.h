// Pi, for every layer that turns degrees into radians or samples a curve: the geometry, the
// objects and the headless canvas. It lives in the lowest layer so that all of them share it.
#pragma once

// In extended precision, for the computations done in long double, and as a double for the
// rest. The double is the long double rounded once, which is the double nearest pi.
constexpr long double kPiL = 3.141592653589793238462643383279502884L;
constexpr double kPi = static_cast<double>(kPiL);
static_assert(kPi == 3.14159265358979323846, "the double nearest pi");
