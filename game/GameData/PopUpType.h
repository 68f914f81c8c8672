#pragma once

// Which window a queued pop-up asks for; the queue only ever shows Cfm notices.
enum class PopUpType : int { Default = 0, CfmFunc = 1, Cfm = 2 };
