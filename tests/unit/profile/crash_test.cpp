#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "tests/unit/profile/ProfileFixture.h"

namespace {

using SaveCrash = ProfileFixture;

// A child process earns catnip in a loop, each step saving the whole record, and is killed at a
// random moment after its first save. Every time, the file left behind must be a state that was
// saved: it parses, and it is the starting record with more catnip than the round before.
TEST_F(SaveCrash, AKilledSaverAlwaysLeavesASavedState) {
    UserInfoManager* m = StartProfile();
    const UserInfo start = m->userInfo();
    std::mt19937 rng(20261223);
    std::uniform_int_distribution<int> delayUs(0, 3000);

    int lastCatnip = 0;
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(round);
        // Each child picks up where the last one was killed, as a restarted game does.
        ASSERT_TRUE(m->LoadUserInfo());
        int saved[2];
        ASSERT_EQ(pipe(saved), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            UserInfoManager* saver = UserInfoManager::Instance();
            saver->EarnReward(RewardType::Catnip, 1, 0);
            const char one = 1;
            [[maybe_unused]] auto n = write(saved[1], &one, 1);
            for (;;) saver->EarnReward(RewardType::Catnip, 1, 0);
        }
        close(saved[1]);
        char one = 0;
        ASSERT_EQ(read(saved[0], &one, 1), 1);
        close(saved[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);

        const std::string text = ReadSaveText();
        UserInfo onDisk;
        ASSERT_TRUE(onDisk.FromJson(text)) << text.substr(0, 200);
        UserInfo expected = start;
        expected.catnip = onDisk.catnip;
        ASSERT_EQ(text, expected.ToJson());
        ASSERT_GT(onDisk.catnip, lastCatnip);
        lastCatnip = onDisk.catnip;
    }
}

}  // namespace
