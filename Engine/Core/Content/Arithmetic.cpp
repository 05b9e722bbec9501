/*
 * Evaluates arithmetic by recursive descent, computing as it reads instead of building a tree. Sum
 * calls Product, Product calls Factor, and Factor goes down to Atom or back up to Sum for a
 * bracket, so the nesting of the calls gives the operators their precedence. All of them eat from
 * the front of the same `rest_`. A failure clears `valid_` for good and yields 0, which Result
 * turns into an empty optional at the end.
 */
#include "Engine/Core/Content/Arithmetic.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>

namespace tavik {
namespace {

constexpr double kDegree = std::numbers::pi / 180;
// Factor recurses for each leading minus and each bracket, so this bounds the stack that a long
// run of `(` can take.
constexpr int kDeepestNesting = 32;

class Calculator {
public:
    Calculator(std::string_view text, const Variables& variables) : rest_{text}, variables_{variables} {}

    std::optional<double> Result() {
        // Text left over is a failure too: `2 3` stops after the 2 with `3` still in `rest_`. The
        // finite test turns down sums such as `1/0`.
        const double result = Sum();
        SkipSpaces();
        return valid_ && rest_.empty() && std::isfinite(result) ? std::optional{result} : std::nullopt;
    }

private:
    // Works from left to right: `10 - 4 - 3` goes 10, 6, 3.
    double Sum() {
        double result = Product();
        while (valid_) {
            if (Take('+')) {
                result += Product();
            } else if (Take('-')) {
                result -= Product();
            } else {
                break;
            }
        }
        return result;
    }

    double Product() {
        double result = Factor();
        while (valid_) {
            if (Take('*')) {
                result *= Factor();
            } else if (Take('/')) {
                result /= Factor();
            } else if (Take('%')) {
                result = std::fmod(result, Factor());
            } else {
                break;
            }
        }
        return result;
    }

    double Factor() {
        // The early return leaves `depth_` raised, which has no effect on the result, since
        // `valid_` is false from here on.
        if (++depth_ > kDeepestNesting) return Invalid();
        const double result = Take('-') ? -Factor() : Take('(') ? RestOfBracket() : Atom();
        --depth_;
        return result;
    }

    double RestOfBracket() {
        const double result = Sum();
        return Take(')') ? result : Invalid();
    }

    double Atom() {
        const std::string_view name = TakeName();
        if (name.empty()) return Literal();
        if (name == "pi") return std::numbers::pi;
        // A name without a bracket is a variable, so `sin` alone is looked up in `variables_` and
        // not taken as a function.
        if (!Take('(')) {
            const auto variable = variables_ ? variables_(name) : std::nullopt;
            return variable ? *variable : Invalid();
        }
        const double argument = RestOfBracket();
        if (name == "sin") return std::sin(argument * kDegree);
        if (name == "cos") return std::cos(argument * kDegree);
        if (name == "tan") return std::tan(argument * kDegree);
        if (name == "sqrt") return std::sqrt(argument);
        if (name == "abs") return std::abs(argument);
        if (name == "floor") return std::floor(argument);
        return Invalid();
    }

    double Literal() {
        double number = 0;
        // std::from_chars does not skip leading spaces; the calls of Take before this one have
        // done so.
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), number);
        rest_.remove_prefix(end - rest_.data());
        return error == std::errc{} ? number : Invalid();
    }

    std::string_view TakeName() {
        Take('$');
        size_t length = 0;
        for (; length < rest_.size(); ++length) {
            const unsigned char c = rest_[length];
            if (!std::isalpha(c) && c != '_' && !(length > 0 && std::isdigit(c))) break;
        }
        const std::string_view name = rest_.substr(0, length);
        rest_.remove_prefix(length);
        return name;
    }

    bool Take(char symbol) {
        SkipSpaces();
        if (!rest_.starts_with(symbol)) return false;
        rest_.remove_prefix(1);
        return true;
    }

    void SkipSpaces() {
        while (rest_.starts_with(' ')) rest_.remove_prefix(1);
    }

    double Invalid() {
        valid_ = false;
        return 0;
    }

    std::string_view rest_;
    const Variables& variables_;
    int depth_ = 0;
    bool valid_ = true;
};

}  // namespace

std::optional<double> Calculate(std::string_view text, const Variables& variables) {
    return Calculator{text, variables}.Result();
}

}  // namespace tavik
