#pragma once

/// What a rewarded advert is watched for.
enum class AdPurpose { LevelHelp, Chest, SosTicket };
