/*
 * Evaluates arithmetic and fills in texts with one recursive parser that eats rest_ from the
 * front. expression climbs through the binary operators, unary takes the signs before an operand,
 * and primary reads brackets, quoted words, names and literals. An operand that is a variable
 * stays a Value until number or words reads it; that reading starts a new Parser on the variable's
 * own text in its own scope. Failures throw a SourceError that quotes the text.
 */
#include "Tools/ContentCompiler/Source/Expression.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <variant>

namespace content {

namespace {

/// Variables stay unevaluated for as long as possible, since they may turn out to be words, lists or maps.
using Operand = std::variant<double, std::string, Value>;
using Arguments = std::vector<double>;

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

/// A number in [0, 1) that looks random but depends on the seed alone.
double scatter(double seed) {
    // Seeds count in thousandths, so 1 and 1.0004 give the same number. The added constant keeps a
    // seed of 0 from staying 0 through the steps below.
    auto bits = static_cast<std::uint64_t>(std::llround(seed * 1000)) + 0x9E3779B97F4A7C15U;
    bits = (bits ^ (bits >> 30U)) * 0xBF58476D1CE4E5B9U;
    bits = (bits ^ (bits >> 27U)) * 0x94D049BB133111EBU;
    // The top 24 bits divided by 2^24 reach at most 1 - 2^-24, so the result stays below 1.
    return std::ldexp(static_cast<double>(bits >> 40U), -24);
}

struct Function {
    std::size_t arity;
    double (*call)(const Arguments&);
};

const std::map<std::string, Function> kFunctions = {
    {"sin", {1, [](const Arguments& a) { return std::sin(a[0] * kRadiansPerDegree); }}},
    {"cos", {1, [](const Arguments& a) { return std::cos(a[0] * kRadiansPerDegree); }}},
    {"abs", {1, [](const Arguments& a) { return std::abs(a[0]); }}},
    {"floor", {1, [](const Arguments& a) { return std::floor(a[0]); }}},
    {"sqrt", {1, [](const Arguments& a) { return std::sqrt(a[0]); }}},
    {"rand", {1, [](const Arguments& a) { return scatter(a[0]); }}},
    {"min", {2, [](const Arguments& a) { return std::min(a[0], a[1]); }}},
    {"max", {2, [](const Arguments& a) { return std::max(a[0], a[1]); }}},
};

// A higher precedence binds tighter. Comparisons and logic yield 1 or 0, and % takes the sign of
// its divisor: -90 % 360 is -90 - 360 * floor(-0.25) = 270.
struct Operator {
    std::string_view sign;
    int precedence;
    std::function<double(double, double)> apply;
};

// Longer signs come before those that they begin with.
const std::vector<Operator> kOperators = {
    {"||", 1, std::logical_or()},
    {"&&", 2, std::logical_and()},
    {"==", 3, std::equal_to()},
    {"!=", 3, std::not_equal_to()},
    {"<=", 3, std::less_equal()},
    {">=", 3, std::greater_equal()},
    {"<", 3, std::less()},
    {">", 3, std::greater()},
    {"+", 4, std::plus()},
    {"-", 4, std::minus()},
    {"*", 5, std::multiplies()},
    {"/", 5, std::divides()},
    {"%", 5, [](double a, double b) { return a - b * std::floor(a / b); }},
};

/// A value as it appears inside a text: the result when it is arithmetic, else its own words.
std::string spelled(const Value& value) {
    // Text such as "2 * 3" becomes 6, while "red" fails as arithmetic, unless a variable has that
    // name, and is kept as a word.
    try {
        return format(value.number());
    } catch (const SourceError&) {
        return value.text();
    }
}

class Parser {
public:
    Parser(std::string_view text, const Scope& scope, const SourceLocation& where)
        : text_(text), rest_(text), scope_(scope), where_(where) {}

    double wholeNumber() {
        const double result = number(expression());
        if (!rest_.empty()) fail("unexpected \"" + std::string(rest_) + "\"");
        return result;
    }

    std::string wholeText() {
        std::string result;
        // With i = 2 and n = 4, "$i of $(n + 1)" becomes "2 of 5". Spaces outside brackets belong
        // to the text, so this loop tests rest_ directly and not through accept, which skips them.
        for (std::size_t sign = rest_.find('$'); sign != std::string_view::npos; sign = rest_.find('$')) {
            result += rest_.substr(0, sign);
            rest_.remove_prefix(sign + 1);
            if (rest_.starts_with('(')) {
                // primary stops at the closing bracket, so with i = 2 "$(i)+1" gives "2+1" and not
                // 3.
                result += words(primary());
            } else if (nameLength(rest_) > 0) {
                // Just the name is taken: "$size.x" fills in size and leaves ".x" as text; a
                // member needs "$(size.x)".
                const Value value = variable(name());
                // A quoted "007" stays as written; unquoted, it would be read as arithmetic and
                // come out as 7.
                result += value.isQuoted() ? value.text() : spelled(value);
            } else {
                result += '$';
                if (rest_.starts_with('$')) rest_.remove_prefix(1);
            }
        }
        return result + std::string(rest_);
    }

private:
    Operand expression(int leastPrecedence = 0) {
        Operand left = unary();
        while (true) {
            skipSpaces();
            const auto op =
                std::ranges::find_if(kOperators, [&](const auto& o) { return rest_.starts_with(o.sign); });
            if (op == kOperators.end() || op->precedence < leastPrecedence) return left;
            rest_.remove_prefix(op->sign.size());
            // Asking for one level more makes equal operators group to the left: in 8 - 2 - 1 the
            // inner call returns 2 at the second minus, so the result is 6 - 1 = 5.
            const Operand right = expression(op->precedence + 1);
            // One side that is a string is enough to compare as words: compare gives 0 for equal
            // words, which op then tests against 0. Two bare variables are compared as numbers.
            const bool comparesWords =
                (op->sign == "==" || op->sign == "!=") &&
                (std::holds_alternative<std::string>(left) || std::holds_alternative<std::string>(right));
            left = comparesWords ? op->apply(words(left).compare(words(right)), 0)
                                 : op->apply(number(left), number(right));
        }
    }

    Operand unary() {
        // Signs bind tighter than the binary operators: with i = 2, "!i == 0" is (!i) == 0, which
        // gives 1.
        if (accept('-')) return -number(unary());
        if (accept('+')) return number(unary());
        if (accept('!')) return number(unary()) == 0 ? 1.0 : 0.0;
        return primary();
    }

    Operand primary() {
        accept('$');
        if (accept('(')) {
            Operand inner = expression();
            expect(')');
            return inner;
        }
        if (accept('\'')) {
            std::string quoted(rest_.substr(0, rest_.find('\'')));
            rest_.remove_prefix(quoted.size());
            expect('\'');
            return quoted;
        }
        // Names are tried before literals because from_chars would take "inf" and "nan" for
        // numbers.
        if (nameLength(rest_) > 0) return named(name());
        double literal = 0;
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), literal);
        if (error != std::errc()) fail("a number is expected");
        rest_.remove_prefix(static_cast<std::size_t>(end - rest_.data()));
        return literal;
    }

    Operand named(const std::string& word) {
        if (word == "true" || word == "false") return word == "true" ? 1.0 : 0.0;
        if (accept('(')) return call(word);
        Value value = variable(word);
        while (true) {
            if (accept('.')) {
                value = member(value, name());
            } else if (accept('[')) {
                value = element(value, number(expression()));
                expect(']');
            } else {
                return value;
            }
        }
    }

    Operand call(const std::string& function) {
        std::vector<Operand> operands{expression()};
        while (accept(','))
            operands.push_back(expression());
        expect(')');
        const Value* first = std::get_if<Value>(operands.data());
        // Both choices were worked out above, so an error thrown in either ends the call. The
        // chosen one is passed on unread and may be words, a list or a map.
        if (function == "if" && operands.size() == 3) return operands[number(operands[0]) != 0 ? 1 : 2];
        if (function == "has" && first != nullptr) return *first ? 1.0 : 0.0;
        if (function == "count" && first != nullptr) return static_cast<double>(first->list().size());
        const auto known = kFunctions.find(function);
        if (known == kFunctions.end() || known->second.arity != operands.size())
            fail("there is no function \"" + function + "\" of these arguments");
        Arguments arguments;
        for (const Operand& operand : operands)
            arguments.push_back(number(operand));
        return known->second.call(arguments);
    }

    /// Pairs answer to x and y, and to w and h: brackets would need quoting inside a YAML list.
    Value member(const Value& value, const std::string& key) const {
        // An absent key gives a null Value and no error, so has(item.icon) can ask for it.
        if (value.isMap()) return value[key];
        if (key == "x" || key == "w") return element(value, 0);
        if (key == "y" || key == "h") return element(value, 1);
        fail("there is no member \"" + key + "\"");
    }

    /// Indices wrap around, so that a short list of colours can serve a long row.
    Value element(const Value& value, double index) const {
        // A single value counts as a list of one, so with size 5 both size.x and size.y are 5.
        // Fractions of an index are cut off, and index 4 into three elements gives 4 % 3 = 1.
        const std::vector<Value> elements = value.list();
        if (elements.empty() || index < 0) fail("there is no element " + format(index));
        return elements[static_cast<std::size_t>(index) % elements.size()];
    }

    Value variable(const std::string& word) const {
        const Value* value = scope_.find(word);
        if (value == nullptr) fail("unknown variable \"" + word + "\"");
        return *value;
    }

    double number(const Operand& operand) const {
        if (std::holds_alternative<std::string>(operand)) fail("a number is expected");
        const Value* value = std::get_if<Value>(&operand);
        if (value != nullptr && !value->isScalar()) fail("a variable holds no number");
        const double result = value != nullptr ? value->number() : std::get<double>(operand);
        // Infinity and NaN, as from 1 / 0 or sqrt(-1), are stopped here when the operand is read,
        // not when it is made.
        if (!std::isfinite(result)) fail("the result is not a number");
        return result;
    }

    std::string words(const Operand& operand) const {
        if (const auto* text = std::get_if<std::string>(&operand)) return *text;
        // A null variable reads as no words, so it equals ''.
        if (const auto* value = std::get_if<Value>(&operand)) return *value ? spelled(*value) : "";
        return format(number(operand));
    }

    std::string name() {
        std::string word(rest_.substr(0, nameLength(rest_)));
        rest_.remove_prefix(word.size());
        return word;
    }

    void skipSpaces() {
        while (rest_.starts_with(' ') || rest_.starts_with('\n'))
            rest_.remove_prefix(1);
    }

    bool accept(char sign) {
        skipSpaces();
        if (!rest_.starts_with(sign)) return false;
        rest_.remove_prefix(1);
        return true;
    }

    void expect(char sign) {
        if (!accept(sign))
            fail(std::string("a ") + sign + " is missing (inside [] or {}, quote what has a comma)");
    }

    [[noreturn]] void fail(const std::string& reason) const {
        constexpr std::size_t kLongestQuote = 80;
        throw SourceError(where_, reason + " in \"" + std::string(text_.substr(0, kLongestQuote)) + "\"");
    }

    std::string_view text_;
    std::string_view rest_;
    const Scope& scope_;
    const SourceLocation& where_;
};

}  // namespace

double evaluate(std::string_view expression, const Scope& scope, const SourceLocation& where) {
    return Parser(expression, scope, where).wholeNumber();
}

std::string interpolate(std::string_view text, const Scope& scope, const SourceLocation& where) {
    return Parser(text, scope, where).wholeText();
}

std::size_t nameLength(std::string_view text) {
    // The ranges are ASCII and a digit cannot lead: "size2.x" gives 5 and "2x" gives 0.
    const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
    std::size_t length = 0;
    while (length < text.size() &&
           (isLetter(text[length]) || (length > 0 && text[length] >= '0' && text[length] <= '9')))
        ++length;
    return length;
}

}  // namespace content
