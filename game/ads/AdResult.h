#pragma once

// How a shown advert ended, as the advertising service reports it.
enum class AdResult { Failed = 0, Skipped = 1, Finished = 2 };
