#pragma once

// A one-way tile is passed only along the axis its group chooses: the
// directions group + 1 and its opposite, group + 4.
constexpr bool runsAlongOneWay(int group, int direction)
{
    return direction == group + 1 || direction == group + 4;
}
