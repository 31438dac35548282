// The driver, with the probe for a game: as a program, and in this process under a Player.

#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "engine/core/text.h"
#include "engine/platform/headless/driver_protocol.h"
#include "engine/render/bitmap.h"
#include "engine/scene/clock.h"
#include "engine/services/ad_stage.h"
#include "tests/support/child_process.h"
#include "tests/support/player.h"

namespace tamberlode {
namespace {

using testing::HasSubstr;

const LaunchOptions kProbe{.assetFolder = PROBE_FOLDER "/assets"};

// Answers the first object of that name, or null if there is none, so a test can also check that
// something is absent.
Json ObjectNamed(const Json& tree, const std::string& name) {
    for (const Json& object : tree["objects"].list()) {
        if (object["name"] == name) return object;
    }
    return {};
}

// Compares x, y, width and height, with room for the rounding that layout and projection leave.
void ExpectRect(const Json& object, std::array<double, 4> expected) {
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(object["rect"].list().at(i).number(), expected[i], 0.01) << object.Dump();
    }
}

TEST(Drive, AnswersEachLineAndQuitsAsThePlayerWould) {
    const TempFolder data;
    // Runs the program once over these lines and answers its output by lines. The data folder is
    // the same for each call, so a count saved by one run is there in the next.
    const auto drive = [&](const std::string& commands) {
        // Started from the root folder, so the program must find its assets without help from the
        // working folder.
        ChildProcess program({"env", "--chdir=/", PROBE_FOLDER "/probe-drive", "--data-dir",
                              data.path(), "--size", "270x480", "--language", "zh_CN"},
                             commands);
        EXPECT_EQ(program.Wait(), 0);
        EXPECT_THAT(program.errors(), AllOf(HasSubstr("in Chinese"), HasSubstr("quitting")));
        return Split(Trim(program.output()), '\n');
    };
    const std::string fine = R"({"scene":"Startup"})";
    const auto refused = testing::StartsWith(R"({"error":)");

    // Three lines to refuse: bytes that are not UTF-8 with a stray quote, 100,000 letters, and an
    // empty line.
    const std::string junk = "\xff\xfe\"\n" + std::string(100000, 'x') + "\n\n";
    // Seven lines get five answers, as `quit` gives none and the step after it is not carried out.
    // The tap ends in a carriage return and the picture's name has a space, and both must work.
    EXPECT_THAT(drive("tap 135 440\r\n" + junk + "shot " + data / "a shot.png\nquit\nstep 1\n"),
                testing::ElementsAre(fine, refused, refused, refused, fine));
    const Bitmap shot = Bitmap::Decode(files::Read(data / "a shot.png"));
    EXPECT_EQ(shot.height(), 480);
    // At this size the button covers 85 to 185 across and 420 to 460 down. So the first point lies
    // on it and the second, at a height of 40, well above it.
    EXPECT_EQ(Pixel::From(shot.Get(95, 440)), (Pixel{0xf0, 0xa0, 0x30, 0xff}));
    EXPECT_EQ(Pixel::From(shot.Get(95, 40)), (Pixel{0x20, 0x40, 0x60, 0xff}));

    // A new process, yet the count is 1: the tap in the first run was saved and has been loaded
    // again.
    EXPECT_EQ(ObjectNamed(Json::Parse(drive("tree").at(0)), "Count")["text"], "1");
}

TEST(Drive, ALanguageMayBeNamedInAnyCaseOrByALocale) {
    const TempFolder data;
    for (const auto& [given, name] : {std::pair{"english", "English"},
                                      {"zh_CN.UTF-8", "Chinese"},
                                      {"ChineseTraditional", "Chinese"}}) {
        ChildProcess program(
            {PROBE_FOLDER "/probe-drive", "--data-dir", data.path(), "--language", given},
            "quit\n");
        EXPECT_EQ(program.Wait(), 0) << given;
        EXPECT_THAT(program.errors(), HasSubstr(Format("in {0}", name))) << given;
    }
}

TEST(Drive, TheTreeTellsWhatIsWhere) {
    Player player(kProbe);
    const Json tree = AnswerCommand(player, "tree");
    const Json card = ObjectNamed(tree, "Card");
    const Json canvas = ObjectNamed(tree, "Canvas");
    const Json button = ObjectNamed(tree, "Add");

    // Screen pixels, though the card stands in the world: its collider of 2 by 3 units covers 200
    // by 300 pixels.
    ExpectRect(card, {270, 130, 200, 300});
    EXPECT_EQ(card["sprite"], "icon_coin");
    EXPECT_EQ(card["components"]["BoxCollider"]["size"].Dump(), "[2.0,3.0,0.1]");
    EXPECT_TRUE(card["parent"].isNull());

    ExpectRect(button, {170, 840, 200, 80});
    // Links between objects are given as ids within the same tree, both for a parent and for a
    // component's reference, such as the probe's label below.
    EXPECT_EQ(button["parent"], canvas["id"]);
    EXPECT_EQ(button["click"], "Probe.Add");
    EXPECT_EQ(button["argument"], 1);
    EXPECT_EQ(button["interactable"], true);

    EXPECT_EQ(canvas["components"]["Probe"]["label"], ObjectNamed(tree, "Count")["id"]);
    EXPECT_TRUE(ObjectNamed(tree, "Hidden").isNull());
}

TEST(Drive, CommandsTakeTheirFrames) {
    Player player(kProbe);
    // A row has a command, the frames it must take and the count after it, and the rows build on
    // each other. Steps fit rounding to the nearest frame, with at least one for a time above
    // zero: 0.001 seconds takes 1, and 0.0167, which is 1.002 frames, takes 1 as well. Touches
    // take no frame themselves, so the lifted finger counts as a click only after the next step.
    const struct {
        const char* command;
        int frames;
        const char* count;
    } steps[] = {
        {"step 0", 0, "0"},      {"step 0.001", 1, "0"},           {"step 0.1", 6, "0"},
        {"tap 270 880", 2, "1"}, {"tap 270 880", 2, "2"},          {"touch 3 down 270 880", 0, "2"},
        {"step 1", 60, "2"},     {"touch 3 move 272 881", 0, "2"}, {"touch 3 up 272 881", 0, "2"},
        {"step 0.0167", 1, "3"}, {"video none", 0, "3"},
    };
    for (const auto& [command, frames, count] : steps) {
        const std::int64_t before = clock::frame();
        EXPECT_EQ(AnswerCommand(player, command)["scene"], "Startup") << command;
        EXPECT_EQ(clock::frame() - before, frames) << command;
        EXPECT_EQ(player.TextOf("Canvas/Add"), count) << command;
    }
    // The table's last command was "video none", and its effect must still hold.
    EXPECT_FALSE(ad_stage::hasVideos());
}

TEST(Drive, ABadCommandIsAnErrorAndDoesNothing) {
    Player player(kProbe);
    // Finger 1 is already down, so pressing it again must be refused below, while finger 2 is not
    // down and cannot be lifted.
    AnswerCommand(player, "touch 1 down 5 5");
    const std::int64_t frame = clock::frame();
    // Besides unknown words and wrong counts of arguments, the list has numbers that are not
    // finite or are far too large, and files that cannot be written. The last would be a
    // placeholder if a command were ever used as a pattern for Format.
    for (const char* command : {"jump",
                                "step",
                                "step -1",
                                "step nan",
                                "step 1e30",
                                "step 1 2",
                                "tap 1",
                                "tap inf 1",
                                "tap 1e38 1e38",
                                "tap 1 2 3",
                                "touch 1 down 5 5",
                                "touch 2 up 5 5",
                                "touch 1 wave 5 5",
                                "touch 99999999999 down 1 1",
                                "key space",
                                "video card",
                                "tree all",
                                "quit now",
                                "shot",
                                "shot /dev/null",
                                "shot /dev/null/a.png",
                                "{0}"}) {
        EXPECT_TRUE(AnswerCommand(player, command)["error"].isText()) << command;
    }
    // No frame may have run, not even for the lines that begin as a valid step or tap.
    EXPECT_EQ(clock::frame(), frame);
}

TEST(Drive, TheLogGivesEachEntryOnceAndFollowsTheSwitch) {
    Player player(kProbe);
    const auto entries = [&] { return AnswerCommand(player, "log")["entries"].Dump(); };
    AnswerCommand(player, "key down");
    EXPECT_EQ(entries(), R"([{"type":"Exception","message":"Down is not the way"}])");
    log::SetEnabled(false);
    AnswerCommand(player, "key down");
    // Empty for two reasons: the first exception was handed out already, and the second came while
    // the log was off.
    EXPECT_EQ(entries(), "[]");
}

TEST(Drive, APlayerCanStartAgainWithTheSameData) {
    const TempFolder data;
    LaunchOptions options = kProbe;
    options.dataFolder = data.path();
    // The first game runs in a child, so this process still has its own single start left for the
    // last line.
    InOwnProcess([&] {
        Player player(options);
        player.Click("Probe.Add", 1);
        player.Tap("Add");
        // A press on the button that is released over the card is no click, so the count stays at
        // the 2 that Click and Tap have made.
        player.Drag(player.RectOf("Add").center(), player.RectOf("Card").center());
        // The button's argument is 1, so a search for one with 2 finds nothing.
        EXPECT_THROW(player.Click("Probe.Add", 2), MissingKeyError);
        EXPECT_THROW(player.WaitFor("Hidden"), MissingKeyError);
    });
    EXPECT_EQ(Player(options).TextOf("Count"), "2");
}

}  // namespace
}  // namespace tamberlode
