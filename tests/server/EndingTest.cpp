#include <gtest/gtest.h>

#include "server/Ending.h"

namespace {

using server::Ending;
using server::EndStep;
using Phase = server::Progress::Phase;

TEST(EndingTest, AStopClosesTheIdleAtOnceWhatStillComesAfterItsTimeAndNeverWhatIsWorkedOnOrAnswered) {
    struct Case {
        Ending why;
        Phase seen, now;
        bool arrived;
        EndStep step;
    };
    const Case cases[] = {
        // Chosen to make room: closed as it was seen, an idle one by giving up its wait, and left be once it moved on.
        {Ending::kRoom, Phase::kBody, Phase::kBody, false, EndStep::kClose},
        {Ending::kRoom, Phase::kIdle, Phase::kIdle, true, EndStep::kCancel},
        {Ending::kRoom, Phase::kIdle, Phase::kHead, false, EndStep::kGoOn},
        {Ending::kRoom, Phase::kBody, Phase::kWorking, false, EndStep::kGoOn},
        // The stop begins: only the idle on which nothing came go.
        {Ending::kStopping, Phase::kIdle, Phase::kIdle, false, EndStep::kCancel},
        {Ending::kStopping, Phase::kIdle, Phase::kIdle, true, EndStep::kGoOn},
        {Ending::kStopping, Phase::kBody, Phase::kBody, false, EndStep::kGoOn},
        {Ending::kStopping, Phase::kOpening, Phase::kOpening, false, EndStep::kGoOn},
        // What still comes has had its time.
        {Ending::kUnread, Phase::kOpening, Phase::kOpening, false, EndStep::kClose},
        {Ending::kUnread, Phase::kHead, Phase::kHead, true, EndStep::kClose},
        {Ending::kUnread, Phase::kBody, Phase::kBody, false, EndStep::kClose},
        {Ending::kUnread, Phase::kIdle, Phase::kIdle, false, EndStep::kClose},
        {Ending::kUnread, Phase::kIdle, Phase::kIdle, true, EndStep::kGoOn},
        {Ending::kUnread, Phase::kWorking, Phase::kWorking, false, EndStep::kGoOn},
        {Ending::kUnread, Phase::kWriting, Phase::kWriting, false, EndStep::kGoOn},
        // The end.
        {Ending::kAll, Phase::kWorking, Phase::kWorking, false, EndStep::kClose},
        {Ending::kAll, Phase::kIdle, Phase::kIdle, true, EndStep::kClose},
    };
    for (const Case& one : cases) {
        EXPECT_EQ(server::StepOnEnding(one.why, one.seen, one.now, one.arrived), one.step)
            << static_cast<int>(one.why) << " seen " << static_cast<int>(one.seen) << " now "
            << static_cast<int>(one.now) << " arrived " << one.arrived;
    }
}

}  // namespace
