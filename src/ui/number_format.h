// Numbers as the user's region writes them. A text that could be misread is no number.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ui {

/// As many digits as a double holds without showing its binary noise.
constexpr int significantDigits = 15;

struct NumberFormat {
    std::string decimalSeparator;
    std::string thousandsSeparator;

    /// A finite number, or nothing. The thousands separator counts only between proper groups of three digits.
    std::optional<double> read(std::string_view text) const;
    /// Plain decimals, without groups or exponent, that read() takes back.
    std::string write(double number) const;
};

/// The number that NumberFormat::write shows for this one.
double asShown(double number);

/// The difference as it is on paper: 2000.1 less 2000 is 0.1, without the noise that the subtraction lays bare.
double difference(double minuend, double subtrahend);

} // namespace ui
