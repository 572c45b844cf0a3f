// Constants shared by the geometric routines.
#pragma once

constexpr double kPi = 3.14159265358979323846;
