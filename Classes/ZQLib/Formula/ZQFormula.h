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

    void setFormula(const ZQString& text) { text_ = text.str(); }
    float calculate();
    float calculate(const ZQString& text);
    /// Whether the last formula was malformed.
    bool failed() const { return fault_ != nullptr; }

private:
    float evaluate();
    float evaluatePart(const ZQString& text);
    void fail(const char* fault);

    ZQString getToken();
    ZQString getVariableToken();
    ZQString getForceStrToken();

    void takeOperator(char op);
    void popOpStackToCalStackToLeft();
    void popOpStackToCalStackToBrackets();
    void applyNewestOperator();
    ZQString popFromCalStack();
    float choose(float condition, const std::string& choices);
    float getValueByToken(const ZQString& token);
    float getValueFromVariableMap(const std::string& token);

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
