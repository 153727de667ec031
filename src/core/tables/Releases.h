#pragma once

#include <string_view>

#include "core/GameEnums.h"

namespace Constants {

inline constexpr std::string_view VersionName = "V2.4.3";

// Release stamps: the date as yyyymmdd, so a later release has the larger one. Save migration goes by them.
inline constexpr int Version1_0 = 20181020;
inline constexpr int Version1_1 = 20181108;
inline constexpr int Version1_3 = 20190101;
inline constexpr int Version1_3_2 = 20190109;
inline constexpr int Version1_4 = 20190126;
inline constexpr int Version1_4_2 = 20190212;
inline constexpr int Version1_5 = 20190308;
inline constexpr int Version1_5_1 = 20190317;
inline constexpr int Version1_6 = 20190520;
inline constexpr int Version1_7 = 20190622;
inline constexpr int Version1_8 = 20190815;
inline constexpr int Version1_9 = 20191101;
inline constexpr int Version2_0 = 20200315;
inline constexpr int Version2_0_1 = 20200401;
inline constexpr int Version2_0_4 = 20200615;
inline constexpr int Version2_1 = 20200925;
inline constexpr int Version2_1_2 = 20201001;
inline constexpr int Version2_2 = 20210501;
inline constexpr int Version2_3 = 20221001;
inline constexpr int Version2_4 = 20230502;
inline constexpr int Version2_4_2 = 20230730;
inline constexpr int Version2_4_3 = 20230831;
inline constexpr int VersionCurrent = Version2_4_3;

/// The store of this edition.
inline constexpr AndroidFrom androidFrom = AndroidFrom::LumbriteCome;

}  // namespace Constants
