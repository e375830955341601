/*
 * Works out the {expressions} in attributes and text. interpolate() finds the braces and passes
 * what they hold to evaluate(), which runs an Evaluator over it and adds the expression to the
 * message of an error. The Evaluator builds no tree: its methods call one another from the loosest
 * operator to the tightest, eat the front of rest_ as they go and return values at once. So each
 * part of an expression has to be read, even one whose value is not used.
 */
#include "content/svg/Expression.h"

#include <cctype>
#include <cmath>
#include <stdexcept>

#include "content/svg/Functions.h"

namespace plimble::content {

namespace {

// Unless both are numbers, the values are compared as text.
bool areEqual(const Value& a, const Value& b) {
    return a.isNumber() && b.isNumber() ? a.number() == b.number() : a.text() == b.text();
}

/// Evaluates while it parses, one function for each level of precedence.
class Evaluator {
public:
    Evaluator(std::string_view text, const Scope& scope, Definitions& definitions)
        : rest_(text), scope_(scope), definitions_(definitions) {}

    Value whole() {
        Value value = conditional();
        skipSpaces();
        // Whatever no rule could use is an error: "1 2" stops at "2".
        if (!rest_.empty()) throw std::runtime_error("cannot read \"" + std::string(rest_) + "\"");
        return value;
    }

private:
    Value conditional() {
        Value condition = logical();
        if (!take("?")) return condition;
        // Both branches are worked out before one is chosen, so an error in the other branch
        // throws as well.
        Value ifTrue = conditional();
        expect(":");
        Value ifFalse = conditional();
        return condition.isTrue() ? ifTrue : ifFalse;
    }

    Value logical() {
        // "and" and "or" rank the same and go from left to right: "1 or 0 and 0" is (1 or 0) and
        // 0, which is false. The right side stands first in the C++ conditions because a short
        // circuit would otherwise leave its text unread.
        for (Value left = comparison();;) {
            if (take("and"))
                left = comparison().isTrue() && left.isTrue();
            else if (take("or"))
                left = comparison().isTrue() || left.isTrue();
            else
                return left;
        }
    }

    Value comparison() {
        Value left = sum();
        if (take("==")) return areEqual(left, sum());
        if (take("!=")) return !areEqual(left, sum());
        // The two-character signs must be tried before "<" and ">", which would match their first
        // half and leave the "=" behind. Comparisons do not chain: in "1 < 2 < 3" the second "<"
        // is left over and refused.
        if (take("<=")) return left.number() <= sum().number();
        if (take(">=")) return left.number() >= sum().number();
        if (take("<")) return left.number() < sum().number();
        if (take(">")) return left.number() > sum().number();
        return left;
    }

    Value sum() {
        // The loop groups from the left, so "10 - 3 - 2" is 5.
        for (Value left = product();;) {
            if (take("+"))
                left = left.number() + product().number();
            else if (take("-"))
                left = left.number() - product().number();
            else
                return left;
        }
    }

    Value product() {
        for (Value left = operand();;) {
            if (take("*"))
                left = left.number() * operand().number();
            else if (take("/"))
                left = left.number() / operand().number();
            else if (take("%"))
                left = std::fmod(left.number(), operand().number());
            else
                return left;
        }
    }

    Value operand() {
        // A sign takes just the next operand, so it binds tighter than "*".
        if (take("-")) return -operand().number();
        if (take("!")) return !operand().isTrue();
        if (take("#")) return "#" + word();
        if (take("'")) return quoted();
        if (take("(")) {
            Value inner = conditional();
            expect(")");
            return inner;
        }
        // word() skips no spaces itself; the failed take() calls above have already done so.
        const std::string name = word();
        if (std::isalpha(static_cast<unsigned char>(name.front())) == 0) return Value(name).number();
        // A name is a function only if a bracket follows; otherwise it is looked up in the scope.
        return take("(") ? callFunction(name, arguments(), definitions_) : scope_.get(name);
    }

    std::vector<Value> arguments() {
        // The opening bracket is already taken. At least one argument is needed, since an empty
        // pair of brackets fails as a missing value.
        std::vector<Value> values{conditional()};
        while (take(",")) values.push_back(conditional());
        expect(")");
        return values;
    }

    Value quoted() {
        // There is no escape for a quote inside the text. If the closing one is missing,
        // everything left is taken and expect() throws.
        std::string text(rest_.substr(0, rest_.find('\'')));
        rest_.remove_prefix(text.size());
        expect("'");
        return text;
    }

    /// A name, a number or the digits of a colour.
    std::string word() {
        // The parameter is unsigned because isalnum is undefined for negative characters.
        const auto belongs = [](unsigned char c) { return std::isalnum(c) != 0 || c == '_' || c == '.'; };
        std::string text;
        for (; !rest_.empty() && belongs(rest_.front()); rest_.remove_prefix(1)) text += rest_.front();
        if (text.empty()) throw std::runtime_error("a value is missing");
        return text;
    }

    bool take(std::string_view token) {
        // Spaces go even if the token does not match; the rest stays, so a caller can try one
        // token after another.
        skipSpaces();
        if (!rest_.starts_with(token)) return false;
        rest_.remove_prefix(token.size());
        return true;
    }

    void expect(const std::string& token) {
        if (!take(token)) throw std::runtime_error("a \"" + token + "\" is missing");
    }

    // If nothing but spaces is left, the search gives npos and min() cuts it to the length.
    void skipSpaces() { rest_.remove_prefix(std::min(rest_.find_first_not_of(" \n"), rest_.size())); }

    std::string_view rest_;
    const Scope& scope_;
    Definitions& definitions_;
};

Value evaluate(std::string_view expression, const Scope& scope, Definitions& definitions) {
    try {
        return Evaluator(expression, scope, definitions).whole();
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(error.what() + (" in {" + std::string(expression) + "}"));
    }
}

}  // namespace

Value interpolate(std::string_view text, const Scope& scope, Definitions& definitions) {
    std::string result;
    for (std::size_t open = text.find('{'); open != text.npos; open = text.find('{')) {
        // The first "}" ends the expression, even inside quotes.
        const std::size_t close = text.find('}', open);
        if (close == text.npos) throw std::runtime_error("a \"}\" is missing in \"" + std::string(text) + "\"");
        // "{2 + 3}" gives the number 5, while "r{2 + 3}" gives the text "r5".
        Value value = evaluate(text.substr(open + 1, close - open - 1), scope, definitions);
        // A number that stands alone keeps its precision.
        if (result.empty() && open == 0 && close + 1 == text.size()) return value;
        result.append(text.substr(0, open)).append(value.text());
        text.remove_prefix(close + 1);
    }
    return result.append(text);
}

}  // namespace plimble::content
