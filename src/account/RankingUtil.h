#pragma once

/// The platform's leaderboards, and the rules of youth mode.
namespace RankingUtil {

/// Reports the days survived to the platform's leaderboard.
void SubmitRankingData(int level, int day);
/// Whether a minor may play at this hour.
bool PeopleModeCanPlayTime();

}  // namespace RankingUtil
