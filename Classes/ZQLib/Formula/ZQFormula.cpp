#include "ZQLib/Formula/ZQFormula.h"

#include "Engine/Base/Log.h"
#include "ZQLib/OtherUtil/BracketText.h"

#include <cctype>

namespace zqLib {
namespace {

constexpr int kMaxDepth = 32;
constexpr int kNoOperator = -1;
constexpr char kVariableMark = '@';

int priorityOf(char op) {
    constexpr std::string_view kByPriority[] = {"()", "+-", "*/", "<>=?"};
    for (int priority = 0; const std::string_view operators : kByPriority) {
        if (operators.find(op) != std::string_view::npos) return priority;
        ++priority;
    }
    return kNoOperator;
}

bool isOperator(char character) {
    return priorityOf(character) != kNoOperator;
}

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

/// The first comma that is not inside a nested choice or default.
std::size_t findSeparator(const std::string& choices) {
    std::size_t position = choices.find_first_of(",[");
    while (position != std::string::npos && choices[position] == '[')
        position = choices.find_first_of(",[", findClosingBracket(choices, position, '[', ']'));
    return position;
}

}  // namespace

ZQFormula::ZQFormula(ZQFormulaToken* token, Variables* variables)
    : token_(token), variables_(variables ? *variables : ownVariables_) {}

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

float ZQFormula::evaluate() {
    operators_.clear();
    operands_.clear();
    cursor_ = 0;
    fault_ = depth_ > kMaxDepth ? "too many levels" : nullptr;

    while (cursor_ < text_.size() && !failed()) {
        if (isOperator(text_[cursor_]))
            takeOperator(text_[cursor_++]);
        else if (ZQString token = getToken(); !token.trim().empty())
            operands_.push_back(std::move(token));
    }
    popOpStackToCalStackToLeft();
    return getValueByToken(popFromCalStack());
}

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
    while (isNameCharacter(text_[cursor_]) || text_[cursor_] == kVariableMark)
        ++cursor_;
    const ZQString name = text_.substr(start, cursor_ - start);
    return text_[cursor_] == '[' ? name + "[" + getForceStrToken() + "]" : name;
}

ZQString ZQFormula::getForceStrToken() {
    const std::size_t close = findClosingBracket(text_, cursor_, '[', ']');
    if (close == std::string::npos) {
        fail("a [ without its ]");
        return {};
    }
    const std::size_t start = std::exchange(cursor_, close + 1) + 1;
    return text_.substr(start, close - start);
}

void ZQFormula::takeOperator(char op) {
    if (op == ')') {
        popOpStackToCalStackToBrackets();
        return;
    }
    while (op != '(' && !operators_.empty() && priorityOf(operators_.back()) >= priorityOf(op))
        applyNewestOperator();
    operators_.push_back(op);
}

void ZQFormula::popOpStackToCalStackToLeft() {
    while (!operators_.empty())
        applyNewestOperator();
}

void ZQFormula::popOpStackToCalStackToBrackets() {
    while (!operators_.empty() && operators_.back() != '(')
        applyNewestOperator();
    if (operators_.empty())
        fail("a ) without its (");
    else
        operators_.pop_back();
}

void ZQFormula::applyNewestOperator() {
    const char op = operators_.back();
    operators_.pop_back();
    if (op == '(') fail("a ( without its )");

    const ZQString right = popFromCalStack();
    const float left = getValueByToken(popFromCalStack());
    if (!failed())
        operands_.emplace_back(op == '?' ? choose(left, right) : compute(op, left, getValueByToken(right)));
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

float ZQFormula::choose(float condition, const std::string& choices) {
    const std::size_t comma = findSeparator(choices);
    if (comma == std::string::npos) return 0;
    // Both are evaluated, since either may give a variable its value.
    const float first = evaluatePart(choices.substr(0, comma));
    const ZQString secondText = ZQString(choices.substr(comma + 1)).trim();
    const float second = secondText.empty() ? first : evaluatePart(secondText);
    return condition == 0 ? second : first;
}

float ZQFormula::getValueByToken(const ZQString& token) {
    if (failed()) return 0;
    return token.str().starts_with(kVariableMark) ? getValueFromVariableMap(token)
                                                  : token_->getValue(token.c_str());
}

float ZQFormula::getValueFromVariableMap(const std::string& token) {
    const ZQString name =
        std::string(token.begin(), std::find_if_not(token.begin() + 1, token.end(), isNameCharacter));
    if (const auto known = variables_.find(name); known != variables_.end()) return known->second;

    const std::size_t open = token.find('[');
    const ZQString initial =
        open == std::string::npos ? "" : ZQString(token.substr(open + 1, token.size() - open - 2)).trim();
    const float value = evaluatePart(initial.empty() ? "0" : initial);
    if (!failed()) variables_.emplace(name, value);
    return value;
}

}  // namespace zqLib
