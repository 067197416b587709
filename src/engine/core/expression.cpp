/*
 * Evaluates expressions while parsing them, without building a tree. Evaluate hands the text to an
 * Evaluator, whose methods call each other from the loosest operator down to single values and
 * consume `rest` from the front as they go. Values are passed around as text and turned into
 * numbers only where an operator needs them. Substitute finds the braces in a longer text and runs
 * Evaluate on what is between them. Faults are thrown as ContentErrors that carry the caller's
 * location.
 */
#include "engine/core/expression.h"

#include <cctype>
#include <cmath>
#include <vector>

#include "engine/core/strings.h"

namespace engine {
namespace {

using Value = std::string;

Value FromBool(bool value) { return value ? "true" : "false"; }
// Twelve significant digits hide binary rounding, so 0.1 + 0.2 gives "0.3". A "-0" would count as
// true in IsTrue, which knows only "0".
Value FromNumber(double value) { return fmt::format("{:.12g}", value + 0.0); }  // adding 0 turns -0 into 0
bool IsNameCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.'; }

/// Recursive descent; each method reads one level of precedence, the loosest first.
class Evaluator {
public:
    Evaluator(std::string_view source, const Variables& variables, const Location& where)
        : source(source), rest(source), variables(variables), where(where) {}

    Value Whole() {
        Value value = Choice();
        // Whatever the grammar could not use is still in `rest`: "1 2" stops after the 1 and fails
        // on the 2.
        if (!Trim(rest).empty()) Fail(fmt::format("unexpected '{}'", Trim(rest)));
        return value;
    }

private:
    // Both branches are evaluated, since evaluating is also what moves past their text. A fault in
    // the branch not chosen therefore still throws. The recursion after the colon lets choices be
    // chained: a ? b : c ? d : e.
    Value Choice() {
        Value condition = Either();
        if (!Take("?")) return condition;
        Value yes = Choice();
        Expect(":");
        Value no = Choice();
        return IsTrue(condition) ? yes : no;
    }

    Value Either() {
        // The right side stands first in the || because it must be read even when `value` already
        // decides the result; skipped, its text would remain in `rest`. Both does the same with
        // &&.
        Value value = Both();
        while (Take("or")) value = FromBool(IsTrue(Both()) || IsTrue(value));
        return value;
    }

    Value Both() {
        Value value = Comparison();
        while (Take("and")) value = FromBool(IsTrue(Comparison()) && IsTrue(value));
        return value;
    }

    Value Comparison() {
        // The recursion makes `not` looser than a comparison, so "not a == b" negates the whole of
        // "a == b".
        if (Take("not")) return FromBool(!IsTrue(Comparison()));
        Value left = Sum();
        if (Take("==")) return FromBool(Equal(left, Sum()));
        if (Take("!=")) return FromBool(!Equal(left, Sum()));
        // XML keeps '<' for itself.
        if (Take("le")) return FromBool(Number(left) <= Number(Sum()));
        if (Take("lt")) return FromBool(Number(left) < Number(Sum()));
        // This must be tried before ">", which would match its first character and leave the "="
        // behind.
        if (Take(">=")) return FromBool(Number(left) >= Number(Sum()));
        if (Take(">")) return FromBool(Number(left) > Number(Sum()));
        return left;
    }

    Value Sum() {
        // The loop groups from the left: 10 - 3 - 2 is 7 - 2, which gives 5. Product works the
        // same way.
        for (Value value = Product();;) {
            if (Take("+"))
                value = FromNumber(Number(value) + Number(Product()));
            else if (Take("-"))
                value = FromNumber(Number(value) - Number(Product()));
            else
                return value;
        }
    }

    Value Product() {
        for (Value value = Atom();;) {
            if (Take("*"))
                value = FromNumber(Number(value) * Number(Atom()));
            else if (Take("/"))
                value = FromNumber(Number(value) / Divisor());
            else if (Take("%"))
                value = FromNumber(std::fmod(Number(value), Divisor()));
            else
                return value;
        }
    }

    // Reads the right side of both "/" and "%", so that neither can be given a zero.
    double Divisor() {
        const double divisor = Number(Atom());
        if (divisor == 0) Fail("division by zero");
        return divisor;
    }

    Value Atom() {
        if (Take("-")) return FromNumber(-Number(Atom()));
        if (Take("(")) {
            Value value = Choice();
            Expect(")");
            return value;
        }
        if (Take("'")) {
            // Without a closing quote, find gives npos and Cut takes all that is left, so Expect
            // then reports the missing quote. Spaces inside the quotes are kept.
            Value text(Cut(rest.find('\'')));
            Expect("'");
            return text;
        }
        // The failed Takes above have already skipped the spaces before the word. Digits and dots
        // are name characters, so "0.5" is cut as one word like any name.
        const std::string_view word = Cut(std::ranges::find_if_not(rest, IsNameCharacter) - rest.begin());
        if (word.empty()) Fail("a value is missing");
        // A parenthesis makes the word a function even if a variable has the same name. Variables
        // in turn come before literals.
        if (Take("(")) return Function(word, Arguments());
        if (const auto variable = variables.find(word); variable != variables.end()) return variable->second;
        if (word != "true" && word != "false" && !ParseNumber<double>(word))
            Fail(fmt::format("unknown name '{}'", word));
        return Value(word);
    }

    std::vector<Value> Arguments() {
        // At least one argument is required, so Function can read the first without a check.
        std::vector<Value> arguments{Choice()};
        while (Take(",")) arguments.push_back(Choice());
        Expect(")");
        return arguments;
    }

    Value Function(std::string_view name, const std::vector<Value>& arguments) const {
        const double a = Number(arguments[0]);
        if (name == "pick") {
            // The first argument is the index and counts from 0: pick(1, 'iron', 'gold') reads
            // arguments[2], 'gold'. With these three arguments an index of 2 fails, as 2 + 1
            // reaches the size.
            if (a < 0 || a + 1 >= static_cast<double>(arguments.size())) Fail(fmt::format("no choice {} to pick", a));
            return arguments[ToInt(a) + 1];
        }
        if (arguments.size() == 1) {
            if (name == "floor") return FromNumber(std::floor(a));
            // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5
            // gives 4.
            if (name == "round") return FromNumber(std::nearbyint(a));
            if (name == "abs") return FromNumber(std::abs(a));
            if (name == "sin") return FromNumber(std::sin(a * kRadiansPerDegree));
            if (name == "cos") return FromNumber(std::cos(a * kRadiansPerDegree));
        } else if (arguments.size() == 2) {
            if (name == "min") return FromNumber(std::min(a, Number(arguments[1])));
            if (name == "max") return FromNumber(std::max(a, Number(arguments[1])));
            if (name == "pow") return FromNumber(std::pow(a, Number(arguments[1])));
        }
        Fail(fmt::format("no function '{}' of {} arguments", name, arguments.size()));
    }

    static bool Equal(const Value& a, const Value& b) {
        const auto number = ParseNumber<double>(a);
        // Numbers match by value, so '1.0' equals 1. The test of `number` is needed because two
        // words both parse to nothing, and those empty results would compare as equal.
        return a == b || (number && number == ParseNumber<double>(b));
    }

    double Number(const Value& value) const {
        if (const auto number = ParseNumber<double>(value)) return *number;
        Fail(fmt::format("'{}' is not a number", value));
    }

    std::string_view Cut(size_t length) {
        // substr clamps the length, so npos from a failed search means all that is left.
        const std::string_view piece = rest.substr(0, length);
        rest.remove_prefix(piece.size());
        return piece;
    }

    // Skips spaces even when the token does not match. A token made of letters must end where the
    // word ends, so "or" is not taken from "order".
    bool Take(std::string_view token) {
        Cut(rest.find_first_not_of(' '));
        if (!rest.starts_with(token)) return false;
        const bool startsLongerName =
            IsNameCharacter(token.back()) && rest.size() > token.size() && IsNameCharacter(rest[token.size()]);
        if (!startsLongerName) Cut(token.size());
        return !startsLongerName;
    }

    void Expect(std::string_view token) {
        if (!Take(token)) Fail(fmt::format("{} is missing", token));
    }

    [[noreturn]] void Fail(std::string_view message) const {
        throw ContentError(where, fmt::format("{} in {{{}}}", message, source));
    }

    // `source` stays whole for error messages while `rest` shrinks. These views and references do
    // not own their data, so an Evaluator must not outlive the call that made it.
    std::string_view source, rest;
    const Variables& variables;
    const Location& where;
};

}  // namespace

std::string Evaluate(std::string_view expression, const Variables& variables, const Location& where) {
    return Evaluator(expression, variables, where).Whole();
}

std::string Substitute(std::string_view text, const Variables& variables, const Location& where) {
    std::string result;
    // Each round handles one opening brace and drops what it has read, so inserted values are not
    // searched for braces again. "a{{b{1 + 1}" becomes "a{b2".
    for (size_t open; (open = text.find('{')) != text.npos;) {
        result += text.substr(0, open);
        text.remove_prefix(open + 1);
        if (text.starts_with('{')) {
            result += '{';
            text.remove_prefix(1);
            continue;
        }
        // The first closing brace ends the expression, even one inside quotes.
        const size_t close = text.find('}');
        if (close == text.npos) throw ContentError(where, "a '{' is never closed");
        result += Evaluate(text.substr(0, close), variables, where);
        text.remove_prefix(close + 1);
    }
    return result += text;
}

// The test is on the text, not the number, so a literal 0.0 counts as true while a computed zero
// is written as "0" and does not.
bool IsTrue(std::string_view value) { return !value.empty() && value != "0" && value != "false"; }

}  // namespace engine
