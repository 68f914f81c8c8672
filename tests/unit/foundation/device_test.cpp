/*
 * Checks how the device shape is worked out from the screen size, how it is kept between runs, and
 * on which platforms the log manager writes. The fixture gives a test its own data folder and can
 * restart the engine on it, so one test can act as several runs of the same installation. Log
 * lines are captured around the calls, because they show whether a classification really took
 * place.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Prefs.h"
#include "game/foundation/DeviceManager.h"
#include "game/foundation/LogManager.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class Devices : public ::testing::Test {
protected:
    void SetUp() override {
        // Named after the running test, so that saved preferences cannot leak from one test to
        // another.
        dir = fs::temp_directory_path() /
              ("purrade-device-" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an interrupted earlier run may have left, since a stored device would
        // suppress the classification.
        fs::remove_all(dir);
        Restart();
    }
    void TearDown() override {
        World::Reset();
        fs::remove_all(dir);
    }
    // A new run on the same installation.
    void Restart() {
        // The folder's files stay, so saved preferences carry over and unsaved ones are lost. The
        // classification test relies on the loss: it does not save, and so gets a fresh result for
        // each case.
        World::Reset();
        Platform::SetDataPath(dir.string());
    }
    fs::path dir;
};

// The ratio is the long side over the short side times ten, cut to a whole number: 21 is IPhoneX,
// 20 is LGg6, and 13 is Classic4by3. Anything else listed is Classic16by9. 1999 x 1000 gives
// 19.99, which cuts to 19; rounding to nearest would make it 20 and pick LGg6.
TEST_F(Devices, ClassifiesTheScreenByTheRoundedDownRatio) {
    struct Case {
        int width, height;
        const char* ratioText;
        Device device;
    } cases[] = {
        {2436, 1125, "21.65333", Device::IPhoneX},
        {2880, 1440, "20", Device::LGg6},
        {1920, 1080, "17.77778", Device::Classic16by9},
        {2048, 1536, "13.33333", Device::Classic4by3},
        {2560, 1080, "23.7037", Device::Classic16by9},
        // Portrait is the same shape.
        {1125, 2436, "21.65333", Device::IPhoneX},
        // The edges of the 16:9 band and the values outside every band.
        {1400, 1000, "14", Device::Classic16by9},
        {1999, 1000, "19.99", Device::Classic16by9},
        {1299, 1000, "12.99", Device::Classic16by9},
        {2200, 1000, "22", Device::Classic16by9},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Restart();
        Platform::SetScreenSize(c.width, c.height);
        Log::Capture log;
        EXPECT_EQ(DeviceManager::Instance()->GetDeviceKey(), c.device);
        EXPECT_EQ(log.infos(), (std::vector<std::string>{
                                   c.ratioText, std::string("Your device is : ") + DeviceName(c.device)}));
    }
}

TEST_F(Devices, TheShapeIsClassifiedOncePerInstallation) {
    Platform::SetScreenSize(2436, 1125);
    {
        Log::Capture log;
        EXPECT_EQ(DeviceManager::Instance()->device(), Device::IPhoneX);
        EXPECT_TRUE(log.Contains("Your device is : IPhoneX"));
    }
    // The default of -1 makes a missing key fail the comparison.
    EXPECT_EQ(Prefs::GetInt("Device", -1), static_cast<int>(Device::IPhoneX));

    // A later screen changes nothing, in this run or the next.
    Platform::SetScreenSize(2048, 1536);
    // Stays open across the restart below, so it covers the second run too.
    Log::Capture log;
    EXPECT_EQ(DeviceManager::Instance()->device(), Device::IPhoneX);
    // Without the save, the restart would forget the device and classify the new screen.
    ASSERT_TRUE(Prefs::Save());
    Restart();
    // This screen would classify as Classic4by3, so getting IPhoneX shows that the stored value
    // wins.
    Platform::SetScreenSize(2048, 1536);
    EXPECT_EQ(DeviceManager::Instance()->device(), Device::IPhoneX);
    EXPECT_FALSE(log.Contains("Your device is"));
}

TEST_F(Devices, LogManagerWritesOnTheDesktopOnly) {
    for (auto [kind, written] :
         {std::pair{PlatformKind::Desktop, true}, std::pair{PlatformKind::Android, false},
          std::pair{PlatformKind::IPhone, false}}) {
        Platform::SetPlatform(kind);
        Log::Capture log;
        LogManager::Log("dev line");
        // The comparison is true when exactly this one line was logged, and that must agree with
        // the platform's flag.
        EXPECT_EQ(log.infos() == std::vector<std::string>{"dev line"}, written) << static_cast<int>(kind);
    }
}

}  // namespace
