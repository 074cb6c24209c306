#pragma once
// The game itself: six distinct reds out of 01..33 and one blue out of 01..16 make a bet
// and a draw, at 2 yuan a bet. Every check of a ball or a bet reads its limits from here; the
// prize a bet wins follows from core/prize/PrizeRules.h.

namespace Game {

inline constexpr int kRedBalls = 33;   // reds are 01..33
inline constexpr int kBlueBalls = 16;  // blues are 01..16
inline constexpr int kRedsPerBet = 6;  // distinct reds in a bet and in a draw

// The zones of the balls. Reds: small 01..11, middle 12..22, big 23..33 (大中小比), and the
// halves 01..16 and 17..33 (大小). Blues: four zones of four (一区 01..04 .. 四区 13..16), and
// the halves 01..08 and 09..16.
inline constexpr int kRedSmallLast = 11;
inline constexpr int kRedBigFirst = 23;
inline constexpr int kRedBigHalfFirst = 17;
inline constexpr int kBlueZoneSize = 4;
inline constexpr int kBlueBigHalfFirst = 9;

inline constexpr int kBetPriceYuan = 2;

} // namespace Game
