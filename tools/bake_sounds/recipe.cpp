/*
 * Parses recipe text into a list of Recipe values, one line at a time. Each line is wrapped in a
 * Words, which hands out its words on demand; a heading starts a new recipe, and any other line
 * with words becomes a layer of the latest one. The helpers throw errors that carry no position,
 * and ReadRecipes adds the file and line. The first fault ends the parse.
 */
#include "recipe.h"

#include <charconv>
#include <fstream>
#include <iomanip>
#include <map>
#include <sstream>

namespace bake {
namespace {

// The whole text has to be used up, so "12x" is refused. from_chars also accepts "inf" and "nan",
// which is why the value must be tested for being finite.
float ToNumber(const std::string& text) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        throw std::runtime_error("'" + text + "' is not a number");
    return value;
}

// Guards values that are divided by later: Filter divides by q, and Curve by its frequencies.
float ToPositive(const std::string& text) {
    const float value = ToNumber(text);
    if (value <= 0) throw std::runtime_error("'" + text + "' must be above 0");
    return value;
}

/// The words of one line, up to a comment. Quotes hold a word with spaces together.
class Words {
public:
    explicit Words(const std::string& line) : stream(line) {}

    // Skipping the spaces first matters, because it brings the end of the line or the '#' into
    // view. A '#' inside an unquoted word is part of that word.
    bool More() { return !(stream >> std::ws).eof() && stream.peek() != '#'; }

    std::string Next() {
        if (!More()) throw std::runtime_error("the line ends too soon");
        std::string word;
        stream >> std::quoted(word);
        return word;
    }

    float Number() { return ToNumber(Next()); }
    float Positive() { return ToPositive(Next()); }

    // "300>800>400" becomes three points and "440" a single one, which holds steady. The gap in
    // "300>>400" is an empty piece, which ToPositive refuses.
    Curve Glide() {
        Curve curve;
        std::istringstream points(Next());
        for (std::string point; std::getline(points, point, '>');) curve.points.push_back(ToPositive(point));
        // An empty quoted word yields no pieces at all, and Curve::At needs at least one point.
        if (curve.Empty()) throw std::runtime_error("a frequency is missing");
        return curve;
    }

private:
    std::istringstream stream;
};

// The tables map a word to a pointer to a Layer member, so a new option of a plain kind needs just
// a row here and a field there. An option given twice keeps its last value.
void ReadOption(Words& words, Layer& layer) {
    static const std::map<std::string, float Layer::*> kNumbers = {
        {"rough", &Layer::rough}, {"drive", &Layer::drive}, {"attack", &Layer::attack},  {"release", &Layer::release},
        {"at", &Layer::at},       {"gain", &Layer::gain},   {"pitch", &Layer::pitch},    {"every", &Layer::every},
        {"step", &Layer::step},   {"fade", &Layer::fade},   {"scatter", &Layer::scatter}};
    static const std::map<std::string, Curve Layer::*> kCurves = {{"hz", &Layer::hz},
                                                                  {"lowpass", &Layer::lowpass},
                                                                  {"highpass", &Layer::highpass},
                                                                  {"bandpass", &Layer::bandpass}};

    const std::string name = words.Next();
    if (kNumbers.contains(name)) {
        layer.*kNumbers.at(name) = words.Number();
    } else if (kCurves.contains(name)) {
        layer.*kCurves.at(name) = words.Glide();
    } else if (name == "q") {
        layer.q = words.Positive();
    } else if (name == "throat") {
        layer.throat = words.Positive();
    } else if (name == "decay") {
        // Even 0 counts as given. It stops ApplyEnvelope from using its default decay for
        // generated sounds.
        layer.decay = words.Number();
    } else if (name == "repeat") {
        // The cast drops the fraction, so 2.9 gives 2.
        layer.repeats = static_cast<int>(words.Positive());
    } else if (name == "vowels") {
        layer.vowels = words.Next();
    } else if (name == "vibrato") {
        layer.vibratoHz = words.Positive();
        layer.vibratoSemitones = words.Number();
    } else if (name == "tremolo") {
        layer.tremoloHz = words.Positive();
        layer.tremoloDepth = words.Number();
    } else {
        throw std::runtime_error("unknown option '" + name + "'");
    }
}

Layer ReadLayer(const std::string& source, Words& words) {
    static const std::map<std::string, Source> kGenerators = {
        {"sine", Source::kSine},      {"triangle", Source::kTriangle}, {"saw", Source::kSaw},
        {"square", Source::kSquare},  {"metal", Source::kMetal},       {"noise", Source::kNoise},
        {"crackle", Source::kCrackle}};

    Layer layer;
    if (kGenerators.contains(source)) {
        layer.source = kGenerators.at(source);
        // Set for generators alone; ApplyEnvelope takes a length above 0 as the sign of one.
        layer.seconds = words.Positive();
    } else if (source == "use") {
        layer.source = Source::kUse;
        layer.arguments = {words.Next()};
    } else if (source == "notes") {
        layer.source = Source::kNotes;
        // Braces evaluate from left to right, so the words keep their order. Arguments of an
        // ordinary function call would not promise that.
        layer.arguments = {words.Next(), words.Next()};
    } else if (source == "score") {
        layer.source = Source::kScore;
    } else if (source == "sox") {
        // Takes the rest of the line as sox's own words, so the loop over options below finds
        // nothing left.
        layer.source = Source::kSox;
        while (words.More()) layer.arguments.push_back(words.Next());
    } else {
        throw std::runtime_error("unknown source '" + source + "'");
    }
    while (words.More()) ReadOption(words, layer);
    return layer;
}

Recipe ReadHeading(bool isSound, Words& words) {
    Recipe recipe;
    recipe.name = words.Next();
    if (isSound) recipe.loudness = words.Number();
    while (words.More()) {
        const std::string option = words.Next();
        if (option == "loop")
            recipe.loopSeconds = words.Positive();
        else if (option == "stereo")
            recipe.stereo = true;
        else
            throw std::runtime_error("unknown option '" + option + "'");
    }
    return recipe;
}

void ReadLine(Words words, const std::string& place, std::vector<Recipe>& recipes) {
    // Blank lines and pure comments end here, before Next would complain about them.
    if (!words.More()) return;
    const std::string first = words.Next();
    if (first == "sound" || first == "part")
        recipes.emplace_back(ReadHeading(first == "sound", words)).place = place;
    else if (recipes.empty())
        throw std::runtime_error("expected 'sound' or 'part'");
    else
        recipes.back().layers.emplace_back(ReadLayer(first, words)).place = place;
}

}  // namespace

std::vector<Recipe> ReadRecipes(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::vector<Recipe> recipes;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        // Counts skipped lines too, so the number matches the one an editor shows.
        const std::string place = file.string() + ":" + std::to_string(++number);
        try {
            ReadLine(Words(line), place, recipes);
        } catch (const std::runtime_error& error) {
            throw RecipeError(place, error.what());
        }
    }
    return recipes;
}

}  // namespace bake
