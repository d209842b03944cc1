/*
 * Converts between doubles and the text of a region, showing at most fifteen significant digits.
 * Reading rewrites the text into the plain form that from_chars takes, without groups and with a
 * point for the decimal separator. Writing, asShown and difference pass through the same
 * scientific form, so they round alike.
 */
#include "ui/number_format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace ui {

namespace {

bool skip(std::string_view& text, std::string_view prefix) {
    if (prefix.empty() || !text.starts_with(prefix))
        return false;
    text.remove_prefix(prefix.size());
    return true;
}

std::string_view takeDigits(std::string_view& text) {
    const std::string_view digits = text.substr(0, text.find_first_not_of("0123456789"));
    text.remove_prefix(digits.size());
    return digits;
}

std::string_view trimmed(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

std::optional<double> readPlain(std::string_view text) {
    double number = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc{} || stop != end || !std::isfinite(number))
        return std::nullopt;
    return number;
}

/// One digit, a point, fourteen digits, "e" and the exponent.
std::string scientific(double number) {
    std::array<char, 32> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number,
                                       std::chars_format::scientific, significantDigits - 1);
    return {buffer.data(), written.ptr};
}

} // namespace

std::optional<double> NumberFormat::read(std::string_view text) const {
    text = trimmed(text);
    // A plus is dropped, because from_chars does not accept one.
    std::string plain = !skip(text, "+") && skip(text, "-") ? "-" : "";

    const std::string_view firstGroup = takeDigits(text);
    // With a comma as thousands separator, "1,234" reads as 1234, while "1,23", "0,123" and
    // "1234,567" give nothing.
    const bool canBeGrouped = !firstGroup.empty() && firstGroup.size() <= 3 && firstGroup.front() != '0';
    plain += firstGroup;
    while (skip(text, thousandsSeparator)) {
        const std::string_view group = takeDigits(text);
        if (!canBeGrouped || group.size() != 3)
            return std::nullopt;
        plain += group;
    }
    if (skip(text, decimalSeparator))
        plain.append(".").append(takeDigits(text));
    // Only an exponent may follow the digits. This also keeps out "inf" and "nan", which
    // from_chars would take.
    if (!text.empty() && text.front() != 'e' && text.front() != 'E')
        return std::nullopt;
    return readPlain(plain += text);
}

std::string NumberFormat::write(double number) const {
    const std::string form = scientific(std::abs(number));
    const std::size_t mark = form.find('e');
    const int wholeDigits = std::stoi(form.substr(mark + 1)) + 1;

    // 1234.5 arrives as "1.23450000000000e+03", so it has four whole digits: the trailing zeros
    // are cut and the separator goes in after the fourth digit. 0.05 has -1 whole digits, so two
    // zeros go in front and "005" becomes "0.05".
    std::string digits = form.substr(0, mark).erase(1, 1);
    if (wholeDigits < 1)
        digits.insert(0, static_cast<std::size_t>(1 - wholeDigits), '0');
    const auto point = static_cast<std::size_t>(std::max(wholeDigits, 1));
    digits.resize(std::max(point, digits.find_last_not_of('0') + 1), '0');
    if (digits.size() > point)
        digits.insert(point, decimalSeparator);
    return number < 0 ? "-" + digits : digits;
}

double asShown(double number) {
    // Rounding the very largest doubles up overflows, as infinity itself does.
    return readPlain(scientific(number)).value_or(std::copysign(HUGE_VAL, number));
}

double difference(double minuend, double subtrahend) {
    const double exact = minuend - subtrahend;
    // For 2000.1 less 2000, the fifteenth digit of the larger number stands at the eleventh
    // decimal, so the difference is rounded there and gives 0.1.
    const double lastDigit =
        std::floor(std::log10(std::max(std::abs(minuend), std::abs(subtrahend)))) + 1 - significantDigits;
    const double scale = std::pow(10.0, -lastDigit);
    const double rounded = std::round(exact * scale) / scale;
    // Two zeros make the logarithm infinite and the rounded value NaN, so the exact difference is
    // used instead.
    return asShown(std::isfinite(rounded) ? rounded : exact);
}

} // namespace ui
