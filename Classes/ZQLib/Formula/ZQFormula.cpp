/*
 * Evaluates a formula from left to right with two stacks, one of operators and one of operands
 * kept as text. evaluate alternates between takeOperator, which first computes what binds at least
 * as tightly, and getToken, which reads a number, a variable or a bracketed text. Operands get
 * their value only when an operator uses them. Choices and variable defaults are formulas
 * themselves and run in a nested ZQFormula that shares the variables. The first fault stops the
 * work and travels up to calculate, which logs it.
 */
#include "ZQLib/Formula/ZQFormula.h"

#include "Engine/Base/Log.h"
#include "ZQLib/OtherUtil/BracketText.h"

#include <cctype>

namespace zqLib {
namespace {

// The outermost formula has depth 0, so 32 nested levels pass and the next one fails. This bounds
// the recursion through evaluatePart.
constexpr int kMaxDepth = 32;
constexpr int kNoOperator = -1;
constexpr char kVariableMark = '@';

// The index in the table is the priority. Parentheses rank lowest, so a stacked "(" stops
// bTopPriorityBigEqual and shields the operators beneath it.
int priorityOf(char op) {
    constexpr std::string_view kByPriority[] = {"()", "+-", "*/", "<>=?"};
    for (int priority = 0; const std::string_view operators : kByPriority) {
        if (operators.find(op) != std::string_view::npos) return priority;
        ++priority;
    }
    return kNoOperator;
}

// Takes an unsigned char because isalnum is undefined for negative values, which bytes beyond
// ASCII can be as plain char.
bool isNameCharacter(unsigned char character) {
    return std::isalnum(character) != 0;
}

float compute(char op, float left, float right) {
    switch (op) {
        case '+': return left + right;
        case '-': return left - right;
        case '*': return left * right;
        case '/': return left / right;
        case '<': return left < right ? 1 : 0;
        case '>': return left > right ? 1 : 0;
        default: return left == right ? 1 : 0;
    }
}

}  // namespace

// variables_ is a reference to the caller's map or to ownVariables_, so a caller's map must
// outlive the formula.
ZQFormula::ZQFormula(ZQFormulaToken* token, Variables* variables)
    : token_(token), variables_(variables ? *variables : ownVariables_) {}

void ZQFormula::setFormula(const ZQString& text) {
    text_ = text.str();
    operators_.clear();
    operands_.clear();
}

float ZQFormula::calculate(const ZQString& text) {
    setFormula(text);
    return calculate();
}

float ZQFormula::calculate() {
    const float value = evaluate();
    if (!failed()) return value;
    engine::logError("the formula \"%s\" has %s", text_.c_str(), fault_);
    return 0;
}

// For "1+2*3" the "*" binds tighter than the stacked "+", so both wait until the end: 2 * 3 gives
// 6, then 1 + 6 gives 7. An empty formula fails for want of an operand.
float ZQFormula::evaluate() {
    operators_.clear();
    operands_.clear();
    cursor_ = 0;
    fault_ = depth_ > kMaxDepth ? "too many levels" : nullptr;

    while (cursor_ < text_.size() && !failed()) {
        if (isOperator(text_[cursor_]))
            takeOperator();
        else if (ZQString token = getToken(); !token.trim().empty())
            pushToCalStack(std::move(token));
    }
    popOpStackToCalStackToLeft();
    return getValueByToken(popFromCalStack());
}

// The part has its own stacks and cursor, so the half-done work here is untouched, but variables
// it sets are seen here too. It does not log; its fault is handed on, and a null one changes
// nothing.
float ZQFormula::evaluatePart(const ZQString& text) {
    ZQFormula part(token_, &variables_);
    part.depth_ = depth_ + 1;
    part.setFormula(text);
    const float value = part.evaluate();
    fail(part.fault_);
    return value;
}

void ZQFormula::fail(const char* fault) {
    if (!failed()) fault_ = fault;
}

bool ZQFormula::isOperator(char character) {
    return priorityOf(character) != kNoOperator;
}

ZQString ZQFormula::getToken() {
    const std::size_t start = cursor_;
    for (; cursor_ < text_.size() && !isOperator(text_[cursor_]); ++cursor_) {
        if (text_[cursor_] == kVariableMark) return getVariableToken();
        if (text_[cursor_] == '[') return getForceStrToken();
        if (text_[cursor_] == ']') fail("a ] without its [");
    }
    return ZQString(text_.substr(start, cursor_ - start)).trim();
}

ZQString ZQFormula::getVariableToken() {
    const std::size_t start = cursor_;
    // Needs no length check: at the end of the text, text_[cursor_] is the terminating null, which
    // is no name character.
    while (isNameCharacter(text_[cursor_]) || text_[cursor_] == kVariableMark)
        ++cursor_;
    const ZQString name = text_.substr(start, cursor_ - start);
    return text_[cursor_] == '[' ? name + "[" + getForceStrToken() + "]" : name;
}

// Takes the text between the brackets unevaluated, so operators within it are not seen yet. At the
// start of "[10, 20]" it gives "10, 20" and leaves the cursor at 8. Without a closing bracket the
// cursor stays put, and only the failed() test in evaluate ends the loop.
ZQString ZQFormula::getForceStrToken() {
    const std::size_t close = findClosingBracket(text_, cursor_, '[', ']');
    if (close == std::string::npos) {
        fail("a [ without its ]");
        return {};
    }
    const std::size_t start = std::exchange(cursor_, close + 1) + 1;
    return text_.substr(start, close - start);
}

char ZQFormula::popFromOpStack() {
    const char op = operators_.back();
    operators_.pop_back();
    return op;
}

// Counting equal priority makes operators group from the left: "8-3-2" is 5 - 2 = 3, not 8 - 1 =
// 7.
bool ZQFormula::bTopPriorityBigEqual(char op) const {
    return !isOpStackEmpty() && priorityOf(operators_.back()) >= priorityOf(op);
}

ZQString ZQFormula::popFromCalStack() {
    if (operands_.empty()) {
        fail("too few operands");
        return {};
    }
    ZQString operand = std::move(operands_.back());
    operands_.pop_back();
    return operand;
}

void ZQFormula::takeOperator() {
    const char op = getOperator();
    ++cursor_;
    if (op == ')') {
        popOpStackToCalStackToBrackets();
        return;
    }
    // A "(" computes nothing, since what stands before it still waits for the value in the
    // parentheses.
    while (op != '(' && bTopPriorityBigEqual(op))
        calFromCalStack(popFromOpStack());
    pushToOpStack(op);
}

void ZQFormula::popOpStackToCalStackToLeft() {
    while (!isOpStackEmpty())
        calFromCalStack(popFromOpStack());
}

void ZQFormula::popOpStackToCalStackToBrackets() {
    while (!isOpStackEmpty()) {
        const char op = popFromOpStack();
        if (op == '(') return;
        calFromCalStack(op);
    }
    fail("a ) without its (");
}

void ZQFormula::calFromCalStack(char op) {
    // Only the final emptying of the stack can bring a "(" here; a matching ")" would have removed
    // it.
    if (op == '(') fail("a ( without its )");

    // The right operand was pushed last, so it comes off first. It stays text because for "?" it
    // holds the choices. The left one is evaluated first, so in "@a[1] + @a" the default is stored
    // before the right side looks for it.
    const ZQString right = popFromCalStack();
    const float left = getValueByToken(popFromCalStack());
    if (!failed())
        pushToCalStack(ZQString(op == '?' ? choose(left, right) : compute(op, left, getValueByToken(right))));
}

float ZQFormula::choose(float condition, const ZQString& choices) {
    // Both are evaluated, since either may give a variable its value.
    const std::vector<float> values = getValuesForSplitTwoStr(choices, ",");
    // Choices without a comma give 0 whatever the condition. With nothing after the comma, the one
    // value serves both cases.
    if (values.empty()) return 0;
    return condition == 0 ? values.back() : values.front();
}

// Jumps over bracketed stretches, so "@a[1,2], 3" is cut at its second comma into "@a[1,2]" and
// "3". An unclosed bracket yields no parts.
std::vector<ZQString> ZQFormula::splitTwoStr(const std::string& text, const char* separator) {
    const std::string stops = std::string(separator) + '[';
    std::size_t position = text.find_first_of(stops);
    while (position != std::string::npos && text[position] == '[')
        position = text.find_first_of(stops, findClosingBracket(text, position, '[', ']'));
    if (position == std::string::npos) return {};

    std::vector parts{ZQString(text.substr(0, position)).trim(), ZQString(text.substr(position + 1)).trim()};
    if (parts.back().empty()) parts.pop_back();
    return parts;
}

std::vector<float> ZQFormula::getValuesForSplitTwoStr(const ZQString& text, const char* separator) {
    std::vector<float> values;
    for (const ZQString& part : splitTwoStr(text, separator))
        values.push_back(evaluatePart(part));
    return values;
}

bool ZQFormula::isVariable(const std::string& token) {
    return token.starts_with(kVariableMark);
}

ZQString ZQFormula::getVariableName(const std::string& token) {
    return std::string(token.begin(), std::find_if_not(token.begin() + 1, token.end(), isNameCharacter));
}

ZQString ZQFormula::getVariableInitToken(const std::string& token) {
    const std::size_t open = token.find('[');
    if (open == std::string::npos) return {};
    // Relies on getVariableToken having ended the token with "]"; the 2 stands for the two
    // brackets. "@level[1]" has 9 characters and its "[" at 6, which leaves 1 character, "1".
    return ZQString(token.substr(open + 1, token.size() - open - 2)).trim();
}

float ZQFormula::getValueByToken(const ZQString& token) {
    if (failed()) return 0;
    return isVariable(token) ? getValueFromVariableMap(token) : token_->getValue(token.c_str());
}

// A stored value wins, and the default is then not evaluated. A variable with neither value nor
// default is stored as 0. A default that fails is not stored, so it leaves no value behind.
float ZQFormula::getValueFromVariableMap(const ZQString& token) {
    const ZQString name = getVariableName(token);
    if (const auto known = variables_.find(name); known != variables_.end()) return known->second;

    const ZQString initial = getVariableInitToken(token);
    const float value = evaluatePart(initial.empty() ? "0" : initial);
    if (!failed()) variables_.emplace(name, value);
    return value;
}

}  // namespace zqLib
