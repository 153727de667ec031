#include "server/ServerTest.h"

namespace {

using ReleaseTest = ServerTest;
RUN_ON_BOTH_BACKENDS(ReleaseTest);

TEST_P(ReleaseTest, TellsTheReleaseTheNewsAndTheSwitches) {
    EXPECT_EQ(client->PostText("velunder/ios", {{"userName", "guest"}}), "20230831|||||");
    settings.releaseStamp = 20240101;
    settings.eventTitle = "雾";
    settings.switches = {"qqGroup:12345", "dropNightToDayNeedAds"};
    Restart();
    EXPECT_EQ(client->PostText("velunder/android", {}), "20240101||||E99BBE||qqGroup:12345|dropNightToDayNeedAds");
}

TEST_P(ReleaseTest, ChecksARealNameAndKeepsNothingOfIt) {
    const std::string before = Snapshot();
    const std::pair<const char*, const char*> cases[] = {
        {"11010519491231002X", "1"},                               // born in 1949
        {"11010519491231002x", "1"}, {"110105200901150014", "1"},  // eighteen today
        {"11010520090116001X", "2"},                               // eighteen tomorrow
        {"110105201506010016", "2"}, {"110105201506010017", "0"},  // the last character does not check
        {"110105199902300015", "0"},                               // the 30th of February
        {"1101051949123100", "0"},   {"", "0"},
    };
    for (const auto& [id, answer] : cases) {
        EXPECT_EQ(client->PostText("velunder/fcmAuth", {{"name", "王小明"}, {"sfz", id}, {"phoneType", "Linux"}}),
                  answer)
            << id;
    }
    EXPECT_EQ(client->PostText("velunder/fcmAuth", {{"name", ""}, {"sfz", "11010519491231002X"}}), "0");
    EXPECT_EQ(Snapshot(), before);
}

TEST_P(ReleaseTest, KeepsOnlyTheNewestErrorReports) {
    for (int i = 0; i < 1000; ++i) {
        Db().Query("INSERT INTO error_log (at, stage, error_text, phone_type) VALUES (0, 'old', '', '')");
    }
    Ok("velunder/error", {{"sql", "save"}, {"errorText", "disk full"}, {"phoneType", "Linux"}});
    EXPECT_EQ(Db().Query("SELECT COUNT(*) FROM error_log").at(0).Int(0), 1000);
    EXPECT_EQ(Db().Query("SELECT stage FROM error_log ORDER BY id DESC LIMIT 1").at(0).Text(0), "save");
    ExpectRefused("velunder/error", {{"sql", "save"}, {"errorText", std::string(100'000, 'e')}}, "ParamError");
}

}  // namespace
