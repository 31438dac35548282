/*
 * Serves a line-based protocol: ServeCommands reads a line, AnswerCommand finds its function by
 * the first word, and the answer goes out as JSON with a newline. The functions take their
 * arguments from Words in order, make sure that none is left over, and only then act on the driver
 * or the engine. Any exception becomes an answer with an "error", so a bad command does not end
 * the session.
 */
#include "engine/platform/headless/driver_protocol.h"

#include "engine/core/text.h"
#include "engine/platform/headless/inspection.h"
#include "engine/scene/scene.h"
#include "engine/services/ad_stage.h"

namespace tamberlode {
namespace {

constexpr std::size_t kLongestLine = 8192;

template <class T>
using Choices = std::initializer_list<std::pair<std::string_view, T>>;

// What is left of a command, taken word by word. Each mistake is a ParseError.
class Words {
public:
    explicit Words(std::string_view line) : _left(Trim(line)) {}

    std::string_view Next() {
        // Without a blank the search gives npos, and the word is all that is left. "tap 10 20"
        // yields "tap" and leaves "10 20".
        const std::string_view word = _left.substr(0, _left.find_first_of(" \t"));
        if (word.empty()) throw ParseError("A word is missing");
        _left = Trim(_left.substr(word.size()));
        return word;
    }

    // Takes the remainder as one piece, blanks included, and leaves nothing behind.
    std::string Rest() {
        if (_left.empty()) throw ParseError("A word is missing");
        return std::string(std::exchange(_left, {}));
    }

    // Braces fix the order of evaluation from left to right, so x is read before y. A call with
    // parentheses would not promise that.
    Vector2 Point() { return {ParseFloat(Next()), ParseFloat(Next())}; }

    template <class T>
    T OneOf(Choices<T> choices) {
        const std::string_view word = Next();
        std::vector<std::string> names;
        // The names are gathered along the way, so when nothing matches the message can list every
        // choice.
        for (const auto& [name, value] : choices) {
            if (name == word) return value;
            names.emplace_back(name);
        }
        throw ParseError(Format("\"{0}\" is none of {1}", word, Join(names, ", ")));
    }

    // Called before a command acts, so that a bad one does nothing.
    void End() const {
        if (!_left.empty()) throw ParseError(Format("Did not expect \"{0}\"", _left));
    }

private:
    // Kept trimmed, so empty means that no word is left. It is a view, so the line given to the
    // constructor must outlive this object.
    std::string_view _left;
};

Json::Map SceneAnswer() {
    return {{"scene", scene::name()}};
}

Json Step(Driver& driver, Words& words) {
    const float seconds = ParseFloat(words.Next());
    words.End();
    driver.Step(seconds);
    return SceneAnswer();
}

Json Tap(Driver& driver, Words& words) {
    const Vector2 point = words.Point();
    words.End();
    driver.Tap(point);
    return SceneAnswer();
}

Json MoveFinger(Driver& driver, Words& words) {
    const int finger = ParseInt(words.Next());
    const auto phase = words.OneOf<TouchPhase>(
        {{"down", TouchPhase::Began}, {"move", TouchPhase::Moved}, {"up", TouchPhase::Ended}});
    const Vector2 point = words.Point();
    words.End();
    driver.Touch(finger, phase, point);
    return SceneAnswer();
}

Json Press(Driver& driver, Words& words) {
    // Only the four arrows have names here; any other key is answered with an error.
    const auto key = words.OneOf<Key>(
        {{"up", Key::Up}, {"down", Key::Down}, {"left", Key::Left}, {"right", Key::Right}});
    words.End();
    driver.Press(key);
    return SceneAnswer();
}

Json ScriptVideos(Driver&, Words& words) {
    const auto script = words.OneOf<VideoScript>({{"finished", VideoScript::Finished},
                                                  {"skipped", VideoScript::Skipped},
                                                  {"failed", VideoScript::Failed},
                                                  {"none", VideoScript::None}});
    words.End();
    ad_stage::SetScript(script);
    return SceneAnswer();
}

Json ListTree(Driver&, Words& words) {
    words.End();
    Json::Map answer = SceneAnswer();
    answer["objects"] = inspection::Objects();
    return answer;
}

Json ListLog(Driver& driver, Words& words) {
    // Checked before TakeLog, which empties the log: a mistyped command must not lose the entries.
    // The answer leaves out their traces.
    words.End();
    Json::List entries;
    for (const Driver::LogEntry& entry : driver.TakeLog()) {
        entries.emplace_back(Json::Map{{"type", ToText(entry.type)}, {"message", entry.message}});
    }
    return Json::Map{{"entries", std::move(entries)}};
}

Json Shoot(Driver& driver, Words& words) {
    // Rest takes the whole line, so a path may contain blanks and there is nothing left for End to
    // check.
    driver.Shot(words.Rest());
    return SceneAnswer();
}

// None at the end of the input. Of a line that is too long, only enough is kept to show that.
std::optional<std::string> ReadLine(std::FILE* input) {
    std::string line;
    // Held as an int, since as a char EOF could not be told from a real byte.
    for (int next = std::getc(input); next != '\n'; next = std::getc(input)) {
        // A last line without a newline still counts. An empty line is returned as an empty string
        // and not as none, so it does not end the session.
        if (next == EOF) return line.empty() ? std::nullopt : std::optional(line);
        // Keeps up to 8193 characters, one over the limit, which is enough for AnswerCommand to
        // refuse the line. The rest is still read, so that the next command starts at its own
        // line.
        if (line.size() <= kLongestLine) line.push_back(static_cast<char>(next));
    }
    return line;
}

}  // namespace

Json AnswerCommand(Driver& driver, std::string_view line) {
    try {
        // The checks stand inside the try, so that they too are answered and not thrown at the
        // caller.
        if (line.size() > kLongestLine) throw ParseError("The line is too long");
        if (line.find('\0') != line.npos) throw ParseError("The line holds a null character");
        Words words(line);
        const auto command = words.OneOf<Json (*)(Driver&, Words&)>({{"step", &Step},
                                                                     {"tap", &Tap},
                                                                     {"touch", &MoveFinger},
                                                                     {"key", &Press},
                                                                     {"video", &ScriptVideos},
                                                                     {"tree", &ListTree},
                                                                     {"log", &ListLog},
                                                                     {"shot", &Shoot}});
        return command(driver, words);
    } catch (const std::exception& error) {
        return Json::Map{{"error", error.what()}};
    }
}

void ServeCommands(Driver& driver, std::FILE* commands, std::FILE* answers) {
    while (const std::optional<std::string> line = ReadLine(commands)) {
        // Quitting is handled here and gets no answer; AnswerCommand does not know the word.
        if (Trim(*line) == "quit") return;
        const std::string answer = AnswerCommand(driver, *line).Dump() + "\n";
        // Each answer is flushed at once, since the other side may wait for it before sending
        // more. If it cannot be written, serving ends.
        if (std::fputs(answer.c_str(), answers) == EOF || std::fflush(answers) == EOF) return;
    }
}

}  // namespace tamberlode
