#pragma once

#include "ZQLib/ZQString.h"

#include <map>
#include <vector>

namespace zqLib {

/// Reads the plain operands of a formula. A subclass can give words a value.
class ZQFormulaToken : public engine::Object {
public:
    virtual float getValue(const char* text) { return ZQString(text).floatValue(); }
};

/// Evaluates one line of arithmetic, such as "(@level[1] + 2) * @bonus > 5 ? [10, 20]".
///
/// `+ -` bind least, then `* /`, then `< > = ?`. There is no sign, so -1 is written "0-1". `c ? [a, b]`
/// gives b when c is 0, else a. "@name[default]" is a variable, whose default is evaluated and stored when
/// it has no value yet. Intermediate results keep six decimals.
///
/// A malformed formula logs an error, gives 0 and sets `failed()`.
class ZQFormula : public engine::Object {
public:
    /// The names include their "@".
    using Variables = std::map<ZQString, float>;

    /// The variables stay the caller's. Without any, the formula keeps its own.
    explicit ZQFormula(Variables* variables = nullptr) : ZQFormula(NEW<ZQFormulaToken>(), variables) {}
    ZQFormula(ZQFormulaToken* token, Variables* variables);
    ZQFormula(const ZQFormula&) = delete;
    ZQFormula& operator=(const ZQFormula&) = delete;

    /// Forgets the formula.
    void init() { setFormula({}); }
    void setFormula(const ZQString& text);
    float calculate();
    float calculate(const ZQString& text);
    /// Whether the last formula was malformed.
    bool failed() const { return fault_ != nullptr; }

private:
    float evaluate();
    float evaluatePart(const ZQString& text);
    void fail(const char* fault);

    static bool isOperator(char character);
    char getOperator() const { return text_[cursor_]; }
    ZQString getToken();
    ZQString getVariableToken();
    ZQString getForceStrToken();

    void pushToOpStack(char op) { operators_.push_back(op); }
    char popFromOpStack();
    bool isOpStackEmpty() const { return operators_.empty(); }
    bool bTopPriorityBigEqual(char op) const;
    void pushToCalStack(ZQString operand) { operands_.push_back(std::move(operand)); }
    ZQString popFromCalStack();

    void takeOperator();
    void popOpStackToCalStackToLeft();
    void popOpStackToCalStackToBrackets();
    void calFromCalStack(char op);
    float choose(float condition, const ZQString& choices);
    /// The trimmed parts before and after the first separator outside brackets. None without a separator,
    /// and one when nothing follows it.
    static std::vector<ZQString> splitTwoStr(const std::string& text, const char* separator);
    std::vector<float> getValuesForSplitTwoStr(const ZQString& text, const char* separator);

    static bool isVariable(const std::string& token);
    static ZQString getVariableName(const std::string& token);
    static ZQString getVariableInitToken(const std::string& token);
    float getValueByToken(const ZQString& token);
    float getValueFromVariableMap(const ZQString& token);

    ZQPtr<ZQFormulaToken> token_;
    std::string text_;
    std::vector<char> operators_;
    std::vector<ZQString> operands_;
    std::size_t cursor_ = 0;
    Variables ownVariables_;
    Variables& variables_;
    int depth_ = 0;
    const char* fault_ = nullptr;
};

}  // namespace zqLib
