// Windows without an entry in the task bar.
#pragma once

class QWidget;

namespace ui::qt {

/// Call before each showing: a window manager forgets the wish when the window is hidden.
void keepOutOfTaskBar(QWidget& window);

} // namespace ui::qt
