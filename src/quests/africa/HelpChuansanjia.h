#pragma once

/// The stages of HelpChuansanjia, which the rock, the hidden place and their pangolins share. Level 11's SeeYouAgain
/// reads the stored stage to meet the pangolin again.
namespace HelpChuansanjia {

enum Stage {
    Unseen,
    Seen,       ///< The player has found it pinned under the rock.
    Freed,      ///< The rock is broken: the line is finished.
    Uncovered,  ///< The pangolin has led him to the hidden place and dug it open.
};

int Current();

}  // namespace HelpChuansanjia
