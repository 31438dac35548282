// A game of one button, which takes the place of the real one under the real programs' `main`. It
// tells on standard error of all that a platform does to it, each thing on a line of its own.

#include <cstdio>

#include "engine/audio/audio_source.h"
#include "engine/core/files.h"
#include "engine/core/random.h"
#include "engine/core/type_of.h"
#include "engine/scene/clock.h"
#include "engine/scene/input.h"
#include "engine/scene/screen.h"
#include "engine/services/launch.h"
#include "engine/services/settings.h"
#include "engine/types.h"
#include "engine/ui/text.h"
#include "game/types.h"

namespace tamberlode {
namespace {

// Puts the whole line together first and hands it over in one call. The desktop and drive tests
// search standard error for these texts, so a change of wording here breaks them.
template <class... Arguments>
void Tell(std::string_view pattern, const Arguments&... arguments) {
    std::fputs(("probe: " + Format(pattern, arguments...) + "\n").c_str(), stderr);
}

std::string SaveFile() {
    return application::persistentDataPath() + "/probe.json";
}

}  // namespace

// Holds a count that survives a restart, as Start reads back the file that Add writes. The rest of
// it turns what the platform delivers into lines of text.
class Probe final : public Component {
public:
    Ref<Text> label;
    int count = 0;

    void Add(int amount) {
        count += amount;
        label->text = ToText(count);
        Require<AudioSource>().Play();
        // Only `count` is read back. The other values take a float, the clock's numbers and text
        // beyond ASCII through the JSON writer.
        const Json::Map save{{"count", count},
                             {"luck", random::Range(0.0f, 1.0f)},
                             {"frame", clock::frame()},
                             {"time", static_cast<float>(clock::time())},
                             {"word", "骰子"}};
        files::Replace(SaveFile(), Json(save).Dump());
        Tell("count {0}", count);
    }

private:
    void Start() override {
        // Without a file, as on a first start, the count stays 0.
        if (files::Exists(SaveFile()))
            count = Json::Parse(files::Read(SaveFile()))["count"].integer();
        label->text = ToText(count);
        const bool developing = services::launchOptions().mode == LaunchMode::Developing;
        Tell("started at {0} in {1}{2}", count, device::info().language,
             developing ? ", developing" : "");
    }

    void Update() override {
        // std::exchange stores the new area and answers the old one, so a line is written only
        // when it changes.
        if (const Rect area = screen::safeArea(); std::exchange(_area, area) != area) {
            Tell("area {0} {1} {2} {3}", area.x, area.y, area.width, area.height);
        }
        // Told on a change only: going from 0 to 6 fingers writes one line, and holding them
        // writes no more.
        if (const auto down = input::touches().size(); std::exchange(_fingers, down) != down) {
            Tell("fingers {0}", down);
        }
        if (input::WentDown(MouseButton::Left)) Tell("mouse");
        if (input::wheel() != 0) Tell("wheel {0}", input::wheel());
        if (!input::typedText().empty()) Tell("typed {0}", input::typedText());
        if (input::WentDown(Key::Up)) StartRoutine(Post());
        // Leaves Update as an exception, which the engine logs before it carries on with later
        // frames. It stands last, so nothing else in this Update is skipped.
        if (input::WentDown(Key::Down)) throw Error("Down is not the way");
    }

    Routine Post() {
        // A local of the coroutine, so the request is kept while the routine waits. The value has
        // a space in it, which a form must encode.
        const auto request = http::PostForm(settings().webService + "/echo", {{"word", "a b"}});
        co_await WaitUntilDone(request);
        // A failed request tells its error in place of a body.
        Tell("reply {0} {1}", request->status,
             request->failed() ? "failed: " + request->error : request->body);
    }

    void Paused(bool paused) override { Tell(paused ? "paused" : "resumed"); }
    void Focused(bool focused) override { Tell(focused ? "focused" : "unfocused"); }
    void Quitting() override { Tell("quitting"); }

    Rect _area;
    std::size_t _fingers = 0;

    // Add is listed beside the fields so that a button in the scene can call it by name, as
    // "Probe.Add".
    DESCRIBE(Probe, Component, label, count, Add)
};

void RegisterGameTypes() {
    RegisterEngineTypes();
    types::Register<Probe>("game");
}

}  // namespace tamberlode
