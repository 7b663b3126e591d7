#pragma once

// Plates and gates, portals, receptacles and spheres pair up by colour group.
constexpr int groupCount = 3;

// The group whose texture variant shows an object or tile. A group outside
// 0..2 cannot come from a level file, but no texture array may be indexed
// with one: it looks like group 0.
constexpr int textureGroup(int group) { return group >= 0 && group < groupCount ? group : 0; }
