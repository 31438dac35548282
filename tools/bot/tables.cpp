/*
 * Plays batches of trials and condenses the results into tables of fixed width. Each table first
 * has all of its trials played, then reduces the records of one setup, or of all careers, to
 * least, median and most through Spread. Results are matched to setups by position alone, so the
 * order in which setups are listed must be kept until the last line is printed. The turns are
 * added up along the way as the answer to the caller.
 */
#include "tools/bot/tables.h"

#include <cstdio>
#include <numeric>

namespace tamberlode::bot {
namespace {

// One figure of many records, in rising order.
class Spread {
public:
    // The figure may be a field or a method without arguments, since std::invoke takes both:
    // Outcome::turns is read, Career::runs is called. There must be at least one record, because
    // the figures below read from the sorted values without asking whether there are some.
    template <class Record, class Figure>
    Spread(const std::vector<Record>& records, Figure figure) {
        for (const Record& record : records) _values.push_back(std::invoke(figure, record));
        std::sort(_values.begin(), _values.end());
    }

    int least() const { return _values.front(); }
    // With an even count this is the upper of the two in the middle: 1, 3, 5 and 9 give 5.
    int median() const { return _values[_values.size() / 2]; }
    int most() const { return _values.back(); }
    std::int64_t sum() const { return std::reduce(_values.begin(), _values.end(), std::int64_t{}); }

    // These widths add up to 22 and fit the headings that the callers print, so both have to
    // change together.
    std::string text() const { return Format("{0,7}{1,8}{2,7}", least(), median(), most()); }

private:
    std::vector<int> _values;
};

void Print(const std::string& line) {
    std::puts(line.c_str());
}

// What the heroes' table knows of one level.
struct Column {
    // Entry i belongs to hero i of the catalogue, which holds because PrintHeroes adds them in
    // that order.
    std::vector<int> medians;  // by hero
    int bestScore = 0;
    int mostTurns = 0;
};

void PrintHeroLine(const HeroOffer& hero, std::size_t index, const std::vector<Column>& columns) {
    std::string line = Format("{0,-12}{1,13}", hero.name, hero.price);
    int sum = 0;
    for (const Column& column : columns) {
        const int median = column.medians[index];
        // The best is sought among all heroes on this level, and those who tie for it each get a
        // star.
        const int best = *std::max_element(column.medians.begin(), column.medians.end());
        line += Format("{0,7}{1}", median, median == best ? "*" : " ");
        sum += median;
    }
    // The mean is cut to a whole number: medians of 7 and 8 give 7.
    Print(line + Format("{0,7}", sum / std::ssize(columns)));
}

// The title takes 24 places and each figure 8, where a hero's line takes 25 and then 7 with one
// more for the star. The digits therefore end in the same place, at 32 for the first level.
void PrintFooter(const char* title, const std::vector<Column>& columns, int Column::*figure) {
    std::string line = Format("{0,-24}", title);
    for (const Column& column : columns) line += Format("{0,8}", column.*figure);
    Print(line);
}

}  // namespace

std::int64_t PrintRuns(const Trials& trials, const std::vector<Setup>& setups) {
    // One list of outcomes for each setup, in the same order, with the runs over the seeds inside.
    const std::vector<std::vector<Outcome>> outcomes = trials.PlayRuns(setups);
    Print(Format("Runs over {0} seeds", trials.seeds));
    Print("                                       score                 turns");
    Print("policy    hero  upgrades  level  least  median   most  least  median   most");
    std::int64_t played = 0;
    for (std::size_t i = 0; i < setups.size(); ++i) {
        const Setup& setup = setups[i];
        const Spread turns(outcomes[i], &Outcome::turns);
        Print(Format("{0,-10}{1,4}{2,10}{3,7}{4}{5}", setup.policy, setup.heroId, setup.upgrades,
                     setup.levelId, Spread(outcomes[i], &Outcome::score).text(), turns.text()));
        played += turns.sum();
    }
    return played;
}

std::int64_t PrintHeroes(const Trials& trials, const Catalogue& catalogue, int upgrades,
                         Policy policy) {
    std::vector<Setup> setups;
    for (const HeroOffer& hero : catalogue.heroes) {
        for (const std::string& levelId : catalogue.levelIds) {
            // Levels change fastest, which the sorting into columns below depends on. A hero who
            // can have fewer upgrades than asked for gets as many as there are.
            setups.push_back({hero.id, std::min(upgrades, hero.upgrades), levelId, policy});
        }
    }
    const std::vector<std::vector<Outcome>> outcomes = trials.PlayRuns(setups);

    std::vector<Column> columns(catalogue.levelIds.size());
    std::int64_t played = 0;
    for (std::size_t i = 0; i < setups.size(); ++i) {
        const Spread scores(outcomes[i], &Outcome::score);
        const Spread turns(outcomes[i], &Outcome::turns);
        // With 3 levels, setup 7 is hero 2 on level 1: the remainder gives the level, and the
        // order of adding gives the hero.
        Column& column = columns[i % columns.size()];
        column.medians.push_back(scores.median());
        column.bestScore = std::max(column.bestScore, scores.most());
        column.mostTurns = std::max(column.mostTurns, turns.most());
        played += turns.sum();
    }

    Print(Format("Median scores of the {0} policy over {1} seeds; * is the best on a level", policy,
                 trials.seeds));
    std::string heading = Format("{0,-12}{1,13}", "hero", "price");
    // The blank after each level stands above the place of the star.
    for (const std::string& levelId : catalogue.levelIds) heading += Format("{0,7} ", levelId);
    Print(heading + "   mean");
    for (std::size_t i = 0; i < catalogue.heroes.size(); ++i) {
        PrintHeroLine(catalogue.heroes[i], i, columns);
    }
    PrintFooter("best score", columns, &Column::bestScore);
    PrintFooter("most turns", columns, &Column::mostTurns);
    return played;
}

std::int64_t PrintCareers(const Trials& trials, Policy policy) {
    const std::vector<Career> careers = trials.PlayCareers(policy);
    Print(Format("Careers of the {0} policy over {1} seeds, given up after {2} runs", policy,
                 trials.seeds, Career::kMostRuns));
    Print("runs until             least  median   most");
    // The labels are padded to 21 places, so that the figures line up under the heading.
    Print("all levels are open  " + Spread(careers, &Career::runsToAllLevels).text());
    Print("all heroes are owned " + Spread(careers, &Career::runsToAllHeroes).text());
    Print("both                 " + Spread(careers, &Career::runs).text());
    return Spread(careers, &Career::turns).sum();
}

}  // namespace tamberlode::bot
