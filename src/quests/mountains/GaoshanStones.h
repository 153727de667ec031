#pragma once

/// What the stone circles on the mountain share: the stages of their quest line. The pentagon is played from
/// `PentagonStoneLaid` to `PentagonOpen`, the triangle from there to `TriangleOpen`; each pattern stone of a circle
/// raises the line by one on its way.
namespace GaoshanStones {

enum Stage {
    Unfound,
    Found,
    FireBurnt,
    PentagonStoneLaid,
    PentagonSign = 8,
    PentagonOpen = 10,
    TriangleStonesLaid,
    TriangleSign = 14,
    TriangleOpen,
};

int Current();
/// The line is played in this game: solo or on the host, never on the online second player.
bool PlaysHere();

}  // namespace GaoshanStones
