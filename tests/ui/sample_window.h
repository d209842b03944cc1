// A window with one control of each kind, which records the events that it gets.
#pragma once

#include "ui/check_box.h"
#include "ui/combo_box.h"
#include "ui/simple_controls.h"
#include "ui/text_box.h"
#include "ui/timer.h"

#include <string>
#include <vector>

struct SampleWindow : ui::Window {
    SampleWindow(ui::Desktop& desktop, ui::WindowId id, ui::WindowDesign design = {.place = {600, 600, 6000, 4500}})
        : Window(desktop, id, std::move(design)) {
        onLoad(record("load"));
        onClick(record("window"));
        combo.onDropDown(record("dropDown"));
        combo.onDismiss(record("dismiss"));
        combo.onClick([this] { events.push_back("pick " + combo.text()); });
        boxes.onClick([this](int index) { events.push_back("box " + std::to_string(index)); });
        button.onClick(record("button"));
    }

    std::function<void()> record(const std::string& event) {
        return [this, event] { events.push_back(event); };
    }

    ui::Label label{this, "label", {0, 0, 3000, 300}, {}, {.text = "<b>uno</b>"}};
    ui::ComboBox combo{
        this, "combo", {0, 600, 3000, 450}, {}, {.text = "prompt"}, {.items = {"alfa", "beta", "gamma"}}};
    ui::TextBox box{this, "box", {0, 1200, 3000, 450}, {}, {.text = "design"}, {.maxLength = 8}};
    ui::Button button{this, "button", {0, 1800, 1500, 450}, {}, {.text = "OK"}};
    ui::CheckBoxArray boxes{this, "boxes", {{0, 3000, {}}, {300, 3000, {}}}};
    ui::Timer timer{this, std::chrono::milliseconds(10)};
    std::vector<std::string> events;
};
