// The vocabulary in which windows and controls are laid out: places, colours and fonts.
#pragma once

#include <cstdint>

namespace ui {

/// A place and a size in twips. Fifteen twips are one device-independent pixel.
struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

constexpr int twipsPerPixel = 15;

struct Color {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
};

namespace color {
constexpr Color black{0, 0, 0};
constexpr Color white{255, 255, 255};
constexpr Color brown{192, 64, 0};
constexpr Color paleYellow{255, 255, 192};
constexpr Color parchment{239, 224, 187};
} // namespace color

/// The three typefaces. Where one is not installed, the platform picks a stand-in.
enum class Face { CityBlueprint, SansSerif, CourierNew };

enum class Weight { Regular, Bold };

struct Font {
    Face face = Face::SansSerif;
    double points = 8.25;
    Weight weight = Weight::Regular;
};

constexpr Weight bold = Weight::Bold;

constexpr Font blueprint(double points, Weight weight = Weight::Regular) {
    return {Face::CityBlueprint, points, weight};
}

constexpr Font sans(double points = 8.25, Weight weight = Weight::Regular) {
    return {Face::SansSerif, points, weight};
}

enum class Align { Left, Centre, Right };

struct Style {
    Font font{};
    Color ink = color::black;
    Color paper = color::white; ///< Behind the text of a box. Labels are always transparent.
    Align align = Align::Left;
};

} // namespace ui
